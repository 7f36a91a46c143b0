#include "OutputNames.h"

#include "PathText.h"
#include "SafeFileName.h"
#include "Selection.h"
#include "StreamEntries.h"
#include "TrackTypes.h"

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

QString AttachmentFileName(const TAttachmentInfo& attachment)
{
    const QString& stored = attachment.FileName;
    const QString last = stored.mid(std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\')) + 1);
    if (last.trimmed().isEmpty() || last == u"." || last == u"..")
        return QStringLiteral("Attachment_%1").arg(attachment.Number);
    return SafeFileName(last);
}
