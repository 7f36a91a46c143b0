#include "ConflictList.h"

#include "MatroskaInfo.h"
#include "OutcomeTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace
{

// The kinds in the order the summary counts them, with their counted words.
struct TKindWords
{
    TOutputKind Kind;
    const char* Counted; // "%n tracks", translated where shown
};

//: Counts of outputs in the way, in a list: "2 tracks, 1 attachment".
constexpr std::array<TKindWords, 7> KKindWords{{
    {TOutputKind::Track, QT_TRANSLATE_N_NOOP("ConflictList", "%n tracks")},
    {TOutputKind::Attachment, QT_TRANSLATE_N_NOOP("ConflictList", "%n attachments")},
    {TOutputKind::Chapters, QT_TRANSLATE_N_NOOP("ConflictList", "%n chapter files")},
    {TOutputKind::Tags, QT_TRANSLATE_N_NOOP("ConflictList", "%n tag files")},
    {TOutputKind::Cuesheet, QT_TRANSLATE_N_NOOP("ConflictList", "%n cue sheets")},
    {TOutputKind::Timestamps, QT_TRANSLATE_N_NOOP("ConflictList", "%n timestamp files")},
    {TOutputKind::Cues, QT_TRANSLATE_N_NOOP("ConflictList", "%n cue files")},
}};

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
    if (const TTrackInfo* track = FindTrack(file, output.Number); track && !track->Name.isEmpty())
        //: %1 is the track's number, %2 its name.
        return QCoreApplication::translate("ConflictList", "track %1 \"%2\"")
            .arg(QString::number(output.Number), track->Name);
    return QCoreApplication::translate("ConflictList", "track %1").arg(output.Number);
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
            //: %1 is the attachment's file name.
            return QCoreApplication::translate("ConflictList", "attachment %1").arg(attachment->FileName);
        break;
    case TOutputKind::Timestamps:
        //: %1 names the track: "track 5 "Signs & Songs"".
        return QCoreApplication::translate("ConflictList", "timestamps of %1").arg(TrackLabel(output, file));
    case TOutputKind::Cues:
        //: %1 names the track: "track 5 "Signs & Songs"".
        return QCoreApplication::translate("ConflictList", "cues of %1").arg(TrackLabel(output, file));
    case TOutputKind::Chapters:
    case TOutputKind::Tags:
    case TOutputKind::Cuesheet:
        break;
    }
    return OutputLabel(output);
}

QString ConflictGroupTitle(const TConflictGroup& group)
{
    //: %1 is an input file, %n how many of its outputs are in the way.
    return QCoreApplication::translate("ConflictList", "%1 — %n conflicts", nullptr, int(group.Lines.size()))
        .arg(group.Input);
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
        //: %1 names the output ("track 2"), %2 is its file, %3 why it is in the way.
        group->Lines.append(
            QCoreApplication::translate("ConflictList", "%1: %2 — %3")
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
            kinds.append(QCoreApplication::translate("ConflictList", KKindWords[kind].Counted, nullptr, counts[kind]));
    const int count = list.Count();
    const QString outputs
        = count == 1
              ? QCoreApplication::translate("ConflictList",
                                            "An output of this extraction exists already or has the name of another")
              : QCoreApplication::translate("ConflictList",
                                            "%n outputs of this extraction exist already or have the name of another",
                                            nullptr, count);
    const int inputs = static_cast<int>(list.Groups.size());
    //: %1 says how many outputs are in the way, %2 counts them by kind: "2 tracks, 1 attachment".
    list.Summary
        = inputs > 1
              ? QCoreApplication::translate("ConflictList", "%1: %2, in %n files.", nullptr, inputs)
                    .arg(outputs, kinds.join(QStringLiteral(", ")))
              : QCoreApplication::translate("ConflictList", "%1: %2.").arg(outputs, kinds.join(QStringLiteral(", ")));
    // Outputs whose very bytes stand there already, or that another output of the run
    // writes there, are no conflict: they are left as they are.
    QSet<QString> written;
    for (const TInputPlan& input : plan.Inputs)
        for (const TPlannedOutput& output : input.Outputs)
            written.insert(output.Path);
    int inPlace = 0;
    int sameInRun = 0;
    for (const TInputPlan& input : plan.Inputs)
        for (const TOutputAside& unchanged : input.Unchanged)
            ++(written.contains(unchanged.Output.Path) ? sameInRun : inPlace);
    QStringList unchanged;
    if (inPlace > 0)
        unchanged.append(InPlaceText(inPlace));
    if (sameInRun > 0)
        unchanged.append(QCoreApplication::translate("ConflictList", "%n outputs the same as another of this run",
                                                     nullptr, sameInRun));
    if (!unchanged.isEmpty())
        //: %1 says how many outputs are already in place, or the same as another:
        //: "3 outputs already in place".
        list.Summary += QCoreApplication::translate("ConflictList", " Left as they are, unchanged: %1.")
                            .arg(QLocale().createSeparatedList(unchanged));
    return list;
}
