/*
 * Builds the rows of the check list from the files' records. A single file gives one row per entry
 * of its StreamRows, with tracks and attachments selected by number; any other count of files goes
 * through SelectionChoices, whose rules apply across files. Both ways end in AddWholeFileChoices,
 * and each row carries the part of the selection that CombineChoices merges once it is ticked.
 */
#include "SelectionChoices.h"

#include "MatroskaInfo.h"
#include "StreamTexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

TSelectionChoice Choice(const QString& text, int files)
{
    TSelectionChoice choice;
    choice.Text = text;
    choice.Files = files;
    return choice;
}

// A row of the file's stream list, as the part of the selection it names by number.
TSelectionChoice RowChoice(const TMatroskaInfo& file, const TStreamRow& row)
{
    // The count is 1 because rows are made this way for a single file only.
    TSelectionChoice choice = Choice(QString(), 1);
    switch (row.Kind) {
    case TStreamKind::Track: {
        const TTrackInfo& track = file.Tracks.at(row.Index);
        choice.Text = TrackRowText(track);
        choice.ToolTip = TrackRowToolTip(track);
        TTrackRule rule;
        // A number picks a track within this file alone; in another file it can belong to a
        // different track, so several files get rules by kind and language instead.
        rule.Numbers = {track.Number};
        choice.Part.TrackRules.push_back(rule);
        break;
    }
    case TStreamKind::Attachment: {
        const TAttachmentInfo& attachment = file.Attachments.at(row.Index);
        choice.Text = AttachmentRowText(attachment);
        choice.ToolTip = AttachmentRowToolTip(attachment);
        choice.Part.Attachments.Numbers = {attachment.Number};
        break;
    }
    case TStreamKind::Chapters: {
        const TEditionInfo& edition = file.Editions.at(row.Index);
        choice.Text = EditionRowText(edition, file.Editions.size());
        choice.ToolTip = EditionRowToolTip(edition, file.Editions.size());
        // The part does not record which edition the row stands for: ticking any edition's row
        // asks for the chapters as a whole.
        choice.Part.Chapters = TChapterFormat::Xml; // CombineChoices sets the format chosen
        break;
    }
    }
    return choice;
}

int CountFiles(const TInfoRefs& files, bool (*has)(const TMatroskaInfo&))
{
    return static_cast<int>(std::count_if(files.begin(), files.end(), [has](const TMatroskaInfo* file) { return has(*file); }));
}

bool HasTags(const TMatroskaInfo& file)
{
    return !file.Tags.empty();
}

bool HasCuesheet(const TMatroskaInfo& file)
{
    return file.HasCuesheet();
}

bool HasTracks(const TMatroskaInfo& file)
{
    return !file.Tracks.empty();
}

// mkvextract's cues mode takes only tracks with cue points.
bool HasCues(const TMatroskaInfo& file)
{
    return std::any_of(file.Tracks.begin(), file.Tracks.end(), [](const TTrackInfo& track) { return track.HasCues; });
}

// The rows that add to what the others select: the cue sheet, and the timestamps and
// cues of the selected tracks.
void AddWholeFileChoices(const TInfoRefs& files, bool counted, std::vector<TSelectionChoice>& choices)
{
    // Gives the cue sheet's row its count, such as " — 3 of 12 files", and nothing for a single
    // file, where a count would tell the user nothing.
    const auto countText = [&](int count) {
        return counted ? ChoiceCountText(count, static_cast<int>(files.size())) : QString();
    };
    if (const int count = CountFiles(files, HasCuesheet); count > 0) {
        choices.push_back(Choice(QCoreApplication::translate("StreamListChoices", "Cue sheet") + countText(count), count));
        choices.back().Part.Cuesheet = true;
    }
    // Here the count decides whether the row is offered and goes into Files, but it is not shown
    // in the text, with several files either. The cues below do the same.
    if (const int count = CountFiles(files, HasTracks); count > 0) {
        choices.push_back(Choice(QCoreApplication::translate("StreamListChoices", "Timestamps of the ticked tracks"), count));
        choices.back().Part.Timestamps = true;
    }
    if (const int count = CountFiles(files, HasCues); count > 0) {
        choices.push_back(Choice(QCoreApplication::translate("StreamListChoices", "Cues of the ticked tracks"), count));
        choices.back().Part.Cues = true;
    }
}

} // namespace

std::vector<TSelectionChoice> StreamListChoices(const TInfoRefs& files)
{
    // An empty list of files takes this branch too: every count is then 0, so no choice is made,
    // and front() below is reached only with exactly one file.
    if (files.size() != 1) {
        std::vector<TSelectionChoice> choices = SelectionChoices(files);
        AddWholeFileChoices(files, true, choices);
        return choices;
    }
    const TMatroskaInfo& file = *files.front();
    std::vector<TSelectionChoice> choices;
    for (const TStreamRow& row : file.StreamRows)
        choices.push_back(RowChoice(file, row));
    if (HasTags(file)) {
        choices.push_back(Choice(QCoreApplication::translate("StreamListChoices", "Tags"), 1));
        choices.back().Part.Tags = true;
    }
    AddWholeFileChoices(files, false, choices);
    return choices;
}

QString StreamListComment(int files)
{
    // Qt puts the number in place of %n and picks the translation's plural form by it. Both 0 and
    // 1 get the text without a number.
    if (files > 1)
        return QCoreApplication::translate("StreamListChoices", "Select tracks, chapters and attached streams from your %n input files...", nullptr, files);
    return QCoreApplication::translate("StreamListChoices", "Select tracks, chapters and attached streams from your input file...");
}
