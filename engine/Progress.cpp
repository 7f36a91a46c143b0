/*
 * Reads a percentage out of a tool's output line, so that "Progress: 45%" gives position 45 and
 * label "45 %".
 */
#include "Progress.h"

#include "TextSearch.h"

namespace
{

// Changes letters one for one, so an index found in the lowered text also fits the original line.
QString AsciiLower(QString text)
{
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return text;
}

} // namespace

std::optional<TProgress> ParseProgress(const QString& line)
{
    static const QString marker = QStringLiteral("progress: ");
    const QString beforePercent = TextBefore(QStringLiteral("%"), line);
    const qsizetype at = AsciiLower(beforePercent).indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const QString value = beforePercent.mid(at + marker.size());
    bool converted = false;
    const int position = value.toInt(&converted, 10);
    if (value.isEmpty() || !converted)
        return std::nullopt;
    return TProgress{position, value + QStringLiteral(" %")};
}
