/*
 * Builds the displayed tree and the flat stream list together from one typed record, which is both
 * the source and the place the results go. The segment's lines come first, then tracks,
 * attachments and editions, and last a line on what the reader passed over. Tracks, attachments
 * and editions give a node and a stream row with the same zero-based index, so the two are made
 * side by side. Nothing is cleared beforehand: a second call on the same record would add
 * everything again.
 */
#include "TreeNodes.h"

#include "Formatting.h"
#include "LeftOutRecords.h"
#include "MatroskaInfo.h"
#include "NumberText.h"
#include "TrackNodes.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

namespace
{

// A stream of -1, the default, marks a line under the root that belongs to no track, attachment or
// edition.
void Add(TInfoNode& parent, TNodeKind kind, const QString& text, int stream = -1)
{
    parent.Children.push_back({text, {}, kind, stream});
}

// The count node, of the singular kind for one and the plural kind for more; none for zero.
TInfoNode* AddCountNode(TInfoNode& root, TNodeKind singular, TNodeKind plural, const QString& text, std::size_t count)
{
    if (count == 0)
        return nullptr;
    Add(root, count == 1 ? singular : plural, text);
    // Points into the root's Children, so it holds only until the next node is added to the root:
    // the caller must fill the count node before it adds another.
    return &root.Children.back();
}

void AddSegmentInfoNodes(TMatroskaInfo& info)
{
    TInfoNode& root = info.Root;
    Add(root, TNodeKind::Duration,
        QCoreApplication::translate("InfoTree", "Duration : %1").arg(TimeToText(DurationMilliseconds(info.Duration))));
    Add(root, TNodeKind::Title, QCoreApplication::translate("InfoTree", "Title : %1").arg(info.Title));
    Add(root, TNodeKind::WritingApp,
        QCoreApplication::translate("InfoTree", "Writing Application : %1").arg(info.WritingApp));
    Add(root, TNodeKind::MuxingApp,
        QCoreApplication::translate("InfoTree", "Muxing Application : %1").arg(info.MuxingApp));
    // A date of zero or less gives no line, while the four lines above appear even when their
    // value is empty or zero.
    if (info.DateUtc > 0)
        Add(root, TNodeKind::Date, QCoreApplication::translate("InfoTree", "Date : %1").arg(DateToText(info.DateUtc)));
}

TInfoNode AttachmentNode(const TAttachmentInfo& file, int index)
{
    TInfoNode node{QCoreApplication::translate("InfoTree", "Attached File %1").arg(file.Number),
                   {},
                   TNodeKind::AttachedFile,
                   index};
    //: %1 is the attached file's name, %2 its description.
    Add(node, TNodeKind::Name,
        QCoreApplication::translate("InfoTree", "Name : %1 (%2)").arg(file.FileName, file.Description), index);
    Add(node, TNodeKind::Uid, QCoreApplication::translate("InfoTree", "UID : %1").arg(file.Uid), index);
    return node;
}

// The three texts go into one arg call, which replaces all places in a single pass: a file name
// that itself holds "%3" stays as it is, where chained calls would put the unique id into it.
QString AttachmentItemText(const TAttachmentInfo& file)
{
    //: An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.
    return QCoreApplication::translate("InfoTree", "Attachment %1 : %2  (%3)")
        .arg(QString::number(file.Number), file.FileName, QString::number(file.Uid));
}

// "00:45:00.000 - Part Two (hidden)", with the chapters inside it below it.
TInfoNode ChapterNode(const TChapterInfo& chapter, int index)
{
    QString line = TimeToText(ChapterStartMilliseconds(chapter.Start)) + " - ";
    // Only the first of the chapter's names is shown; without one the line ends after the dash.
    if (!chapter.Names.empty())
        line += chapter.Names.front().Text;
    if (chapter.Hidden)
        //: After a chapter's name in the tree.
        line += QCoreApplication::translate("InfoTree", " (hidden)");
    // Both marks can follow one name, in this order: "Part Two (hidden) (disabled)".
    if (!chapter.Enabled)
        //: After a chapter's name in the tree.
        line += QCoreApplication::translate("InfoTree", " (disabled)");
    TInfoNode node{line, {}, TNodeKind::Chapter, index};
    // A nested chapter gets its place among its siblings, from 0, so the index is not unique
    // within an edition: the first chapter of each level has 0.
    for (std::size_t i = 0; i < chapter.Chapters.size(); ++i)
        node.Children.push_back(ChapterNode(chapter.Chapters[i], static_cast<int>(i)));
    return node;
}

// "Hidden, Default, Ordered": the edition's flags that are set.
QString EditionFlagsText(const TEditionInfo& edition)
{
    QStringList words;
    // Order and words come from EditionFlagRows. With no flag set the text is empty, and
    // EditionNode then leaves the line out.
    for (const TEditionFlagRow& flag : EditionFlagRows)
        if (edition.*flag.Member)
            words.append(QCoreApplication::translate("InfoTree", flag.TreeWord));
    return words.join(QStringLiteral(", "));
}

TInfoNode EditionNode(const TEditionInfo& edition, int index)
{
    //: A chapter edition's node; %1 is its number.
    TInfoNode node{QCoreApplication::translate("InfoTree", "Chapters Entry : %1").arg(edition.Number),
                   {},
                   TNodeKind::Edition,
                   index};
    // The flags line comes before the chapters, so a chapter's place in Children can differ from
    // its index: with flags shown, the chapter of index 0 is Children[1].
    if (const QString flags = EditionFlagsText(edition); !flags.isEmpty())
        Add(node, TNodeKind::Flags, QCoreApplication::translate("InfoTree", "Flags : %1").arg(flags), index);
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
    //: The number of tracks in the file.
    const QString tracksText = QCoreApplication::translate("InfoTree", "Total Tracks : %n", nullptr, int(trackCount));
    // One track gives TotalTrack and more give TotalTracks, a difference the XML export keeps
    // ("totaltrack", "totaltracks"). Without tracks there is neither a count node nor a row.
    if (TInfoNode* tracksNode
        = AddCountNode(root, TNodeKind::TotalTrack, TNodeKind::TotalTracks, tracksText, trackCount)) {
        for (const TTrackInfo& track : info.Tracks) {
            // Relies on Number being the track's place in Tracks counted from 1: track 3 has index
            // 2 and is Tracks[2].
            tracksNode->Children.push_back(TrackNode(track, track.Number - 1, codecNames));
            info.StreamRows.push_back({TStreamKind::Track, track.Number - 1, TrackItemText(track)});
        }
    }

    const std::size_t attachmentCount = info.Attachments.size();
    //: The number of files attached to the file.
    const QString filesText
        = QCoreApplication::translate("InfoTree", "Total Attached Files : %n", nullptr, int(attachmentCount));
    // Adding this node may move the root's children in memory, so tracksNode must not be used from
    // here on; its scope ends with the block above.
    if (TInfoNode* filesNode
        = AddCountNode(root, TNodeKind::TotalAttachedFile, TNodeKind::TotalAttachedFiles, filesText, attachmentCount)) {
        for (const TAttachmentInfo& file : info.Attachments) {
            filesNode->Children.push_back(AttachmentNode(file, file.Number - 1));
            info.StreamRows.push_back({TStreamKind::Attachment, file.Number - 1, AttachmentItemText(file)});
        }
    }

    // Editions have no count node and go straight under the root. Their rows all carry the same
    // text, so only the index tells two editions apart.
    for (const TEditionInfo& edition : info.Editions) {
        root.Children.push_back(EditionNode(edition, edition.Number - 1));
        info.StreamRows.push_back(
            {TStreamKind::Chapters, edition.Number - 1, QCoreApplication::translate("InfoTree", "Chapters")});
    }
    // The totals above count just the records that were kept, so this line is what tells the user
    // that the file holds more.
    if (info.LeftOut.Any())
        //: %1 lists what was passed over with counts: "3616 tracks, 12 tags".
        Add(root, TNodeKind::Text,
            QCoreApplication::translate("InfoTree", "Not read, past the reader's limits : %1")
                .arg(LeftOutText(info.LeftOut)));
}
