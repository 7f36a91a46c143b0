/*
 * Maps the Segment's children to the handlers that read them into a TMatroskaReader. Parse runs
 * SegmentTable over the Segment, and each element found there is dispatched by its ID, either to a
 * table here or to one from the track, attachment, chapter, tag or cue tables. The pass ends at
 * the first Cluster, whose position is kept; the seek entries collected before it let the reader
 * find elements behind it.
 */
#include "SegmentTables.h"

#include "AttachmentTables.h"
#include "ChapterTables.h"
#include "CueTables.h"
#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"
#include "TagTables.h"
#include "TrackTables.h"

namespace
{

// The scale for an Info that names none: a tick of 1,000,000 ns is 1 ms, so Parse leaves a
// Duration of 5000 at 5000.
void SetDefaultTimecodeScale(TMatroskaSegmentInfo& info)
{
    info.TimecodeScale = 1'000'000;
}

// The member to fill is a template argument of the handler, so a new field needs only its row here
// and its member in the model.
constexpr TChild<TMatroskaSegmentInfo> InfoChildren[] = {
    {ElementId::TimecodeScale, "TimecodeScale", ReadUInt<&TMatroskaSegmentInfo::TimecodeScale>},
    {ElementId::Duration, "Duration", ReadFloat<&TMatroskaSegmentInfo::Duration>},
    {ElementId::Title, "Title", ReadString<&TMatroskaSegmentInfo::Title>},
    {ElementId::MuxingApp, "MuxingApp", ReadString<&TMatroskaSegmentInfo::MuxingApp>},
    {ElementId::WritingApp, "WritingApp", ReadString<&TMatroskaSegmentInfo::WritingApp>},
    {ElementId::DateUTC, "DateUTC", ReadUInt<&TMatroskaSegmentInfo::DateUTC>},
    {ElementId::SegmentFilename, "SegmentFilename", ReadString<&TMatroskaSegmentInfo::SegmentFilename>},
    {ElementId::PrevFilename, "PrevFilename", ReadString<&TMatroskaSegmentInfo::PrevFilename>},
    {ElementId::NextFilename, "NextFilename", ReadString<&TMatroskaSegmentInfo::NextFilename>},
};
constexpr TMasterTable<TMatroskaSegmentInfo> InfoTable{InfoChildren, SetDefaultTimecodeScale};

// SeekID is binary in the file but read as a number, so that FindSeekPosition can compare it with
// an ElementId: the bytes 1C 53 BB 6B become 0x1C53BB6B.
constexpr TChild<TMatroskaSeekEntry> SeekChildren[] = {
    {ElementId::SeekID, "SeekID", ReadUInt<&TMatroskaSeekEntry::SeekID>},
    {ElementId::SeekPosition, "SeekPosition", ReadUInt<&TMatroskaSeekEntry::SeekPosition>},
};
constexpr TMasterTable<TMatroskaSeekEntry> SeekTable{
    .Children = SeekChildren, .MaxRecords = ReadLimit::SeekEntries,
    .LeftOut = &TLeftOutRecords::SeekEntries};

// Several seek heads append to the same list.
constexpr TChild<TMatroskaReader> SeekHeadChildren[] = {
    {ElementId::Seek, "Seek", AppendTo<&TMatroskaReader::SeekEntries, SeekTable>},
};
constexpr TMasterTable<TMatroskaReader> SeekHeadTable{SeekHeadChildren};

// The Cluster is neither entered nor skipped: the level-1 loop ends on it.
TNext StopAtCluster(TEbmlElement& element, std::string_view, TMatroskaReader& reader)
{
    // This is where the Cluster's header starts, not its data, so a seek here reads the header
    // anew.
    reader.SegmentInfo.FirstClusterPosition = element.Position;
    return TNext::Stop;
}

constexpr TChild<TMatroskaReader> SegmentChildren[] = {
    {ElementId::Info, "Info", Into<&TMatroskaReader::SegmentInfo, InfoTable>},
    {ElementId::SeekHead, "SeekHead", Inside<SeekHeadTable>},
    {ElementId::Tracks, "Tracks", Inside<TracksTable>},
    {ElementId::Attachments, "Attachments", Inside<AttachmentsTable>},
    {ElementId::Chapters, "Chapters", Inside<ChaptersTable>},
    {ElementId::Tags, "Tags", Inside<TagsTable>},
    {ElementId::Cues, "Cues", Inside<CuesTable>},
    {ElementId::Cluster, "Cluster", StopAtCluster},
};

} // namespace

// Stands outside the unnamed namespace, and the header declares it extern: a constexpr object
// would otherwise be private to this file.
constexpr TMasterTable<TMatroskaReader> SegmentTable{SegmentChildren};
