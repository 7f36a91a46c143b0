#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct TTrackInfo;
struct TAttachmentInfo;

// The names of the outputs: patterns with placeholders, filled in per output.

// The values of the placeholders for one output; those that do not apply to it
// (a track's for the chapters) are empty.
struct TNameFields
{
    QString File;       // {file}: the input's name without its extension
    QString Title;      // {title}: the input's title
    QString Number;     // {number}: the track as the tree shows it
    QString Id;         // {id}: mkvextract's track ID
    QString Type;       // {type}: "video", "audio", "subtitles", ...
    QString Language;   // {language}: see TrackLanguage
    QString Lang;       // {lang}: see ShortLanguageTag ("en", "ja", "pt-BR")
    QString Lang3;      // {lang3}: ISO 639-2/B ("eng", "ger")
    QString Bcp47;      // {bcp47}: the file's BCP 47 tag, or the one its ISO 639-2 code makes
    QString Forced;     // {forced}, {sdh}, {commentary}, {default}, {original}: the
    QString Sdh;        // word when the track's flag is set (hearing impaired for
    QString Commentary; // {sdh}), else empty
    QString Default;
    QString Original;
    QString Name;       // {name}: the track's name
    QString Codec;      // {codec}: the codec ID
    QString Ext;        // {ext}: the extension the tool writes, without a dot
};

struct TPlaceholder
{
    QStringView Name; // "{file}"
    QString TNameFields::*Field;
    bool ForInput;    // it has a value for the input as a whole (the subfolder pattern)
};

extern const std::array<TPlaceholder, 17> Placeholders;

// The fields of an output that belongs to the input as a whole.
TNameFields InputNameFields(const QString& inputPath, const QString& title, const QString& ext);
// The fields of one of a track's outputs; `ext` is what that output is written as.
TNameFields TrackNameFields(const QString& inputPath, const QString& title, const TTrackInfo& track,
                            const QString& ext);

// The word {type} gives for a Matroska track type: "video", "audio", "subtitles",
// "complex", "logo", "buttons", "control"; "unknown" for others.
QString TrackTypeWord(std::uint8_t type);

// The path components a pattern gives: the pattern split at each "/" written in it
// (empty pieces dropped, so that no path starts at the root), the placeholders of each
// piece replaced by their values and the piece made a safe file name (so a "/" in a
// value stays inside its component). Text in braces that is no placeholder stays.
QStringList ExpandPattern(const QString& pattern, const TNameFields& fields);

// The path, relative to its folder, of an output named by a pattern: its components
// joined by "/". A pattern that gives no component at all still names a file.
QString PatternName(const QString& pattern, const TNameFields& fields);

// The names by `pattern` of several outputs of one input, in their order. With a
// `tellApart` pattern, outputs whose names would be the same (in any case) are named
// by it instead, its {name} being the track's name where that is its own among them,
// else "Track <number>".
QStringList PatternNames(const QString& pattern, const QString& tellApart, const std::vector<TNameFields>& fields);

// The placeholders' names, as the help and the settings window list them:
// "{file} {title} {number} ... {ext}".
QString PlaceholderNames();

// Where a name pattern is used: a track's outputs know every placeholder, the
// subfolder per input only {file} and {title}.
enum class TPatternUse
{
    Track,
    Subfolder,
};

// What is wrong with a pattern, in the words the user reads; empty when it can be
// used. Refused: an empty pattern, an unknown or unclosed placeholder, one that has
// no value where the pattern is used, a track pattern ending in "/", and a pattern
// that would lead out of the output folder (an absolute path, a ".." component).
QString NamePatternProblem(const QString& pattern, TPatternUse use);

// The name an attachment is written under: the last component of its stored name
// (after any "/" or "\"), made safe; "Attachment_<n>" when that leaves nothing usable.
QString AttachmentFileName(const TAttachmentInfo& attachment);
