#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>

// Matroska's track types and every word the program has for each.

namespace TrackType
{
inline constexpr std::uint8_t Video = 0x01;
inline constexpr std::uint8_t Audio = 0x02;
inline constexpr std::uint8_t Complex = 0x03;
inline constexpr std::uint8_t Logo = 0x10;
inline constexpr std::uint8_t Subtitles = 0x11;
inline constexpr std::uint8_t Buttons = 0x12;
inline constexpr std::uint8_t Control = 0x20;
} // namespace TrackType

struct TTrackTypeRow
{
    std::uint8_t Code;
    const char* TreeWord; // "Track 1 [Video]", "Track 2 : Audio ..."; empty for a type the tree names not;
                          // translated where shown (context "TrackType")
    const char* JsonWord; // the JSON form's "type", and the {type} of output names
    const char* RuleWord; // what a track rule names the type by; nullptr: no rule does
    const char* XmlWord;  // the XML export's attribute for the track's node, before its number; nullptr: "text"
};

// In the order in which lists that group tracks by type show them.
inline constexpr std::array<TTrackTypeRow, 7> TrackTypeRows{{
    {TrackType::Video, QT_TRANSLATE_NOOP("TrackType", "Video"), "video", "video", "video"},
    {TrackType::Audio, QT_TRANSLATE_NOOP("TrackType", "Audio"), "audio", "audio", "audio"},
    {TrackType::Complex, QT_TRANSLATE_NOOP("TrackType", "Complex"), "complex", nullptr, "complex"},
    {TrackType::Logo, QT_TRANSLATE_NOOP("TrackType", "Logo"), "logo", nullptr, "logo"},
    {TrackType::Subtitles, QT_TRANSLATE_NOOP("TrackType", "Subtitles"), "subtitles", "subtitles", "sub"},
    {TrackType::Buttons, "", "buttons", nullptr, nullptr},
    {TrackType::Control, QT_TRANSLATE_NOOP("TrackType", "Control"), "control", nullptr, nullptr},
}};

// The row of a type code; nullptr for a code Matroska does not define.
constexpr const TTrackTypeRow* FindTrackType(std::uint8_t code)
{
    for (const TTrackTypeRow& row : TrackTypeRows)
        if (row.Code == code)
            return &row;
    return nullptr;
}
