#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The reader has no translations of its own: this mark only lets the translation tools
// gather its words, which the information pass translates where it shows them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

// What the reader says of a file it refuses or stops in: an English text with %1, %2
// standing for its values, so that it can be shown in the user's language while the
// machine forms keep the English one.
struct TReadWords
{
    const char* Text = "";
    std::vector<std::string> Values;

    // The text with its values in place, in one pass: a value that holds "%2" stays so.
    std::string English() const
    {
        std::string result;
        for (const char* c = Text; *c != '\0'; ++c) {
            const unsigned index = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? unsigned(c[1] - '1') : Values.size();
            if (index < Values.size()) {
                result += Values[index];
                ++c;
            } else {
                result += *c;
            }
        }
        return result;
    }
};

// The one error type of the reader.
class TReadError : public std::runtime_error
{
public:
    explicit TReadError(TReadWords words) : std::runtime_error(words.English()), Words(std::move(words)) {}

    TReadWords Words;
};
