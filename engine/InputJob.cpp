#include "InputJob.h"

#include "FilePlacement.h"
#include "CodecTable.h"
#include "NativeWriter.h"
#include "OutcomeTexts.h"
#include "OutputPlacement.h"
#include "PathText.h"
#include "RunFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <unistd.h>

#include <utility>

namespace
{

// How often removing a private folder is tried: a process of a killed group may
// still be creating a file in it.
constexpr int RemovalAttempts = 3;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether the tool's call can write an output planned for a native writer.
bool ToolCanWrite(const TPlannedOutput& output)
{
    if (output.Kind == TOutputKind::Attachment)
        return output.Id > 0;
    return output.Kind == TOutputKind::Track && ToolExtractsCodec(output.Source.CodecId);
}

} // namespace

TInputJob::TInputJob(const QString& tool, const TInputPlan& input, TConflictPolicy policy, TRunFolders& folders,
                     bool toolAccepted, bool toolFallback, QObject* parent)
    : QObject(parent)
    , Tool(tool)
    , Input(input)
    , Policy(policy)
    , ToolFallback(toolFallback)
    , Folders(folders)
    , ToolAccepted(toolAccepted)
{
    InputReport = PlannedReport(input);
    connect(&Runner, &TConsoleRunner::NewLine, this, &TInputJob::RunnerNewLine);
    connect(&Runner, &TConsoleRunner::Terminated, this, &TInputJob::RunnerTerminated);
}

TInputJob::~TInputJob()
{
    if (Active)
        ThrowAway();
}

void TInputJob::Start()
{
    Active = true;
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

// Each native output in turn on one worker: they read one file, which the disk serves
// best in order.
void TInputJob::StartNativeWriters()
{
    std::vector<std::pair<TPlannedOutput, TPlaceAt>> outputs;
    for (const TPlannedOutput& output : Input.Outputs)
        if (output.Writer == TWriter::Native)
            outputs.emplace_back(output, PrivateFile(output));
    NativeWorker.reset(QThread::create([this, outputs] {
        for (const auto& [output, target] : outputs)
            NativeResults.push_back(WriteNativeOutput(Input.InputPath, output, target, StopNative));
    }));
    connect(NativeWorker.get(), &QThread::finished, this, &TInputJob::NativeWritersDone);
    NativeWorker->start();
}

void TInputJob::NativeWritersDone()
{
    NativeWorker->wait();
    NativeWorker.reset();
    if (StopNative) {
        Fail(TInputOutcome::Aborted, QStringLiteral("Aborted."));
        Finish();
        return;
    }
    std::vector<TPlannedOutput> kept;
    std::size_t next = 0;
    for (TPlannedOutput& output : Input.Outputs) {
        if (output.Writer == TWriter::Native) {
            const TNativeResult& result = NativeResults[next++];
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
        PlaceIfUnchanged(QStringLiteral("it was read"));
}

void TInputJob::Stop()
{
    if (NativeWorker) {
        StopNative = true;
        return;
    }
    if (HeldEnd) {
        // The tool has ended; what it wrote goes all the same.
        HeldEnd = TCommandEnd{TCommandOutcome::Stopped, -1, {}};
        ConcludeLater();
        return;
    }
    Runner.Stop();
}

void TInputJob::Accept()
{
    ToolAccepted = true;
    if (HeldEnd)
        ConcludeLater();
}

void TInputJob::Discard(const QString& reason)
{
    HeldEnd.reset();
    InputReport.Outcome = TInputOutcome::Skipped;
    InputReport.Skip = TSkipReason::ToolRefused;
    InputReport.Message = reason;
    const bool hadPrivateFolder = PrivateFolder.IsOpen();
    ThrowAway();
    InputReport.PartialFilesRemoved = hadPrivateFolder && InputReport.CleanupError.isEmpty();
    Active = false;
}

// The fingerprint, the output folders and the private folder; an error stops here.
QString TInputJob::Prepare()
{
    QString reason;
    Fingerprint = FingerprintOf(Input.InputPath, &reason);
    if (!Fingerprint)
        return QStringLiteral("Can't read \"%1\" (%2).").arg(Native(Input.InputPath), reason);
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
    return CreateFolderAt(PrivatePlace(), true, PrivateFolder);
}

TPlaceAt TInputJob::PrivatePlace() const
{
    return {Folders.Handle(FolderPart(Input.PrivateFolder)).Fd(), QFile::encodeName(FileNamePart(Input.PrivateFolder)),
            Input.PrivateFolder};
}

TPlaceAt TInputJob::PrivateFile(const TPlannedOutput& output) const
{
    return {PrivateFolder.Fd(), QFile::encodeName(output.PrivateName), Input.PrivateFolder + u'/' + output.PrivateName};
}

// An output a native writer gave way on: its partial file goes, and the tool writes
// it when it can; false when it is not written at all.
bool TInputJob::GiveToTool(TPlannedOutput& output, const QString& reason)
{
    const TPlaceAt partial = PrivateFile(output);
    ::unlinkat(partial.Folder, partial.Name.constData(), 0);
    const bool toolCan = ToolCanWrite(output);
    if (!ToolFallback || !toolCan) {
        InputReport.NotWritten.push_back({output.Kind, output.Id, output.Number, output.Path,
                                          toolCan ? QStringLiteral("needs mkvextract: ") + reason : reason});
        return false;
    }
    output.Writer = TWriter::Tool;
    if (output.Kind == TOutputKind::Attachment)
        output.PrivateName = QStringLiteral("attachment%1").arg(output.Id);
    Fallbacks.push_back({output, reason});
    return true;
}

void TInputJob::StartTool()
{
    // The tool runs inside the private folder and names its outputs from there, so
    // that they land in it whatever its path leads to meanwhile. A program named by a
    // relative path is found from here.
    TCommand command(Tool.contains(u'/') ? QFileInfo(Tool).absoluteFilePath() : Tool);
    TInputPlan call = Input;
    call.PrivateFolder = QStringLiteral(".");
    for (const QString& argument : ToolArguments(call))
        command.AddWord(argument);
    InputReport.Program = command.Program();
    InputReport.Arguments = command.Arguments();
    Runner.Start(command, PrivateFolder.Fd());
}

void TInputJob::RunnerNewLine(const QByteArray& line, TOutputType type)
{
    if (type != otEntireLine)
        return;
    const std::optional<TGuiModeLine> parsed = ParseGuiModeLine(line);
    if (!parsed)
        return;
    switch (parsed->Kind) {
    case TGuiLineKind::Progress:
        emit ProgressChanged(parsed->Percent);
        return;
    case TGuiLineKind::Warning:
        InputReport.Warnings.append(parsed->Text);
        break;
    case TGuiLineKind::Error:
        InputReport.Errors.append(parsed->Text);
        break;
    }
    emit ToolMessage(parsed->Kind, parsed->Text);
}

void TInputJob::RunnerTerminated(const TCommandEnd& end)
{
    if (!ToolAccepted && end.Outcome != TCommandOutcome::Stopped)
        HeldEnd = end;
    else
        Conclude(end);
}

void TInputJob::ConcludeLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (HeldEnd)
                Conclude(*std::exchange(HeldEnd, std::nullopt));
        },
        Qt::QueuedConnection);
}

void TInputJob::Conclude(const TCommandEnd& end)
{
    switch (end.Outcome) {
    case TCommandOutcome::Succeeded:
    case TCommandOutcome::SucceededWithWarnings:
        InputReport.ExitCode = end.ExitCode;
        PlaceIfUnchanged(FileNamePart(Tool) + QStringLiteral(" read it"));
        return;
    case TCommandOutcome::Failed:
        InputReport.ExitCode = end.ExitCode;
        Fail(TInputOutcome::Failed, ToolEndText(Tool, end));
        break;
    case TCommandOutcome::Crashed:
    case TCommandOutcome::FailedToStart:
        Fail(TInputOutcome::Failed, ToolEndText(Tool, end));
        break;
    case TCommandOutcome::Stopped:
        Fail(TInputOutcome::Aborted, ToolEndText(Tool, end));
        break;
    }
    Finish();
}

void TInputJob::PlaceIfUnchanged(const QString& reader)
{
    if (FingerprintOf(Input.InputPath) != Fingerprint)
        Fail(TInputOutcome::Failed, QStringLiteral("The input changed while %1.").arg(reader));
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
    for (const TWrittenFile& file : InputReport.Written)
        emit FileWritten(file.Path, file.Size);

    // No exit code: no tool ran, as when native writers wrote everything.
    const bool warned = InputReport.ExitCode.value_or(0) != 0 || !InputReport.Warnings.isEmpty();
    InputReport.Outcome = warned || !InputReport.NotWritten.empty() ? TInputOutcome::DoneWithWarnings : TInputOutcome::Done;
    // Only what was not placed is left in it.
    RemovePrivateFolder();
    if (!InputReport.CleanupError.isEmpty() && InputReport.Outcome == TInputOutcome::Done)
        InputReport.Outcome = TInputOutcome::DoneWithWarnings;
}

void TInputJob::Fail(TInputOutcome outcome, const QString& message)
{
    InputReport.Outcome = outcome;
    InputReport.Message = message;
    const bool hadPrivateFolder = PrivateFolder.IsOpen();
    ThrowAway();
    if (hadPrivateFolder && InputReport.CleanupError.isEmpty()) {
        InputReport.PartialFilesRemoved = true;
        InputReport.Message += QStringLiteral(" Its partial files were removed.");
    }
}

// Removes the private folder with everything the tool wrote, and lets go of the
// output folders, which go too where the run made them and nothing else needs them.
void TInputJob::ThrowAway()
{
    StopNativeWriters();
    Runner.Stop();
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

// Waits for the worker, which stops between two pieces of work.
void TInputJob::StopNativeWriters()
{
    if (!NativeWorker)
        return;
    StopNative = true;
    NativeWorker->disconnect(this);
    NativeWorker->wait();
    NativeWorker.reset();
}

void TInputJob::Finish()
{
    Active = false;
    emit Finished();
}
