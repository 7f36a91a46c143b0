#include "ConflictList.h"

#include "MatroskaInfo.h"
#include "OutcomeTexts.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <utility>

namespace
{

// The kinds in the order the summary counts them, with their words.
struct TKindWords
{
    TOutputKind Kind;
    const char* One;
    const char* Many;
};

constexpr std::array<TKindWords, 7> KKindWords{{
    {TOutputKind::Track, "track", "tracks"},
    {TOutputKind::Attachment, "attachment", "attachments"},
    {TOutputKind::Chapters, "chapter file", "chapter files"},
    {TOutputKind::Tags, "tag file", "tag files"},
    {TOutputKind::Cuesheet, "cue sheet", "cue sheets"},
    {TOutputKind::Timestamps, "timestamp file", "timestamp files"},
    {TOutputKind::Cues, "cue file", "cue files"},
}};

QString Counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

const TTrackInfo* FindTrack(const TMatroskaInfo* file, int number)
{
    if (!file)
        return nullptr;
    const auto found = std::find_if(file->Tracks.begin(), file->Tracks.end(),
                                    [number](const TTrackInfo& track) { return track.Number == number; });
    return found == file->Tracks.end() ? nullptr : &*found;
}

const TAttachmentInfo* FindAttachment(const TMatroskaInfo* file, int number)
{
    if (!file)
        return nullptr;
    const auto found = std::find_if(file->Attachments.begin(), file->Attachments.end(),
                                    [number](const TAttachmentInfo& attachment) { return attachment.Number == number; });
    return found == file->Attachments.end() ? nullptr : &*found;
}

// "track 5 "Signs & Songs"", or "track 5" for a track without a name.
QString TrackLabel(const TPlannedOutput& output, const TMatroskaInfo* file)
{
    QString label = QStringLiteral("track %1").arg(output.Number);
    if (const TTrackInfo* track = FindTrack(file, output.Number); track && !track->Name.isEmpty())
        label += QStringLiteral(" \"%1\"").arg(track->Name);
    return label;
}

} // namespace

int TConflictList::Count() const
{
    int count = 0;
    for (const TConflictGroup& group : Groups)
        count += static_cast<int>(group.Lines.size());
    return count;
}

QString StreamLabel(const TPlannedOutput& output, const TMatroskaInfo* file)
{
    switch (output.Kind) {
    case TOutputKind::Track:
        return TrackLabel(output, file);
    case TOutputKind::Attachment:
        if (const TAttachmentInfo* attachment = FindAttachment(file, output.Number))
            return QStringLiteral("attachment ") + attachment->FileName;
        break;
    case TOutputKind::Timestamps:
        return QStringLiteral("timestamps of ") + TrackLabel(output, file);
    case TOutputKind::Cues:
        return QStringLiteral("cues of ") + TrackLabel(output, file);
    case TOutputKind::Chapters:
    case TOutputKind::Tags:
    case TOutputKind::Cuesheet:
        break;
    }
    return OutputLabel(output);
}

TConflictList ListConflicts(const TPlan& plan, const std::vector<TConflict>& conflicts, const TInfoRefs& files)
{
    TConflictList list;
    std::vector<int> counts(KKindWords.size(), 0);
    for (const TConflict& conflict : conflicts) {
        const auto inputIndex = static_cast<std::size_t>(conflict.Input);
        const TInputPlan& input = plan.Inputs.at(inputIndex);
        const TPlannedOutput& output = input.Outputs.at(static_cast<std::size_t>(conflict.Output));
        const TMatroskaInfo* file = inputIndex < files.size() ? files[inputIndex] : nullptr;
        const QString shownInput = QDir::toNativeSeparators(input.InputPath);
        auto group = std::find_if(list.Groups.begin(), list.Groups.end(),
                                  [&](const TConflictGroup& g) { return g.Input == shownInput; });
        if (group == list.Groups.end())
            group = list.Groups.insert(list.Groups.end(), {shownInput, {}});
        // The output's own file in conflict; for a folder in the way, its main file.
        const QString path = conflict.Kind == TConflictKind::Blocked ? output.Path : conflict.Path;
        group->Lines.append(QStringLiteral("%1: %2 — %3")
                                .arg(StreamLabel(output, file), QDir::toNativeSeparators(path), ConflictText(conflict)));
        for (std::size_t kind = 0; kind < KKindWords.size(); ++kind)
            if (KKindWords[kind].Kind == output.Kind)
                ++counts[kind];
    }
    if (list.IsEmpty())
        return list;
    QStringList kinds;
    for (std::size_t kind = 0; kind < KKindWords.size(); ++kind)
        if (counts[kind] > 0)
            kinds.append(Counted(counts[kind], KKindWords[kind].One, KKindWords[kind].Many));
    const int count = list.Count();
    list.Summary = (count == 1 ? QStringLiteral("An output of this extraction exists already or has the name of another")
                               : QStringLiteral("%1 outputs of this extraction exist already or have the name of another")
                                     .arg(count))
                   + QStringLiteral(": ") + kinds.join(QStringLiteral(", "))
                   + (list.Groups.size() > 1 ? QStringLiteral(", in %1 files.").arg(list.Groups.size()) : QStringLiteral("."));
    // Outputs whose very bytes stand there already are no conflict: they are left as they are.
    int unchanged = 0;
    for (const TInputPlan& input : plan.Inputs)
        unchanged += static_cast<int>(input.Unchanged.size());
    if (unchanged > 0)
        list.Summary += QStringLiteral(" Left as they are, unchanged: %1.").arg(InPlaceText(unchanged));
    return list;
}
