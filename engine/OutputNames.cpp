/*
 * Builds output names by filling a pattern from one record of values per output. The record is
 * made first, for the input alone or for a track on top of the input's values; the pattern is then
 * split at its slashes, each piece expanded and made a safe file name, and the pieces joined to a
 * relative path. When several outputs of an input are named together, those that collide can get a
 * second pattern. Checking a pattern is a separate step that the naming functions do not call: an
 * unchecked pattern still gives names, with unknown placeholders left in as text.
 */
#include "OutputNames.h"

#include "LanguageCodes.h"
#include "PathText.h"
#include "SafeFileName.h"
#include "Selection.h"
#include "StreamEntries.h"
#include "TrackFlags.h"
#include "TrackTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <algorithm>

// Each name carries its closing brace, so none is a prefix of another ("{lang}" does not match
// "{language}") and the order matters only for the list PlaceholderNames gives.
constexpr std::array<TPlaceholder, 17> Placeholders = {{
    {u"{file}", &TNameFields::File, true},
    {u"{title}", &TNameFields::Title, true},
    {u"{number}", &TNameFields::Number, false},
    {u"{id}", &TNameFields::Id, false},
    {u"{type}", &TNameFields::Type, false},
    {u"{language}", &TNameFields::Language, false},
    {u"{lang}", &TNameFields::Lang, false},
    {u"{lang3}", &TNameFields::Lang3, false},
    {u"{bcp47}", &TNameFields::Bcp47, false},
    {u"{forced}", &TNameFields::Forced, false},
    {u"{sdh}", &TNameFields::Sdh, false},
    {u"{commentary}", &TNameFields::Commentary, false},
    {u"{default}", &TNameFields::Default, false},
    {u"{original}", &TNameFields::Original, false},
    {u"{name}", &TNameFields::Name, false},
    {u"{codec}", &TNameFields::Codec, false},
    {u"{ext}", &TNameFields::Ext, false},
}};

namespace
{

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// Matches at the start of the text only, so that Expand can pass in all that is left of a piece.
const TPlaceholder* FindPlaceholder(QStringView text)
{
    const auto found = std::find_if(Placeholders.begin(), Placeholders.end(),
                                    [&](const TPlaceholder& placeholder) { return text.startsWith(placeholder.Name); });
    return found == Placeholders.end() ? nullptr : &*found;
}

bool IsSeparator(QChar c)
{
    return c == u'.' || c == u' ' || c == u'_' || c == u'-';
}

// An empty value takes the separators before it along: without a language, "{file}.{lang}.{ext}"
// goes from "movie." back to "movie", then on to "movie.mka". At the start of a piece the
// separators after it go instead, so "{lang} - {name}" gives just the name.
QString Expand(QStringView piece, const TNameFields& fields)
{
    QString text;
    qsizetype separators = 0;   // how many of the text's last characters are separators the pattern wrote
    bool dropSeparators = false; // an empty placeholder began the piece: the separators after it go too
    qsizetype i = 0;
    while (i < piece.size()) {
        if (const TPlaceholder* found = piece[i] == u'{' ? FindPlaceholder(piece.mid(i)) : nullptr) {
            const QString& value = fields.*(found->Field);
            if (value.isEmpty()) {
                // Only separators written in the pattern are cut. A dot that ends an earlier value
                // stays, as the count goes back to 0 after each value.
                text.chop(separators);
                dropSeparators = dropSeparators || text.isEmpty();
            } else {
                dropSeparators = false;
            }
            text += value;
            separators = 0;
            i += found->Name.size();
        } else if (IsSeparator(piece[i]) && dropSeparators) {
            ++i;
        } else {
            // A "{" that begins no known placeholder lands here too and is kept as text.
            separators = IsSeparator(piece[i]) ? separators + 1 : 0;
            dropSeparators = false;
            text += piece[i++];
        }
    }
    return text;
}

// The word of a flag's placeholder when the track has the flag set, else nothing.
QString FlagWord(const TTrackFlags& flags, TTrackFlag flag)
{
    // The row is read only when the flag is set; a flag passed in needs its row in TrackFlagRows.
    const auto row = std::find_if(TrackFlagRows.begin(), TrackFlagRows.end(),
                                  [flag](const TTrackFlagRow& known) { return known.Flag == flag; });
    return FlagMember(flags, flag) ? QString::fromLatin1(row->NameWord) : QString();
}

} // namespace

TNameFields InputNameFields(const QString& inputPath, const QString& title, const QString& ext)
{
    TNameFields fields;
    fields.File = WithoutExtension(FileNamePart(inputPath));
    fields.Title = title;
    fields.Ext = ext;
    return fields;
}

TNameFields TrackNameFields(const QString& inputPath, const QString& title, const TTrackInfo& track,
                            const QString& ext)
{
    TNameFields fields = InputNameFields(inputPath, title, ext);
    fields.Number = QString::number(track.Number);
    fields.Id = QString::number(track.ExtractId);
    fields.Type = TrackTypeWord(track.Type);
    // Has to be set before Lang and Lang3, which are worked out from it.
    fields.Language = TrackLanguage(track);
    fields.Lang = ShortLanguageTag(fields.Language);
    fields.Lang3 = LanguageKeyOfTag(fields.Language);
    // Starts from the track's own fields, not from fields.Language: a stored BCP 47 tag wins, else
    // the other code is converted.
    fields.Bcp47 = track.LanguageBcp47.isEmpty() ? ShortLanguageTag(track.Language) : track.LanguageBcp47;
    fields.Forced = FlagWord(track.Flags, TTrackFlag::Forced);
    fields.Sdh = FlagWord(track.Flags, TTrackFlag::HearingImpaired);
    fields.Commentary = FlagWord(track.Flags, TTrackFlag::Commentary);
    fields.Default = FlagWord(track.Flags, TTrackFlag::Default);
    fields.Original = FlagWord(track.Flags, TTrackFlag::Original);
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
    // A piece whose values are all empty still gives a component, so the folder depth depends on
    // the pattern alone.
    for (QStringView piece : QStringView(pattern).split(u'/', Qt::SkipEmptyParts))
        components.append(SafeFileName(Expand(piece, fields)));
    return components;
}

QString PatternName(const QString& pattern, const TNameFields& fields)
{
    QStringList components = ExpandPattern(pattern, fields);
    // Happens for an empty pattern or one made of slashes only.
    if (components.isEmpty())
        components.append(SafeFileName({}));
    return components.join(u'/');
}

QStringList PatternNames(const QString& pattern, const QString& tellApart, const std::vector<TNameFields>& fields)
{
    QStringList names;
    for (const TNameFields& one : fields)
        names.append(PatternName(pattern, one));
    // Without a second pattern equal names stay equal, and the caller gets them as they are.
    if (tellApart.isEmpty())
        return names;
    // The outputs by the name they would share, in any case.
    QHash<QString, std::vector<std::size_t>> sharers;
    for (std::size_t i = 0; i < fields.size(); ++i)
        sharers[names[static_cast<qsizetype>(i)].toCaseFolded()].push_back(i);
    // The hash has no fixed order, which does no harm: each group writes only the names at its own
    // indexes.
    for (const std::vector<std::size_t>& group : std::as_const(sharers)) {
        if (group.size() < 2)
            continue;
        // Counts track names within the group, ignoring case: tracks 2 and 3 named "Stereo" and
        // "stereo" count as 2 and become "Track 2" and "Track 3".
        QHash<QString, int> trackNames;
        for (std::size_t i : group)
            ++trackNames[fields[i].Name.toCaseFolded()];
        for (std::size_t i : group) {
            TNameFields one = fields[i];
            if (one.Name.isEmpty() || trackNames.value(one.Name.toCaseFolded()) > 1)
                one.Name = QStringLiteral("Track ") + one.Number;
            names[static_cast<qsizetype>(i)] = PatternName(tellApart, one);
        }
    }
    return names;
}

QString PlaceholderNames()
{
    QStringList names;
    for (const TPlaceholder& placeholder : Placeholders)
        names.append(placeholder.Name.toString());
    return names.join(u' ');
}

// Reports the first problem found, so the order of the checks decides which message a pattern with
// several gets.
QString NamePatternProblem(const QString& pattern, TPatternUse use)
{
    if (pattern.trimmed().isEmpty())
        return QCoreApplication::translate("OutputNames", "empty name pattern");
    if (use == TPatternUse::Track && pattern.endsWith(u'/'))
        return QCoreApplication::translate("OutputNames",
                                           "the name pattern %1 ends with \"/\": it names a folder, not a file")
            .arg(Quoted(pattern));
    // The names would stay inside the output folder all the same ("/" pieces are
    // dropped, ".." made safe), but not where the user meant them to go.
    if (pattern.startsWith(u'/') || QDir::isAbsolutePath(pattern))
        return QCoreApplication::translate(
                   "OutputNames", "the name pattern %1 is an absolute path: names are made inside the output folder")
            .arg(Quoted(pattern));
    // Compares whole pieces: "a/../b" is refused, "a..b" is not.
    const QStringList pieces = pattern.split(u'/');
    if (std::any_of(pieces.begin(), pieces.end(), [](const QString& piece) { return piece == u".."; }))
        return QCoreApplication::translate(
                   "OutputNames", "the name pattern %1 has a \"..\" folder: names are made inside the output folder")
            .arg(Quoted(pattern));
    // A "}" without a "{" before it is not looked at and stays in the names as text.
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', open + 1)) {
        const qsizetype close = pattern.indexOf(u'}', open);
        if (close < 0)
            return QCoreApplication::translate("OutputNames", "unclosed \"{\" in %1").arg(Quoted(pattern));
        const QString name = pattern.mid(open, close - open + 1);
        const TPlaceholder* placeholder = FindPlaceholder(name);
        // Expand would write a misspelt placeholder such as "{fil}" into the name literally; this
        // check is what reports it.
        if (!placeholder || placeholder->Name != name)
            return QCoreApplication::translate("OutputNames", "unknown placeholder %1 in %2 (use %3)")
                .arg(Quoted(name), Quoted(pattern), PlaceholderNames());
        if (use == TPatternUse::Subfolder && !placeholder->ForInput)
            return QCoreApplication::translate(
                       "OutputNames", "%1 has no value in the subfolder pattern %2 (only {file} and {title} have)")
                .arg(Quoted(name), Quoted(pattern));
    }
    return {};
}

QString AttachmentFileName(const TAttachmentInfo& attachment)
{
    const QString& stored = attachment.FileName;
    // With neither separator both searches give -1, so the copy starts at 0 and takes the whole
    // name. In "x\y/b.ttf" the later one, at 3, wins and leaves "b.ttf".
    const QString last = stored.mid(std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\')) + 1);
    // A stored name ending in a separator leaves an empty text and comes here as well; the
    // fallback name has no extension.
    if (last.trimmed().isEmpty() || last == u"." || last == u"..")
        return QStringLiteral("Attachment_%1").arg(attachment.Number);
    return SafeFileName(last);
}
