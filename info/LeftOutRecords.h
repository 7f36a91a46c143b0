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
    const char* Words; // "seek entries"
};

inline constexpr std::array<TLeftOutKind, 9> LeftOutKinds{{
    {&TLeftOutRecords::Tracks, "tracks", "tracks"},
    {&TLeftOutRecords::ContentEncodings, "content_encodings", "content encodings"},
    {&TLeftOutRecords::SeekEntries, "seek_entries", "seek entries"},
    {&TLeftOutRecords::Attachments, "attachments", "attached files"},
    {&TLeftOutRecords::Editions, "editions", "chapter editions"},
    {&TLeftOutRecords::Chapters, "chapters", "chapters"},
    {&TLeftOutRecords::ChapterDisplays, "chapter_names", "chapter names"},
    {&TLeftOutRecords::Tags, "tags", "tags"},
    {&TLeftOutRecords::SimpleTags, "simple_tags", "simple tags"},
}};

// The kinds passed over, with their counts: "3616 tracks, 12 tags"; empty for none.
QString LeftOutText(const TLeftOutRecords& leftOut);
