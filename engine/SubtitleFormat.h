#pragma once

// The formats our text subtitle writers write (SubtitleText.h); which codec gets which
// is the writer table's (WriterTable.h).
enum class TNativeWriter
{
    None,
    SrtText, // S_TEXT/UTF8 as SubRip
    AssText, // SSA and ASS, under their current and their old IDs
    WebVtt,
};
