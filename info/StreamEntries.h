#pragma once

#include "TrackTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The typed record of one file that the information pass hands over beside its tree:
// what the stream list, the extraction engine and the JSON form work from. Texts are
// decoded; numbers and flags are the file's own.

// One member per flag of TrackFlagRows (FlagMember); Matroska's defaults.
struct TTrackFlags
{
    bool Enabled = true;
    bool Default = true;
    bool Forced = false;
    bool HearingImpaired = false;
    bool VisualImpaired = false;
    bool TextDescriptions = false;
    bool Original = false;
    bool Commentary = false;
};

struct TTrackInfo
{
    int Number = 0;                // its place in the file's track list, from 1 ("Track 1")
    int ExtractId = 0;             // mkvextract's track ID: from 0 in file order
    std::uint32_t TrackNumber = 0; // the file's TrackNumber element
    bool HasCues = false;          // mkvextract's cues mode finds cue points for it
    std::uint64_t Uid = 0;
    std::uint8_t Type = 0;   // Matroska's TrackType (TrackTypes.h)
    QString TypeName;        // "Video", "Audio", "Subtitles", ... as the tree shows it
    QString CodecId;         // "A_AC3"
    QString CodecName;       // the friendly name the tree shows: "Dolby AC3 (A_AC3)"
    QString FourCC;          // of a Video for Windows track; empty for others
    int FormatTag = -1;      // of an ACM audio track; -1 for others
    QString Language;        // ISO 639-2; "eng" when the file names none
    QString LanguageBcp47;   // empty when the file has no LanguageBCP47
    QString Name;
    TTrackFlags Flags;
    QString Extension;       // what mkvextract writes for the codec, without a dot
    QStringList ExtraExtensions; // of the files it writes beside that one: "sub" beside VobSub's "idx"
    std::uint64_t DefaultDuration = 0; // nanoseconds per frame; 0 when not given
    std::uint64_t CodecDelay = 0;      // nanoseconds
    std::uint64_t SeekPreRoll = 0;     // nanoseconds
    // The elements every track entry holds that this one's lacks (MissingTrackElements):
    // "CodecID"; empty for a sound entry.
    QStringList MissingElements;
    // Video
    std::uint32_t PixelWidth = 0;
    std::uint32_t PixelHeight = 0;
    std::uint32_t DisplayWidth = 0;
    std::uint32_t DisplayHeight = 0;
    // Audio
    double SamplingFrequency = 0.0;
    double OutputSamplingFrequency = 0.0;
    std::uint32_t Channels = 0;
    std::uint32_t BitDepth = 0;
};

struct TAttachmentInfo
{
    int Number = 0; // its place in the file's attachment list, from 1 ("Attachment 1")
    // mkvextract's attachment ID, from 1. mkvextract counts only the attached files
    // that have a FileData element (even an empty one) and a MIME type; the others
    // have 0: mkvextract cannot extract them, and they move the IDs of those after
    // them away from their Number.
    int ExtractId = 0;
    QString FileName;  // as the file stores it
    QString MimeType;
    QString Description;
    std::int64_t Size = 0; // of its data
    std::uint64_t Uid = 0;
    std::int64_t DataPosition = -1; // file offset of its data; -1 without a FileData element
};

struct TChapterName
{
    QString Text;
    QString Language; // ISO 639-2; "eng" (Matroska's default) when the file names none
    QString Country;
};

struct TChapterInfo
{
    std::uint64_t Uid = 0;
    std::uint64_t Start = 0; // nanoseconds
    std::uint64_t End = 0;   // nanoseconds
    bool Hidden = false;
    bool Enabled = true; // the file's ChapterFlagEnabled; Matroska's default is 1
    std::vector<TChapterName> Names;
    std::vector<TChapterInfo> Chapters;
};

struct TEditionInfo
{
    int Number = 0; // from 1 ("Chapters Entry : 1")
    std::uint64_t Uid = 0;
    bool Hidden = false;
    bool Default = false;
    bool Ordered = false;
    std::vector<TChapterInfo> Chapters;
};

// An edition's flags in the order the tree's "Flags" line shows them, with the tree's
// word ("Hidden", context "InfoTree") and the word of running text ("hidden", context
// "EditionFlagText"), each translated where shown.
struct TEditionFlagRow
{
    bool TEditionInfo::*Member;
    const char* TreeWord;
    const char* TextWord;
};

inline constexpr TEditionFlagRow EditionFlagRows[] = {
    {&TEditionInfo::Hidden, QT_TRANSLATE_NOOP("InfoTree", "Hidden"), QT_TRANSLATE_NOOP("EditionFlagText", "hidden")},
    {&TEditionInfo::Default, QT_TRANSLATE_NOOP("InfoTree", "Default"), QT_TRANSLATE_NOOP("EditionFlagText", "default")},
    {&TEditionInfo::Ordered, QT_TRANSLATE_NOOP("InfoTree", "Ordered"), QT_TRANSLATE_NOOP("EditionFlagText", "ordered")},
};

struct TSimpleTagInfo
{
    QString Name;
    QString Language;     // "und" (Matroska's default) when the file names none
    bool Default = false; // the file's TagDefault; Matroska's default is 1
    QString Value;        // TagString
    bool IsBinary = false; // it has a TagBinary
    std::optional<QByteArray> Binary; // TagBinary's bytes; none when the reader passed them over for their size
    std::vector<TSimpleTagInfo> Children;
};

struct TTagInfo
{
    std::uint32_t TargetTypeValue = 50; // Matroska's default when the file gives none
    QString TargetType;
    std::uint64_t TrackUid = 0;
    std::uint64_t EditionUid = 0;
    std::uint64_t ChapterUid = 0;
    std::uint64_t AttachmentUid = 0;
    std::vector<TSimpleTagInfo> SimpleTags;
};

// One row of the stream list: what it offers and where its record is.
enum class TStreamKind
{
    Track,
    Attachment,
    Chapters,
};

struct TStreamRow
{
    TStreamKind Kind = TStreamKind::Track;
    int Index = 0; // into Tracks, Attachments or Editions
    QString Text;  // the list's text: "Track 2 : Audio Dolby AC3 (A_AC3)"
};
