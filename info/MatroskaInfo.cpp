/*
 * Runs one information pass: opens the file, lets TMatroskaReader parse it, and copies what the
 * reader kept into a TMatroskaInfo. A failure to open or parse becomes an outcome, usually with
 * two texts, Error in the original words and ErrorShown translated. The small helpers each turn
 * one reader record into one typed record; ReadModel calls them, and only after a parse that
 * succeeded, so a refused or damaged file comes back without tracks, chapters or tags.
 */
#include "MatroskaInfo.h"

#include "CodecNames.h"
#include "CodecTable.h"
#include "FileReader.h"
#include "Formatting.h"
#include "MatroskaReader.h"
#include "NativePath.h"
#include "PathText.h"
#include "ReadError.h"
#include "TrackFlags.h"
#include "TreeNodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Each byte becomes the character of the same code, so no input can fail to decode. It serves
// identifiers and language codes; names and other free text go through Utf8ToText.
QString Latin1(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The reader keeps the file's values and applies no defaults; an empty language is
// no language, so Matroska's default stands for it.
QString LanguageOr(const std::string& language, const char* matroskaDefault)
{
    return language.empty() ? QString::fromLatin1(matroskaDefault) : Latin1(language);
}

// Number is the track's place in the reader's list, counted from 1, and is independent of
// TrackNumber, the value stored in the file. CueTracks holds stored numbers and must be sorted
// ascending, or the binary search misses entries.
TTrackInfo TrackInfo(const TMatroskaTrackEntry& track, int number, const std::vector<std::uint32_t>& cueTracks,
                     const TCodecNames& codecNames)
{
    TTrackInfo info;
    info.Number = number;
    // Counted from 0: the first track has Number 1 and ExtractId 0.
    info.ExtractId = number - 1;
    info.TrackNumber = track.TrackNumber;
    info.HasCues = std::binary_search(cueTracks.begin(), cueTracks.end(), track.TrackNumber);
    info.Uid = track.TrackUID;
    info.Type = track.TrackType;
    info.TypeName = TrackTypeName(track.TrackType);
    info.CodecId = Latin1(track.CodecID);
    info.CodecName = codecNames.CodecFriendlyName(info.CodecId);
    for (const std::string_view element : MissingTrackElements(track))
        info.MissingElements.append(QString::fromLatin1(element.data(), static_cast<qsizetype>(element.size())));
    // FourCC and FormatTag are filled only for tracks of the matching kind; for others they keep
    // the defaults of TTrackInfo.
    if (IsVfwTrack(&track))
        info.FourCC = Latin1(track.FourCC);
    if (IsAcmTrack(&track))
        info.FormatTag = static_cast<int>(track.wFormatTag);
    // Copied without a default, unlike the chapter and tag languages: an empty text here means
    // that the reader has none.
    info.Language = Latin1(track.Language);
    info.LanguageBcp47 = Latin1(track.LanguageBCP47);
    info.Name = Utf8ToText(track.Name);
    // Each table row pairs a flag of the record with the reader's element for it, so a new flag
    // needs a row there and no change here.
    for (const TTrackFlagRow& flag : TrackFlagRows)
        FlagMember(info.Flags, flag.Flag) = track.*flag.Element != 0;
    info.Extension = CodecExtension(info.CodecId);
    info.ExtraExtensions = ExtraExtensions(info.CodecId, track.MaxBlockAdditionID > 0);
    info.DefaultDuration = track.DefaultDuration;
    info.CodecDelay = track.CodecDelay;
    info.SeekPreRoll = track.SeekPreRoll;
    info.PixelWidth = track.PixelWidth;
    info.PixelHeight = track.PixelHeight;
    info.DisplayWidth = track.DisplayWidth;
    info.DisplayHeight = track.DisplayHeight;
    info.SamplingFrequency = track.SamplingFrequency;
    info.OutputSamplingFrequency = track.OutputSamplingFrequency;
    info.Channels = track.Channels;
    info.BitDepth = track.BitDepth;
    return info;
}

// The last field is where the data starts in the file, or -1 when the attachment has none; the
// data itself is not copied.
TAttachmentInfo AttachmentInfo(const TMatroskaAttachedFile& file, int number, int extractId)
{
    return {number,
            extractId,
            Utf8ToText(file.FileName),
            Latin1(file.FileMimeType),
            Utf8ToText(file.FileDescription),
            file.FileDataSize,
            file.FileUID,
            file.HasFileData ? file.FileDataPosition : -1};
}

// Calls itself for nested chapters, so the record keeps the depth and order of the reader's atoms.
TChapterInfo ChapterInfo(const TMatroskaChapterAtom& atom)
{
    TChapterInfo chapter{atom.ChapterUID, atom.ChapterTimeStart, atom.ChapterTimeEnd,
                         atom.ChapterFlagHidden != 0, atom.ChapterFlagEnabled != 0, {}, {}};
    for (const TMatroskaChapterDisplay& display : atom.Displays)
        chapter.Names.push_back(
            {Utf8ToText(display.ChapString), LanguageOr(display.ChapLanguage, "eng"), Latin1(display.ChapCountry)});
    for (const TMatroskaChapterAtom& child : atom.SubChapters)
        chapter.Chapters.push_back(ChapterInfo(child));
    return chapter;
}

TEditionInfo EditionInfo(const TMatroskaEdition& edition, int number)
{
    TEditionInfo info{number, edition.EditionUID, edition.EditionFlagHidden != 0, edition.EditionFlagDefault != 0,
                      edition.EditionManaged != 0, {}};
    for (const TMatroskaChapterAtom& atom : edition.Chapters)
        info.Chapters.push_back(ChapterInfo(atom));
    return info;
}

// IsBinary is kept apart from the bytes: with no TagBinary at hand, Binary stays empty while the
// flag still tells what kind of value it was. Nested tags are converted by recursion.
TSimpleTagInfo SimpleTagInfo(const TMatroskaSimpleTag& tag)
{
    TSimpleTagInfo info;
    info.Name = Utf8ToText(tag.TagName);
    info.Language = LanguageOr(tag.TagLanguage, "und");
    info.Default = tag.TagDefault != 0;
    info.Value = Utf8ToText(tag.TagString);
    info.IsBinary = tag.IsBinary;
    if (tag.TagBinary)
        info.Binary = QByteArray(tag.TagBinary->data(), static_cast<qsizetype>(tag.TagBinary->size()));
    for (const TMatroskaSimpleTag& child : tag.SubTags)
        info.Children.push_back(SimpleTagInfo(child));
    return info;
}

// The four UID lists say what the tag applies to and are copied as they are, without a check that
// such tracks, editions, chapters or attachments exist.
TTagInfo TagInfo(const TMatroskaTag& tag)
{
    const TMatroskaTagTarget& targets = tag.Targets;
    // The reader keeps 0 for a value not given, which no tag may have: Matroska's default is 50.
    const std::uint32_t targetTypeValue = targets.TargetTypeValue != 0 ? targets.TargetTypeValue : 50;
    TTagInfo info{targetTypeValue, Latin1(targets.TargetType), targets.TrackUID, targets.EditionUID,
                  targets.ChapterUID, targets.AttachmentUID, {}};
    for (const TMatroskaSimpleTag& simpleTag : tag.SimpleTags)
        info.SimpleTags.push_back(SimpleTagInfo(simpleTag));
    return info;
}

// Appends to the lists of info, so it must run once, on a fresh record. The tracks' numbers, the
// attachments' and the editions' each start again at 1.
void ReadModel(TMatroskaInfo& info, const TMatroskaReader& reader, const TCodecNames& codecNames)
{
    const TMatroskaSegmentInfo& segment = reader.SegmentInfo;
    info.Duration = segment.Duration;
    info.Title = Utf8ToText(segment.Title);
    info.MuxingApp = Utf8ToText(segment.MuxingApp);
    info.WritingApp = Utf8ToText(segment.WritingApp);
    info.DateUtc = segment.DateUTC;
    int number = 0;
    for (const TMatroskaTrackEntry& track : reader.Tracks)
        info.Tracks.push_back(TrackInfo(track, ++number, reader.CueTrackNumbers, codecNames));
    number = 0;
    // Counts only attachments with both data and a MIME type; the others get 0. Of three files
    // whose second has no data, the numbers are 1, 2, 3 and the extract ids 1, 0, 2.
    int extractId = 0;
    for (const TMatroskaAttachedFile& file : reader.Attachments) {
        const bool extractable = file.HasFileData && file.HasMimeType;
        info.Attachments.push_back(AttachmentInfo(file, ++number, extractable ? ++extractId : 0));
    }
    number = 0;
    for (const TMatroskaEdition& edition : reader.Editions)
        info.Editions.push_back(EditionInfo(edition, ++number));
    for (const TMatroskaTag& tag : reader.Tags)
        info.Tags.push_back(TagInfo(tag));
    info.LeftOut = reader.EbmlReader.Budget.LeftOut;
}

// Whether the EBML header read names a Matroska document.
bool NamesMatroska(const TMatroskaReader& reader)
{
    return IsMatroskaDocType(reader.EbmlReader.Header.DocType);
}

// Why a file that the reader could not open was not opened, in the system's words
// where it has some. A file that is not a regular file is not opened here: a FIFO
// would block.
QString OpenFailure(const QString& path)
{
    // The error_code form does not throw. When the status can't be read, exists is false and the
    // open below fetches the reason.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return QCoreApplication::translate("InfoOutcome", "not a regular file");
    // Opened again only to learn errno, which is read before any other system call could change
    // it.
    const int handle = ::open(PathBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(handle);
    // This second open succeeded, so the system has no reason to give and a general text stands
    // in.
    return QCoreApplication::translate("InfoOutcome", "the file could not be opened");
}

// The reader's words in the user's language.
QString Translated(const TReadWords& words)
{
    const QString text = QCoreApplication::translate("ReadError", words.Text);
    std::vector<QString> values;
    for (const std::string& value : words.Values)
        values.push_back(QString::fromStdString(value));
    // The values go into one arg call, which replaces all places in one pass: a value that itself
    // contains "%2" is not taken for a place. A fourth value and those after it would not be
    // shown.
    switch (values.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(values[0]);
    case 2:
        return text.arg(values[0], values[1]);
    default:
        return text.arg(values[0], values[1], values[2]);
    }
}

// The outcome of a Parse that returned false, and what the reader said of it.
void SetRefusal(TMatroskaInfo& info, const TMatroskaReader& reader)
{
    // The outcome alone tells of a file of another type; both error texts stay empty.
    if (!NamesMatroska(reader)) {
        info.Outcome = TInfoOutcome::Refused;
        return;
    }
    // A document asking for a reader version above MaxDocTypeReadVersion is Unsupported; with a
    // limit of 4, version 5 would be, and version 4 would be Incomplete.
    info.Outcome = reader.EbmlReader.Header.DocTypeReadVersion > TMatroskaReader::MaxDocTypeReadVersion
        ? TInfoOutcome::Unsupported
        : TInfoOutcome::Incomplete;
    info.Error = QString::fromStdString(reader.Refusal.English());
    info.ErrorShown = Translated(reader.Refusal);
}

} // namespace

TMatroskaInfo ReadMatroskaInfo(const QString& path, const TCodecNames& codecNames, TInfoTree tree)
{
    TMatroskaInfo info;
    info.Path = path;
    info.Root = {FileNamePart(path), {}, TNodeKind::File};

    // Held by pointer so that it can be made inside the try and still outlive it. The reader below
    // refers to it and, declared later, is destroyed first.
    std::unique_ptr<TFileReader> fileReader;
    try {
        fileReader = std::make_unique<TFileReader>(NativePath(path));
    } catch (const TReadError&) {
        info.Outcome = TInfoOutcome::NotOpened;
        info.Error = info.ErrorShown = OpenFailure(path);
        return info;
    }
    // Set before parsing, so that the returns for damaged and refused files carry the size too.
    info.Size = fileReader->GetSize();
    if (tree == TInfoTree::Made)
        info.Root.Children.push_back(
            {QCoreApplication::translate("InfoTree", "Size : %1").arg(SizeToText(info.Size)), {}, TNodeKind::Size});

    TMatroskaReader reader(*fileReader);
    bool parsed = false;
    try {
        parsed = reader.Parse();
    } catch (const TReadError& error) {
        // A damaged file shows what was read before the damage: the root and its size.
        // One whose EBML header names no Matroska document is no Matroska file at all.
        info.Outcome = NamesMatroska(reader) ? TInfoOutcome::ReadFailed : TInfoOutcome::Refused;
        info.Error = QString::fromUtf8(error.what());
        info.ErrorShown = Translated(error.Words);
        return info;
    } catch (const std::exception& error) {
        // Other exceptions carry no TReadWords to translate, so both texts are the same.
        info.Outcome = NamesMatroska(reader) ? TInfoOutcome::ReadFailed : TInfoOutcome::Refused;
        info.Error = info.ErrorShown = QString::fromUtf8(error.what());
        return info;
    }
    if (!parsed) {
        SetRefusal(info, reader);
        return info;
    }
    // Fills the record first, since AddTreeNodes is given only the record and the codec names, not
    // the reader.
    ReadModel(info, reader, codecNames);
    if (tree == TInfoTree::Made)
        AddTreeNodes(info, codecNames);
    info.Outcome = TInfoOutcome::Read;
    return info;
}
