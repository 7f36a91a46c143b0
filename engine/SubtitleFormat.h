#pragma once

// The formats our text subtitle writers write (SubtitleText.h); which codec gets which
// is the writer table's (WriterTable.h).
enum class TTextFormat
{
    Srt, // S_TEXT/UTF8 as SubRip
    Ass, // SSA and ASS, under their current and their old IDs
    WebVtt,
};
