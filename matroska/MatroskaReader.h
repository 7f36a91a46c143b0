#pragma once

#include "MatroskaModel.h"

#include <vector>

class TFileReader;

// Reads one Matroska file, up to its first Cluster and through its seek head, into
// the model. The file reader is the caller's and must outlive this reader.
class TMatroskaReader
{
public:
    explicit TMatroskaReader(TFileReader& fileReader);
    ~TMatroskaReader();

    // True when the read reached the first Cluster; only then is the model complete.
    // Raises TReadError for a malformed EBML header or a value cut short before it.
    bool Parse();

    TMatroskaSegmentInfo SegmentInfo;
    std::vector<TMatroskaTrackEntry> Tracks;
    std::vector<TMatroskaSeekEntry> SeekEntries;
    std::vector<TMatroskaAttachedFile> Attachments;
    std::vector<TMatroskaEdition> Editions;
    std::vector<TMatroskaTag> Tags;
};
