#include "MatroskaInfo.h"

#include "CodecNames.h"
#include "FileReader.h"
#include "Formatting.h"
#include "LeftOutRecords.h"
#include "MatroskaReader.h"
#include "NativePath.h"
#include "NumberText.h"
#include "PathText.h"
#include "TrackExtension.h"
#include "TrackNodes.h"

#include <algorithm>

namespace
{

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

void Add(TInfoNode& parent, const QString& text)
{
    parent.Children.push_back({text, {}});
}

// The count node: singular label for one, plural for more; none for zero.
TInfoNode* AddCountNode(TInfoNode& root, const char* singular, const char* plural, std::size_t count)
{
    if (count == 0)
        return nullptr;
    Add(root, QString(count == 1 ? singular : plural) + QString::number(count));
    return &root.Children.back();
}

TTrackInfo TrackInfo(const TMatroskaTrackEntry& track, int number, const std::vector<std::uint32_t>& cueTracks,
                     const TCodecNames& codecNames)
{
    TTrackInfo info;
    info.Number = number;
    info.ExtractId = number - 1;
    info.TrackNumber = track.TrackNumber;
    info.HasCues = std::binary_search(cueTracks.begin(), cueTracks.end(), track.TrackNumber);
    info.Uid = track.TrackUID;
    info.Type = track.TrackType;
    info.TypeName = TrackTypeName(track.TrackType);
    info.CodecId = Latin1(track.CodecID);
    info.CodecName = codecNames.CodecFriendlyName(info.CodecId);
    if (IsVfwTrack(&track))
        info.FourCC = Latin1(track.FourCC);
    if (IsAcmTrack(&track))
        info.FormatTag = static_cast<int>(track.wFormatTag);
    info.Language = Latin1(track.Language);
    info.LanguageBcp47 = Latin1(track.LanguageBCP47);
    info.Name = Utf8ToText(track.Name);
    info.Flags = {track.FlagEnabled != 0,          track.FlagDefault != 0,         track.FlagForced != 0,
                  track.FlagHearingImpaired != 0,  track.FlagVisualImpaired != 0,  track.FlagTextDescriptions != 0,
                  track.FlagOriginal != 0,         track.FlagCommentary != 0};
    info.Extension = TrackExtension(info.CodecId, info.CodecName);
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

TAttachmentInfo AttachmentInfo(const TMatroskaAttachedFile& file, int number, int extractId)
{
    return {number,
            extractId,
            Utf8ToText(file.FileName),
            Latin1(file.FileMimeType),
            Utf8ToText(file.FileDescription),
            file.FileDataSize,
            file.FileUID};
}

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

TSimpleTagInfo SimpleTagInfo(const TMatroskaSimpleTag& tag)
{
    TSimpleTagInfo info{Utf8ToText(tag.TagName), LanguageOr(tag.TagLanguage, "und"), tag.TagDefault != 0,
                        Utf8ToText(tag.TagString), {}};
    for (const TMatroskaSimpleTag& child : tag.SubTags)
        info.Children.push_back(SimpleTagInfo(child));
    return info;
}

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

void AddSegmentInfoNodes(TMatroskaInfo& info)
{
    TInfoNode& root = info.Root;
    Add(root, "Duration : " + TimeToText(DurationMilliseconds(info.Duration)));
    Add(root, "Title : " + info.Title);
    Add(root, "Writing Application : " + info.WritingApp);
    Add(root, "Muxing Application : " + info.MuxingApp);
    if (info.DateUtc > 0)
        Add(root, "Date : " + DateToText(info.DateUtc));
}

TInfoNode AttachmentNode(const TAttachmentInfo& file)
{
    TInfoNode node{QString("Attached File %1").arg(file.Number), {}};
    Add(node, "Name : " + file.FileName + " (" + file.Description + ")");
    Add(node, "UID : " + QString::number(file.Uid));
    return node;
}

QString AttachmentItemText(const TAttachmentInfo& file)
{
    return QString("Attachment %1 : ").arg(file.Number) + file.FileName + "  (" + QString::number(file.Uid) + ")";
}

QString ChapterLine(const TChapterInfo& chapter)
{
    QString line = TimeToText(ChapterStartMilliseconds(chapter.Start)) + " - ";
    if (!chapter.Names.empty())
        line += chapter.Names.front().Text;
    if (chapter.Hidden)
        line += " (hidden)";
    return line;
}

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

// The tree's nodes and the stream list's rows, made from the typed record.
void AddModelNodes(TMatroskaInfo& info, const TCodecNames& codecNames)
{
    TInfoNode& root = info.Root;
    AddSegmentInfoNodes(info);

    if (TInfoNode* tracksNode = AddCountNode(root, "Total Track : ", "Total Tracks : ", info.Tracks.size())) {
        for (const TTrackInfo& track : info.Tracks) {
            tracksNode->Children.push_back(TrackNode(track, codecNames));
            info.StreamRows.push_back({TStreamKind::Track, track.Number - 1, TrackItemText(track)});
        }
    }

    const std::size_t attachmentCount = info.Attachments.size();
    if (TInfoNode* filesNode = AddCountNode(root, "Total Attached File : ", "Total Attached Files : ", attachmentCount)) {
        for (const TAttachmentInfo& file : info.Attachments) {
            filesNode->Children.push_back(AttachmentNode(file));
            info.StreamRows.push_back({TStreamKind::Attachment, file.Number - 1, AttachmentItemText(file)});
        }
    }

    for (const TEditionInfo& edition : info.Editions) {
        Add(root, QString("Chapters Entry : %1").arg(edition.Number));
        info.StreamRows.push_back({TStreamKind::Chapters, edition.Number - 1, QStringLiteral("Chapters")});
        for (const TChapterInfo& chapter : edition.Chapters)
            Add(root.Children.back(), ChapterLine(chapter));
    }
    if (info.LeftOut.Any())
        Add(root, "Not read, past the reader's limits : " + LeftOutText(info.LeftOut));
}

bool IsMatroskaDocType(const QString& docType)
{
    return docType == u"matroska" || docType == u"webm";
}

} // namespace

TMatroskaInfo ReadMatroskaInfo(const QString& path, const TCodecNames& codecNames, TInfoTree tree)
{
    TMatroskaInfo info;
    info.Path = path;
    info.Root.Text = FileNamePart(path);

    TFileReader fileReader(NativePath(path));
    info.Size = fileReader.GetSize();
    if (tree == TInfoTree::Made)
        Add(info.Root, "Size : " + SizeToText(info.Size));

    TMatroskaReader reader(fileReader);
    bool parsed = false;
    try {
        parsed = reader.Parse();
        info.DocType = Latin1(reader.EbmlReader.Header.DocType);
    } catch (const std::exception& error) {
        // A damaged file shows what was read before the damage: the root and its size.
        // One whose EBML header names no Matroska document is no Matroska file at all.
        info.DocType = Latin1(reader.EbmlReader.Header.DocType);
        info.Outcome = IsMatroskaDocType(info.DocType) ? TInfoOutcome::ReadFailed : TInfoOutcome::Refused;
        info.Error = QString::fromUtf8(error.what());
        return info;
    }
    if (!parsed) {
        info.Outcome = TInfoOutcome::Refused;
        return info;
    }
    ReadModel(info, reader, codecNames);
    if (tree == TInfoTree::Made)
        AddModelNodes(info, codecNames);
    info.Outcome = TInfoOutcome::Read;
    return info;
}
