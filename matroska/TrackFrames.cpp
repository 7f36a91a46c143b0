#include "TrackFrames.h"

#include "BlockFrames.h"
#include "ContentDecoding.h"
#include "CueIndex.h"
#include "ElementIds.h"
#include "ElementScan.h"
#include "FileReader.h"
#include "MatroskaReader.h"
#include "RawFile.h"
#include "ReadError.h"

#include <algorithm>
#include <map>

namespace
{

// What one read fetches first: an element header and the start of a block.
constexpr std::size_t PeekBytes = 64;
// What one read fetches of a block the Cues point at: most text blocks whole.
constexpr std::size_t CueReadBytes = 128;
// The decoded frames of one track held at once; a text track is far smaller.
constexpr std::size_t MaxTrackBytes = 512 << 20;
// How often the walk looks at the stop flag.
constexpr int StopCheckInterval = 4096;
// Times beyond about 73 years are damage: within this bound the sum or difference of
// any two times and durations fits.
constexpr std::int64_t MaxTime = std::int64_t{1} << 61;

// ticks times scale in nanoseconds, when within MaxTime.
std::optional<std::int64_t> Nanoseconds(std::int64_t ticks, std::uint64_t scale)
{
    std::int64_t time = 0;
    if (scale > static_cast<std::uint64_t>(MaxTime) || __builtin_mul_overflow(ticks, static_cast<std::int64_t>(scale), &time)
        || time > MaxTime || time < -MaxTime)
        return std::nullopt;
    return time;
}

// The IDs that end a Cluster of unknown size.
bool IsLevel1(std::uint32_t id)
{
    using namespace ElementId;
    return id == Cluster || id == Cues || id == Tags || id == Attachments || id == Chapters || id == SeekHead || id == Info
        || id == Tracks;
}

enum class TAdded
{
    Added,
    OtherTrack,
    Damaged,
};

// The track's blocks turned into frames, in the order they come.
class TFrameCollector
{
public:
    TFrameCollector(std::uint32_t trackNumber, std::uint64_t scale, const std::vector<TContentDecoder>& decoders,
                    std::vector<TTrackFrame>& frames)
        : TrackNumber(trackNumber), Scale(scale), Decoders(decoders), Frames(frames)
    {
    }

    // The data of a SimpleBlock or BlockGroup.
    TAdded Add(std::int64_t clusterTimestamp, bool group, std::span<const std::uint8_t> data)
    {
        std::span<const std::uint8_t> block = data;
        std::optional<std::uint64_t> duration;
        std::span<const std::uint8_t> addition;
        if (group && !ReadGroup(data, block, duration, addition))
            return TAdded::Damaged;
        const std::optional<TBlockFrames> parsed = ParseBlockFrames(block);
        if (!parsed)
            return TAdded::Damaged;
        if (parsed->TrackNumber != TrackNumber)
            return TAdded::OtherTrack;
        std::int64_t ticks = 0;
        const std::optional<std::int64_t> timestamp =
            __builtin_add_overflow(clusterTimestamp, std::int64_t{parsed->RelativeTimestamp}, &ticks)
                ? std::nullopt
                : Nanoseconds(ticks, Scale);
        const std::optional<std::int64_t> total =
            duration ? Nanoseconds(static_cast<std::int64_t>(std::min<std::uint64_t>(*duration, MaxTime + 1)), Scale)
                     : std::int64_t{0};
        if (!timestamp || !total)
            return TAdded::Damaged;
        const auto count = static_cast<std::int64_t>(parsed->Frames.size());
        // Laced frames share the group's duration in equal parts.
        const std::int64_t part = *total / count;
        for (std::int64_t i = 0; i < count; ++i) {
            const TBlockFrames::TFrame& place = parsed->Frames[static_cast<std::size_t>(i)];
            TTrackFrame frame;
            frame.Timestamp = *timestamp + i * part;
            if (frame.Timestamp > MaxTime)
                return TAdded::Damaged;
            if (duration)
                frame.Duration = part;
            frame.Data.assign(block.begin() + static_cast<std::ptrdiff_t>(place.Offset),
                              block.begin() + static_cast<std::ptrdiff_t>(place.Offset + place.Size));
            if (!DecodeContent(Decoders, FramesScope, frame.Data, MaxTrackBytes))
                return TAdded::Damaged;
            frame.Addition.assign(addition.begin(), addition.end());
            Bytes += frame.Data.size() + frame.Addition.size();
            if (Bytes > MaxTrackBytes)
                return TAdded::Damaged;
            Frames.push_back(std::move(frame));
        }
        return TAdded::Added;
    }

private:
    static bool ReadGroup(std::span<const std::uint8_t> data, std::span<const std::uint8_t>& block,
                          std::optional<std::uint64_t>& duration, std::span<const std::uint8_t>& addition)
    {
        bool found = false;
        for (std::size_t at = 0; at < data.size();) {
            const std::optional<TScannedElement> child = ScanElement(data, at);
            if (!child || child->UnknownSize || child->Size > data.size() - at - child->HeaderLength)
                return false;
            const std::span<const std::uint8_t> value = data.subspan(at + child->HeaderLength, child->Size);
            if (child->Id == ElementId::Block && !found) {
                block = value;
                found = true;
            } else if (child->Id == ElementId::BlockDuration) {
                duration = ScanUInt(value);
            } else if (child->Id == ElementId::BlockAdditions && addition.empty()) {
                addition = FirstAddition(value);
            }
            at += child->HeaderLength + child->Size;
        }
        return found;
    }

    static std::span<const std::uint8_t> FirstAddition(std::span<const std::uint8_t> additions)
    {
        const std::optional<TScannedElement> more = ScanElement(additions, 0);
        if (!more || more->Id != ElementId::BlockMore || more->UnknownSize || more->Size > additions.size() - more->HeaderLength)
            return {};
        const std::span<const std::uint8_t> values = additions.subspan(more->HeaderLength, more->Size);
        for (std::size_t at = 0; at < values.size();) {
            const std::optional<TScannedElement> child = ScanElement(values, at);
            if (!child || child->UnknownSize || child->Size > values.size() - at - child->HeaderLength)
                return {};
            if (child->Id == ElementId::BlockAdditional)
                return values.subspan(at + child->HeaderLength, child->Size);
            at += child->HeaderLength + child->Size;
        }
        return {};
    }

    const std::uint32_t TrackNumber;
    const std::uint64_t Scale;
    const std::vector<TContentDecoder>& Decoders;
    std::vector<TTrackFrame>& Frames;
    std::size_t Bytes = 0;
};

// An element read whole from its position: its header, and its data unless that
// would pass `end`.
struct TWholeElement
{
    TScannedElement Header;
    std::vector<std::uint8_t> Bytes; // header and data
};

std::optional<TWholeElement> ReadWhole(TRawFile& file, std::int64_t position, std::vector<std::uint8_t> peek,
                                       std::int64_t end)
{
    const std::optional<TScannedElement> header = ScanElement(peek, 0);
    if (!header || header->UnknownSize)
        return std::nullopt;
    const std::uint64_t total = header->HeaderLength + header->Size;
    if (position + static_cast<std::int64_t>(total) > end || total > MaxTrackBytes)
        return std::nullopt;
    if (peek.size() < total) {
        const std::vector<std::uint8_t> rest = file.ReadAt(position + static_cast<std::int64_t>(peek.size()),
                                                           static_cast<std::size_t>(total) - peek.size());
        peek.insert(peek.end(), rest.begin(), rest.end());
        if (peek.size() != total)
            return std::nullopt;
    }
    peek.resize(static_cast<std::size_t>(total));
    return TWholeElement{*header, std::move(peek)};
}

// Where the walk and the cue reads work.
struct TLayout
{
    std::int64_t SegmentDataStart = 0;
    std::int64_t SegmentEnd = 0;
    std::int64_t FirstCluster = 0;
};

// A Cluster's data start and timestamp.
using TClusterStart = std::pair<std::int64_t, std::int64_t>;
// Those the Cues led to, by the Cluster's position, for the next track.
using TClusterStarts = std::map<std::int64_t, std::optional<TClusterStart>>;

// The Cluster's data start and timestamp, when its Timestamp comes within its first bytes.
std::optional<TClusterStart> ClusterStart(TRawFile& file, std::int64_t position)
{
    const std::vector<std::uint8_t> peek = file.ReadAt(position, PeekBytes);
    const std::optional<TScannedElement> cluster = ScanElement(peek, 0);
    if (!cluster || cluster->Id != ElementId::Cluster)
        return std::nullopt;
    for (std::size_t at = cluster->HeaderLength; at < peek.size();) {
        const std::optional<TScannedElement> child = ScanElement(peek, at);
        if (!child || child->UnknownSize || at + child->HeaderLength + child->Size > peek.size())
            return std::nullopt;
        if (child->Id == ElementId::ClusterTimestamp)
            return std::pair{position + static_cast<std::int64_t>(cluster->HeaderLength),
                             static_cast<std::int64_t>(ScanUInt(std::span(peek).subspan(at + child->HeaderLength, child->Size)))};
        at += child->HeaderLength + child->Size;
    }
    return std::nullopt;
}

// Reads the indexed blocks; false when one is not where the index says.
bool ReadThroughCues(TRawFile& file, const TLayout& layout, const std::vector<TCueEntry>& entries,
                     TClusterStarts& clusters, TFrameCollector& collector, const std::atomic<bool>& stop)
{
    std::optional<TClusterStart> cluster;
    std::uint64_t clusterPosition = 0;
    for (const TCueEntry& entry : entries) {
        if (stop)
            return true;
        if (!cluster || entry.ClusterPosition != clusterPosition) {
            clusterPosition = entry.ClusterPosition;
            if (clusterPosition > static_cast<std::uint64_t>(layout.SegmentEnd))
                return false;
            const std::int64_t position = layout.SegmentDataStart + static_cast<std::int64_t>(clusterPosition);
            auto known = clusters.find(position);
            if (known == clusters.end())
                known = clusters.emplace(position, ClusterStart(file, position)).first;
            cluster = known->second;
            if (!cluster)
                return false;
        }
        if (entry.RelativePosition > static_cast<std::uint64_t>(layout.SegmentEnd))
            return false;
        const std::int64_t position = cluster->first + static_cast<std::int64_t>(entry.RelativePosition);
        const std::optional<TWholeElement> element = ReadWhole(file, position, file.ReadAt(position, CueReadBytes),
                                                               layout.SegmentEnd);
        if (!element || (element->Header.Id != ElementId::SimpleBlock && element->Header.Id != ElementId::BlockGroup))
            return false;
        const std::span<const std::uint8_t> data = std::span(element->Bytes).subspan(element->Header.HeaderLength);
        if (collector.Add(cluster->second, element->Header.Id == ElementId::BlockGroup, data) != TAdded::Added)
            return false;
    }
    return true;
}

// The track number of a block element from its first bytes: a SimpleBlock's own, or
// that of a BlockGroup's Block when it comes first.
std::optional<std::uint64_t> PeekedTrack(const TScannedElement& element, std::span<const std::uint8_t> peek)
{
    std::span<const std::uint8_t> data = peek.subspan(std::min(element.HeaderLength, peek.size()));
    if (element.Id == ElementId::BlockGroup) {
        const std::optional<TScannedElement> block = ScanElement(data, 0);
        if (!block || block->Id != ElementId::Block)
            return std::nullopt;
        data = data.subspan(block->HeaderLength);
    }
    return BlockTrackNumber(data);
}

// Walks the Clusters from the first one; an error text when the file is damaged.
std::string Walk(TRawFile& file, const TLayout& layout, std::uint32_t trackNumber, TFrameCollector& collector,
                 const std::atomic<bool>& stop)
{
    const std::string damaged = "the file is damaged at byte ";
    int steps = 0;
    std::int64_t position = layout.FirstCluster;
    while (position < layout.SegmentEnd) {
        const std::vector<std::uint8_t> peek = file.ReadAt(position, PeekBytes);
        const std::optional<TScannedElement> element = ScanElement(peek, 0);
        if (!element)
            return damaged + std::to_string(position);
        const std::int64_t dataStart = position + static_cast<std::int64_t>(element->HeaderLength);
        if (element->Id != ElementId::Cluster) {
            if (element->UnknownSize)
                break;
            position = dataStart + static_cast<std::int64_t>(element->Size);
            continue;
        }
        const std::int64_t clusterEnd = element->UnknownSize
                                            ? layout.SegmentEnd
                                            : std::min(dataStart + static_cast<std::int64_t>(element->Size), layout.SegmentEnd);
        std::optional<std::int64_t> timestamp;
        std::int64_t at = dataStart;
        while (at < clusterEnd) {
            if (++steps % StopCheckInterval == 0 && stop)
                return {};
            const std::vector<std::uint8_t> childPeek = file.ReadAt(at, PeekBytes);
            const std::optional<TScannedElement> child = ScanElement(childPeek, 0);
            if (child && element->UnknownSize && IsLevel1(child->Id))
                break;
            if (!child || child->UnknownSize)
                return damaged + std::to_string(at);
            const std::int64_t childEnd = at + static_cast<std::int64_t>(child->HeaderLength + child->Size);
            if (childEnd > clusterEnd)
                return damaged + std::to_string(at);
            if (child->Id == ElementId::ClusterTimestamp) {
                if (child->HeaderLength + child->Size > childPeek.size())
                    return damaged + std::to_string(at);
                timestamp = static_cast<std::int64_t>(
                    ScanUInt(std::span(childPeek).subspan(child->HeaderLength, child->Size)));
            } else if (child->Id == ElementId::SimpleBlock || child->Id == ElementId::BlockGroup) {
                // Another track's block is passed over unread; a group whose Block
                // does not come first is read whole to be sure.
                const std::optional<std::uint64_t> peeked = PeekedTrack(*child, childPeek);
                if (!peeked || *peeked == trackNumber) {
                    const std::optional<TWholeElement> whole = ReadWhole(file, at, childPeek, clusterEnd);
                    if (!whole || !timestamp)
                        return damaged + std::to_string(at);
                    const std::span<const std::uint8_t> data = std::span(whole->Bytes).subspan(child->HeaderLength);
                    if (collector.Add(*timestamp, child->Id == ElementId::BlockGroup, data) == TAdded::Damaged)
                        return damaged + std::to_string(at);
                }
            }
            at = childEnd;
        }
        position = at < clusterEnd ? at : clusterEnd;
    }
    return {};
}

std::vector<std::uint8_t> ReadCodecPrivate(TRawFile& file, const TMatroskaTrackEntry& track)
{
    if (track.CodecPrivatePosition == 0 || track.CodecPrivateSize > MaxTrackBytes)
        return {};
    return file.ReadAt(track.CodecPrivatePosition, static_cast<std::size_t>(track.CodecPrivateSize));
}

std::optional<std::vector<TContentDecoder>> Decoders(TRawFile& file, const TMatroskaTrackEntry& track)
{
    std::vector<TContentDecoder> decoders;
    for (const TMatroskaContentEncoding& encoding : track.ContentEncodings) {
        TContentDecoder decoder{encoding.Order, encoding.Scope, encoding.CompAlgo, {}};
        if (encoding.CompSettingsPosition != 0) {
            decoder.Settings = file.ReadAt(encoding.CompSettingsPosition, static_cast<std::size_t>(
                                                                               std::min<std::uint64_t>(encoding.CompSettingsSize, MaxTrackBytes)));
            if (decoder.Settings.size() != encoding.CompSettingsSize)
                return std::nullopt;
        }
        decoders.push_back(std::move(decoder));
    }
    return decoders;
}

TTrackFrames GaveWay(std::string reason)
{
    TTrackFrames frames;
    frames.GiveWay = std::move(reason);
    return frames;
}

} // namespace

struct TFramesSourceParts
{
    explicit TFramesSourceParts(const std::filesystem::path& path) : FileReader(path), Reader(FileReader), File(path) {}

    TFileReader FileReader;
    TMatroskaReader Reader;
    TRawFile File;
    TLayout Layout;
    std::optional<TCueEntries> Cues; // read at the first track
    bool CuesRead = false;
    TClusterStarts Clusters;
};

TFramesSource::TFramesSource(const std::filesystem::path& path)
{
    try {
        Parts = std::make_unique<TFramesSourceParts>(path);
        if (!Parts->Reader.Parse()) {
            GiveWay = "the file's head cannot be read";
            return;
        }
        // A decoding with encodings left out would write wrong frames.
        if (Parts->Reader.EbmlReader.Budget.LeftOut.ContentEncodings > 0) {
            GiveWay = "the file has more content encodings than the reader keeps";
            return;
        }
        const TMatroskaSegmentInfo& info = Parts->Reader.SegmentInfo;
        const std::int64_t fileSize = Parts->File.Size();
        TLayout& layout = Parts->Layout;
        layout = {info.SegmentDataStart, info.SegmentStart + info.SegmentLength, info.FirstClusterPosition};
        if (info.SegmentLength <= 0 || layout.SegmentEnd > fileSize)
            layout.SegmentEnd = fileSize;
        if (layout.FirstCluster == 0)
            layout.FirstCluster = layout.SegmentEnd;
    } catch (const TReadError& error) {
        GiveWay = error.what();
    }
}

TFramesSource::~TFramesSource() = default;

TTrackFrames TFramesSource::Read(std::uint32_t trackNumber, const std::atomic<bool>& stop)
{
    if (!GiveWay.empty())
        return GaveWay(GiveWay);
    const TMatroskaReader& reader = Parts->Reader;
    TRawFile& file = Parts->File;
    TTrackFrames result;
    try {
        const auto track = std::find_if(reader.Tracks.begin(), reader.Tracks.end(),
                                        [&](const TMatroskaTrackEntry& entry) { return entry.TrackNumber == trackNumber; });
        if (track == reader.Tracks.end())
            return GaveWay("the track is not in the file");
        if (const std::string unsupported = UnsupportedEncoding(track->ContentEncodings); !unsupported.empty())
            return GaveWay("the track uses " + unsupported);
        if (track->DefaultDuration > static_cast<std::uint64_t>(MaxTime))
            return GaveWay("the track's default duration is out of range");
        result.Track = *track;
        result.TimestampScale = reader.SegmentInfo.TimecodeScale != 0 ? reader.SegmentInfo.TimecodeScale : 1'000'000;

        const std::uint64_t readBefore = file.BytesRead();
        const std::optional<std::vector<TContentDecoder>> decoders = Decoders(file, *track);
        result.CodecPrivate = ReadCodecPrivate(file, *track);
        if (!decoders || result.CodecPrivate.size() != (track->CodecPrivatePosition == 0 ? 0 : track->CodecPrivateSize)
            || !DecodeContent(*decoders, CodecPrivateScope, result.CodecPrivate, MaxTrackBytes))
            return GaveWay("the track's codec data is damaged");

        if (!Parts->CuesRead) {
            Parts->Cues = ReadCueEntries(file, reader);
            Parts->CuesRead = true;
        }
        const std::optional<std::vector<TCueEntry>>* entries = nullptr;
        if (Parts->Cues)
            if (const auto found = Parts->Cues->find(trackNumber); found != Parts->Cues->end())
                entries = &found->second;
        TFrameCollector collector(trackNumber, result.TimestampScale, *decoders, result.Frames);
        if (entries && *entries && StatisticsCount(reader, *track, (*entries)->size())
            && ReadThroughCues(file, Parts->Layout, **entries, Parts->Clusters, collector, stop)) {
            result.Way = TFramesWay::Cues;
        } else {
            result.Frames.clear();
            TFrameCollector walker(trackNumber, result.TimestampScale, *decoders, result.Frames);
            if (std::string damage = Walk(file, Parts->Layout, trackNumber, walker, stop); !damage.empty())
                return GaveWay(std::move(damage));
            result.Way = TFramesWay::Walk;
        }
        result.BytesRead = file.BytesRead() - readBefore;
        result.Stopped = stop;
        return result;
    } catch (const TReadError& error) {
        return GaveWay(error.what());
    }
}

TTrackFrames ReadTrackFrames(const std::filesystem::path& path, std::uint32_t trackNumber,
                             const std::atomic<bool>& stop)
{
    return TFramesSource(path).Read(trackNumber, stop);
}
