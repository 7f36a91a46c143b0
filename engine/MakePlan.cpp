#include "Plan.h"

#include "DiskState.h"
#include "MatroskaInfo.h"
#include "OutcomeTexts.h"
#include "OutputNames.h"
#include "PathText.h"
#include "SafeFileName.h"
#include "WriterTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <climits>
#include <set>

namespace
{

// What the plan of one input is made from.
struct TInputContext
{
    const TMatroskaInfo& Info;
    const TSelection& Selection;
    const TOutputNames& Names;
    TWriterChoice Writers;
    QString InputPath;
    QString Folder; // the output folder with the input's subfolder
};

TSkipReason WhyNotRead(TInfoOutcome outcome)
{
    switch (outcome) {
    case TInfoOutcome::NotOpened: return TSkipReason::NotOpened;
    case TInfoOutcome::Refused: return TSkipReason::NotMatroska;
    default: return TSkipReason::ReadFailed;
    }
}

// Names the output's writer by the writer table and the settings' choice, and adds it
// to the outputs; one that no allowed writer can write goes to leftOut with why. ext:
// the output's extension.
void AddOutput(const TInputContext& context, TPlannedOutput output, const QString& ext,
               std::vector<TPlannedOutput>& outputs, std::vector<TOutputAside>& leftOut)
{
    if (context.Writers != TWriterChoice::Tool && NativeWrites(output))
        output.Writer = TWriter::Native;
    output.PrivateName = PrivateName(output, ext);
    if (output.Writer == TWriter::Native)
        outputs.push_back(output);
    else if (!ToolWrites(output))
        // One such track would fail the input's whole call, and every other output with it.
        leftOut.push_back({output, ToolCannotExtractText(output.Source.CodecId)});
    else if (context.Writers == TWriterChoice::Native)
        leftOut.push_back({output, NeedsToolText()});
    else
        outputs.push_back(output);
}

bool TrackSelected(const TSelection& selection, const TTrackInfo& track)
{
    return std::any_of(selection.TrackRules.begin(), selection.TrackRules.end(),
                       [&](const TTrackRule& rule) { return TrackMatches(rule, track); });
}

// One output of the given kind (a track, its timestamps or its cues) per selected
// track; a track the tool cannot write goes to leftOut instead.
void AddTrackOutputs(const TInputContext& context, TOutputKind kind, const QString& pattern,
                     std::vector<TPlannedOutput>& outputs, std::vector<TOutputAside>& leftOut)
{
    const bool isTrack = kind == TOutputKind::Track;
    std::vector<const TTrackInfo*> tracks;
    std::vector<TNameFields> fields;
    for (const TTrackInfo& track : context.Info.Tracks) {
        // mkvextract's cues mode fails the whole call for a track without cue points.
        if (!TrackSelected(context.Selection, track) || (kind == TOutputKind::Cues && !track.HasCues))
            continue;
        tracks.push_back(&track);
        const QStringView rowExt = WriterRow(kind, isTrack ? track.CodecId : QString()).Extension;
        const QString ext = rowExt.isEmpty() ? SafeFileName(track.Extension) : rowExt.toString();
        fields.push_back(TrackNameFields(context.InputPath, context.Info.Title, track, ext));
    }
    const QStringList names = PatternNames(pattern, isTrack ? context.Names.TrackTellApart : QString(), fields);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TTrackInfo& track = *tracks[i];
        TPlannedOutput output;
        output.Kind = kind;
        output.Id = track.ExtractId;
        output.Number = track.Number;
        output.Path = JoinPath(context.Folder, names[static_cast<qsizetype>(i)]);
        if (isTrack) {
            output.ExtraExtensions = track.ExtraExtensions;
            output.Source.TrackNumber = track.TrackNumber;
            output.Source.CodecId = track.CodecId;
        }
        AddOutput(context, output, fields[i].Ext, outputs, leftOut);
    }
}

void AddAttachmentOutputs(const TInputContext& context, std::vector<TPlannedOutput>& outputs,
                          std::vector<TOutputAside>& leftOut)
{
    for (const TAttachmentInfo& attachment : context.Info.Attachments) {
        if (!AttachmentMatches(context.Selection.Attachments, attachment))
            continue;
        TPlannedOutput output;
        output.Kind = TOutputKind::Attachment;
        output.Id = attachment.ExtractId > 0 ? attachment.ExtractId : -1;
        output.Number = attachment.Number;
        output.Path = JoinPath(context.Folder, AttachmentFileName(attachment));
        output.Source.DataPosition = attachment.DataPosition;
        output.Source.DataSize = attachment.Size;
        // An ID of 0 marks an attachment mkvextract cannot reach; a copy of its data
        // still can, when the file has some.
        if (!ToolWrites(output) && (context.Writers == TWriterChoice::Tool || !NativeWrites(output)))
            continue;
        AddOutput(context, output, {}, outputs, leftOut);
    }
}

// A chapters, tags or cue sheet output; ext: the chapter format's.
void AddWholeFileOutput(const TInputContext& context, TOutputKind kind, const QString& pattern, QString ext,
                        std::vector<TPlannedOutput>& outputs, std::vector<TOutputAside>& leftOut,
                        TChapterFormat format = TChapterFormat::Xml)
{
    if (const QStringView rowExt = WriterRow(kind).Extension; !rowExt.isEmpty())
        ext = rowExt.toString();
    TPlannedOutput output;
    output.Kind = kind;
    output.Path = JoinPath(context.Folder, PatternName(pattern, InputNameFields(context.InputPath, context.Info.Title, ext)));
    output.ChapterFormat = format;
    AddOutput(context, output, ext, outputs, leftOut);
}

// What the selection asks of every file that this one does not have.
QStringList Absent(const TInputContext& context)
{
    const TMatroskaInfo& info = context.Info;
    const TSelection& selection = context.Selection;
    QStringList absent;
    if (selection.Chapters && !info.HasEditions())
        absent.append(QCoreApplication::translate("MakePlan", "no chapters in it"));
    if (selection.Tags && info.Tags.empty())
        absent.append(QCoreApplication::translate("MakePlan", "no tags in it"));
    if (selection.Cuesheet && !info.HasCuesheet())
        absent.append(QCoreApplication::translate("MakePlan", "no cue sheet: it needs chapters and tags"));
    if (selection.Cues)
        for (const TTrackInfo& track : info.Tracks)
            if (TrackSelected(selection, track) && !track.HasCues)
                absent.append(QCoreApplication::translate("MakePlan", "no cue points in track %1").arg(track.Number));
    return absent;
}

// In the order of the tool's modes: tracks, attachments, chapters, tags, cue sheet,
// timestamps, cues.
std::vector<TPlannedOutput> Outputs(const TInputContext& context, std::vector<TOutputAside>& leftOut)
{
    const TMatroskaInfo& info = context.Info;
    const TSelection& selection = context.Selection;
    const TOutputNames& names = context.Names;
    std::vector<TPlannedOutput> outputs;
    AddTrackOutputs(context, TOutputKind::Track, names.Track, outputs, leftOut);
    AddAttachmentOutputs(context, outputs, leftOut);
    if (selection.Chapters && info.HasEditions()) {
        for (const TChapterFormat format : {TChapterFormat::Xml, TChapterFormat::Simple}) {
            if (format != *selection.Chapters && !selection.BothChapterFormats)
                continue;
            const QString ext = format == TChapterFormat::Simple ? QStringLiteral("txt") : QStringLiteral("xml");
            AddWholeFileOutput(context, TOutputKind::Chapters, names.Chapters, ext, outputs, leftOut, format);
        }
    }
    if (selection.Tags && !info.Tags.empty())
        AddWholeFileOutput(context, TOutputKind::Tags, names.Tags, {}, outputs, leftOut);
    if (selection.Cuesheet && info.HasCuesheet())
        AddWholeFileOutput(context, TOutputKind::Cuesheet, names.Cuesheet, {}, outputs, leftOut);
    if (selection.Timestamps)
        AddTrackOutputs(context, TOutputKind::Timestamps, names.Timestamps, outputs, leftOut);
    if (selection.Cues)
        AddTrackOutputs(context, TOutputKind::Cues, names.Cues, outputs, leftOut);
    return outputs;
}

// Selected tracks and attachments that the reader passed over at its limits cannot be
// planned: each kind is one entry without a path, so that the run says what it did not
// write.
void AddUnread(const TInputContext& context, std::vector<TOutputAside>& leftOut)
{
    const TLeftOutRecords& unread = context.Info.LeftOut;
    const auto add = [&](TOutputKind kind, std::uint64_t count, const char* text) {
        TPlannedOutput output;
        output.Kind = kind;
        leftOut.push_back({output, QCoreApplication::translate("MakePlan", text, nullptr,
                                                               int(std::min<std::uint64_t>(count, INT_MAX)))});
    };
    if (unread.Tracks > 0 && !context.Selection.TrackRules.empty())
        add(TOutputKind::Track, unread.Tracks,
            QT_TRANSLATE_N_NOOP("MakePlan", "%n tracks were not read (past the reader's limits)"));
    if (unread.Attachments > 0 && context.Selection.Attachments.SelectsAny())
        add(TOutputKind::Attachment, unread.Attachments,
            QT_TRANSLATE_N_NOOP("MakePlan", "%n attachments were not read (past the reader's limits)"));
}

// Track numbers the selection names that the file does not have: each is told as a
// track not written, so that every file of a run is asked for the same numbers.
void AddMissingNumbers(const TInputContext& context, std::vector<TOutputAside>& leftOut)
{
    std::set<int> missing;
    for (const TTrackRule& rule : context.Selection.TrackRules)
        for (const int number : rule.Numbers)
            if (std::none_of(context.Info.Tracks.begin(), context.Info.Tracks.end(),
                             [number](const TTrackInfo& track) { return track.Number == number; }))
                missing.insert(number);
    for (const int number : missing) {
        TPlannedOutput output;
        output.Number = number;
        leftOut.push_back({output, QCoreApplication::translate("MakePlan", "there is no track %1 in it").arg(number)});
    }
}

// A hidden folder name that nothing on disk and no other input of the plan uses.
QString PrivateFolder(const QString& outputFolder, const QSet<QString>& taken)
{
    static const QString digits = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    for (;;) {
        QString name = QStringLiteral(".qorvex-");
        for (int i = 0; i < 8; ++i)
            name += digits[QRandomGenerator::global()->bounded(static_cast<int>(digits.size()))];
        const QString path = JoinPath(outputFolder, name);
        if (!taken.contains(path) && StateOnDisk(path) == TDiskState::Missing)
            return path;
    }
}

} // namespace

bool IsRefusal(TSkipReason reason)
{
    return reason == TSkipReason::NotOpened || reason == TSkipReason::NotMatroska || reason == TSkipReason::ReadFailed;
}

TPlan MakePlan(const std::vector<TMatroskaInfo>& inputs, const TSelection& selection, const TPlanSettings& settings)
{
    TInfoRefs refs;
    refs.reserve(inputs.size());
    for (const TMatroskaInfo& info : inputs)
        refs.push_back(&info);
    return MakePlan(refs, selection, settings);
}

TPlan MakePlan(const TInfoRefs& inputs, const TSelection& selection, const TPlanSettings& settings)
{
    TPlan plan;
    plan.Tool = settings.Tool;
    plan.Writers = settings.Writers;
    QSet<QString> privateFolders;
    for (const TMatroskaInfo* infoRef : inputs) {
        const TMatroskaInfo& info = *infoRef;
        TInputPlan input;
        input.InputPath = AbsolutePath(info.Path);
        input.OutputFolder = settings.OutputFolder.isEmpty() ? QDir::cleanPath(FolderPart(input.InputPath))
                                                             : AbsolutePath(settings.OutputFolder);
        if (info.Outcome != TInfoOutcome::Read) {
            input.Skip = WhyNotRead(info.Outcome);
            input.SkipDetail = info.Error;
        } else {
            const QString folder = JoinPath(input.OutputFolder,
                                            ExpandPattern(settings.Names.Subfolder, InputNameFields(input.InputPath, info.Title, {})).join(u'/'));
            const TInputContext context{info, selection, settings.Names, settings.Writers, input.InputPath, folder};
            input.Outputs = Outputs(context, input.LeftOut);
            const bool toolLeftOut = !input.LeftOut.empty();
            AddUnread(context, input.LeftOut);
            AddMissingNumbers(context, input.LeftOut);
            input.Absent = Absent(context);
            if (input.Outputs.empty() && toolLeftOut) {
                // Each track is named with its own reason in LeftOut.
                input.Skip = TSkipReason::AllLeftOut;
            } else if (input.Outputs.empty()) {
                input.Skip = TSkipReason::NothingSelected;
            } else {
                input.PrivateFolder = PrivateFolder(input.OutputFolder, privateFolders);
                privateFolders.insert(input.PrivateFolder);
            }
        }
        plan.Inputs.push_back(std::move(input));
    }
    SetAsideUnchanged(plan);
    return plan;
}

bool NeedsTool(const TInputPlan& input)
{
    return std::any_of(input.Outputs.begin(), input.Outputs.end(),
                       [](const TPlannedOutput& output) { return output.Writer == TWriter::Tool; });
}

bool TPlan::NeedsTool() const
{
    return std::any_of(Inputs.begin(), Inputs.end(), [](const TInputPlan& input) { return ::NeedsTool(input); });
}
