#include "MatroskaInfo.h"

#include "FileReader.h"
#include "Formatting.h"
#include "MatroskaReader.h"
#include "NumberText.h"
#include "PathText.h"
#include "TrackNodes.h"

#include <QFile>

#include <filesystem>

namespace
{

// The path as the operating system names the file, every character kept.
std::filesystem::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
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

void AddSegmentInfoNodes(TInfoNode& root, const TMatroskaSegmentInfo& info)
{
    Add(root, "Duration : " + TimeToText(DurationMilliseconds(info.Duration)));
    Add(root, "Title : " + Utf8ToText(info.Title));
    Add(root, "Writing Application : " + Utf8ToText(info.WritingApp));
    Add(root, "Muxing Application : " + Utf8ToText(info.MuxingApp));
    if (info.DateUTC > 0)
        Add(root, "Date : " + DateToText(info.DateUTC));
}

TInfoNode AttachmentNode(const TMatroskaAttachedFile& file, int number)
{
    TInfoNode node{QString("Attached File %1").arg(number), {}};
    Add(node, "Name : " + Utf8ToText(file.FileName) + " (" + Utf8ToText(file.FileDescription) + ")");
    Add(node, "UID : " + QString::number(file.FileUID));
    return node;
}

QString AttachmentItemText(const TMatroskaAttachedFile& file, int number)
{
    return QString("Attachment %1 : ").arg(number) + Utf8ToText(file.FileName) + "  ("
        + QString::number(file.FileUID) + ")";
}

QString ChapterLine(const TMatroskaChapterAtom& atom)
{
    QString line = TimeToText(ChapterStartMilliseconds(atom.ChapterTimeStart)) + " - ";
    if (!atom.Displays.empty())
        line += Utf8ToText(atom.Displays.front().ChapString);
    if (atom.ChapterFlagHidden != 0)
        line += " (hidden)";
    return line;
}

void AddModelNodes(TMatroskaInfo& info, const TMatroskaReader& reader, const TCodecNames& codecNames)
{
    TInfoNode& root = info.Root;
    AddSegmentInfoNodes(root, reader.SegmentInfo);

    if (TInfoNode* tracksNode = AddCountNode(root, "Total Track : ", "Total Tracks : ", reader.Tracks.size())) {
        int number = 0;
        for (const TMatroskaTrackEntry& track : reader.Tracks) {
            ++number;
            tracksNode->Children.push_back(TrackNode(track, number, codecNames));
            info.StreamItems.append(TrackItemText(track, number, codecNames));
        }
    }

    const std::size_t attachmentCount = reader.Attachments.size();
    if (TInfoNode* filesNode = AddCountNode(root, "Total Attached File : ", "Total Attached Files : ", attachmentCount)) {
        int number = 0;
        for (const TMatroskaAttachedFile& file : reader.Attachments) {
            ++number;
            filesNode->Children.push_back(AttachmentNode(file, number));
            info.StreamItems.append(AttachmentItemText(file, number));
        }
    }

    info.HasEditions = !reader.Editions.empty();
    int editionNumber = 0;
    for (const TMatroskaEdition& edition : reader.Editions) {
        ++editionNumber;
        Add(root, QString("Chapters Entry : %1").arg(editionNumber));
        info.StreamItems.append("Chapters");
        for (const TMatroskaChapterAtom& atom : edition.Chapters)
            Add(root.Children.back(), ChapterLine(atom));
    }
}

} // namespace

TMatroskaInfo ReadMatroskaInfo(const QString& path, const TCodecNames& codecNames)
{
    TMatroskaInfo info;
    info.Root.Text = FileNamePart(path);

    TFileReader fileReader(NativePath(path));
    Add(info.Root, "Size : " + SizeToText(fileReader.GetSize()));

    TMatroskaReader reader(fileReader);
    bool parsed = false;
    try {
        parsed = reader.Parse();
    } catch (const std::exception&) {
        // A damaged file shows what was read before the damage: the root and its size.
        info.Outcome = TInfoOutcome::ReadFailed;
        return info;
    }
    if (!parsed) {
        info.Outcome = TInfoOutcome::Refused;
        return info;
    }
    AddModelNodes(info, reader, codecNames);
    info.Outcome = TInfoOutcome::Read;
    return info;
}
