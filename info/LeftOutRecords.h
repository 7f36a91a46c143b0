#pragma once

#include "ReadLimits.h"

#include <QString>

#include <array>

// The kinds of records a pass may pass over at the reader's limits, with their JSON
// keys and their words in the tree, in one table.
struct TLeftOutKind
{
    std::uint64_t TLeftOutRecords::*Count;
    const char* Key;   // "seek_entries"
    const char* Words; // "%n seek entries", translated where shown (context "LeftOutRecords")
};

inline constexpr std::array<TLeftOutKind, 9> LeftOutKinds{{
    //: A count of records the reader passed over, in a list: "3616 tracks, 12 tags".
    {&TLeftOutRecords::Tracks, "tracks", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n tracks")},
    {&TLeftOutRecords::ContentEncodings, "content_encodings",
     QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n content encodings")},
    {&TLeftOutRecords::SeekEntries, "seek_entries", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n seek entries")},
    {&TLeftOutRecords::Attachments, "attachments", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n attached files")},
    {&TLeftOutRecords::Editions, "editions", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n chapter editions")},
    {&TLeftOutRecords::Chapters, "chapters", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n chapters")},
    {&TLeftOutRecords::ChapterDisplays, "chapter_names", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n chapter names")},
    {&TLeftOutRecords::Tags, "tags", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n tags")},
    {&TLeftOutRecords::SimpleTags, "simple_tags", QT_TRANSLATE_N_NOOP("LeftOutRecords", "%n simple tags")},
}};

// The kinds passed over, with their counts: "3616 tracks, 12 tags"; empty for none.
QString LeftOutText(const TLeftOutRecords& leftOut);
