#include "OutputNames.h"

#include "PathText.h"
#include "SafeFileName.h"
#include "Selection.h"
#include "StreamEntries.h"
#include "TrackTypes.h"

#include <QDir>

#include <algorithm>

constexpr std::array<TPlaceholder, 8> Placeholders = {{
    {u"{file}", &TNameFields::File},
    {u"{number}", &TNameFields::Number},
    {u"{id}", &TNameFields::Id},
    {u"{type}", &TNameFields::Type},
    {u"{language}", &TNameFields::Language},
    {u"{name}", &TNameFields::Name},
    {u"{codec}", &TNameFields::Codec},
    {u"{ext}", &TNameFields::Ext},
}};

namespace
{

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString Expand(QStringView piece, const TNameFields& fields)
{
    QString text;
    qsizetype i = 0;
    while (i < piece.size()) {
        const TPlaceholder* found = nullptr;
        if (piece[i] == u'{')
            for (const TPlaceholder& placeholder : Placeholders)
                if (piece.mid(i).startsWith(placeholder.Name))
                    found = &placeholder;
        if (found) {
            text += fields.*(found->Field);
            i += found->Name.size();
        } else {
            text += piece[i++];
        }
    }
    return text;
}

} // namespace

TNameFields InputNameFields(const QString& inputPath, const QString& ext)
{
    TNameFields fields;
    fields.File = WithoutExtension(FileNamePart(inputPath));
    fields.Ext = ext;
    return fields;
}

TNameFields TrackNameFields(const QString& inputPath, const TTrackInfo& track, const QString& ext)
{
    TNameFields fields = InputNameFields(inputPath, ext);
    fields.Number = QString::number(track.Number);
    fields.Id = QString::number(track.ExtractId);
    fields.Type = TrackTypeWord(track.Type);
    fields.Language = TrackLanguage(track);
    fields.Name = track.Name;
    fields.Codec = track.CodecId;
    return fields;
}

QString TrackTypeWord(std::uint8_t type)
{
    const TTrackTypeRow* row = FindTrackType(type);
    return row ? QString::fromLatin1(row->JsonWord) : QStringLiteral("unknown");
}

QStringList ExpandPattern(const QString& pattern, const TNameFields& fields)
{
    QStringList components;
    for (QStringView piece : QStringView(pattern).split(u'/', Qt::SkipEmptyParts))
        components.append(SafeFileName(Expand(piece, fields)));
    return components;
}

QString PatternName(const QString& pattern, const TNameFields& fields)
{
    QStringList components = ExpandPattern(pattern, fields);
    if (components.isEmpty())
        components.append(SafeFileName({}));
    return components.join(u'/');
}

QString PlaceholderNames()
{
    QStringList names;
    for (const TPlaceholder& placeholder : Placeholders)
        names.append(placeholder.Name.toString());
    return names.join(u' ');
}

QString NamePatternProblem(const QString& pattern, TPatternUse use)
{
    if (pattern.trimmed().isEmpty())
        return QStringLiteral("empty name pattern");
    if (use == TPatternUse::Track && pattern.endsWith(u'/'))
        return QStringLiteral("the name pattern %1 ends with \"/\": it names a folder, not a file").arg(Quoted(pattern));
    // The names would stay inside the output folder all the same ("/" pieces are
    // dropped, ".." made safe), but not where the user meant them to go.
    if (pattern.startsWith(u'/') || QDir::isAbsolutePath(pattern))
        return QStringLiteral("the name pattern %1 is an absolute path: names are made inside the output folder")
            .arg(Quoted(pattern));
    const QStringList pieces = pattern.split(u'/');
    if (std::any_of(pieces.begin(), pieces.end(), [](const QString& piece) { return piece == u".."; }))
        return QStringLiteral("the name pattern %1 has a \"..\" folder: names are made inside the output folder")
            .arg(Quoted(pattern));
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', open + 1)) {
        const qsizetype close = pattern.indexOf(u'}', open);
        if (close < 0)
            return QStringLiteral("unclosed \"{\" in %1").arg(Quoted(pattern));
        const QString name = pattern.mid(open, close - open + 1);
        const bool known = std::any_of(Placeholders.begin(), Placeholders.end(),
                                       [&](const TPlaceholder& placeholder) { return placeholder.Name == name; });
        if (!known)
            return QStringLiteral("unknown placeholder %1 in %2 (use %3)").arg(Quoted(name), Quoted(pattern), PlaceholderNames());
        if (use == TPatternUse::Subfolder && name != u"{file}")
            return QStringLiteral("%1 has no value in the subfolder pattern %2 (only {file} has)").arg(Quoted(name), Quoted(pattern));
    }
    return {};
}

QString AttachmentFileName(const TAttachmentInfo& attachment)
{
    const QString& stored = attachment.FileName;
    const QString last = stored.mid(std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\')) + 1);
    if (last.trimmed().isEmpty() || last == u"." || last == u"..")
        return QStringLiteral("Attachment_%1").arg(attachment.Number);
    return SafeFileName(last);
}
