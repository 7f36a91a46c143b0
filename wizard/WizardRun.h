#pragma once

#include "BatchRun.h"
#include "ConflictList.h"
#include "RunMessages.h"
#include "WizardPlan.h"

#include <QObject>
#include <QStringList>

// Page 3's extraction run: the engine's plan of the files and the ticks, its
// conflicts, and its run, told as the wizard tells it: rows of the event log, the
// progress bar with its label, message boxes. For one file the log and the label
// read as they always did ("45 %", "Extraction complete successfully."); for several
// the label names the file at work ("2 of 12: movie.mkv — 45 %") and a summary row
// ends the run ("Extracted 47 files from 12 inputs: 11 done, 1 failed."). Each output
// skipped on conflict or left out has its row; a file not read is named with the
// words page 1 gave it. Once over, the label says how the run ended and the bar stays
// full after a complete run. Outcomes, conflicts and the summary are worded as
// qorvex-extract words them.
class TWizardRun : public QObject
{
    Q_OBJECT

public:
    explicit TWizardRun(QObject* parent = nullptr);

    // Next on page 2: plans the run. False when the wizard stays on page 2, after a
    // message box was asked for (no MKVToolNix folder, a pattern of the tracks' names
    // that cannot be used, nothing ticked) or while a run is in progress.
    bool Plan(const TWizardRequest& request);

    // The planned outputs that exist already or collide, by input file; nothing may be
    // written over them without the user's answer.
    const TConflictList& Conflicts() const { return ConflictList; }

    // Starts the planned run, its conflicts resolved by the policy chosen for them
    // (Refuse when there are none).
    void Start(TConflictPolicy policy);

    // The abort button: stops everything; ignored when no run is in progress.
    void Abort();

    bool IsRunning() const { return Batch.IsRunning(); }

signals:
    void EventLogged(const QString& message, TLogIcon icon);
    void ProgressChanged(int position, const QString& label);
    void MessageBoxRequested(const TMessageBox& box);
    void RunStarted();  // page 3's Back and Finish off, its abort button on
    void RunFinished(TRunEnd end); // and back

private:
    bool SeveralFiles() const { return Planned.Inputs.size() > 1; }
    QString InputName(int input) const;
    void InputStarted(int input, int ordinal, int count, const QString& inputPath);
    void InputProgress(int input, int percent);
    void WholeProgress(double fraction);
    void ToolMessage(int input, TGuiLineKind kind, const QString& text);
    void FileWritten(int input, const QString& path, qint64 size);
    void InputFinished(int input, const TInputReport& report);
    void Finished(const TRunReport& report);

    TBatchRun Batch;
    TPlan Planned;
    TConflictList ConflictList;
    QStringList NotReadReasons; // per input: why it was not read; empty for a file read
    void ShowProgress();

    QString FileLabel; // "2 of 12: movie.mkv — "
    int InputPercent = 0;
    int Position = 0;  // of the bar
    bool Aborting = false;
};
