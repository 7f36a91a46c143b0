#pragma once

#include "EbmlReader.h"
#include "MatroskaModel.h"
#include "ReadError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFileReader;
template <class TRecord>
struct TMasterTable;

// Whether an EBML header's DocType names a document this reader reads: Matroska, or
// WebM, its subset.
bool IsMatroskaDocType(std::string_view docType);

// Reads one Matroska file, up to its first Cluster and through its seek head, into
// the model; cluster data is never read. The file reader is the caller's and must outlive this reader.
class TMatroskaReader
{
public:
    // The highest DocTypeReadVersion accepted: this reader reads what a version 4
    // reader must, and never reads blocks.
    static constexpr std::uint32_t MaxDocTypeReadVersion = 4;

    explicit TMatroskaReader(TFileReader& fileReader);
    ~TMatroskaReader();
    TMatroskaReader(const TMatroskaReader&) = delete;
    TMatroskaReader& operator=(const TMatroskaReader&) = delete;

    // True when the model is complete: the read reached the first Cluster, or the
    // Segment's end (a Segment of unknown size ends with the file) without meeting
    // one; otherwise Refusal says why. Raises TReadError for a malformed EBML header
    // or a value cut short before the first Cluster.
    // Once the Segment was found, the file is left at FirstClusterPosition with the
    // Segment as the only open element.
    bool Parse();

    // The SeekPosition of the first seek entry for the ID, or -1.
    std::int64_t FindSeekPosition(std::uint32_t id) const;
    // Moves the file to the element that the seek head names; false when it names none.
    bool SeekToElement(std::uint32_t id);

    TEbmlReader EbmlReader;
    TMatroskaSegmentInfo SegmentInfo;
    std::vector<TMatroskaTrackEntry> Tracks;
    std::vector<TMatroskaSeekEntry> SeekEntries;
    std::vector<TMatroskaAttachedFile> Attachments;
    std::vector<TMatroskaEdition> Editions;
    std::vector<TMatroskaTag> Tags;
    // The track numbers that mkvextract finds cue points for (CueTables.h), ascending.
    std::vector<std::uint32_t> CueTrackNumbers;
    // Why Parse returned false, in a person's words: "no Segment follows the EBML header".
    TReadWords Refusal;
    // Whether Parse follows the seek head to Cues after the first Cluster; the native
    // writers read those their own way, and need no CueTrackNumbers.
    bool ReadsCuesBehind = true;

private:
    bool AcceptsHeader();
    // Keeps why the file is refused; false.
    bool Refuse(TReadWords why);
    // Reads element headers up to the Segment's, passing over global elements.
    bool FindSegment(TEbmlElement& segment);
    // Chapters, attachments, tags and cues that lie after the first Cluster.
    void ReadSeekTargets();
    void ReadSeekTarget(std::uint32_t id, const TMasterTable<TMatroskaReader>& table);
};
