#pragma once

#include <array>
#include <string_view>

// One row of the ISO 639-2 table. A language with several names has one row per name
// variant, all carrying the same code.
struct TLanguageRow
{
    std::string_view Code;       // the bibliographic code where ISO 639-2 has two
    std::string_view SecondCode; // the terminology code where it differs; "qtz" ends the qaa range
    std::string_view Name;       // UTF-8
};

// Ordered by name; the first row carrying a code gives the name shown for it.
extern const std::array<TLanguageRow, 515> LanguageTable;
