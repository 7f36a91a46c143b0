/*
 * Turns lines that start with a #GUI# prefix into typed values. The prefix picks the kind;
 * progress must also pass Percentage, while warnings and errors keep the rest of the line as text.
 */
#include "GuiModeLine.h"

namespace
{

constexpr QByteArrayView ProgressPrefix = "#GUI#progress ";
constexpr QByteArrayView WarningPrefix = "#GUI#warning ";
constexpr QByteArrayView ErrorPrefix = "#GUI#error ";

std::optional<int> Percentage(QByteArrayView text)
{
    if (!text.endsWith('%'))
        return std::nullopt;
    text.chop(1);
    // Three digits at most, so value cannot overflow: "45%" gives 4, then 45, while "101%" passes
    // here and is turned away by the range check below.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    if (value > 100)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TGuiModeLine> ParseGuiModeLine(QByteArrayView line)
{
    if (line.startsWith(ProgressPrefix)) {
        if (const std::optional<int> percent = Percentage(line.sliced(ProgressPrefix.size())))
            return TGuiModeLine{TGuiLineKind::Progress, *percent, {}};
        return std::nullopt;
    }
    if (line.startsWith(WarningPrefix))
        return TGuiModeLine{TGuiLineKind::Warning, 0, QString::fromUtf8(line.sliced(WarningPrefix.size()))};
    if (line.startsWith(ErrorPrefix))
        return TGuiModeLine{TGuiLineKind::Error, 0, QString::fromUtf8(line.sliced(ErrorPrefix.size()))};
    return std::nullopt;
}
