#pragma once

#include "GuiModeLine.h"
#include "Plan.h"
#include "RunReport.h"
#include "ToolVersion.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TInputJob;
class TRunFolders;

// Runs a plan: per input its native writers, then one mkvextract call with all its
// modes for what the tool writes, a number of inputs at once, in plan order. Each input's files are moved into place when its call
// succeeds; on failure or abort they are thrown away with its private folder. The
// signals serve a progress display; the report holds everything.
//
// When the plan needs the tool, its version is checked once per run, while the
// first inputs already run:
// their signals wait for the answer, and nothing is moved into place before it. A
// refused tool's calls are killed and their files thrown away.
class TBatchRun : public QObject
{
    Q_OBJECT

public:
    explicit TBatchRun(QObject* parent = nullptr);
    // A run in progress is aborted, its files thrown away at once, without signals.
    ~TBatchRun() override;

    // Starts the plan, `jobs` inputs at once (at least 1). policy: the one the plan's
    // conflicts were resolved with; under Rename an output whose path was taken
    // during the run gets the next free numbered name. Returns at once; Finished
    // follows, never from inside Start, and no other signal comes from inside it.
    // Ignored while a run is in progress.
    void Start(const TPlan& plan, TConflictPolicy policy, int jobs = 1);

    // Kills every running tool and starts no more inputs; Finished follows once the
    // running inputs' files are thrown away.
    void Abort();

    // From Start until Finished.
    bool IsRunning() const { return InProgress; }

    // Filled in as the run goes; complete at Finished.
    const TRunReport& Report() const { return RunReport; }

signals:
    // An input's call starts: the ordinal-th of count inputs that have something to
    // do ("2 of 12: movie.mkv").
    void InputStarted(int input, int ordinal, int count, const QString& inputPath);
    void InputProgress(int input, int percent);
    // The whole run, 0 to 1, each input weighted by its size.
    void Progress(double fraction);
    // A warning or an error of the tool, in its own words.
    void ToolMessage(int input, TGuiLineKind kind, const QString& text);
    void FileWritten(int input, const QString& path, qint64 size);
    // An input's outcome, also for one skipped or aborted before it started.
    void InputFinished(int input, const TInputReport& report);
    void Finished(const TRunReport& report);

private:
    void VersionChecked(const TToolVersion& version, const QString& refusal);
    void Refuse(const QString& refusal);
    void Say(std::function<void()> signal);
    void SayHeld();
    void StartInputs();
    void StartInput(int input);
    void JobFinished(int input);
    void EndInput(int input, TInputOutcome outcome, const QString& message);
    // An input the plan gives nothing to do.
    void SkipInput(int input);
    void SetFraction(int input, double fraction);
    void FinishIfDone();

    TToolVersionCheck VersionCheck;
    TPlan Plan;
    TConflictPolicy Policy = TConflictPolicy::Refuse;
    int Jobs = 1;
    TRunReport RunReport;
    std::unique_ptr<TRunFolders> Folders; // outlives the jobs
    std::map<int, std::unique_ptr<TInputJob>> Running;
    int NextInput = 0;
    int StartedInputs = 0;
    int InputsToRun = 0;
    std::vector<double> Weights;   // each input's share of the whole run
    std::vector<double> Fractions; // of each input done
    double WholeFraction = 0.0;
    bool InProgress = false;
    bool Checking = false; // the tool's version is not known yet
    std::vector<std::function<void()>> HeldSignals; // while checking
};
