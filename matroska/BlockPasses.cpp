#include "BlockPasses.h"

#include "EbmlNumbers.h"
#include "ElementIds.h"
#include "ReadLimits.h"
#include "ReadWindow.h"

#include <algorithm>

namespace
{

// What one read fetches first: an element header and the start of a block.
constexpr std::size_t PeekBytes = 64;
// What one read fetches of a block the Cues point at: most text blocks whole.
constexpr std::size_t CueReadBytes = 128;
// Blocks this close to each other come in one read: the bytes between cost less than
// another call, and are mostly in the page already read.
constexpr std::int64_t NearBytes = 4096;
// How often the walk looks at the stop flag.
constexpr int StopCheckInterval = 4096;

// The IDs that end a Cluster of unknown size.
bool IsLevel1(std::uint32_t id)
{
    using namespace ElementId;
    return id == Cluster || id == Cues || id == Tags || id == Attachments || id == Chapters || id == SeekHead || id == Info
        || id == Tracks;
}

// The read of the track, among reads, or nullptr.
TTrackRead* Find(std::vector<TTrackRead*>& reads, std::uint64_t number)
{
    const auto found = std::find_if(reads.begin(), reads.end(), [&](const TTrackRead* read) { return read->Number == number; });
    return found == reads.end() ? nullptr : *found;
}

// An element read whole from its position: its header, and its data unless that
// would pass `end`. The bytes live in the window until its next read.
struct TWholeElement
{
    TElementHeader Header;
    std::span<const std::uint8_t> Bytes; // header and data
};

std::optional<TWholeElement> ReadWhole(TReadWindow& window, std::int64_t position, std::size_t peekBytes,
                                       std::int64_t reach, std::int64_t end)
{
    const std::optional<TElementHeader> header = ScanElement(window.Read(position, peekBytes, reach), 0);
    if (!header || header->SizeUnknown)
        return std::nullopt;
    const std::uint64_t total = header->Length() + header->Size;
    if (position + static_cast<std::int64_t>(total) > end || total > ReadLimit::TrackBytes)
        return std::nullopt;
    const std::span<const std::uint8_t> bytes =
        window.Read(position, static_cast<std::size_t>(total), std::max(reach, position + static_cast<std::int64_t>(total)));
    if (bytes.size() != total)
        return std::nullopt;
    return TWholeElement{*header, bytes};
}

// The Cluster's data start and timestamp, when its Timestamp comes within its first bytes.
std::optional<TClusterStart> ClusterStart(TReadWindow& window, std::int64_t position, std::int64_t reach)
{
    const std::span<const std::uint8_t> peek = window.Read(position, PeekBytes, reach);
    const std::optional<TElementHeader> cluster = ScanElement(peek, 0);
    if (!cluster || cluster->Id != ElementId::Cluster)
        return std::nullopt;
    for (std::size_t at = cluster->Length(); at < peek.size();) {
        const std::optional<TElementHeader> child = ScanElement(peek, at);
        if (!child || child->SizeUnknown || at + child->Length() + child->Size > peek.size())
            return std::nullopt;
        if (child->Id == ElementId::ClusterTimestamp)
            return std::pair{position + static_cast<std::int64_t>(cluster->Length()),
                             static_cast<std::int64_t>(UIntValue(peek.subspan(at + child->Length(), child->Size)))};
        at += child->Length() + child->Size;
    }
    return std::nullopt;
}

// The track number of a block element from its first bytes: a SimpleBlock's own, or
// that of a BlockGroup's Block when it comes first.
std::optional<std::uint64_t> PeekedTrack(const TElementHeader& element, std::span<const std::uint8_t> peek)
{
    std::span<const std::uint8_t> data = peek.subspan(std::min(element.Length(), peek.size()));
    if (element.Id == ElementId::BlockGroup) {
        const std::optional<TElementHeader> block = ScanElement(data, 0);
        if (!block || block->Id != ElementId::Block)
            return std::nullopt;
        data = data.subspan(block->Length());
    }
    return BlockTrackNumber(data);
}

// A block the Cues point at, for one of the reads.
struct TIndexedBlock
{
    std::uint64_t Cluster = 0;
    std::uint64_t Relative = 0;
    std::size_t Read = 0;

    auto operator<=>(const TIndexedBlock& other) const = default;
};

// The indexed blocks of several reads merged in file order, without a list of them all.
class TMergedBlocks
{
public:
    explicit TMergedBlocks(const std::vector<TTrackRead*>& reads) : Reads(reads), Next(reads.size(), 0) {}

    // The next block, or nullopt after the last.
    std::optional<TIndexedBlock> Peek() const
    {
        std::optional<TIndexedBlock> first;
        for (std::size_t r = 0; r < Reads.size(); ++r)
            if (Next[r] < Reads[r]->Entries->size()) {
                const TCueEntry& entry = (*Reads[r]->Entries)[Next[r]];
                const TIndexedBlock block{entry.ClusterPosition, entry.RelativePosition, r};
                if (!first || block < *first)
                    first = block;
            }
        return first;
    }
    void Pop(const TIndexedBlock& block) { ++Next[block.Read]; }

private:
    const std::vector<TTrackRead*>& Reads;
    std::vector<std::size_t> Next;
};

} // namespace

void ReadThroughCues(TReadWindow& window, const TLayout& layout, std::vector<TTrackRead*>& reads,
                     TClusterStarts& clusters, const std::atomic<bool>& stop)
{
    TMergedBlocks merged(reads);
    const auto segmentEnd = static_cast<std::uint64_t>(layout.SegmentEnd);
    std::vector<TIndexedBlock> blocks; // of one Cluster
    std::vector<std::int64_t> positions, reaches;
    for (std::optional<TIndexedBlock> next = merged.Peek(); next;) {
        if (stop)
            return;
        blocks.clear();
        const std::uint64_t clusterOffset = next->Cluster;
        for (; next && next->Cluster == clusterOffset; next = merged.Peek()) {
            blocks.push_back(*next);
            merged.Pop(*next);
        }
        const auto fail = [&](const TIndexedBlock& block) { reads[block.Read]->CuesFailed = true; };
        if (clusterOffset > segmentEnd) {
            std::for_each(blocks.begin(), blocks.end(), fail);
            continue;
        }
        const std::int64_t clusterPosition = layout.SegmentDataStart + static_cast<std::int64_t>(clusterOffset);
        auto known = clusters.find(clusterPosition);
        if (known == clusters.end()) {
            // A first block close behind the Cluster's start comes in the same read.
            const std::uint64_t ahead = blocks.front().Relative <= NearBytes ? MaxHeaderLength + blocks.front().Relative + CueReadBytes : 0;
            known = clusters.emplace(clusterPosition, ClusterStart(window, clusterPosition,
                                                                   clusterPosition + static_cast<std::int64_t>(PeekBytes + ahead)))
                        .first;
        }
        const std::optional<TClusterStart>& cluster = known->second;
        // Each block's read reaches over the blocks close behind it, and over the next
        // Cluster's start when that is close behind the last.
        const std::size_t count = blocks.size();
        positions.assign(count, -1);
        reaches.assign(count, 0);
        for (std::size_t k = count; k-- > 0;) {
            if (!cluster || blocks[k].Relative > segmentEnd)
                continue;
            const std::int64_t position = cluster->first + static_cast<std::int64_t>(blocks[k].Relative);
            std::int64_t reach = position + static_cast<std::int64_t>(CueReadBytes);
            const std::int64_t following = k + 1 < count ? positions[k + 1]
                : next && next->Cluster <= segmentEnd ? layout.SegmentDataStart + static_cast<std::int64_t>(next->Cluster)
                : -1;
            if (following >= position && following - reach <= NearBytes)
                reach = std::max(reach, k + 1 < count ? reaches[k + 1] : following + static_cast<std::int64_t>(PeekBytes));
            positions[k] = position;
            reaches[k] = reach;
        }
        for (std::size_t k = 0; k < count; ++k) {
            TTrackRead& read = *reads[blocks[k].Read];
            if (read.CuesFailed)
                continue;
            const std::optional<TWholeElement> element =
                positions[k] < 0 ? std::nullopt : ReadWhole(window, positions[k], CueReadBytes, reaches[k], layout.SegmentEnd);
            if (!element || (element->Header.Id != ElementId::SimpleBlock && element->Header.Id != ElementId::BlockGroup)) {
                fail(blocks[k]);
                continue;
            }
            const std::optional<TBlockElement> block =
                ParseBlockElement(element->Header.Id == ElementId::BlockGroup, element->Bytes.subspan(element->Header.Length()));
            if (!block || block->Frames.TrackNumber != read.Number || !read.Collector.Add(cluster->second, *block))
                fail(blocks[k]);
        }
    }
}

std::string Walk(TReadWindow& window, const TLayout& layout, std::vector<TTrackRead*>& reads, const std::atomic<bool>& stop)
{
    const auto damaged = [](std::int64_t at) { return "the file is damaged at byte " + std::to_string(at); };
    int steps = 0;
    std::int64_t position = layout.FirstCluster;
    while (position < layout.SegmentEnd) {
        const std::optional<TElementHeader> element = ScanElement(window.Read(position, PeekBytes), 0);
        if (!element)
            return damaged(position);
        const std::int64_t dataStart = position + static_cast<std::int64_t>(element->Length());
        if (element->Id != ElementId::Cluster) {
            if (element->SizeUnknown)
                break;
            position = dataStart + static_cast<std::int64_t>(element->Size);
            continue;
        }
        const std::int64_t clusterEnd = element->SizeUnknown
                                            ? layout.SegmentEnd
                                            : std::min(dataStart + static_cast<std::int64_t>(element->Size), layout.SegmentEnd);
        std::optional<std::int64_t> timestamp;
        std::int64_t at = dataStart;
        std::int64_t previousSize = 0;
        while (at < clusterEnd) {
            if (++steps % StopCheckInterval == 0 && stop)
                return {};
            // Behind a small element the next is likely of its size: one read
            // fetches it and the header behind it.
            const std::int64_t ahead = previousSize <= NearBytes ? previousSize + static_cast<std::int64_t>(PeekBytes) : 0;
            const std::span<const std::uint8_t> childPeek = window.Read(at, PeekBytes, std::min(clusterEnd, at + ahead));
            const std::optional<TElementHeader> child = ScanElement(childPeek, 0);
            if (child && element->SizeUnknown && IsLevel1(child->Id))
                break;
            if (!child || child->SizeUnknown)
                return damaged(at);
            const std::int64_t childEnd = at + static_cast<std::int64_t>(child->Length() + child->Size);
            if (childEnd > clusterEnd)
                return damaged(at);
            if (child->Id == ElementId::ClusterTimestamp) {
                if (child->Length() + child->Size > childPeek.size())
                    return damaged(at);
                // Of two, the first counts, as for mkvextract.
                if (!timestamp)
                    timestamp = static_cast<std::int64_t>(UIntValue(childPeek.subspan(child->Length(), child->Size)));
            } else if (child->Id == ElementId::SimpleBlock || child->Id == ElementId::BlockGroup) {
                // Another track's block is passed over unread; a group whose Block
                // does not come first is read whole to be sure.
                const std::optional<std::uint64_t> peeked = PeekedTrack(*child, childPeek);
                TTrackRead* read = peeked ? Find(reads, *peeked) : nullptr;
                if (!peeked || (read && read->Damage.empty())) {
                    const std::optional<TWholeElement> whole = ReadWhole(window, at, PeekBytes, childEnd, clusterEnd);
                    const std::optional<TBlockElement> block =
                        whole && timestamp ? ParseBlockElement(child->Id == ElementId::BlockGroup,
                                                               whole->Bytes.subspan(child->Length()))
                                           : std::nullopt;
                    if (!block && !read)
                        return damaged(at);
                    if (!read)
                        read = Find(reads, block->Frames.TrackNumber);
                    if (read && read->Damage.empty() && (!block || !read->Collector.Add(*timestamp, *block)))
                        read->Damage = damaged(at);
                }
            }
            previousSize = childEnd - at;
            at = childEnd;
        }
        position = at < clusterEnd ? at : clusterEnd;
    }
    return {};
}
