// libFuzzer target: one information pass over arbitrary bytes. Only a TReadError may
// leave the reader; after a pass without one, the reader must be in order.

#include "FileReader.h"
#include "MatroskaReader.h"
#include "ReadError.h"
#include "ReadLimits.h"
#include "TrackFrames.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace
{

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Touches every record the way a consumer walks the model.
std::size_t Walk(const std::vector<TMatroskaChapterAtom>& atoms)
{
    std::size_t bytes = 0;
    for (const TMatroskaChapterAtom& atom : atoms) {
        Require(atom.TrackNumberCount >= 0 && atom.TrackNumberCount <= TMatroskaChapterAtom::MaxTrackNumbers);
        for (const TMatroskaChapterDisplay& display : atom.Displays)
            bytes += display.ChapString.size() + display.ChapLanguage.size() + display.ChapCountry.size();
        bytes += Walk(atom.SubChapters);
    }
    return bytes;
}

std::size_t Walk(const std::vector<TMatroskaSimpleTag>& simpleTags)
{
    std::size_t bytes = 0;
    for (const TMatroskaSimpleTag& simpleTag : simpleTags)
        bytes += simpleTag.TagName.size() + simpleTag.TagString.size() + Walk(simpleTag.SubTags);
    return bytes;
}

void Check(const TMatroskaReader& reader, const TFileReader& file, bool result)
{
    const int depth = reader.EbmlReader.Depth();
    Require(depth == 1 || (depth == 0 && !result));
    if (depth == 1)
        Require(file.GetPosition() == reader.SegmentInfo.FirstClusterPosition);
    for (const TMatroskaTrackEntry& track : reader.Tracks)
        Require(track.FourCC.empty() || track.FourCC.size() == 4);
    Require(reader.Tracks.size() <= ReadLimit::Tracks && reader.Editions.size() <= ReadLimit::Editions);
    for (const TMatroskaTrackEntry& track : reader.Tracks)
        Require(track.CodecPrivate.size() <= ReadLimit::BinaryPrefixBytes
                && track.CodecPrivate.size() <= track.CodecPrivateSize);
    for (const TMatroskaAttachedFile& attachment : reader.Attachments)
        Require(attachment.FileDataSize >= 0 && attachment.FileDataPosition >= 0
                && (attachment.HasFileData || attachment.FileDataSize == 0));
    const std::vector<std::uint32_t>& cues = reader.CueTrackNumbers;
    Require(cues.size() <= ReadLimit::CueTracks && (cues.empty() || cues.front() != 0)
            && std::adjacent_find(cues.begin(), cues.end(), std::greater_equal<>()) == cues.end());
    std::size_t bytes = 0;
    for (const TMatroskaEdition& edition : reader.Editions)
        bytes += Walk(edition.Chapters);
    for (const TMatroskaTag& tag : reader.Tags)
        bytes += Walk(tag.SimpleTags);
    // Each pass (the level-1 loop, the chapters and the tags through the seek head)
    // reads a byte as text at most once: no amplification beyond that.
    Require(bytes <= static_cast<std::size_t>(file.GetSize()) * 3);
}

} // namespace

// The input lives in an anonymous memory file that the reader opens by its path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int memory = memfd_create("matroska-input", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(memory);
    Require(memory >= 0 && ftruncate(memory, 0) == 0);
    Require(pwrite(memory, data, size, 0) == static_cast<ssize_t>(size));
    try {
        TFileReader file(path);
        TMatroskaReader reader(file);
        const bool result = reader.Parse();
        Check(reader, file, result);
        // The native writers' reads of blocks, for the first tracks in one pass and
        // then alone, from one source as for one input.
        static const std::atomic<bool> stop = false;
        TFramesSource source(path);
        std::vector<std::uint32_t> tracks;
        for (std::size_t i = 0; i < std::min<std::size_t>(reader.Tracks.size(), 3); ++i)
            tracks.push_back(reader.Tracks[i].TrackNumber);
        for (const TTrackFrames& frames : source.Read(tracks, stop))
            Require(frames.GiveWay.empty() || frames.Frames.empty());
        for (const std::uint32_t track : tracks) {
            const TTrackFrames frames = source.Read(track, stop);
            Require(frames.GiveWay.empty() || frames.Frames.empty());
        }
    } catch (const TReadError&) {
    }
    return 0;
}
