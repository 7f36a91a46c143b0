/*
 * Nests EBML elements in memory into small but complete files. The helpers for single records wrap
 * their usual fields and any extra ones in one element, callers put these into their parent lists,
 * and MatroskaFile adds what surrounds them. WriteFile then puts the bytes on disk for the reader
 * under test. SampleFile and SampleTree belong together: changing a value in one calls for the
 * matching line in the other.
 */
#pragma once

// Matroska files written byte by byte for the information-pass tests, and the
// sample file "sample.mkv" with the tree it must give.

#include "EbmlWriter.h"
#include "InfoNode.h"

#include <QFile>
#include <QString>

namespace fixture
{

using ebml::Bytes;

// The ids include the EBML length marker, so the leading bits of the first byte tell how many
// bytes an id takes: 0xAE starts with 1 and takes one byte, 0x4489 starts with 01 and takes two,
// 0x2AD7B1 with 001 three, 0x18538067 with 0001 four. The fixed 32-bit type holds the longest of
// them.
enum : std::uint32_t {
    SegmentId = 0x18538067,
    InfoId = 0x1549A966,
    TimecodeScaleId = 0x2AD7B1,
    DurationId = 0x4489,
    TitleId = 0x7BA9,
    MuxingAppId = 0x4D80,
    WritingAppId = 0x5741,
    DateUtcId = 0x4461,
    TracksId = 0x1654AE6B,
    TrackEntryId = 0xAE,
    TrackNumberId = 0xD7,
    TrackUidId = 0x73C5,
    TrackTypeId = 0x83,
    CodecIdId = 0x86,
    CodecPrivateId = 0x63A2,
    NameId = 0x536E,
    LanguageId = 0x22B59C,
    LanguageBcp47Id = 0x22B59D,
    FlagDefaultId = 0x88,
    FlagForcedId = 0x55AA,
    FlagHearingImpairedId = 0x55AB,
    FlagVisualImpairedId = 0x55AC,
    FlagTextDescriptionsId = 0x55AD,
    FlagOriginalId = 0x55AE,
    FlagCommentaryId = 0x55AF,
    DefaultDurationId = 0x23E383,
    VideoId = 0xE0,
    PixelWidthId = 0xB0,
    PixelHeightId = 0xBA,
    DisplayWidthId = 0x54B0,
    DisplayHeightId = 0x54BA,
    AudioId = 0xE1,
    SamplingFrequencyId = 0xB5,
    OutputSamplingFrequencyId = 0x78B5,
    ChannelsId = 0x9F,
    BitDepthId = 0x6264,
    AttachmentsId = 0x1941A469,
    AttachedFileId = 0x61A7,
    FileDescriptionId = 0x467E,
    FileNameId = 0x466E,
    FileMimeTypeId = 0x4660,
    FileDataId = 0x465C,
    FileUidId = 0x46AE,
    ChaptersId = 0x1043A770,
    EditionEntryId = 0x45B9,
    EditionUidId = 0x45BC,
    ChapterAtomId = 0xB6,
    ChapterUidId = 0x73C4,
    ChapterTimeStartId = 0x91,
    ChapterFlagHiddenId = 0x98,
    ChapterDisplayId = 0x80,
    ChapStringId = 0x85,
    CodecDelayId = 0x56AA,
    SeekPreRollId = 0x56BB,
    FlagEnabledId = 0xB9,
    ChapterTimeEndId = 0x92,
    ChapterFlagEnabledId = 0x4598,
    ChapLanguageId = 0x437C,
    ChapCountryId = 0x437E,
    EditionFlagHiddenId = 0x45BD,
    EditionFlagDefaultId = 0x45DB,
    EditionFlagOrderedId = 0x45DD,
    TagsId = 0x1254C367,
    TagId = 0x7373,
    TargetsId = 0x63C0,
    TargetTypeValueId = 0x68CA,
    TargetTypeId = 0x63CA,
    TagTrackUidId = 0x63C5,
    TagAttachmentUidId = 0x63C6,
    SimpleTagId = 0x67C8,
    TagNameId = 0x45A3,
    TagLanguageId = 0x447A,
    TagStringId = 0x4487,
    TagBinaryId = 0x4485,
};

inline QByteArray ToByteArray(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The EBML header, then a Segment holding segmentChildren and a Cluster.
inline QByteArray MatroskaFile(const QByteArray& segmentChildren)
{
    // The Cluster goes last because the reader treats a file cut short before its first Cluster as
    // not Matroska; the children alone would not do.
    const Bytes children(segmentChildren.begin(), segmentChildren.end());
    return ToByteArray(ebml::Cat({ebml::Header(), ebml::Element(SegmentId, ebml::Cat({children, ebml::Cluster()}))}));
}

// Writes bytes to path, then grows the file to size (sparse) when size is given.
inline bool WriteFile(const QString& path, const QByteArray& bytes, qint64 size = 0)
{
    // The steps run in order and stop at the first failure. Size 0 leaves the file as written,
    // while a size below that of the bytes would cut it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && (size == 0 || file.resize(size));
}

// A TimecodeScale of 1000000 ns makes one tick a millisecond, which is why the duration can be
// given in milliseconds: 5400000.0 is 01:30:00. A duration is written in every case, so a test
// without one builds its Info element itself.
inline Bytes Info(double durationMilliseconds, std::initializer_list<Bytes> more = {})
{
    return ebml::Element(InfoId, ebml::Cat({ebml::UInt(TimecodeScaleId, 1000000),
                                            ebml::Float(DurationId, durationMilliseconds), ebml::Cat(more)}));
}

// The number serves as the UID too, so tests that need another UID, or none, build the entry
// themselves. In Matroska type 1 is video, 2 audio and 0x11 subtitles. Fields in more follow the
// fixed ones.
inline Bytes Track(std::uint64_t number, std::uint64_t type, std::string_view codecId,
                   std::initializer_list<Bytes> more = {})
{
    return ebml::Element(TrackEntryId, ebml::Cat({ebml::UInt(TrackNumberId, number), ebml::UInt(TrackUidId, number),
                                                  ebml::UInt(TrackTypeId, type), ebml::String(CodecIdId, codecId),
                                                  ebml::Cat(more)}));
}

// The content is 16 bytes of the letter A.
inline Bytes Attachment(std::string_view name, std::uint64_t uid, std::initializer_list<Bytes> more = {})
{
    return ebml::Element(AttachedFileId,
                         ebml::Cat({ebml::String(FileNameId, name), ebml::String(FileMimeTypeId, "text/plain"),
                                    ebml::Binary(FileDataId, Bytes(16, 0x41)), ebml::UInt(FileUidId, uid),
                                    ebml::Cat(more)}));
}

// The UID is the start plus one, so a chapter at 0 gets UID 1 rather than 0, which stands for no
// UID. Chapters of one file need different starts to get different UIDs.
inline Bytes Chapter(std::uint64_t startNanoseconds, std::initializer_list<Bytes> more = {})
{
    return ebml::Element(ChapterAtomId, ebml::Cat({ebml::UInt(ChapterUidId, startNanoseconds + 1),
                                                   ebml::UInt(ChapterTimeStartId, startNanoseconds), ebml::Cat(more)}));
}

// Writes no language, which leaves the reader to supply Matroska's default, "eng".
inline Bytes Display(std::string_view text)
{
    return ebml::Master(ChapterDisplayId, {ebml::String(ChapStringId, text)});
}

// The UID is fixed at 1 and no flags are written; a test that needs either builds its own
// EditionEntry.
inline Bytes Edition(std::initializer_list<Bytes> atoms)
{
    return ebml::Element(EditionEntryId, ebml::Cat({ebml::UInt(EditionUidId, 1), ebml::Cat(atoms)}));
}

// "sample.mkv": 734,003,200 bytes, one video and one audio track, one attached
// file, one edition of two chapters.
constexpr qint64 SampleSize = 734003200;

inline QByteArray SampleFile()
{
    using namespace ebml;
    // Matroska dates count nanoseconds from the start of 2001: 202392000 seconds are 2342.5 days,
    // which leads to noon on 2007-06-01.
    const Bytes info = Info(5400000.0, {String(TitleId, "Sample"),
                                        String(WritingAppId, "libebml 0.7.7 + libmatroska 0.8.1"),
                                        String(MuxingAppId, "mkvmerge 2.0.2"),
                                        UInt(DateUtcId, 202392000000000000, 8)}); // 2007-06-01 12:00
    // A frame lasting 41708333 ns gives 1000000000 / 41708333 = 23.9760 frames a second. The video
    // track has no name, so its line in the tree ends after the colon. Neither track writes a
    // default flag, and Matroska's default of 1 makes the tree show "Default" for both.
    const Bytes tracks = Element(
        TracksId,
        Cat({Track(1, 1, "V_MPEG4/ISO/ASP",
                   {String(LanguageId, "eng"), UInt(DefaultDurationId, 41708333),
                    Master(VideoId, {UInt(PixelWidthId, 1280), UInt(PixelHeightId, 720)})}),
             Track(2, 2, "A_AC3",
                   {String(NameId, "Surround"), String(LanguageId, "eng"),
                    Master(AudioId, {Float(SamplingFrequencyId, 48000.0), UInt(ChannelsId, 6)})})}));
    const Bytes attachments =
        Master(AttachmentsId, {Attachment("cover.jpg", 305419896, {String(FileDescriptionId, "Front cover")})});
    // 2700000000000 ns are 2700 seconds, shown as 00:45:00.000.
    const Bytes chapters = Master(ChaptersId, {Edition({Chapter(0, {Display("Opening")}),
                                                        Chapter(2700000000000, {Display("Part Two")})})});
    return MatroskaFile(ToByteArray(Cat({info, tracks, attachments, chapters})));
}

inline TInfoNode Leaf(const char* text)
{
    return {text, {}};
}

// The root carries the file name, so the bytes must be saved as "sample.mkv" and grown to
// SampleSize for this tree to match.
inline TInfoNode SampleTree()
{
    return {"sample.mkv",
            {Leaf("Size : 700.00 MB"),
             Leaf("Duration : 01:30:00.000"),
             Leaf("Title : Sample"),
             Leaf("Writing Application : libebml 0.7.7 + libmatroska 0.8.1"),
             Leaf("Muxing Application : mkvmerge 2.0.2"),
             Leaf("Date : 2007-06-01 12:00:00.000"),
             {"Total Tracks : 2",
              {{"Track 1 [Video]",
                {Leaf("Codec : MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)"), Leaf("Name : "),
                 Leaf("Language : English (eng)"), Leaf("Flags : Default"), Leaf("FrameRate : 23.9760"), Leaf("Pixel Width : 1280"),
                 Leaf("Pixel Height :720")}},
               {"Track 2 [Audio]",
                {Leaf("Codec : Dolby AC3 (A_AC3)"), Leaf("Name : Surround"), Leaf("Language : English (eng)"),
                 Leaf("Flags : Default"), Leaf("Sampling Frequency : 48000"), Leaf("Channels : 6")}}}},
             {"Total Attached File : 1",
              {{"Attached File 1", {Leaf("Name : cover.jpg (Front cover)"), Leaf("UID : 305419896")}}}},
             {"Chapters Entry : 1", {Leaf("00:00:00.000 - Opening"), Leaf("00:45:00.000 - Part Two")}}}};
}

} // namespace fixture
