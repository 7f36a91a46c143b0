#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records that TMatroskaReader fills from one file. Texts are the element's bytes,
// trimmed of leading and trailing bytes 0x00 to 0x20; UTF-8 texts are decoded by
// their consumers. Lists keep file order.

struct TEbmlHeader
{
    std::uint32_t EBMLVersion = 1;
    std::uint32_t EBMLReadVersion = 1;
    std::uint32_t EBMLMaxIDLength = 4;
    std::uint32_t EBMLMaxSizeLength = 8;
    std::string DocType;
    std::uint32_t DocTypeVersion = 0;
    std::uint32_t DocTypeReadVersion = 0;
};

struct TMatroskaSegmentInfo
{
    std::int64_t SegmentStart = 0;
    std::int64_t SegmentLength = 0;
    std::int64_t SegmentDataStart = 0;
    std::uint64_t TimecodeScale = 0;
    double Duration = 0.0; // milliseconds once Parse has ended
    std::string Title;     // UTF-8
    std::string MuxingApp; // UTF-8
    std::string WritingApp; // UTF-8
    std::int64_t DateUTC = 0; // nanoseconds since 2001-01-01
    std::int64_t FirstClusterPosition = 0;
    bool SegmentComplete = false;
    std::string SegmentFilename; // UTF-8
    std::string PrevFilename;    // UTF-8
    std::string NextFilename;    // UTF-8
};

// One ContentEncoding of a track: how its frames (Scope bit 1) or its CodecPrivate
// (bit 2) were compressed or encrypted. The compression's settings (the bytes header
// stripping removed) are located, not read.
struct TMatroskaContentEncoding
{
    std::uint64_t Order = 0;
    std::uint64_t Scope = 1;
    std::uint64_t Type = 0; // 0 compression, 1 encryption
    std::uint64_t CompAlgo = 0; // 0 zlib, 1 bzlib, 2 lzo1x, 3 header stripping
    std::int64_t CompSettingsPosition = 0; // 0 without ContentCompSettings
    std::uint64_t CompSettingsSize = 0;
    bool Encrypted = false; // a ContentEncryption element is there
};

struct TMatroskaTrackEntry
{
    std::uint32_t TrackNumber = 0;
    std::uint64_t TrackUID = 0;
    std::uint32_t FlagEnabled = 1;
    std::uint32_t FlagDefault = 1;
    std::uint32_t FlagForced = 0;
    std::uint32_t FlagHearingImpaired = 0;
    std::uint32_t FlagVisualImpaired = 0;
    std::uint32_t FlagTextDescriptions = 0;
    std::uint32_t FlagOriginal = 0;
    std::uint32_t FlagCommentary = 0;
    std::uint32_t FlagLacing = 1;
    std::uint32_t MinCache = 0;
    std::uint32_t MaxCache = 0;
    std::uint64_t DefaultDuration = 0; // nanoseconds per frame (the tree shows its low 32 bits)
    double TrackTimecodeScale = 1.0;
    std::uint32_t MaxBlockAdditionID = 0;
    std::string Name;             // UTF-8
    std::string Language = "eng"; // ISO 639-2
    std::string LanguageBCP47;    // empty when absent; then Language holds
    std::string CodecID;
    std::string FourCC;           // VFW tracks only
    std::uint32_t wFormatTag = 0; // ACM tracks only
    std::vector<std::uint8_t> CodecPrivate; // its first bytes (ReadLimits.h); empty when absent
    std::uint64_t CodecPrivateSize = 0;     // all of it
    std::int64_t CodecPrivatePosition = 0;  // of its data; 0 when absent
    std::vector<TMatroskaContentEncoding> ContentEncodings; // in file order
    std::string CodecName;     // UTF-8
    std::string CodecSettings; // UTF-8
    std::string CodecInfoURL;
    std::string CodecDownloadURL;
    std::uint32_t CodecDecodeAll = 1;
    std::uint64_t CodecDelay = 0;  // nanoseconds
    std::uint64_t SeekPreRoll = 0; // nanoseconds
    std::uint32_t TrackOverlay = 0;
    std::uint8_t TrackType = 0; // 1 video, 2 audio, 3 complex, 0x10 logo, 0x11 subtitles, 0x20 control

    // Video and audio share one place in the file's model: whichever of the two
    // elements is read last decides, and reading one clears the other's fields.
    std::uint32_t PixelWidth = 0;
    std::uint32_t PixelHeight = 0;
    std::uint32_t DisplayWidth = 0;
    std::uint32_t DisplayHeight = 0;
    double SamplingFrequency = 0.0;
    double OutputSamplingFrequency = 0.0;
    std::uint32_t Channels = 0;
    std::uint32_t BitDepth = 0;
};

struct TMatroskaSeekEntry
{
    std::uint32_t SeekID = 0;
    std::int64_t SeekPosition = 0; // relative to SegmentDataStart
};

struct TMatroskaAttachedFile
{
    std::string FileDescription; // UTF-8
    std::string FileName;        // UTF-8
    std::string FileMimeType;
    std::int64_t FileDataPosition = 0; // of the last FileData; 0 without one
    std::int64_t FileDataSize = 0;
    std::uint64_t FileUID = 0;
    // What decides whether mkvextract counts the file among its attachments: a
    // FileData element, even an empty one, and a FileMimeType whose stored bytes do
    // not begin with 0 and are not empty (as stored: FileMimeType is trimmed).
    bool HasFileData = false;
    bool HasMimeType = false;
};

struct TMatroskaChapterDisplay
{
    std::string ChapString; // UTF-8
    std::string ChapLanguage;
    std::string ChapCountry;
};

struct TMatroskaChapterAtom
{
    static constexpr int MaxTrackNumbers = 32;

    std::uint64_t ChapterUID = 0;
    std::uint64_t ChapterTimeStart = 0; // nanoseconds
    std::uint64_t ChapterTimeEnd = 0;   // nanoseconds
    std::uint32_t ChapterFlagHidden = 0;
    std::uint32_t ChapterFlagEnabled = 1; // Matroska's default: a chapter is enabled
    std::uint64_t ChapterPhysicalEquiv = 0;
    std::array<std::uint64_t, MaxTrackNumbers> TrackNumbers{};
    std::int32_t TrackNumberCount = 0;
    std::vector<TMatroskaChapterDisplay> Displays;
    std::vector<TMatroskaChapterAtom> SubChapters;
};

struct TMatroskaEdition
{
    std::uint64_t EditionUID = 0;
    std::uint32_t EditionFlagHidden = 0;
    std::uint32_t EditionFlagDefault = 0;
    std::uint32_t EditionManaged = 0;
    std::vector<TMatroskaChapterAtom> Chapters;
};

struct TMatroskaTagTarget
{
    std::uint32_t TargetTypeValue = 0;
    std::string TargetType;
    std::uint64_t TrackUID = 0;
    std::uint64_t EditionUID = 0;
    std::uint64_t ChapterUID = 0;
    std::uint64_t AttachmentUID = 0;
};

struct TMatroskaSimpleTag
{
    std::string TagName; // UTF-8
    std::string TagLanguage;
    std::uint32_t TagDefault = 1; // Matroska's default
    std::string TagString; // UTF-8
    bool IsBinary = false; // it has a TagBinary element
    // TagBinary's bytes; none when the value was passed over for its size (ReadLimits.h).
    std::optional<std::string> TagBinary;
    std::vector<TMatroskaSimpleTag> SubTags;
};

struct TMatroskaTag
{
    TMatroskaTagTarget Targets;
    std::vector<TMatroskaSimpleTag> SimpleTags;
};

// The elements every TrackEntry must hold that this one lacks or holds as 0, by their
// names, in this order: "TrackNumber", "TrackType", "CodecID". Some for an entry whose
// children are damaged (a changed ID makes a child unknown, and it is passed over);
// none for a sound entry.
std::vector<std::string_view> MissingTrackElements(const TMatroskaTrackEntry& track);

bool IsVfwTrack(const TMatroskaTrackEntry* track);
bool IsAcmTrack(const TMatroskaTrackEntry* track);
