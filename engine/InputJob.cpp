#include "InputJob.h"

#include "FilePlacement.h"
#include "NativeWriter.h"
#include "OutcomeTexts.h"
#include "OutputPlacement.h"
#include "PathText.h"
#include "RunFolders.h"
#include "WriterTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The first messages are kept; the others only counted.
bool Keep(QStringList& messages, int& more, const QString& message)
{
    if (messages.size() < MaxToolMessages) {
        messages.append(message);
        return true;
    }
    ++more;
    return false;
}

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
    , Folders(folders)
    , ToolAccepted(toolAccepted)
{
    InputReport = PlannedReport(input);
    Runner.SetEnvironment(ToolEnvironment());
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
    std::vector<TPlaceAt> targets;
    for (const TPlannedOutput& output : Input.Outputs)
        if (output.Writer == TWriter::Native) {
            outputs.push_back(output);
            targets.push_back(PrivateFile(output));
        }
    NativeWorker.reset(QThread::create([this, outputs, targets] {
        TNativeInput input(Input.InputPath, outputs);
        for (std::size_t i = 0; i < outputs.size(); ++i)
            NativeResults.push_back(input.Write(outputs[i], targets[i], StopNative));
    }));
    connect(NativeWorker.get(), &QThread::finished, this, &TInputJob::NativeWritersDone);
    NativeWorker->start();
}

void TInputJob::NativeWritersDone()
{
    NativeWorker->wait();
    NativeWorker.reset();
    if (StopNative) {
        Fail(TInputOutcome::Aborted, QCoreApplication::translate("InputJob", "Aborted."));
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
        PlaceIfUnchanged(QCoreApplication::translate("InputJob", "The input changed while it was read."));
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
    if (!Search) {
        for (const TPlannedOutput& output : Input.Outputs)
            if (output.Writer == TWriter::Tool)
                ToolOutputs.push_back(output);
        const bool others = std::any_of(ToolOutputs.begin(), ToolOutputs.end(),
                                        [](const TPlannedOutput& output) { return CallTrackIds({output}).empty(); });
        Search.emplace(CallTrackIds(ToolOutputs), others);
    }
    // The call's outputs: those of the search's tracks, and the others until written.
    const TCulpritSearch::TCall& current = Search->Current();
    CallOutputs.clear();
    for (const TPlannedOutput& output : Input.Outputs) {
        if (output.Writer != TWriter::Tool)
            continue;
        const bool ofTrack = !CallTrackIds({output}).empty();
        if (ofTrack ? std::find(current.Tracks.begin(), current.Tracks.end(), output.Id) != current.Tracks.end()
                    : current.Others)
            CallOutputs.push_back(output);
    }
    CallErrors.clear();
    // The tool runs inside the private folder and names its outputs from there, so
    // that they land in it whatever its path leads to meanwhile. A program named by a
    // relative path is found from here.
    TCommand command(Tool.contains(u'/') ? AbsolutePath(Tool) : Tool);
    TInputPlan call = Input;
    call.Outputs = CallOutputs;
    call.PrivateFolder = QStringLiteral(".");
    if (HoldsRawBytes(Input.InputPath))
        call.InputPath = QStringLiteral("./") + QLatin1String(InputLinkName);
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
        if (!Keep(InputReport.Warnings, InputReport.MoreWarnings, parsed->Text))
            return;
        break;
    case TGuiLineKind::Error:
        if (CallErrors.size() < MaxToolMessages)
            CallErrors.append(parsed->Text);
        if (!Keep(InputReport.Errors, InputReport.MoreErrors, parsed->Text))
            return;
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
        Search->Succeeded();
        if (!RunNextCall())
            PlaceIfUnchanged(ToolReadChangedInput());
        return;
    case TCommandOutcome::Failed:
        InputReport.ExitCode = end.ExitCode;
        if (CallFailedOnTrack(end))
            return;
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

// A call that fails because of a track runs again without it: its errors name it, or
// it wrote nothing and the tracks are halved until it is found.
bool TInputJob::CallFailedOnTrack(const TCommandEnd& end)
{
    const std::vector<int>& tracks = Search->Current().Tracks;
    if (const std::optional<int> named = NamedTrack(CallErrors, tracks))
        Search->FailedOn(*named);
    else if (!CallWroteNothing() || !Search->FailedUnnamed())
        return false;
    FailedCallErrors = CallErrors;
    FailedCallEnd = ToolEndText(Tool, end);
    if (!RunNextCall())
        PlaceIfUnchanged(ToolReadChangedInput());
    return true;
}

// The tracks found to fail leave the input's outputs, each reported not written; then
// the search's next call starts, if there is one.
bool TInputJob::RunNextCall()
{
    SetAsideCulprits();
    if (Search->Done())
        return false;
    StartTool();
    return true;
}

void TInputJob::SetAsideCulprits()
{
    const std::vector<int>& culprits = Search->Culprits();
    for (; CulpritsSetAside < culprits.size(); ++CulpritsSetAside) {
        const int id = culprits[CulpritsSetAside];
        const QString reason = CulpritReason(FailedCallErrors, id, ToolOutputs, FailedCallEnd);
        std::erase_if(Input.Outputs, [&](const TPlannedOutput& output) {
            if (output.Writer != TWriter::Tool || output.Id != id || CallTrackIds({output}).empty())
                return false;
            for (const TOutputFile& file : OutputFiles(output))
                InputReport.NotWritten.push_back({output.Kind, output.Id, output.Number, file.Path, reason});
            return true;
        });
    }
}

bool TInputJob::CallWroteNothing() const
{
    for (const TPlannedOutput& output : CallOutputs)
        for (const TOutputFile& file : OutputFiles(output))
            if (struct stat status {}; ::fstatat(PrivateFolder.Fd(), PathBytes(file.PrivateName).constData(), &status,
                                                 AT_SYMLINK_NOFOLLOW) == 0)
                return false;
    return true;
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
    SayMessagesNotKept();
    Active = false;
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
