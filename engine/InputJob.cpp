#include "InputJob.h"

#include "FilePlacement.h"
#include "OutcomeTexts.h"
#include "OutputPlacement.h"
#include "PathText.h"
#include "RunFolders.h"
#include "WriterTable.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// The link to an input whose name is not UTF-8; no output's private name.
constexpr const char* InputLinkName = "source";

// How often removing a private folder is tried: a process of a killed group may
// still be creating a file in it.
constexpr int RemovalAttempts = 3;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

TInputJob::TInputJob(const QString& tool, const TInputPlan& input, TConflictPolicy policy, TRunFolders& folders,
                     bool toolAccepted, bool toolFallback, QObject* parent)
    : QObject(parent)
    , Tool(tool)
    , Input(input)
    , Policy(policy)
    , ToolFallback(toolFallback)
    , ToolAccepted(toolAccepted)
    , InputReport(PlannedReport(input))
    , ToolCalls(tool, Input, InputReport)
    , Folders(folders)
{
    connect(&NativeRun, &TNativeRun::Finished, this, &TInputJob::NativeWritersDone);
    connect(&ToolCalls, &TToolCalls::ProgressChanged, this, &TInputJob::ProgressChanged);
    connect(&ToolCalls, &TToolCalls::ToolMessage, this, &TInputJob::ToolMessage);
    connect(&ToolCalls, &TToolCalls::CallEnded, this, &TInputJob::CallEnded);
}

TInputJob::~TInputJob()
{
    if (Stage != TStage::NotStarted && Stage != TStage::Over)
        ThrowAway();
}

void TInputJob::Start()
{
    Stage = TStage::Preparing;
    if (const QString error = Prepare(); !error.isEmpty()) {
        Fail(TInputOutcome::Failed, error);
        QMetaObject::invokeMethod(this, &TInputJob::Finish, Qt::QueuedConnection);
        return;
    }
    const bool anyNative = std::any_of(Input.Outputs.begin(), Input.Outputs.end(),
                                       [](const TPlannedOutput& output) { return output.Writer == TWriter::Native; });
    if (anyNative)
        StartNativeWriters();
    else
        StartTool();
}

void TInputJob::StartNativeWriters()
{
    Stage = TStage::Native;
    std::vector<TPlannedOutput> outputs;
    std::vector<TPlaceAt> targets;
    for (const TPlannedOutput& output : Input.Outputs)
        if (output.Writer == TWriter::Native) {
            outputs.push_back(output);
            targets.push_back(PrivateFile(output));
        }
    NativeRun.Start(Input.InputPath, std::move(outputs), std::move(targets));
}

void TInputJob::NativeWritersDone()
{
    if (NativeRun.Stopped()) {
        Fail(TInputOutcome::Aborted, QCoreApplication::translate("InputJob", "Aborted."));
        Finish();
        return;
    }
    std::vector<TPlannedOutput> kept;
    std::size_t next = 0;
    for (TPlannedOutput& output : Input.Outputs) {
        if (output.Writer == TWriter::Native) {
            const TNativeResult& result = NativeRun.Results()[next++];
            if (result.Outcome == TNativeOutcome::Failed) {
                Fail(TInputOutcome::Failed, result.Reason);
                Finish();
                return;
            }
            if (result.Outcome != TNativeOutcome::Written && !GiveToTool(output, result.Reason))
                continue;
        }
        kept.push_back(output);
    }
    Input.Outputs = std::move(kept);
    if (NeedsTool(Input))
        StartTool();
    else
        PlaceIfUnchanged(QCoreApplication::translate("InputJob", "The input changed while it was read."));
}

void TInputJob::Stop()
{
    switch (Stage) {
    case TStage::Native:
        NativeRun.Stop();
        return;
    case TStage::ToolHeld:
        // The tool has ended; what it wrote goes all the same.
        HeldEnd = TCommandEnd{TCommandOutcome::Stopped, -1, {}};
        ConcludeLater();
        return;
    case TStage::NotStarted:
    case TStage::Preparing:
    case TStage::Tool:
    case TStage::Over:
        ToolCalls.Stop();
        return;
    }
}

void TInputJob::Accept()
{
    ToolAccepted = true;
    if (Stage == TStage::ToolHeld)
        ConcludeLater();
}

void TInputJob::Discard(const QString& reason)
{
    InputReport.Outcome = TInputOutcome::Skipped;
    InputReport.Skip = TSkipReason::ToolRefused;
    InputReport.Message = reason;
    const bool hadPrivateFolder = PrivateFolder.IsOpen();
    ThrowAway();
    InputReport.PartialFilesRemoved = hadPrivateFolder && InputReport.CleanupError.isEmpty();
    Stage = TStage::Over;
}

// The fingerprint, the output folders and the private folder; an error stops here.
QString TInputJob::Prepare()
{
    QString reason;
    Fingerprint = FingerprintOf(Input.InputPath, &reason);
    if (!Fingerprint)
        return QCoreApplication::translate("InputJob", "Can't read \"%1\" (%2).").arg(Native(Input.InputPath), reason);
    QStringList folders{Input.OutputFolder, FolderPart(Input.PrivateFolder)};
    for (const TPlannedOutput& output : Input.Outputs)
        folders.append(FolderPart(output.Path));
    for (QString& folder : folders)
        folder = QDir::cleanPath(folder);
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        if (QString error = Folders.Acquire(Input.OutputFolder, folder); !error.isEmpty())
            return error;
        HeldFolders.append(folder);
    }
    if (QString error = CreateFolderAt(PrivatePlace(), true, PrivateFolder); !error.isEmpty())
        return error;
    // The tool gets its arguments as text: an input whose name is not UTF-8 is named
    // by a link in the private folder, which goes with it.
    if (HoldsRawBytes(Input.InputPath)
        && ::symlinkat(PathBytes(Input.InputPath).constData(), PrivateFolder.Fd(), InputLinkName) != 0)
        return QCoreApplication::translate("InputJob", "Can't link to \"%1\" (%2).")
            .arg(Native(Input.InputPath), QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

TPlaceAt TInputJob::PrivatePlace() const
{
    return {Folders.Handle(FolderPart(Input.PrivateFolder)).Fd(), PathBytes(FileNamePart(Input.PrivateFolder)),
            Input.PrivateFolder};
}

TPlaceAt TInputJob::PrivateFile(const TPlannedOutput& output) const
{
    return {PrivateFolder.Fd(), PathBytes(output.PrivateName), Input.PrivateFolder + u'/' + output.PrivateName};
}

// An output a native writer gave way on: its partial file goes, and the tool writes
// it when it can; false when it is not written at all.
bool TInputJob::GiveToTool(TPlannedOutput& output, const QString& reason)
{
    const TPlaceAt partial = PrivateFile(output);
    ::unlinkat(partial.Folder, partial.Name.constData(), 0);
    const bool toolCan = ToolWrites(output);
    if (!ToolFallback || !toolCan) {
        InputReport.NotWritten.push_back(
            {output.Kind, output.Id, output.Number, output.Path, toolCan ? NeedsToolText(reason) : reason});
        return false;
    }
    HandToTool(output);
    Fallbacks.push_back({output, reason});
    return true;
}

void TInputJob::StartTool()
{
    Stage = TStage::Tool;
    // An input whose name is not UTF-8 is named by its link in the private folder.
    ToolCalls.Start(PrivateFolder.Fd(), HoldsRawBytes(Input.InputPath) ? QStringLiteral("./") + QLatin1String(InputLinkName)
                                                                       : Input.InputPath);
}

void TInputJob::CallEnded(const TCommandEnd& end)
{
    if (!ToolAccepted && end.Outcome != TCommandOutcome::Stopped) {
        Stage = TStage::ToolHeld;
        HeldEnd = end;
    } else {
        Conclude(end);
    }
}

void TInputJob::ConcludeLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (Stage == TStage::ToolHeld) {
                Stage = TStage::Tool;
                Conclude(HeldEnd);
            }
        },
        Qt::QueuedConnection);
}

void TInputJob::Conclude(const TCommandEnd& end)
{
    switch (ToolCalls.Conclude(end)) {
    case TToolCalls::TNext::Running:
        return;
    case TToolCalls::TNext::Done:
        PlaceIfUnchanged(ToolReadChangedInput());
        return;
    case TToolCalls::TNext::Failed:
        Fail(TInputOutcome::Failed, ToolCalls.FailureText());
        break;
    case TToolCalls::TNext::Aborted:
        Fail(TInputOutcome::Aborted, ToolCalls.FailureText());
        break;
    }
    Finish();
}

QString TInputJob::ToolReadChangedInput() const
{
    //: %1 is the tool's name: "mkvextract".
    return QCoreApplication::translate("InputJob", "The input changed while %1 read it.").arg(FileNamePart(Tool));
}

void TInputJob::PlaceIfUnchanged(const QString& changed)
{
    if (FingerprintOf(Input.InputPath) != Fingerprint)
        Fail(TInputOutcome::Failed, changed);
    // An error the tool reported ends the input even where its exit code says success.
    else if (!InputReport.Errors.isEmpty() && !EveryOutputWritten(Input, PrivateFolder))
        Fail(TInputOutcome::Failed,
             QCoreApplication::translate("InputJob", "%1 reported an error and did not write every output.")
                 .arg(FileNamePart(Tool)));
    else
        Place();
    Finish();
}

void TInputJob::Place()
{
    TPlacement placement = PlaceOutputs(Input, Policy, Folders, PrivateFolder);
    if (!placement.Failure.isEmpty()) {
        Fail(TInputOutcome::Failed, placement.Failure);
        return;
    }
    InputReport.Written = std::move(placement.Written);
    for (const auto& [output, reason] : Fallbacks)
        for (TWrittenFile& file : InputReport.Written)
            if (file.Kind == output.Kind && file.Number == output.Number)
                file.Fallback = reason;
    InputReport.NotWritten.insert(InputReport.NotWritten.end(), placement.NotWritten.begin(), placement.NotWritten.end());
    InputReport.Unchanged.insert(InputReport.Unchanged.end(), placement.Unchanged.begin(), placement.Unchanged.end());
    for (const TWrittenFile& file : InputReport.Written)
        emit FileWritten(file.Path, file.Size);

    // No exit code: no tool ran, as when native writers wrote everything.
    const bool warned =
        InputReport.ExitCode.value_or(0) != 0 || !InputReport.Warnings.isEmpty() || !InputReport.Errors.isEmpty();
    InputReport.Outcome = warned || !InputReport.NotWritten.empty() ? TInputOutcome::DoneWithWarnings : TInputOutcome::Done;
    // Only what was not placed is left in it.
    RemovePrivateFolder();
    if (!InputReport.CleanupError.isEmpty() && InputReport.Outcome == TInputOutcome::Done)
        InputReport.Outcome = TInputOutcome::DoneWithWarnings;
    // Every output found in place once written: nothing to do, as when the plan knew it.
    if (InputReport.Outcome == TInputOutcome::Done && InputReport.Written.empty() && !placement.Unchanged.empty()) {
        InputReport.Outcome = TInputOutcome::Skipped;
        InputReport.Skip = TSkipReason::AllUnchanged;
        InputReport.Message = SkipText(TSkipReason::AllUnchanged, QString::number(InputReport.Unchanged.size()));
    }
}

void TInputJob::Fail(TInputOutcome outcome, const QString& message)
{
    InputReport.Outcome = outcome;
    InputReport.Message = message;
    const bool hadPrivateFolder = PrivateFolder.IsOpen();
    ThrowAway();
    if (hadPrivateFolder && InputReport.CleanupError.isEmpty()) {
        InputReport.PartialFilesRemoved = true;
        //: Added after the message of an input that failed or was aborted.
        InputReport.Message += QCoreApplication::translate("InputJob", " Its partial files were removed.");
    }
}

// Removes the private folder with everything the tool wrote, and lets go of the
// output folders, which go too where the run made them and nothing else needs them.
void TInputJob::ThrowAway()
{
    NativeRun.Abandon();
    ToolCalls.Stop();
    RemovePrivateFolder();
}

void TInputJob::RemovePrivateFolder()
{
    for (int attempt = 0; PrivateFolder.IsOpen() && attempt < RemovalAttempts; ++attempt) {
        InputReport.CleanupError = RemoveFolderTree(PrivatePlace(), PrivateFolder);
        if (InputReport.CleanupError.isEmpty())
            PrivateFolder = {};
    }
    PrivateFolder = {};
    for (const QString& folder : std::exchange(HeldFolders, {}))
        Folders.Release(folder);
}

void TInputJob::Finish()
{
    SayMessagesNotKept();
    Stage = TStage::Over;
    emit Finished();
}

// Once, at the end, how many of the tool's messages were counted but not kept.
void TInputJob::SayMessagesNotKept()
{
    if (InputReport.MoreWarnings > 0)
        emit ToolMessage(TGuiLineKind::Warning, MoreMessagesText(InputReport.MoreWarnings, TGuiLineKind::Warning));
    if (InputReport.MoreErrors > 0)
        emit ToolMessage(TGuiLineKind::Error, MoreMessagesText(InputReport.MoreErrors, TGuiLineKind::Error));
}
