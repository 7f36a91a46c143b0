#include "LanguageNames.h"

#include "LanguageTable.h"

QString LanguageName(std::string_view code)
{
    if (code.empty())
        return {};
    // Only the first three characters take part: "english" finds "eng", "en" finds nothing.
    const std::string_view key = code.substr(0, 3);
    for (const TLanguageRow& row : LanguageTable)
        if (row.Code == key || (!row.SecondCode.empty() && row.SecondCode == key))
            return QString::fromUtf8(row.Name.data(), row.Name.size());
    return {};
}
