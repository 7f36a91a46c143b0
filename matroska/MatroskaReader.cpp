/*
 * Parses a Matroska file's metadata into the model in two passes. Parse checks the EBML header,
 * finds the Segment and lets SegmentTable's handlers fill this object until the first Cluster
 * stops the loop. ReadSeekTargets then follows the seek entries gathered on the way, for the lists
 * that are still empty. The second pass needs SegmentDataStart, from which seek positions count.
 * Trouble in the first pass ends in Refusal or a TReadError, while a TReadError in the second is
 * dropped.
 */
#include "MatroskaReader.h"

#include "AttachmentTables.h"
#include "ChapterEnds.h"
#include "ChapterTables.h"
#include "CueTables.h"
#include "ElementIds.h"
#include "FileReader.h"
#include "ReadError.h"
#include "SegmentTables.h"
#include "TagTables.h"

bool IsMatroskaDocType(std::string_view docType)
{
    // The comparison is exact, case included: "WebM" is not accepted.
    return docType == "matroska" || docType == "webm";
}

TMatroskaReader::TMatroskaReader(TFileReader& fileReader)
    : EbmlReader(fileReader)
{
}

TMatroskaReader::~TMatroskaReader() = default;

bool TMatroskaReader::Refuse(TReadWords why)
{
    Refusal = std::move(why);
    // The constant false lets a check record its reason and fail in one return statement.
    return false;
}

bool TMatroskaReader::AcceptsHeader()
{
    if (!EbmlReader.ReaderHeader())
        return Refuse({QT_TRANSLATE_NOOP("ReadError", "the EBML header is incomplete"), {}});
    const TEbmlHeader& header = EbmlReader.Header;
    if (!IsMatroskaDocType(header.DocType))
        return Refuse({QT_TRANSLATE_NOOP("ReadError", "not a Matroska file: its EBML header names the document type \"%1\""),
                       {header.DocType}});
    // The limit itself passes: version 4 is read, version 5 is refused with "5" in the message.
    if (header.DocTypeReadVersion > MaxDocTypeReadVersion)
        return Refuse({QT_TRANSLATE_NOOP("ReadError", "a Matroska file of version %1, newer than this program reads"),
                       {std::to_string(header.DocTypeReadVersion)}});
    return true;
}

bool TMatroskaReader::Parse()
{
    if (!AcceptsHeader())
        return false;
    TFileReader& file = EbmlReader.FileReader();
    TEbmlElement segment(EbmlReader);
    if (!FindSegment(segment))
        return Refuse({QT_TRANSLATE_NOOP("ReadError", "no Segment follows the EBML header"), {}});
    SegmentInfo.SegmentStart = segment.Position;
    SegmentInfo.SegmentLength = segment.TotalLength;
    // Seek positions count from here, not from the Segment's header: a Segment at 40 with a 4-byte
    // ID and an 8-byte size has its data at 52.
    SegmentInfo.SegmentDataStart = segment.Position + segment.IDLength + segment.SizeLength;
    const std::int64_t fileSize = file.GetSize();
    // A Segment at 40 with a total length of 960 is complete in a file of 1000 bytes but not in
    // one of 999. A negative file size, meaning unknown, makes it incomplete.
    SegmentInfo.SegmentComplete = fileSize >= 0 && SegmentInfo.SegmentStart + SegmentInfo.SegmentLength <= fileSize;

    EbmlReader.Push(segment);
    TEbmlElement child(EbmlReader);
    const TLoopEnd end = ReadChildren(child, SegmentTable, *this);
    // Only a loop stopped at a Cluster leaves part of the Segment unseen; one that ran to the end
    // has met the children already.
    if (end == TLoopEnd::Stopped)
        ReadSeekTargets();
    // Must come after the seek pass, which may be what filled Editions. It also runs before the
    // scaling below, so the Duration it is handed still counts units of TimecodeScale.
    FillEditionChapterEnds(Editions, SegmentInfo);

    // Turns ticks into milliseconds: 5000 ticks at a scale of 500,000 ns become 2500. A second run
    // would scale the value again.
    if (SegmentInfo.Duration > 0)
        SegmentInfo.Duration = SegmentInfo.Duration * static_cast<double>(SegmentInfo.TimecodeScale) / 1'000'000.0;
    file.Seek(SegmentInfo.FirstClusterPosition, TSeekOrigin::Begin);
    EbmlReader.UnwindTo(ElementId::Segment);
    // Refused only now, so that even a false return leaves the file position and the open elements
    // restored and keeps what was read in the model.
    if (end == TLoopEnd::CutShort)
        return Refuse({QT_TRANSLATE_NOOP("ReadError", "the file is cut short or damaged before its first Cluster"), {}});
    return true;
}

// Global elements (Void, CRC-32) may stand between the EBML header and the Segment.
bool TMatroskaReader::FindSegment(TEbmlElement& segment)
{
    while (segment.ReadHeader() > 0) {
        if (segment.ID == ElementId::Segment)
            return true;
        // The file is not searched for a Segment: the first other element that is not global ends
        // the attempt.
        if (!IsGlobalElement(segment.ID))
            return false;
        segment.Skip();
    }
    return false;
}

// Only what was not met before the first Cluster is looked for, each through the
// first seek entry that names it. An error here ends the pass but not the read.
void TMatroskaReader::ReadSeekTargets()
{
    try {
        // The test is an empty list, not whether the element was met.
        if (Editions.empty())
            ReadSeekTarget(ElementId::Chapters, ChaptersTable);
        if (Attachments.empty())
            ReadSeekTarget(ElementId::Attachments, AttachmentsTable);
        if (Tags.empty())
            ReadSeekTarget(ElementId::Tags, TagsTable);
        if (ReadsCuesBehind && CueTrackNumbers.empty())
            ReadSeekTarget(ElementId::Cues, CuesTable);
    } catch (const TReadError&) {
    }
}

// A target whose header cannot be read or whose ID differs is passed over.
void TMatroskaReader::ReadSeekTarget(std::uint32_t id, const TMasterTable<TMatroskaReader>& table)
{
    if (!SeekToElement(id))
        return;
    TEbmlElement element(EbmlReader);
    if (!EbmlReader.ReadChildHeader(element) || element.ID != id)
        return;
    EnterMaster(element, [&](TEbmlElement& child) { return ReadChildren(child, table, *this); });
    // A target cut short leaves its open children behind.
    EbmlReader.UnwindTo(ElementId::Segment);
}

std::int64_t TMatroskaReader::FindSeekPosition(std::uint32_t id) const
{
    // The first match wins, so later duplicates of an ID have no effect.
    for (const TMatroskaSeekEntry& entry : SeekEntries)
        if (entry.SeekID == id)
            return entry.SeekPosition;
    return -1;
}

bool TMatroskaReader::SeekToElement(std::uint32_t id)
{
    const std::int64_t position = FindSeekPosition(id);
    if (position == -1)
        return false;
    // A crafted position may lie outside the file's 64-bit range: the sum wraps and
    // the seek refuses it.
    const auto target = static_cast<std::int64_t>(static_cast<std::uint64_t>(SegmentInfo.SegmentDataStart)
                                                   + static_cast<std::uint64_t>(position));
    return EbmlReader.FileReader().Seek(target, TSeekOrigin::Begin) >= 0;
}
