/*
 * Gives names to the numbers that the element tables and header checks compare with a decoded ID.
 * ReadElementId leaves the length marker in the ID it returns, so the constants carry it too and a
 * plain comparison is enough. The marker also fixes how many bytes an ID takes in the file. The
 * groups are flat lists even where the elements nest, so the nesting has to come from the tables
 * that use the names.
 */
#pragma once

#include <cstdint>

// Every element ID the program reads, named once, with its length-marker bits as
// Matroska writes them; grouped by the parent element they stand in.
namespace ElementId
{
// The EBML header.
inline constexpr std::uint32_t Ebml = 0x1A45DFA3;
// The first byte 0x42 is 01000010 in binary; its one leading zero means two bytes, which
// ReadElementId joins as 0x42 << 8 | 0x86.
inline constexpr std::uint32_t EBMLVersion = 0x4286;
inline constexpr std::uint32_t EBMLReadVersion = 0x42F7;
inline constexpr std::uint32_t EBMLMaxIDLength = 0x42F2;
inline constexpr std::uint32_t EBMLMaxSizeLength = 0x42F3;
// Read as text, unlike its neighbours, and kept from an earlier header when a new one leaves it
// out.
inline constexpr std::uint32_t DocType = 0x4282;
inline constexpr std::uint32_t DocTypeVersion = 0x4287;
inline constexpr std::uint32_t DocTypeReadVersion = 0x4285;

// The Segment and its level-1 elements.
inline constexpr std::uint32_t Segment = 0x18538067;
// The IDs at this level take four bytes: 0x11 is 00010001, with three leading zeros before the
// marker.
inline constexpr std::uint32_t SeekHead = 0x114D9B74;
inline constexpr std::uint32_t Info = 0x1549A966;
inline constexpr std::uint32_t Tracks = 0x1654AE6B;
inline constexpr std::uint32_t Cluster = 0x1F43B675;
// Two tables start from this element, one gathering track numbers and one gathering block
// positions.
inline constexpr std::uint32_t Cues = 0x1C53BB6B;
inline constexpr std::uint32_t Attachments = 0x1941A469;
inline constexpr std::uint32_t Chapters = 0x1043A770;
inline constexpr std::uint32_t Tags = 0x1254C367;

// SeekHead.
inline constexpr std::uint32_t Seek = 0x4DBB;
// The value is itself an element ID, stored as bytes with its marker, so it can be compared with
// the constants above once decoded as a number.
inline constexpr std::uint32_t SeekID = 0x53AB;
inline constexpr std::uint32_t SeekPosition = 0x53AC;

// Info.
inline constexpr std::uint32_t TimecodeScale = 0x2AD7B1;
inline constexpr std::uint32_t Duration = 0x4489;
inline constexpr std::uint32_t Title = 0x7BA9;
inline constexpr std::uint32_t MuxingApp = 0x4D80;
inline constexpr std::uint32_t WritingApp = 0x5741;
inline constexpr std::uint32_t DateUTC = 0x4461;
inline constexpr std::uint32_t SegmentFilename = 0x7384;
inline constexpr std::uint32_t PrevFilename = 0x3C83AB;
inline constexpr std::uint32_t NextFilename = 0x3E83BB;

// Tracks.
inline constexpr std::uint32_t TrackEntry = 0xAE;
// The number by which blocks and CueTrack refer to a track. It is not the TrackUID, which is what
// tags refer to.
inline constexpr std::uint32_t TrackNumber = 0xD7;
// Differs from ChapterUID, 0x73C4, in the last bit alone, so a slip in one digit here would still
// compile and match another element.
inline constexpr std::uint32_t TrackUID = 0x73C5;
inline constexpr std::uint32_t TrackType = 0x83;
inline constexpr std::uint32_t FlagEnabled = 0xB9;
inline constexpr std::uint32_t FlagDefault = 0x88;
inline constexpr std::uint32_t FlagForced = 0x55AA;
inline constexpr std::uint32_t FlagHearingImpaired = 0x55AB;
inline constexpr std::uint32_t FlagVisualImpaired = 0x55AC;
inline constexpr std::uint32_t FlagTextDescriptions = 0x55AD;
inline constexpr std::uint32_t FlagOriginal = 0x55AE;
inline constexpr std::uint32_t FlagCommentary = 0x55AF;
inline constexpr std::uint32_t FlagLacing = 0x9C;
inline constexpr std::uint32_t MinCache = 0x6DE7;
inline constexpr std::uint32_t MaxCache = 0x6DF8;
inline constexpr std::uint32_t DefaultDuration = 0x23E383;
inline constexpr std::uint32_t TrackTimecodeScale = 0x23314F;
inline constexpr std::uint32_t MaxBlockAdditionID = 0x55EE;
inline constexpr std::uint32_t Name = 0x536E;
inline constexpr std::uint32_t Language = 0x22B59C;
inline constexpr std::uint32_t LanguageBCP47 = 0x22B59D;
inline constexpr std::uint32_t CodecID = 0x86;
inline constexpr std::uint32_t CodecPrivate = 0x63A2;
inline constexpr std::uint32_t CodecName = 0x258688;
inline constexpr std::uint32_t CodecSettings = 0x3A9697;
inline constexpr std::uint32_t CodecInfoURL = 0x3B4040;
inline constexpr std::uint32_t CodecDownloadURL = 0x26B240;
inline constexpr std::uint32_t CodecDecodeAll = 0xAA;
inline constexpr std::uint32_t CodecDelay = 0x56AA;
inline constexpr std::uint32_t SeekPreRoll = 0x56BB;
inline constexpr std::uint32_t TrackOverlay = 0x6FAB;
// The four sizes that follow are children of this element, not of TrackEntry directly.
inline constexpr std::uint32_t Video = 0xE0;
inline constexpr std::uint32_t PixelWidth = 0xB0;
inline constexpr std::uint32_t PixelHeight = 0xBA;
inline constexpr std::uint32_t DisplayWidth = 0x54B0;
inline constexpr std::uint32_t DisplayHeight = 0x54BA;
// Likewise a parent of its own, holding the next four.
inline constexpr std::uint32_t Audio = 0xE1;
inline constexpr std::uint32_t SamplingFrequency = 0xB5;
inline constexpr std::uint32_t OutputSamplingFrequency = 0x78B5;
inline constexpr std::uint32_t Channels = 0x9F;
inline constexpr std::uint32_t BitDepth = 0x6264;
// From here the elements nest: this one holds ContentEncoding entries, and each of those may hold
// a ContentCompression or ContentEncryption with its own children.
inline constexpr std::uint32_t ContentEncodings = 0x6D80;
inline constexpr std::uint32_t ContentEncoding = 0x6240;
inline constexpr std::uint32_t ContentEncodingOrder = 0x5031;
inline constexpr std::uint32_t ContentEncodingScope = 0x5032;
inline constexpr std::uint32_t ContentEncodingType = 0x5033;
inline constexpr std::uint32_t ContentCompression = 0x5034;
inline constexpr std::uint32_t ContentCompAlgo = 0x4254;
inline constexpr std::uint32_t ContentCompSettings = 0x4255;
inline constexpr std::uint32_t ContentEncryption = 0x5035;

// Inside a Cluster, read by the native writers' block passes.
inline constexpr std::uint32_t ClusterTimestamp = 0xE7;
// A block that stands directly in the Cluster, whereas Block stands in a BlockGroup, where a
// BlockDuration or BlockAdditions can accompany it.
inline constexpr std::uint32_t SimpleBlock = 0xA3;
inline constexpr std::uint32_t BlockGroup = 0xA0;
inline constexpr std::uint32_t Block = 0xA1;
inline constexpr std::uint32_t BlockDuration = 0x9B;
// Holds BlockMore elements, and the extra data lies one level deeper still, in BlockAdditional.
inline constexpr std::uint32_t BlockAdditions = 0x75A1;
inline constexpr std::uint32_t BlockMore = 0xA6;
inline constexpr std::uint32_t BlockAdditional = 0xA5;

// Cues.
inline constexpr std::uint32_t CuePoint = 0xBB;
// The information pass counts a cue point only if this is present; its value is skipped.
inline constexpr std::uint32_t CueTime = 0xB3;
inline constexpr std::uint32_t CueTrackPositions = 0xB7;
// May occur more than once in a CueTrackPositions: the information pass collects the numbers up to
// a limit, while the native writers' pass keeps the last one read.
inline constexpr std::uint32_t CueTrack = 0xF7;
inline constexpr std::uint32_t CueClusterPosition = 0xF1;
// Counted from the Cluster's data, not its header. With Segment data at 50, a cluster position of
// 1000 and a 12-byte Cluster header, a relative position of 20 means byte 50 + 1000 + 12 + 20 =
// 1082.
inline constexpr std::uint32_t CueRelativePosition = 0xF0;

// Attachments.
inline constexpr std::uint32_t AttachedFile = 0x61A7;
inline constexpr std::uint32_t FileDescription = 0x467E;
inline constexpr std::uint32_t FileName = 0x466E;
inline constexpr std::uint32_t FileMimeType = 0x4660;
inline constexpr std::uint32_t FileUID = 0x46AE;
inline constexpr std::uint32_t FileData = 0x465C;

// Chapters.
inline constexpr std::uint32_t EditionEntry = 0x45B9;
inline constexpr std::uint32_t EditionUID = 0x45BC;
inline constexpr std::uint32_t EditionFlagHidden = 0x45BD;
inline constexpr std::uint32_t EditionFlagDefault = 0x45DB;
inline constexpr std::uint32_t EditionManaged = 0x45DD;
// Can hold further ChapterAtom elements, so chapters form a tree.
inline constexpr std::uint32_t ChapterAtom = 0xB6;
inline constexpr std::uint32_t ChapterUID = 0x73C4;
inline constexpr std::uint32_t ChapterTimeStart = 0x91;
inline constexpr std::uint32_t ChapterTimeEnd = 0x92;
inline constexpr std::uint32_t ChapterFlagHidden = 0x98;
inline constexpr std::uint32_t ChapterFlagEnabled = 0x4598;
inline constexpr std::uint32_t ChapterPhysicalEquiv = 0x63C3;
inline constexpr std::uint32_t ChapterTrack = 0x8F;
inline constexpr std::uint32_t ChapterTrackNumber = 0x89;
inline constexpr std::uint32_t ChapterDisplay = 0x80;
inline constexpr std::uint32_t ChapString = 0x85;
inline constexpr std::uint32_t ChapLanguage = 0x437C;
inline constexpr std::uint32_t ChapCountry = 0x437E;

// Tags.
inline constexpr std::uint32_t Tag = 0x7373;
inline constexpr std::uint32_t Targets = 0x63C0;
inline constexpr std::uint32_t TargetTypeValue = 0x68CA;
inline constexpr std::uint32_t TargetType = 0x63CA;
// Its value is matched against a TrackUID, just as the next three name an edition, a chapter or an
// attachment by UID.
inline constexpr std::uint32_t TagTrackUID = 0x63C5;
inline constexpr std::uint32_t TagEditionUID = 0x63C9;
inline constexpr std::uint32_t TagChapterUID = 0x63C4;
inline constexpr std::uint32_t TagAttachmentUID = 0x63C6;
// Can contain other SimpleTag elements, so a reader must expect depth here.
inline constexpr std::uint32_t SimpleTag = 0x67C8;
inline constexpr std::uint32_t TagName = 0x45A3;
inline constexpr std::uint32_t TagLanguage = 0x447A;
inline constexpr std::uint32_t TagDefault = 0x4484;
// One digit away from TagDefault, 0x44B4 against 0x4484, and a different ID to any lookup, so it
// needs an entry of its own to be recognised.
inline constexpr std::uint32_t TagDefaultBogus = 0x44B4;
inline constexpr std::uint32_t TagString = 0x4487;
inline constexpr std::uint32_t TagBinary = 0x4485;

// Global elements: allowed at any level, the top level included.
inline constexpr std::uint32_t Void = 0xEC;
inline constexpr std::uint32_t Crc32 = 0xBF;
} // namespace ElementId

// Since these two may stand inside any parent, meeting one says nothing about which element is
// open.
inline constexpr bool IsGlobalElement(std::uint32_t id)
{
    return id == ElementId::Void || id == ElementId::Crc32;
}
