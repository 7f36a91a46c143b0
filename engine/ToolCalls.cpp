#include "ToolCalls.h"

#include "FilePlacement.h"
#include "OutcomeTexts.h"
#include "PathText.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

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

bool OfTrack(const TPlannedOutput& output)
{
    return !CallTrackIds({output}).empty();
}

} // namespace

TToolCalls::TToolCalls(const QString& tool, TInputPlan& input, TInputReport& report, QObject* parent)
    : QObject(parent)
    , Tool(tool)
    , Input(input)
    , Report(report)
{
    Runner.SetEnvironment(ToolEnvironment());
    connect(&Runner, &TConsoleRunner::NewLine, this, &TToolCalls::RunnerNewLine);
    connect(&Runner, &TConsoleRunner::Terminated, this, &TToolCalls::CallEnded);
}

void TToolCalls::Start(int privateFolder, const QString& inputPath)
{
    PrivateFolder = privateFolder;
    CallInputPath = inputPath;
    for (const TPlannedOutput& output : Input.Outputs)
        if (output.Writer == TWriter::Tool)
            ToolOutputs.push_back(output);
    const bool others = std::any_of(ToolOutputs.begin(), ToolOutputs.end(),
                                    [](const TPlannedOutput& output) { return !OfTrack(output); });
    Search.emplace(CallTrackIds(ToolOutputs), others);
    StartCall();
}

void TToolCalls::Stop()
{
    Runner.Stop();
}

void TToolCalls::StartCall()
{
    // The call's outputs: those of the search's tracks, and the others until written.
    const TCulpritSearch::TCall& current = Search->Current();
    CallOutputs.clear();
    for (const TPlannedOutput& output : Input.Outputs) {
        if (output.Writer != TWriter::Tool)
            continue;
        if (OfTrack(output) ? std::find(current.Tracks.begin(), current.Tracks.end(), output.Id) != current.Tracks.end()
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
    call.InputPath = CallInputPath;
    for (const QString& argument : ToolArguments(call))
        command.AddWord(argument);
    Report.Program = command.Program();
    Report.Arguments = command.Arguments();
    Runner.Start(command, PrivateFolder);
}

void TToolCalls::RunnerNewLine(const QByteArray& line, TOutputType type)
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
        if (!Keep(Report.Warnings, Report.MoreWarnings, parsed->Text))
            return;
        break;
    case TGuiLineKind::Error:
        if (CallErrors.size() < MaxToolMessages)
            CallErrors.append(parsed->Text);
        if (!Keep(Report.Errors, Report.MoreErrors, parsed->Text))
            return;
        break;
    }
    emit ToolMessage(parsed->Kind, parsed->Text);
}

TToolCalls::TNext TToolCalls::Conclude(const TCommandEnd& end)
{
    switch (end.Outcome) {
    case TCommandOutcome::Succeeded:
    case TCommandOutcome::SucceededWithWarnings:
        Report.ExitCode = end.ExitCode;
        Search->Succeeded();
        return NextCall();
    case TCommandOutcome::Failed:
        Report.ExitCode = end.ExitCode;
        if (CallFailedOnTrack(end))
            return NextCall();
        break;
    case TCommandOutcome::Crashed:
    case TCommandOutcome::FailedToStart:
        break;
    case TCommandOutcome::Stopped:
        Failure = ToolEndText(Tool, end);
        return TNext::Aborted;
    }
    Failure = ToolEndText(Tool, end);
    return TNext::Failed;
}

// A call that fails because of a track runs again without it: its errors name it, or
// it wrote nothing and the tracks are halved until it is found.
bool TToolCalls::CallFailedOnTrack(const TCommandEnd& end)
{
    const std::vector<int>& tracks = Search->Current().Tracks;
    if (const std::optional<int> named = NamedTrack(CallErrors, tracks))
        Search->FailedOn(*named);
    else if (!CallWroteNothing() || !Search->FailedUnnamed())
        return false;
    FailedCallErrors = CallErrors;
    FailedCallEnd = ToolEndText(Tool, end);
    return true;
}

// The tracks found to fail leave the input's outputs, each reported not written; then
// the search's next call starts, if there is one.
TToolCalls::TNext TToolCalls::NextCall()
{
    SetAsideCulprits();
    if (Search->Done())
        return TNext::Done;
    StartCall();
    return TNext::Running;
}

void TToolCalls::SetAsideCulprits()
{
    const std::vector<int>& culprits = Search->Culprits();
    for (; CulpritsSetAside < culprits.size(); ++CulpritsSetAside) {
        const int id = culprits[CulpritsSetAside];
        const QString reason = CulpritReason(FailedCallErrors, id, ToolOutputs, FailedCallEnd);
        std::erase_if(Input.Outputs, [&](const TPlannedOutput& output) {
            if (output.Writer != TWriter::Tool || output.Id != id || !OfTrack(output))
                return false;
            for (const TOutputFile& file : OutputFiles(output))
                Report.NotWritten.push_back({output.Kind, output.Id, output.Number, file.Path, reason});
            return true;
        });
    }
}

bool TToolCalls::CallWroteNothing() const
{
    for (const TPlannedOutput& output : CallOutputs)
        for (const TOutputFile& file : OutputFiles(output))
            if (struct stat status {}; ::fstatat(PrivateFolder, PathBytes(file.PrivateName).constData(), &status,
                                                 AT_SYMLINK_NOFOLLOW) == 0)
                return false;
    return true;
}
