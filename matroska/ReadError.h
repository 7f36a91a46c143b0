#pragma once

#include <stdexcept>

// The one error type of the reader: it carries the exact English message that the
// user sees in the error box.
class TReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
