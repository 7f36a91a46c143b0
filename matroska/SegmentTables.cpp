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

void SetDefaultTimecodeScale(TMatroskaSegmentInfo& info)
{
    info.TimecodeScale = 1'000'000;
}

constexpr TChild<TMatroskaSegmentInfo> InfoChildren[] = {
    {0x2AD7B1, "TimecodeScale", ReadUInt<&TMatroskaSegmentInfo::TimecodeScale>},
    {0x4489, "Duration", ReadFloat<&TMatroskaSegmentInfo::Duration>},
    {0x7BA9, "Title", ReadString<&TMatroskaSegmentInfo::Title>},
    {0x4D80, "MuxingApp", ReadString<&TMatroskaSegmentInfo::MuxingApp>},
    {0x5741, "WritingApp", ReadString<&TMatroskaSegmentInfo::WritingApp>},
    {0x4461, "DateUTC", ReadUInt<&TMatroskaSegmentInfo::DateUTC>},
    {0x7384, "SegmentFilename", ReadString<&TMatroskaSegmentInfo::SegmentFilename>},
    {0x3C83AB, "PrevFilename", ReadString<&TMatroskaSegmentInfo::PrevFilename>},
    {0x3E83BB, "NextFilename", ReadString<&TMatroskaSegmentInfo::NextFilename>},
};
constexpr TMasterTable<TMatroskaSegmentInfo> InfoTable{"Segment Info :", InfoChildren, SetDefaultTimecodeScale};

constexpr TChild<TMatroskaSeekEntry> SeekChildren[] = {
    {0x53AB, "SeekID", ReadUInt<&TMatroskaSeekEntry::SeekID>},
    {0x53AC, "SeekPosition", ReadUInt<&TMatroskaSeekEntry::SeekPosition>},
};
constexpr TMasterTable<TMatroskaSeekEntry> SeekTable{
    .SectionLine = "MetaSeek seek Info :", .Children = SeekChildren, .MaxRecords = ReadLimit::SeekEntries,
    .LeftOut = &TLeftOutRecords::SeekEntries};

constexpr TChild<TMatroskaReader> SeekHeadChildren[] = {
    {0x4DBB, "Seek", AppendTo<&TMatroskaReader::SeekEntries, SeekTable>},
};
constexpr TMasterTable<TMatroskaReader> SeekHeadTable{"MetaSeek Info :", SeekHeadChildren};

// The Cluster is neither entered nor skipped: the level-1 loop ends on it.
TNext StopAtCluster(TEbmlElement& element, std::string_view, TMatroskaReader& reader)
{
    reader.SegmentInfo.FirstClusterPosition = element.Position;
    return TNext::Stop;
}

constexpr TChild<TMatroskaReader> SegmentChildren[] = {
    {0x1549A966, "Info", Into<&TMatroskaReader::SegmentInfo, InfoTable>},
    {0x114D9B74, "SeekHead", Inside<SeekHeadTable>},
    {0x1654AE6B, "Tracks", Inside<TracksTable>},
    {ElementId::Attachments, "Attachments", Inside<AttachmentsTable>},
    {ElementId::Chapters, "Chapters", Inside<ChaptersTable>},
    {ElementId::Tags, "Tags", Inside<TagsTable>},
    {ElementId::Cues, "Cues", Inside<CuesTable>},
    {ElementId::Cluster, "Cluster", StopAtCluster},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> SegmentTable{{}, SegmentChildren};
