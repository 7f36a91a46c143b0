#pragma once

#include "MatroskaModel.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

// A track's flags and every word the program has for each.

enum class TTrackFlag
{
    Default,
    Forced,
    HearingImpaired,
    VisualImpaired,
    TextDescriptions,
    Original,
    Commentary,
    Enabled,
};

// The tree's and the running text's words are translated where shown (contexts
// "TrackFlag" and "TrackFlagText"); the others are the same in every language.
struct TTrackFlagRow
{
    TTrackFlag Flag;
    std::uint32_t TMatroskaTrackEntry::*Element; // the file's flag element in the model
    const char* TreeWord;  // in the tree's "Flags" line, shown when the flag is ShownWhen
    bool ShownWhen;
    const char* TextWord;  // in running text: "Audio: English (eng), hearing impaired"
    const char* JsonKey;   // in the JSON form's "flags" object
    const char* RuleWord;  // what --with and --without name it by; nullptr: they do not
    const char* NameWord;  // what its output-name placeholder gives when set ({sdh}); nullptr: none
    bool TellsContent;     // tells one stream's content from another's (forced subtitles, a commentary)
};

// In the order the "Flags" line and the lists of words show them: the element order,
// except that a track that is not enabled says so last.
inline constexpr std::array<TTrackFlagRow, 8> TrackFlagRows{{
    {TTrackFlag::Default, &TMatroskaTrackEntry::FlagDefault, QT_TRANSLATE_NOOP("TrackFlag", "Default"), true,
     QT_TRANSLATE_NOOP("TrackFlagText", "default"), "default", "default", "default", false},
    {TTrackFlag::Forced, &TMatroskaTrackEntry::FlagForced, QT_TRANSLATE_NOOP("TrackFlag", "Forced"), true,
     QT_TRANSLATE_NOOP("TrackFlagText", "forced"), "forced", "forced", "forced", true},
    {TTrackFlag::HearingImpaired, &TMatroskaTrackEntry::FlagHearingImpaired,
     QT_TRANSLATE_NOOP("TrackFlag", "Hearing impaired"), true, QT_TRANSLATE_NOOP("TrackFlagText", "hearing impaired"),
     "hearing_impaired", "hearing-impaired", "sdh", true},
    {TTrackFlag::VisualImpaired, &TMatroskaTrackEntry::FlagVisualImpaired,
     QT_TRANSLATE_NOOP("TrackFlag", "Visual impaired"), true, QT_TRANSLATE_NOOP("TrackFlagText", "visual impaired"),
     "visual_impaired", "visual-impaired", nullptr, true},
    {TTrackFlag::TextDescriptions, &TMatroskaTrackEntry::FlagTextDescriptions,
     QT_TRANSLATE_NOOP("TrackFlag", "Text descriptions"), true, QT_TRANSLATE_NOOP("TrackFlagText", "text descriptions"),
     "text_descriptions", "text-descriptions", nullptr, true},
    {TTrackFlag::Original, &TMatroskaTrackEntry::FlagOriginal, QT_TRANSLATE_NOOP("TrackFlag", "Original"), true,
     QT_TRANSLATE_NOOP("TrackFlagText", "original"), "original", "original", "original", false},
    {TTrackFlag::Commentary, &TMatroskaTrackEntry::FlagCommentary, QT_TRANSLATE_NOOP("TrackFlag", "Commentary"), true,
     QT_TRANSLATE_NOOP("TrackFlagText", "commentary"), "commentary", "commentary", "commentary", true},
    {TTrackFlag::Enabled, &TMatroskaTrackEntry::FlagEnabled, QT_TRANSLATE_NOOP("TrackFlag", "Disabled"), false,
     QT_TRANSLATE_NOOP("TrackFlagText", "disabled"), "enabled", nullptr, nullptr, false},
}};

// The member that holds a flag's value in a record with one member per flag, named
// after it (the flags of a track, the filters of a rule).
template <class TRecord>
constexpr auto& FlagMember(TRecord& record, TTrackFlag flag)
{
    switch (flag) {
    case TTrackFlag::Default: return record.Default;
    case TTrackFlag::Forced: return record.Forced;
    case TTrackFlag::HearingImpaired: return record.HearingImpaired;
    case TTrackFlag::VisualImpaired: return record.VisualImpaired;
    case TTrackFlag::TextDescriptions: return record.TextDescriptions;
    case TTrackFlag::Original: return record.Original;
    case TTrackFlag::Commentary: return record.Commentary;
    case TTrackFlag::Enabled: break;
    }
    return record.Enabled;
}
