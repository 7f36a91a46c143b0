/*
 * Words tracks, attachments and chapter editions for display, from their records alone: a
 * comma-joined line for a row and a newline-joined block for its tooltip. The row functions gather
 * parts in a list and join them; for tracks and attachments the empty parts are dropped first, so
 * a helper may return an empty string for a value that is absent. Row and tooltip call the same
 * helpers, which keeps their wording of a type, language, flag or picture size alike. Nothing is
 * kept between calls.
 */
#include "StreamTexts.h"

#include "Formatting.h"
#include "LanguageCodes.h"
#include "LanguageNames.h"
#include "Selection.h"
#include "StreamEntries.h"
#include "TrackFlags.h"
#include "TrackTypes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace
{

// "48 kHz", "44.1 kHz", with the locale's decimal point as sizes have it.
QString KilohertzText(double hertz)
{
    // Six significant digits in 'g' form leave no trailing zeros: 48000 gives "48", 44100 gives
    // "44.1", 11025 gives "11.025". QString::number writes a point in any locale, hence the
    // replacement.
    return QString::number(hertz / 1000.0, 'g', 6).replace(u'.', QLocale::system().decimalPoint())
           + QCoreApplication::translate("StreamTexts", " kHz");
}

QString TypeWord(const TTrackInfo& track)
{
    // The record's own TypeName stands in when the type has no row or its row's word is empty. The
    // pointer must be tested first: *type->TreeWord reads the word's first character.
    const TTrackTypeRow* type = FindTrackType(track.Type);
    return type && *type->TreeWord ? QCoreApplication::translate("TrackType", type->TreeWord) : track.TypeName;
}

// The flags as set, in the table's words: "default, commentary"; "disabled" last.
QStringList FlagWords(const TTrackInfo& track)
{
    // A row is worded when the flag equals its ShownWhen, not simply when it is true, so a row can
    // speak for a flag that is off. The words keep the table's order.
    QStringList words;
    for (const TTrackFlagRow& flag : TrackFlagRows)
        if (FlagMember(track.Flags, flag.Flag) == flag.ShownWhen)
            words.append(QCoreApplication::translate("TrackFlagText", flag.TextWord));
    return words;
}

// Empty when either side is 0: TrackRowText then drops the part, and TrackRowToolTip leaves out
// its picture line.
QString PictureText(const TTrackInfo& track)
{
    if (track.PixelWidth == 0 || track.PixelHeight == 0)
        return {};
    return QStringLiteral("%1x%2").arg(track.PixelWidth).arg(track.PixelHeight);
}

// Either value may be missing: 2 channels at 48000 give "2 ch 48 kHz", a rate of 0 leaves "2 ch",
// and with neither the join of an empty list is an empty string.
QString SoundText(const TTrackInfo& track)
{
    QStringList parts;
    if (track.Channels > 0)
        //: A number of audio channels: "6 ch".
        parts.append(QCoreApplication::translate("StreamTexts", "%1 ch").arg(track.Channels));
    if (track.SamplingFrequency > 0)
        parts.append(KilohertzText(track.SamplingFrequency));
    return parts.join(u' ');
}

// No name gives an empty string instead of a bare pair of quotes, so that the row can drop it.
QString QuotedName(const TTrackInfo& track)
{
    return track.Name.isEmpty() ? QString() : u'"' + track.Name + u'"';
}

// "hidden, ordered": the edition's flags that are set, in the order of the tree's
// "Flags" line.
QStringList EditionFlagWords(const TEditionInfo& edition)
{
    // Member points to a field of TEditionInfo: the table decides which fields are tested, and a
    // row added there needs no change here.
    QStringList words;
    for (const TEditionFlagRow& flag : EditionFlagRows)
        if (edition.*flag.Member)
            words.append(QCoreApplication::translate("EditionFlagText", flag.TextWord));
    return words;
}

// The count fills %n and also picks the plural form from the loaded translation; with none loaded
// the text reads "4 chapter(s)".
QString ChapterCountText(const TEditionInfo& edition)
{
    return QCoreApplication::translate("StreamTexts", "%n chapter(s)", nullptr, int(edition.Chapters.size()));
}

} // namespace

// Splits the language at its first dash. The part before it, put through LanguageKey, finds the
// name and starts the key; the rest only tells variants apart. If LanguageKey gives "por" for
// "pt", then "pt-BR" has the code "pt-BR" and the key "por-br".
TStreamLanguage StreamLanguage(const TTrackInfo& track)
{
    QString language = TrackLanguage(track);
    // A track without a language is treated as "und" from here on, so that code and key are not
    // made from an empty string.
    if (language.isEmpty())
        language = QStringLiteral("und");
    const qsizetype dash = language.indexOf(u'-');
    // indexOf gives -1 when there is no dash; the whole text is then the primary part.
    const QString primary = LanguageKey(QStringView(language).left(dash < 0 ? language.size() : dash));
    const QString name = LanguageName(primary.toStdString());
    if (dash < 0)
        return {primary, primary, name};
    // The code keeps the tag's own spelling. mid(dash) includes the dash, and lowercasing makes
    // "-BR" and "-br" one key.
    return {language, primary + language.mid(dash).toLower(), name};
}

QString StreamLanguageText(const TStreamLanguage& language)
{
    return language.Name.isEmpty() ? language.Code : language.Name + QStringLiteral(" (") + language.Code + u')';
}

QString TrackRowText(const TTrackInfo& track)
{
    //: %1 is the track's number, %2 its type ("Audio").
    QStringList parts{
        QCoreApplication::translate("StreamTexts", "Track %1: %2").arg(QString::number(track.Number), TypeWord(track))};
    // The codec's ID stands in for a missing name, so the part is empty only when both are.
    parts.append(track.CodecName.isEmpty() ? track.CodecId : track.CodecName);
    parts.append(StreamLanguageText(StreamLanguage(track)));
    parts.append(QuotedName(track));
    if (track.Type == TrackType::Video)
        parts.append(PictureText(track));
    else if (track.Type == TrackType::Audio)
        parts.append(SoundText(track));
    // Appends the words one by one; a track without flags to show adds nothing.
    parts.append(FlagWords(track));
    // Without this an absent name or picture size would leave ", , " in the row. An empty string
    // compares equal to QString(), so null and empty parts both go.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString TrackRowToolTip(const TTrackInfo& track)
{
    QStringList lines{
        QCoreApplication::translate("StreamTexts", "Track %1: %2").arg(QString::number(track.Number), TypeWord(track))};
    // Falls back as the row does: without a codec name, this line and the next show the same ID.
    lines.append(QCoreApplication::translate("StreamTexts", "Codec: %1")
                     .arg(track.CodecName.isEmpty() ? track.CodecId : track.CodecName));
    lines.append(QCoreApplication::translate("StreamTexts", "Codec ID: %1").arg(track.CodecId));
    QString language
        = QCoreApplication::translate("StreamTexts", "Language: %1").arg(StreamLanguageText(StreamLanguage(track)));
    // The text so far has been through StreamLanguage; with a BCP 47 tag set, both language fields
    // are added as the record holds them.
    if (!track.LanguageBcp47.isEmpty())
        language += QStringLiteral(" (BCP 47: %1, ISO 639-2: %2)").arg(track.LanguageBcp47, track.Language);
    lines.append(language);
    if (!track.Name.isEmpty())
        lines.append(QCoreApplication::translate("StreamTexts", "Name: %1").arg(QuotedName(track)));
    // The flags line is there for every track, with "none" in place of an empty list.
    const QStringList flags = FlagWords(track);
    //: "none": no flag is set.
    lines.append(QCoreApplication::translate("StreamTexts", "Flags: %1")
                     .arg(flags.isEmpty() ? QCoreApplication::translate("StreamTexts", "none")
                                          : flags.join(QStringLiteral(", "))));
    if (const QString picture = PictureText(track); !picture.isEmpty()) {
        QString line = QCoreApplication::translate("StreamTexts", "Picture: %1").arg(picture);
        // The display size is told only when both its sides are set and it differs from the pixel
        // size: 720x576 displayed at 1024x576 adds ", shown at 1024x576", while equal sizes add
        // nothing.
        if (track.DisplayWidth > 0 && track.DisplayHeight > 0
            && (track.DisplayWidth != track.PixelWidth || track.DisplayHeight != track.PixelHeight))
            line += QCoreApplication::translate("StreamTexts", ", shown at %1x%2")
                        .arg(track.DisplayWidth)
                        .arg(track.DisplayHeight);
        lines.append(line);
    }
    if (track.Channels > 0)
        lines.append(QCoreApplication::translate("StreamTexts", "Channels: %1").arg(track.Channels));
    if (track.SamplingFrequency > 0) {
        QString line = QCoreApplication::translate("StreamTexts", "Sampling rate: %1")
                           .arg(KilohertzText(track.SamplingFrequency));
        // A rate of 24000 with an output rate of 48000 reads "24 kHz (output 48 kHz)"; an output
        // rate of 0 or the same rate is left out.
        if (track.OutputSamplingFrequency > 0 && track.OutputSamplingFrequency != track.SamplingFrequency)
            line += QCoreApplication::translate("StreamTexts", " (output %1)")
                        .arg(KilohertzText(track.OutputSamplingFrequency));
        lines.append(line);
    }
    if (track.BitDepth > 0)
        lines.append(QCoreApplication::translate("StreamTexts", "Bit depth: %1").arg(track.BitDepth));
    // These are separate fields from the Number in the first line, and the numbers need not agree.
    lines.append(QCoreApplication::translate("StreamTexts", "Track number in the file: %1; mkvextract ID: %2; UID: %3")
                     .arg(track.TrackNumber)
                     .arg(track.ExtractId)
                     .arg(track.Uid));
    return lines.join(u'\n');
}

// Number and file name go in by one arg call, which fills both places in a single pass: a "%1"
// within a file name is shown as it stands.
QString AttachmentRowText(const TAttachmentInfo& attachment)
{
    //: %1 is the attachment's number, %2 its file name.
    QStringList parts{QCoreApplication::translate("StreamTexts", "Attachment %1: %2")
                          .arg(QString::number(attachment.Number), attachment.FileName)};
    parts.append(attachment.MimeType);
    parts.append(SizeToText(attachment.Size));
    // Drops a missing MIME type.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString AttachmentRowToolTip(const TAttachmentInfo& attachment)
{
    QStringList lines{QCoreApplication::translate("StreamTexts", "Attachment %1: %2")
                          .arg(QString::number(attachment.Number), attachment.FileName)};
    lines.append(QCoreApplication::translate("StreamTexts", "MIME type: %1").arg(attachment.MimeType));
    lines.append(QCoreApplication::translate("StreamTexts", "Size: %1").arg(SizeToText(attachment.Size)));
    if (!attachment.Description.isEmpty())
        lines.append(QCoreApplication::translate("StreamTexts", "Description: %1").arg(attachment.Description));
    // An ExtractId of 0 or less means there is no ID to give. Each case has its own text because
    // the number of places to fill differs.
    lines.append(
        attachment.ExtractId > 0
            ? QCoreApplication::translate("StreamTexts", "mkvextract ID: %1; UID: %2")
                  .arg(attachment.ExtractId)
                  .arg(attachment.Uid)
            : QCoreApplication::translate("StreamTexts", "mkvextract cannot extract it; UID: %1").arg(attachment.Uid));
    return lines.join(u'\n');
}

// The count of the file's editions decides the form: with 0 or 1 the row is the bare word, and the
// edition's chapter count and flags are left to the tooltip.
QString EditionRowText(const TEditionInfo& edition, std::size_t editions)
{
    if (editions <= 1)
        return QCoreApplication::translate("StreamTexts", "Chapters");
    //: A chapter edition's row on page 2: its number, then "4 chapters".
    QStringList parts{QCoreApplication::translate("StreamTexts", "Chapters Entry %1: %2")
                          .arg(QString::number(edition.Number), ChapterCountText(edition))};
    // No empty parts can arise here: the first text is never empty, and an edition without flags
    // appends an empty list.
    parts.append(EditionFlagWords(edition));
    return parts.join(QStringLiteral(", "));
}

// Unlike the row, it gives number, count and flags for a single edition too: "Chapters Entry 1 of
// 1: ...".
QString EditionRowToolTip(const TEditionInfo& edition, std::size_t editions)
{
    const QStringList flags = EditionFlagWords(edition);
    //: %1 is the edition's number, %2 how many editions the file has, %3 "4 chapters".
    QStringList lines{QCoreApplication::translate("StreamTexts", "Chapters Entry %1 of %2: %3")
                          .arg(QString::number(edition.Number), QString::number(editions), ChapterCountText(edition))};
    lines.append(flags.isEmpty() ? QCoreApplication::translate("StreamTexts", "Flags: none")
                                 : QCoreApplication::translate("StreamTexts", "Flags: %1").arg(flags.join(QStringLiteral(", "))));
    lines.append(QCoreApplication::translate("StreamTexts", "UID: %1").arg(edition.Uid));
    // A single edition has no others to share the file with, so the note would say nothing.
    if (editions > 1)
        lines.append(QCoreApplication::translate("StreamTexts", "mkvextract writes the chapters of every entry into one file."));
    return lines.join(u'\n');
}
