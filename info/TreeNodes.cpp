#include "TreeNodes.h"

#include "Formatting.h"
#include "LeftOutRecords.h"
#include "MatroskaInfo.h"
#include "NumberText.h"
#include "TrackNodes.h"

#include <QStringList>

#include <utility>

namespace
{

void Add(TInfoNode& parent, TNodeKind kind, const QString& text, int stream = -1)
{
    parent.Children.push_back({text, {}, kind, stream});
}

// The count node: singular label for one, plural for more; none for zero.
TInfoNode* AddCountNode(TInfoNode& root, TNodeKind singular, TNodeKind plural, const char* label, std::size_t count)
{
    if (count == 0)
        return nullptr;
    const bool one = count == 1;
    Add(root, one ? singular : plural, QString::fromLatin1(label) + (one ? " : " : "s : ") + QString::number(count));
    return &root.Children.back();
}

void AddSegmentInfoNodes(TMatroskaInfo& info)
{
    TInfoNode& root = info.Root;
    Add(root, TNodeKind::Duration, "Duration : " + TimeToText(DurationMilliseconds(info.Duration)));
    Add(root, TNodeKind::Title, "Title : " + info.Title);
    Add(root, TNodeKind::WritingApp, "Writing Application : " + info.WritingApp);
    Add(root, TNodeKind::MuxingApp, "Muxing Application : " + info.MuxingApp);
    if (info.DateUtc > 0)
        Add(root, TNodeKind::Date, "Date : " + DateToText(info.DateUtc));
}

TInfoNode AttachmentNode(const TAttachmentInfo& file, int index)
{
    TInfoNode node{QString("Attached File %1").arg(file.Number), {}, TNodeKind::AttachedFile, index};
    Add(node, TNodeKind::Name, "Name : " + file.FileName + " (" + file.Description + ")", index);
    Add(node, TNodeKind::Uid, "UID : " + QString::number(file.Uid), index);
    return node;
}

QString AttachmentItemText(const TAttachmentInfo& file)
{
    return QString("Attachment %1 : ").arg(file.Number) + file.FileName + "  (" + QString::number(file.Uid) + ")";
}

// "00:45:00.000 - Part Two (hidden)", with the chapters inside it below it.
TInfoNode ChapterNode(const TChapterInfo& chapter, int index)
{
    QString line = TimeToText(ChapterStartMilliseconds(chapter.Start)) + " - ";
    if (!chapter.Names.empty())
        line += chapter.Names.front().Text;
    if (chapter.Hidden)
        line += " (hidden)";
    if (!chapter.Enabled)
        line += " (disabled)";
    TInfoNode node{line, {}, TNodeKind::Chapter, index};
    for (std::size_t i = 0; i < chapter.Chapters.size(); ++i)
        node.Children.push_back(ChapterNode(chapter.Chapters[i], static_cast<int>(i)));
    return node;
}

// "Hidden, Default, Ordered": the edition's flags that are set.
QString EditionFlagsText(const TEditionInfo& edition)
{
    QStringList words;
    for (const auto& [set, word] : {std::pair{edition.Hidden, "Hidden"}, std::pair{edition.Default, "Default"},
                                    std::pair{edition.Ordered, "Ordered"}})
        if (set)
            words.append(QString::fromLatin1(word));
    return words.join(QStringLiteral(", "));
}

TInfoNode EditionNode(const TEditionInfo& edition, int index)
{
    TInfoNode node{QString("Chapters Entry : %1").arg(edition.Number), {}, TNodeKind::Edition, index};
    if (const QString flags = EditionFlagsText(edition); !flags.isEmpty())
        Add(node, TNodeKind::Flags, "Flags : " + flags, index);
    for (std::size_t i = 0; i < edition.Chapters.size(); ++i)
        node.Children.push_back(ChapterNode(edition.Chapters[i], static_cast<int>(i)));
    return node;
}

} // namespace

void AddTreeNodes(TMatroskaInfo& info, const TCodecNames& codecNames)
{
    TInfoNode& root = info.Root;
    AddSegmentInfoNodes(info);

    const std::size_t trackCount = info.Tracks.size();
    if (TInfoNode* tracksNode =
            AddCountNode(root, TNodeKind::TotalTrack, TNodeKind::TotalTracks, "Total Track", trackCount)) {
        for (const TTrackInfo& track : info.Tracks) {
            tracksNode->Children.push_back(TrackNode(track, track.Number - 1, codecNames));
            info.StreamRows.push_back({TStreamKind::Track, track.Number - 1, TrackItemText(track)});
        }
    }

    const std::size_t attachmentCount = info.Attachments.size();
    if (TInfoNode* filesNode = AddCountNode(root, TNodeKind::TotalAttachedFile, TNodeKind::TotalAttachedFiles,
                                            "Total Attached File", attachmentCount)) {
        for (const TAttachmentInfo& file : info.Attachments) {
            filesNode->Children.push_back(AttachmentNode(file, file.Number - 1));
            info.StreamRows.push_back({TStreamKind::Attachment, file.Number - 1, AttachmentItemText(file)});
        }
    }

    for (const TEditionInfo& edition : info.Editions) {
        root.Children.push_back(EditionNode(edition, edition.Number - 1));
        info.StreamRows.push_back({TStreamKind::Chapters, edition.Number - 1, QStringLiteral("Chapters")});
    }
    if (info.LeftOut.Any())
        Add(root, TNodeKind::Text, "Not read, past the reader's limits : " + LeftOutText(info.LeftOut));
}
