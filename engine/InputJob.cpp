#include "InputJob.h"

#include "FilePlacement.h"
#include "OutcomeTexts.h"
#include "OutputPlacement.h"
#include "PathText.h"

#include <QDir>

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

} // namespace

TInputJob::TInputJob(const QString& tool, const TInputPlan& input, TConflictPolicy policy, bool toolAccepted,
                     QObject* parent)
    : QObject(parent)
    , Tool(tool)
    , Input(input)
    , Policy(policy)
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
    TCommand command(Tool);
    for (const QString& argument : ToolArguments(Input))
        command.AddWord(argument);
    InputReport.Program = command.Program();
    InputReport.Arguments = command.Arguments();
    Runner.Start(command);
}

void TInputJob::Stop()
{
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
        if (FingerprintOf(Input.InputPath) != Fingerprint)
            Fail(TInputOutcome::Failed, QStringLiteral("The input changed while %1 read it.").arg(FileNamePart(Tool)));
        else
            Place();
        break;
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

void TInputJob::Place()
{
    TPlacement placement = PlaceOutputs(Input, Policy);
    InputReport.Written = std::move(placement.Written);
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
    Runner.Stop();
    for (int attempt = 0; PrivateFolderMade && attempt < RemovalAttempts; ++attempt) {
        InputReport.CleanupError = RemoveFolderTree(Input.PrivateFolder);
        PrivateFolderMade = !InputReport.CleanupError.isEmpty();
    }
    PrivateFolderMade = false;
    RemoveEmptyFolders(MadeFolders);
}

void TInputJob::Finish()
{
    Active = false;
    emit Finished();
}
