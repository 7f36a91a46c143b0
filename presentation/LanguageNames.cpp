#include "LanguageNames.h"

#include "LanguageTable.h"

namespace
{

// ISO 639-2 reserves qaa to qtz for local use; the table has one row for the range.
bool IsLocalUseCode(std::string_view code)
{
    return code.size() == 3 && code[0] == 'q' && code[1] >= 'a' && code[1] <= 't' && code[2] >= 'a' && code[2] <= 'z';
}

} // namespace

QString LanguageName(std::string_view code)
{
    if (code.empty())
        return {};
    // Only the first three characters take part: "english" finds "eng", "en" finds nothing.
    std::string_view key = code.substr(0, 3);
    if (IsLocalUseCode(key))
        key = "qaa";
    for (const TLanguageRow& row : LanguageTable)
        if (row.Code == key || (!row.SecondCode.empty() && row.SecondCode == key))
            return QString::fromUtf8(row.Name.data(), row.Name.size());
    return {};
}
