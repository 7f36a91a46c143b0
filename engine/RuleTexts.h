#pragma once

#include "NamePresets.h"
#include "OutputNames.h"
#include "Plan.h"
#include "Selection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

// The texts of qorvex-extract's selection and output options, read into rules.
// Each parser raises TRuleError with the message the user sees when a text is bad.

class TRuleError : public std::runtime_error
{
public:
    explicit TRuleError(const QString& message);
    QString Message() const;
};

// The words -t names track types by: "video", "audio", "subtitles", "all".
QStringList TrackKindWords();

// The words --with and --without name flags by: "default", "forced", "hearing-impaired", ...
QStringList TrackFlagWords();

// -t: "all"; track numbers "1,3"; rules TYPE[:LANGS] joined by "," with TYPE video,
// audio, subtitles or all and LANGS language codes joined by "+"
// ("audio:jpn,subtitles:eng+und"). Numbers and types may be mixed; all numbers
// given form one rule.
std::vector<TTrackRule> ParseTrackRules(const QString& text);

// --with and --without: comma-separated flag names (default, forced,
// hearing-impaired, visual-impaired, text-descriptions, original, commentary).
// Absent texts filter nothing.
TFlagFilters ParseFlagFilters(const std::optional<QString>& with, const std::optional<QString>& without);

// --attachments=GLOBS: comma-separated globs, each matched against the stored name
// and the MIME type. Absent: every attachment.
TAttachmentRule ParseAttachmentRule(const std::optional<QString>& globs);

// --chapters: "xml" or "simple".
TChapterFormat ParseChapterFormat(const QString& text);

// --on-conflict: "skip", "rename" or "overwrite".
TConflictPolicy ParseConflictPolicy(const QString& text);

// --preset: a word of NamePresetRows, in any case.
const TNamePresetRow& ParseNamePreset(const QString& text);

// -n and --subfolder: raises TRuleError with NamePatternProblem's words for a
// pattern that cannot be used.
void CheckNamePattern(const QString& pattern, TPatternUse use);

// All selection options of the command line as given (absent options stay unset).
struct TSelectionTexts
{
    std::optional<QString> Tracks;    // -t
    std::optional<QString> Codec;     // --codec
    std::optional<QString> TrackName; // --track-name
    std::optional<QString> With;      // --with
    std::optional<QString> Without;   // --without
    bool Attachments = false;         // -a, --attachments
    std::optional<QString> AttachmentGlobs; // its value, when one is given
    std::optional<QString> Chapters;  // -c: formats joined by ","
    bool Tags = false;                // -g
    bool Cuesheet = false;
    bool Timestamps = false;
    bool Cues = false;
};

// The selection they make. --codec, --track-name, --with and --without narrow every
// -t rule, or all tracks without -t. Raises TRuleError for a bad text, for
// --timestamps or --cues without tracks, and when nothing is selected.
TSelection ParseSelection(const TSelectionTexts& texts);

