#include "BatchRun.h"

#include "InputFingerprint.h"
#include "InputJob.h"
#include "OutcomeTexts.h"
#include "RunFolders.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

TBatchRun::TBatchRun(QObject* parent)
    : QObject(parent)
{
    connect(&VersionCheck, &TToolVersionCheck::Checked, this, &TBatchRun::VersionChecked);
}

TBatchRun::~TBatchRun() = default;

void TBatchRun::Start(const TPlan& plan, TConflictPolicy policy, int jobs)
{
    if (InProgress)
        return;
    Plan = plan;
    Policy = policy;
    Jobs = std::max(jobs, 1);
    RunReport = {};
    RunReport.Tool = plan.Tool;
    NextInput = 0;
    StartedInputs = 0;
    InputsToRun = 0;
    Weights.clear();
    Fractions.assign(plan.Inputs.size(), 0.0);
    WholeFraction = 0.0;
    std::set<TFileId> inputFiles;
    for (const TInputPlan& input : plan.Inputs) {
        if (const std::optional<TFileId> file = FileIdOf(input.InputPath))
            inputFiles.insert(*file);
        RunReport.Inputs.push_back(PlannedReport(input));
        const bool runs = input.Runs();
        InputsToRun += runs;
        const std::optional<TInputFingerprint> fingerprint = FingerprintOf(input.InputPath);
        // A file of no size still takes its turn.
        Weights.push_back(runs ? static_cast<double>(std::max<std::int64_t>(fingerprint ? fingerprint->Size : 0, 1)) : 0.0);
    }
    Folders = std::make_unique<TRunFolders>(std::move(inputFiles));
    const double total = std::accumulate(Weights.begin(), Weights.end(), 0.0);
    for (double& weight : Weights)
        weight = total > 0 ? weight / total : 0.0;
    InProgress = true;
    HeldSignals.clear();
    // The version check takes as long as a tool's start: the first inputs do not wait
    // for it. A plan for native writers alone runs without the tool.
    Checking = plan.NeedsTool();
    if (Checking)
        VersionCheck.Start(plan.Tool);
    // Queued: without a version check to wait for, a run of skipped inputs would end
    // before the caller is back from Start.
    QMetaObject::invokeMethod(this, &TBatchRun::StartInputs, Qt::QueuedConnection);
}

void TBatchRun::Abort()
{
    if (!InProgress || RunReport.Aborted)
        return;
    RunReport.Aborted = true;
    if (Checking) {
        Checking = false;
        VersionCheck.Stop();
        SayHeld();
    }
    for (const auto& [input, job] : Running)
        job->Stop();
    for (; NextInput < static_cast<int>(Plan.Inputs.size()); ++NextInput) {
        if (Plan.Inputs[NextInput].Runs())
            EndInput(NextInput, TInputOutcome::Aborted, QCoreApplication::translate("BatchRun", "Not started."));
        else
            SkipInput(NextInput);
    }
    // Queued: Abort may come from a handler of this run's own signals.
    QMetaObject::invokeMethod(this, &TBatchRun::FinishIfDone, Qt::QueuedConnection);
}

void TBatchRun::VersionChecked(const TToolVersion& version, const QString& refusal)
{
    Checking = false;
    if (refusal.isEmpty() || version != TToolVersion{})
        RunReport.ToolVersion = version.Text();
    if (!refusal.isEmpty()) {
        Refuse(refusal);
        return;
    }
    SayHeld();
    for (const auto& [input, job] : Running)
        job->Accept();
    FinishIfDone();
}

// Nothing of the run goes on: the inputs that started are thrown away, and every
// input is reported, in order, as skipped for the refusal (or for having nothing to
// do).
void TBatchRun::Refuse(const QString& refusal)
{
    RunReport.Refusal = refusal;
    HeldSignals.clear();
    for (auto& [input, job] : Running) {
        job->disconnect(this);
        job->Discard(refusal);
        RunReport.Inputs[input] = job->Report();
    }
    Running.clear();
    for (std::size_t input = 0; input < Plan.Inputs.size(); ++input) {
        TInputReport& report = RunReport.Inputs[input];
        if (input >= static_cast<std::size_t>(NextInput)) {
            const TInputPlan& plan = Plan.Inputs[input];
            report.Outcome = TInputOutcome::Skipped;
            report.Skip = plan.Runs() ? TSkipReason::ToolRefused : plan.Skip;
            report.Message = SkipText(report.Skip, plan.Runs() ? refusal : plan.SkipDetail);
        }
        emit InputFinished(static_cast<int>(input), report);
    }
    NextInput = static_cast<int>(Plan.Inputs.size());
    FinishIfDone();
}

// Signals of the run wait while the tool's version is not known.
void TBatchRun::Say(std::function<void()> signal)
{
    if (Checking)
        HeldSignals.push_back(std::move(signal));
    else
        signal();
}

void TBatchRun::SayHeld()
{
    for (const std::function<void()>& signal : std::exchange(HeldSignals, {}))
        signal();
}

// Starts inputs in plan order while fewer than Jobs run; those with nothing to do
// end on the way.
void TBatchRun::StartInputs()
{
    while (!RunReport.Aborted && static_cast<int>(Running.size()) < Jobs
           && NextInput < static_cast<int>(Plan.Inputs.size())) {
        const int input = NextInput++;
        if (Plan.Inputs[input].Runs())
            StartInput(input);
        else
            SkipInput(input);
    }
    FinishIfDone();
}

void TBatchRun::StartInput(int input)
{
    const bool toolFallback = Plan.Writers != TWriterChoice::Native && !Plan.Tool.isEmpty();
    auto job = std::make_unique<TInputJob>(Plan.Tool, Plan.Inputs[input], Policy, *Folders, !Checking, toolFallback);
    connect(job.get(), &TInputJob::ProgressChanged, this, [this, input](int percent) {
        Say([this, input, percent] {
            emit InputProgress(input, percent);
            SetFraction(input, percent / 100.0);
        });
    });
    connect(job.get(), &TInputJob::ToolMessage, this, [this, input](TGuiLineKind kind, const QString& text) {
        Say([this, input, kind, text] { emit ToolMessage(input, kind, text); });
    });
    connect(job.get(), &TInputJob::FileWritten, this, [this, input](const QString& path, qint64 size) {
        emit FileWritten(input, path, size);
    });
    connect(job.get(), &TInputJob::Finished, this, [this, input] { JobFinished(input); });
    TInputJob& started = *job;
    Running.emplace(input, std::move(job));
    Say([this, input, ordinal = ++StartedInputs] {
        emit InputStarted(input, ordinal, InputsToRun, Plan.Inputs[input].InputPath);
    });
    started.Start();
}

void TBatchRun::JobFinished(int input)
{
    const auto running = Running.find(input);
    std::unique_ptr<TInputJob> job = std::move(running->second);
    Running.erase(running);
    RunReport.Inputs[input] = job->Report();
    // Deleted once its own signal has returned.
    job.release()->deleteLater();
    // Only a job that failed before its tool started can end while the version is checked.
    Say([this, input] {
        SetFraction(input, 1.0);
        emit InputFinished(input, RunReport.Inputs[input]);
    });
    StartInputs();
}

void TBatchRun::EndInput(int input, TInputOutcome outcome, const QString& message)
{
    TInputReport& report = RunReport.Inputs[input];
    report.Outcome = outcome;
    report.Message = message;
    Say([this, input] { emit InputFinished(input, RunReport.Inputs[input]); });
}

void TBatchRun::SkipInput(int input)
{
    const TInputPlan& plan = Plan.Inputs[input];
    RunReport.Inputs[input].Skip = plan.Skip;
    EndInput(input, TInputOutcome::Skipped, SkipText(plan.Skip, plan.SkipDetail));
}

void TBatchRun::SetFraction(int input, double fraction)
{
    WholeFraction += Weights[input] * (fraction - Fractions[input]);
    Fractions[input] = fraction;
    emit Progress(std::clamp(WholeFraction, 0.0, 1.0));
}

void TBatchRun::FinishIfDone()
{
    if (!InProgress || Checking || !Running.empty() || NextInput < static_cast<int>(Plan.Inputs.size()))
        return;
    InProgress = false;
    // A copy: a handler may start the next run.
    const TRunReport report = RunReport;
    emit Finished(report);
}
