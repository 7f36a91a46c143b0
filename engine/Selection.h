#pragma once

#include "TrackTypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct TTrackInfo;
struct TAttachmentInfo;
struct TMatroskaInfo;

// Files' records as the caller keeps them, without a copy.
using TInfoRefs = std::vector<const TMatroskaInfo*>;

// What to extract from each file, as rules applied to its typed record. The wizard
// builds one from its ticks, qorvex-extract from its options.

// The kinds of track a rule can name (those with a rule word in TrackTypeRows), by
// their type codes.
enum class TTrackKindFilter : std::uint8_t
{
    All = 0,
    Video = TrackType::Video,
    Audio = TrackType::Audio,
    Subtitles = TrackType::Subtitles,
};

// A flag filter: the flag must be set, must not be set, or does not matter.
enum class TFlagFilter
{
    Any,
    Required,
    Excluded,
};

// One member per flag of TrackFlagRows (FlagMember).
struct TFlagFilters
{
    TFlagFilter Enabled = TFlagFilter::Any;
    TFlagFilter Default = TFlagFilter::Any;
    TFlagFilter Forced = TFlagFilter::Any;
    TFlagFilter HearingImpaired = TFlagFilter::Any;
    TFlagFilter VisualImpaired = TFlagFilter::Any;
    TFlagFilter TextDescriptions = TFlagFilter::Any;
    TFlagFilter Original = TFlagFilter::Any;
    TFlagFilter Commentary = TFlagFilter::Any;

    bool operator==(const TFlagFilters& other) const = default;
};

// One track rule; a track is selected when any rule matches it. Within a rule every
// given condition must hold.
struct TTrackRule
{
    TTrackKindFilter Kind = TTrackKindFilter::All;
    // Language codes as the user writes them: "pt" and "por" match ISO 639-2 "por" and
    // BCP 47 "pt", "pt-BR", "pt-PT"; "pt-BR" matches only that; "und" matches tracks
    // marked undetermined. Empty: any language.
    QStringList Languages;
    QString CodecGlob;     // matched against the codec ID ("S_TEXT/*"); empty: any
    QString NameContains;  // case-insensitive; empty: any
    // The track's whole name, in any case ("" for a track without one); none: any.
    std::optional<QString> NameIs;
    TFlagFilters Flags;
    // Track numbers as the tree shows them (1 is the first track); for one file.
    // Empty: any.
    std::vector<int> Numbers;

    bool operator==(const TTrackRule& other) const = default;
};

enum class TChapterFormat
{
    Xml,
    Simple,
};

struct TAttachmentRule
{
    bool All = false;
    QStringList NameGlobs; // matched against the stored name
    QStringList MimeGlobs;
    std::vector<int> Numbers; // as the list shows them ("Attachment 1"); for one file

    bool SelectsAny() const;
    bool operator==(const TAttachmentRule& other) const = default;
};

struct TSelection
{
    std::vector<TTrackRule> TrackRules;
    TAttachmentRule Attachments;
    std::optional<TChapterFormat> Chapters;
    bool BothChapterFormats = false; // the chapters in the other format too
    bool Tags = false;
    bool Cuesheet = false;
    bool Timestamps = false; // of every selected track
    bool Cues = false;       // of every selected track

    bool SelectsAnything() const;
    bool operator==(const TSelection& other) const = default;
};

// Globs ("S_TEXT/*", "*.ttf", "font/*") match the whole text, in any case: "*" any
// text ("/" too), "?" any one character.
bool TrackMatches(const TTrackRule& rule, const TTrackInfo& track);
bool AttachmentMatches(const TAttachmentRule& rule, const TAttachmentInfo& attachment);

// A track's language: its BCP 47 tag when it has one (Matroska lets that take
// precedence), otherwise its ISO 639-2 code ("eng" when the file names none).
QString TrackLanguage(const TTrackInfo& track);
