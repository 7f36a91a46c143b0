/*
 * Collects the frames of chosen tracks, or says why they are left to another way of reading. The
 * TFramesSource constructor parses the file's head and works out the layout; Read then prepares
 * the tracks, tries the cue entries, and walks the Clusters for the tracks that the cues did not
 * serve. A TReadError is caught in both places and becomes a GiveWay text. The cue entries and
 * cluster starts stay in Parts between calls and are changed without a lock, so calls on one
 * source must not overlap.
 */
#include "TrackFrames.h"

#include "BlockPasses.h"
#include "ContentDecoding.h"
#include "CueIndex.h"
#include "FileReader.h"
#include "FrameCollector.h"
#include "MatroskaReader.h"
#include "RawFile.h"
#include "ReadError.h"
#include "ReadLimits.h"
#include "ReadWindow.h"

#include <algorithm>

namespace
{

// Empty for a track without CodecPrivate and also for one above the limit; Prepared tells them
// apart by comparing the size with the declared one.
std::vector<std::uint8_t> ReadCodecPrivate(TRawFile& file, const TMatroskaTrackEntry& track)
{
    // Position 0 can stand for "none", since a file begins with its EBML header.
    if (track.CodecPrivatePosition == 0 || track.CodecPrivateSize > ReadLimit::TrackBytes)
        return {};
    return file.ReadAt(track.CodecPrivatePosition, static_cast<std::size_t>(track.CodecPrivateSize));
}

// An empty list means that the track has no encodings; nullopt means that some settings could not
// be read whole.
std::optional<std::vector<TContentDecoder>> Decoders(TRawFile& file, const TMatroskaTrackEntry& track)
{
    std::vector<TContentDecoder> decoders;
    for (const TMatroskaContentEncoding& encoding : track.ContentEncodings) {
        TContentDecoder decoder{encoding.Order, encoding.Scope, encoding.CompAlgo, {}};
        if (encoding.CompSettingsPosition != 0) {
            decoder.Settings = file.ReadAt(encoding.CompSettingsPosition, static_cast<std::size_t>(
                                                                               std::min<std::uint64_t>(encoding.CompSettingsSize, ReadLimit::TrackBytes)));
            // Catches settings that run past the end of the file and also those cut by the limit
            // above, whose size then differs from the declared one.
            if (decoder.Settings.size() != encoding.CompSettingsSize)
                return std::nullopt;
        }
        decoders.push_back(std::move(decoder));
    }
    return decoders;
}

// A non-empty GiveWay is what marks a result as not read, so the reason must not be empty.
TTrackFrames GaveWay(std::string reason)
{
    TTrackFrames frames;
    frames.GiveWay = std::move(reason);
    return frames;
}

// The track's result without its frames: its entry and its decoded CodecPrivate, and
// its decoders; one that gives way when the track cannot be read here.
TTrackFrames Prepared(TRawFile& file, const TMatroskaReader& reader, std::uint32_t number, std::uint64_t scale,
                      std::vector<TContentDecoder>& decoders)
{
    const auto track = std::find_if(reader.Tracks.begin(), reader.Tracks.end(),
                                    [&](const TMatroskaTrackEntry& entry) { return entry.TrackNumber == number; });
    if (track == reader.Tracks.end())
        return GaveWay("the track is not in the file");
    // Checked before any codec data is read.
    if (const std::string unsupported = UnsupportedEncoding(track->ContentEncodings); !unsupported.empty())
        return GaveWay("the track uses " + unsupported);
    if (track->DefaultDuration > static_cast<std::uint64_t>(ReadLimit::TimeNanoseconds))
        return GaveWay("the track's default duration is out of range");
    TTrackFrames result;
    result.Track = *track;
    result.TimestampScale = scale;
    std::optional<std::vector<TContentDecoder>> read = Decoders(file, *track);
    result.CodecPrivate = ReadCodecPrivate(file, *track);
    // The order matters: the decoders must exist before they are used, and the size is compared
    // while CodecPrivate is still as stored, since decoding may change its length.
    if (!read || result.CodecPrivate.size() != (track->CodecPrivatePosition == 0 ? 0 : track->CodecPrivateSize)
        || !DecodeContent(*read, CodecPrivateScope, result.CodecPrivate, ReadLimit::TrackBytes))
        return GaveWay("the track's codec data is damaged");
    decoders = std::move(*read);
    return result;
}

} // namespace

// The order of the members matters: Reader refers to FileReader, which must therefore be built
// before it and destroyed after it. The file is opened twice, buffered for parsing and raw for the
// blocks.
struct TFramesSourceParts
{
    explicit TFramesSourceParts(const std::filesystem::path& path) : FileReader(path), Reader(FileReader), File(path) {}

    TFileReader FileReader;
    TMatroskaReader Reader;
    TRawFile File;
    TLayout Layout;
    // Empty both before the first pass and when the file gave no usable cue entries; CuesRead
    // tells the two apart.
    std::optional<TCueEntries> Cues; // read at the first pass
    bool CuesRead = false;
    TClusterStarts Clusters;
};

TFramesSource::TFramesSource(const std::filesystem::path& path)
{
    // When opening the file raises an error, Parts stays null. Read therefore has to look at
    // GiveWay before it touches Parts.
    try {
        Parts = std::make_unique<TFramesSourceParts>(path);
        // Parse consults this flag, so it must be set first.
        Parts->Reader.ReadsCuesBehind = false;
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
        // Falls back to the file's size for a Segment without a usable length or one that claims
        // more than is there: a start of 40 and a length of 2000 in a file of 1500 bytes give an
        // end of 1500, not 2040.
        if (info.SegmentLength <= 0 || layout.SegmentEnd > fileSize)
            layout.SegmentEnd = fileSize;
        // Zero means that no Cluster was met; moving it to the end leaves nothing to walk.
        if (layout.FirstCluster == 0)
            layout.FirstCluster = layout.SegmentEnd;
    } catch (const TReadError& error) {
        GiveWay = error.what();
    }
}

TFramesSource::~TFramesSource() = default;

TTrackFrames TFramesSource::Read(std::uint32_t trackNumber, const std::atomic<bool>& stop)
{
    return std::move(Read(std::vector{trackNumber}, stop).front());
}

// Gives one result for each number asked for, in the same order, repeats included.
std::vector<TTrackFrames> TFramesSource::Read(const std::vector<std::uint32_t>& trackNumbers, const std::atomic<bool>& stop)
{
    std::vector<TTrackFrames> results(trackNumbers.size());
    if (!GiveWay.empty()) {
        std::fill(results.begin(), results.end(), GaveWay(GiveWay));
        return results;
    }
    const TMatroskaReader& reader = Parts->Reader;
    TRawFile& file = Parts->File;
    const std::uint64_t readBefore = file.BytesRead();
    std::uint64_t cuesBytes = 0; // read through the file reader
    // Each track once, by the index of its first result.
    std::vector<TTrackRead> reads;
    // Links reads[r] to its place in results. For the numbers 3, 7, 3, 5, where 7 gives way, reads
    // holds 3 and 5 and this holds 0 and 3; the repeat at index 2 is filled at the end.
    std::vector<std::size_t> readResults;
    try {
        // A scale of zero would put all frames at the same time, so the format's default of 1 ms
        // is used.
        const std::uint64_t scale = reader.SegmentInfo.TimecodeScale != 0 ? reader.SegmentInfo.TimecodeScale : 1'000'000;
        for (std::size_t i = 0; i < trackNumbers.size(); ++i) {
            const std::uint32_t number = trackNumbers[i];
            if (std::find(trackNumbers.begin(), trackNumbers.begin() + static_cast<std::ptrdiff_t>(i), number)
                != trackNumbers.begin() + static_cast<std::ptrdiff_t>(i))
                continue;
            std::vector<TContentDecoder> decoders;
            results[i] = Prepared(file, reader, number, scale, decoders);
            if (!results[i].GiveWay.empty())
                continue;
            reads.push_back({number, TFrameCollector(scale, results[i].Track.DefaultDuration, std::move(decoders)), nullptr, false, {}});
            readResults.push_back(i);
        }

        // Done once for each source, whatever comes of it; the bytes are charged to the call that
        // read them.
        if (!Parts->CuesRead) {
            const std::uint64_t before = Parts->FileReader.BytesRead();
            Parts->Cues = ReadCueEntries(Parts->FileReader, reader);
            cuesBytes = Parts->FileReader.BytesRead() - before;
            Parts->CuesRead = true;
        }
        TReadWindow window(file);
        // These point into reads, so they may be taken only now that it no longer grows. Entries
        // points into Parts->Cues, which outlives the call.
        std::vector<TTrackRead*> throughCues, walked;
        for (std::size_t r = 0; r < reads.size(); ++r) {
            TTrackRead& read = reads[r];
            // A track goes through the cues only if they hold a list for it and StatisticsCount
            // accepts that list's length; otherwise its Entries stays null and it is walked.
            if (Parts->Cues)
                if (const auto found = Parts->Cues->find(read.Number); found != Parts->Cues->end() && found->second
                    && StatisticsCount(reader, results[readResults[r]].Track, found->second->size())) {
                    read.Entries = &*found->second;
                    read.Collector.Reserve(read.Entries->size());
                    throughCues.push_back(&read);
                }
        }
        ReadThroughCues(window, Parts->Layout, throughCues, Parts->Clusters, stop);
        for (std::size_t r = 0; r < reads.size(); ++r) {
            TTrackRead& read = reads[r];
            if (read.Entries && !read.CuesFailed) {
                results[readResults[r]].Way = TFramesWay::Cues;
                continue;
            }
            // Drops the frames gathered before the cues failed, which the walk would collect a
            // second time.
            read.Collector.Clear();
            walked.push_back(&read);
        }
        // One walk serves all remaining tracks, so damage met in it spoils each of them, while
        // tracks already read through the cues keep their frames.
        if (!walked.empty() && !stop)
            if (const std::string damage = Walk(window, Parts->Layout, walked, stop); !damage.empty())
                for (TTrackRead* read : walked)
                    read->Damage = damage;
        for (std::size_t r = 0; r < reads.size(); ++r) {
            TTrackFrames& result = results[readResults[r]];
            if (!reads[r].Damage.empty()) {
                result = GaveWay(reads[r].Damage);
                continue;
            }
            reads[r].Collector.MoveInto(result);
            // Counts the whole call, not this track's share: adding up the results of several
            // tracks would count the same bytes repeatedly.
            result.BytesRead = file.BytesRead() - readBefore + cuesBytes;
            result.Stopped = stop;
        }
    } catch (const TReadError& error) {
        // Tracks that Prepared turned down are not in readResults and keep their own reason.
        for (const std::size_t i : readResults)
            results[i] = GaveWay(error.what());
    }
    // Runs last, so that a repeated number copies the final result of its first occurrence, be it
    // frames or a reason to give way.
    for (std::size_t i = 0; i < trackNumbers.size(); ++i) {
        const auto first = std::find(trackNumbers.begin(), trackNumbers.end(), trackNumbers[i]) - trackNumbers.begin();
        if (static_cast<std::size_t>(first) != i)
            results[i] = results[static_cast<std::size_t>(first)];
    }
    return results;
}

TTrackFrames ReadTrackFrames(const std::filesystem::path& path, std::uint32_t trackNumber,
                             const std::atomic<bool>& stop)
{
    // The source lasts for this one read; for several tracks, keeping a TFramesSource saves
    // parsing the head and the cues again.
    return TFramesSource(path).Read(trackNumber, stop);
}
