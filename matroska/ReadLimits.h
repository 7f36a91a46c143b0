#pragma once

#include <cstddef>
#include <cstdint>

// What one pass may read and keep, whatever a file declares. Each limit lies far
// above what a real file needs; past one the rest is passed over like an unknown
// element, not refused. Together they bound the time and memory of a pass.
namespace ReadLimit
{
// Values by kind: a larger one is skipped, except that of CodecPrivate only its
// first bytes are kept (all the program uses of it). A binary tag value is kept
// whole, as a text is.
inline constexpr std::uint64_t UIntBytes = 8;
inline constexpr std::uint64_t FloatBytes = 8;
inline constexpr std::uint64_t TextBytes = 1 << 20;
inline constexpr std::uint64_t BinaryPrefixBytes = 64;

// Records in one list.
inline constexpr std::size_t Tracks = 4096;
inline constexpr std::size_t ContentEncodings = 16;
inline constexpr std::size_t SeekEntries = 65536;
inline constexpr std::size_t Attachments = 16384;
inline constexpr std::size_t Editions = 4096;
inline constexpr std::size_t ChaptersPerLevel = 16384;
inline constexpr std::size_t ChapterDisplays = 1024;
inline constexpr std::size_t Tags = 65536;
inline constexpr std::size_t SimpleTagsPerLevel = 65536;
// Distinct track numbers that have cue points, and the CueTrack values read of one
// cue point (a real point names one).
inline constexpr std::size_t CueTracks = Tracks;
inline constexpr std::size_t CueTracksPerPoint = 8;

// Open elements at once. Chapter atoms and simple tags nest freely in the format; a
// deeper master element is skipped like an unknown one, so a crafted file cannot
// exhaust the stack. Every walk over the model stays this shallow too.
inline constexpr int ElementDepth = 128;

// One pass: the element headers read (the time it takes), and the memory of the
// records and texts it keeps.
inline constexpr std::uint64_t ElementHeaders = 8'000'000;
inline constexpr std::uint64_t ModelBytes = 32 << 20;

// The native writers' reads of blocks. Larger Cues are not used: the Clusters are
// walked instead.
inline constexpr std::uint64_t CuesBytes = 256 << 20;
// The frames held at once of one track, and so any block, CodecPrivate or
// compression setting of it; a text track is far smaller. Past it, and past the
// time below, the track is not read there: its frames are left to mkvextract.
inline constexpr std::size_t TrackBytes = 512 << 20;
// Times and durations, in nanoseconds: beyond about 73 years they are damage, and
// within this bound the sum or difference of any two fits.
inline constexpr std::int64_t TimeNanoseconds = std::int64_t{1} << 61;
} // namespace ReadLimit

// The records a pass passed over, at a list's limit or past the memory budget, by
// kind of list: what the information then says it does not show.
struct TLeftOutRecords
{
    std::uint64_t Tracks = 0;
    std::uint64_t ContentEncodings = 0; // of all tracks
    std::uint64_t SeekEntries = 0;
    std::uint64_t Attachments = 0;
    std::uint64_t Editions = 0;
    std::uint64_t Chapters = 0; // at every level
    std::uint64_t ChapterDisplays = 0;
    std::uint64_t Tags = 0;
    std::uint64_t SimpleTags = 0; // at every level

    bool Any() const { return *this != TLeftOutRecords{}; }
    bool operator==(const TLeftOutRecords& other) const = default;
};

// What one pass has used of its limits; the one place where they are checked.
class TReadBudget
{
public:
    TLeftOutRecords LeftOut;

    // Counts an element header about to be read; false once the pass has read its share.
    bool TakeHeader() { return ++Headers <= ReadLimit::ElementHeaders; }
    // Reserves memory for the model; false, reserving nothing, beyond the budget.
    bool TakeMemory(std::uint64_t bytes)
    {
        if (bytes > ReadLimit::ModelBytes - MemoryBytes)
            return false;
        MemoryBytes += bytes;
        return true;
    }
    // A record added to a list of `count` records: false at the list's limit or
    // beyond the budget. A growing list may hold room for twice its records.
    bool TakeRecord(std::size_t count, std::size_t limit, std::size_t recordSize)
    {
        return count < limit && TakeMemory(2 * std::uint64_t{recordSize});
    }
    // A text of `size` bytes, which an information pass keeps three times over: as
    // read, and decoded to UTF-16 in its typed record.
    bool TakeText(std::uint64_t size) { return size <= ReadLimit::TextBytes && TakeMemory(3 * size); }

private:
    std::uint64_t Headers = 0;
    std::uint64_t MemoryBytes = 0;
};
