#pragma once

#include "FolderHandle.h"
#include "GuiModeLine.h"
#include "InputFingerprint.h"
#include "NativeRun.h"
#include "Plan.h"
#include "RunReport.h"
#include "ToolCalls.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class TRunFolders;
struct TPlaceAt;

// One input of a run, its stages in order: its output folders held (made where
// missing) and its private folder made; its native writers run (TNativeRun); then the
// tool's calls for the outputs only the tool writes and those a native writer gave
// way on (TToolCalls); its files moved into place, or on failure and abort thrown
// away with the private folder.
//
// The tool may start before its version is known; until Accept, the end of its calls
// is held and nothing is moved into place.
class TInputJob : public QObject
{
    Q_OBJECT

public:
    // folders: the run's, which outlive the job. toolFallback: whether an output a
    // native writer gives way on goes to the tool.
    TInputJob(const QString& tool, const TInputPlan& input, TConflictPolicy policy, TRunFolders& folders,
              bool toolAccepted, bool toolFallback, QObject* parent = nullptr);
    // A job still running is stopped and its files thrown away at once.
    ~TInputJob() override;

    // Finished follows, never from inside Start.
    void Start();
    // Stops the native writers or kills the tool's process group; Finished follows, as aborted.
    void Stop();
    // The tool's version is good: a held end is concluded (queued).
    void Accept();
    // The tool is refused: it is killed, its files thrown away at once, and the input
    // skipped for that reason. No signal follows.
    void Discard(const QString& reason);

    const TInputReport& Report() const { return InputReport; }

signals:
    void ProgressChanged(int percent);
    void ToolMessage(TGuiLineKind kind, const QString& text);
    void FileWritten(const QString& path, qint64 size);
    void Finished();

private:
    enum class TStage
    {
        NotStarted,
        Preparing, // its folders are made; on failure it stays here until Finished (queued)
        Native,   // the native writers run
        Tool,     // a call of the tool runs
        ToolHeld, // the tool's calls ended, and wait for its version to be accepted (HeldEnd)
        Over,     // Finished, or discarded
    };

    QString Prepare();
    void StartNativeWriters();
    void NativeWritersDone();
    bool GiveToTool(TPlannedOutput& output, const QString& reason);
    void StartTool();
    void CallEnded(const TCommandEnd& end);
    void ConcludeLater();
    void Conclude(const TCommandEnd& end);
    // Places the outputs when the input is as it was at the start; else fails with changed.
    void PlaceIfUnchanged(const QString& changed);
    QString ToolReadChangedInput() const;
    void Place();
    void Fail(TInputOutcome outcome, const QString& message);
    void ThrowAway();
    void RemovePrivateFolder();
    TPlaceAt PrivatePlace() const;
    TPlaceAt PrivateFile(const TPlannedOutput& output) const; // where the output is written in the private folder
    void Finish();
    void SayMessagesNotKept();

    const QString Tool;
    TInputPlan Input; // an output a native writer gave way on moves to the tool, or out
    const TConflictPolicy Policy;
    const bool ToolFallback;
    TStage Stage = TStage::NotStarted;
    bool ToolAccepted = false;
    TCommandEnd HeldEnd; // the tool's end, in ToolHeld
    TInputReport InputReport;
    TNativeRun NativeRun;
    std::vector<std::pair<TPlannedOutput, QString>> Fallbacks; // outputs given to the tool, and why
    TToolCalls ToolCalls;
    TRunFolders& Folders;
    std::optional<TInputFingerprint> Fingerprint;
    QStringList HeldFolders; // acquired from Folders, to be released
    TFolderHandle PrivateFolder; // open while it stands
};
