#pragma once

#include "MatroskaModel.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The frames of one track read straight from the file, for the native writers. Only
// what is needed is read: through the Cues when they index every block of the track
// (checked against the track's statistics tags, which must be current), otherwise by
// walking the Clusters reading element headers, and of other tracks' blocks only
// their first bytes (and small ones behind small ones). Several tracks of a file are
// read in one pass.

struct TTrackFrame
{
    std::int64_t Timestamp = 0;             // nanoseconds
    std::optional<std::int64_t> Duration;   // nanoseconds, when its block group gives one
    std::span<const std::uint8_t> Data;     // decoded; held by the TTrackFrames' Bytes
    std::span<const std::uint8_t> Addition; // the first BlockAdditional of its block group
};

// Bytes kept in large pieces that never move, so that spans into them stay valid
// while it lives: a track's frames without an allocation each.
class TFrameBytes
{
public:
    std::span<const std::uint8_t> Keep(std::span<const std::uint8_t> bytes);

private:
    static constexpr std::size_t PieceBytes = 64 << 10;

    std::vector<std::unique_ptr<std::uint8_t[]>> Pieces;
    std::size_t Used = 0; // of the last piece
    std::size_t Room = 0; // left in it
};

enum class TFramesWay
{
    Cues,
    Walk,
};

struct TTrackFrames
{
    // Why the frames could not be read here (damage, an encoding not handled, a
    // track not found); everything else is then empty.
    std::string GiveWay;
    TMatroskaTrackEntry Track;
    std::vector<std::uint8_t> CodecPrivate; // whole and decoded
    std::uint64_t TimestampScale = 1'000'000;
    std::vector<TTrackFrame> Frames;           // in file order
    std::shared_ptr<const TFrameBytes> Bytes; // what the frames' spans point into; copies share it
    TFramesWay Way = TFramesWay::Walk;
    std::uint64_t BytesRead = 0; // by the pass that read it (shared by the tracks read together), past the reader's
    bool Stopped = false;
};

class TFileReader;
class TMatroskaReader;
class TRawFile;
struct TFramesSourceParts;

// One file opened for reading tracks: its head and its Cues are read once, for every
// track read from it.
class TFramesSource
{
public:
    explicit TFramesSource(const std::filesystem::path& path);
    ~TFramesSource();
    TFramesSource(const TFramesSource&) = delete;
    TFramesSource& operator=(const TFramesSource&) = delete;

    TTrackFrames Read(std::uint32_t trackNumber, const std::atomic<bool>& stop);
    // The tracks' frames in one pass over the file, their blocks read in file order;
    // a result for each number given.
    std::vector<TTrackFrames> Read(const std::vector<std::uint32_t>& trackNumbers, const std::atomic<bool>& stop);

private:
    std::string GiveWay; // why no track of the file can be read
    std::unique_ptr<TFramesSourceParts> Parts;
};

// One track alone.
TTrackFrames ReadTrackFrames(const std::filesystem::path& path, std::uint32_t trackNumber,
                             const std::atomic<bool>& stop);
