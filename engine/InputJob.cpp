#include "InputJob.h"

#include "FilePlacement.h"
#include "NativeWriter.h"
#include "OutputPlacement.h"
#include "PathText.h"
#include "ToolCodecs.h"

#include <QDir>
#include <QFile>
#include <QThread>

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

QString PrivatePath(const TInputPlan& input, const TPlannedOutput& output)
{
    return input.PrivateFolder + u'/' + output.PrivateName;
}

// Whether the tool's call can write an output planned for a native writer.
bool ToolCanWrite(const TPlannedOutput& output)
{
    if (output.Kind == TOutputKind::Attachment)
        return output.Id > 0;
    return output.Kind == TOutputKind::Track && ToolExtractsCodec(output.Source.CodecId);
}

} // namespace

TInputJob::TInputJob(const QString& tool, const TInputPlan& input, TConflictPolicy policy, bool toolAccepted,
                     bool toolFallback, QObject* parent)
    : QObject(parent)
    , Tool(tool)
    , Input(input)
    , Policy(policy)
    , ToolFallback(toolFallback)
    , ToolAccepted(toolAccepted)
{
    InputReport.InputPath = input.InputPath;
    InputReport.NotWritten = LeftOutEntries(input);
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
    std::vector<TPlannedOutput> outputs;
    for (const TPlannedOutput& output : Input.Outputs)
        if (output.Writer == TWriter::Native)
            outputs.push_back(output);
    NativeWorker.reset(QThread::create([this, outputs] {
        for (const TPlannedOutput& output : outputs)
            NativeResults.push_back(WriteNativeOutput(Input.InputPath, output, PrivatePath(Input, output), StopNative));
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
    InputReport.Message = reason;
    const bool hadPrivateFolder = PrivateFolderMade;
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
    if (QString error = CreateFolderPath(Input.OutputFolder, MadeFolders); !error.isEmpty())
        return error;
    for (const TPlannedOutput& output : Input.Outputs)
        if (QString error = CreateFolderPath(FolderPart(output.Path), MadeFolders); !error.isEmpty())
            return error;
    if (QString error = CreatePrivateFolder(Input.PrivateFolder); !error.isEmpty())
        return error;
    PrivateFolderMade = true;
    return {};
}

// An output a native writer gave way on: its partial file goes, and the tool writes
// it when it can; false when it is not written at all.
bool TInputJob::GiveToTool(TPlannedOutput& output, const QString& reason)
{
    QFile::remove(PrivatePath(Input, output));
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
    TCommand command(Tool);
    for (const QString& argument : ToolArguments(Input))
        command.AddWord(argument);
    InputReport.Program = command.Program();
    InputReport.Arguments = command.Arguments();
    Runner.Start(command);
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
    const QString tool = FileNamePart(Tool);
    switch (end.Outcome) {
    case TCommandOutcome::Succeeded:
    case TCommandOutcome::SucceededWithWarnings:
        InputReport.ExitCode = end.ExitCode;
        PlaceIfUnchanged(tool + QStringLiteral(" read it"));
        return;
    case TCommandOutcome::Failed:
        InputReport.ExitCode = end.ExitCode;
        Fail(TInputOutcome::Failed, QStringLiteral("%1 ended with exit code %2.").arg(tool).arg(end.ExitCode));
        break;
    case TCommandOutcome::Crashed:
        Fail(TInputOutcome::Failed, QStringLiteral("%1 crashed.").arg(tool));
        break;
    case TCommandOutcome::FailedToStart:
        Fail(TInputOutcome::Failed, QStringLiteral("Can't run \"%1\" (%2).").arg(Native(Tool), end.StartError));
        break;
    case TCommandOutcome::Stopped:
        Fail(TInputOutcome::Aborted, QStringLiteral("Aborted."));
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
    TPlacement placement = PlaceOutputs(Input, Policy);
    InputReport.Written = std::move(placement.Written);
    for (const auto& [output, reason] : Fallbacks)
        for (TWrittenFile& file : InputReport.Written)
            if (file.Kind == output.Kind && file.Number == output.Number)
                file.Fallback = reason;
    InputReport.NotWritten.insert(InputReport.NotWritten.end(), placement.NotWritten.begin(), placement.NotWritten.end());
    for (const TWrittenFile& file : InputReport.Written)
        emit FileWritten(file.Path, file.Size);

    const bool warned = InputReport.ExitCode != 0 || !InputReport.Warnings.isEmpty();
    if (placement.AnyMoveFailed) {
        InputReport.Outcome = TInputOutcome::Failed;
        InputReport.Message = QStringLiteral("Some outputs could not be put in place.");
    } else if (warned || !InputReport.NotWritten.empty()) {
        InputReport.Outcome = TInputOutcome::DoneWithWarnings;
    } else {
        InputReport.Outcome = TInputOutcome::Done;
    }
    // Only what could not be moved is left in it.
    InputReport.CleanupError = RemoveFolderTree(Input.PrivateFolder);
    PrivateFolderMade = false;
    RemoveEmptyFolders(MadeFolders);
    if (!InputReport.CleanupError.isEmpty() && InputReport.Outcome == TInputOutcome::Done)
        InputReport.Outcome = TInputOutcome::DoneWithWarnings;
}

void TInputJob::Fail(TInputOutcome outcome, const QString& message)
{
    InputReport.Outcome = outcome;
    InputReport.Message = message;
    const bool hadPrivateFolder = PrivateFolderMade;
    ThrowAway();
    if (hadPrivateFolder && InputReport.CleanupError.isEmpty()) {
        InputReport.PartialFilesRemoved = true;
        InputReport.Message += QStringLiteral(" Its partial files were removed.");
    }
}

// Removes the private folder with everything the tool wrote, and the output folders
// made for it.
void TInputJob::ThrowAway()
{
    StopNativeWriters();
    Runner.Stop();
    for (int attempt = 0; PrivateFolderMade && attempt < RemovalAttempts; ++attempt) {
        InputReport.CleanupError = RemoveFolderTree(Input.PrivateFolder);
        PrivateFolderMade = !InputReport.CleanupError.isEmpty();
    }
    PrivateFolderMade = false;
    RemoveEmptyFolders(MadeFolders);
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
