#pragma once

#include "ConsoleRunner.h"
#include "FolderHandle.h"
#include "GuiModeLine.h"
#include "InputFingerprint.h"
#include "NativeWriter.h"
#include "Plan.h"
#include "RunReport.h"
#include "TrackCulprit.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QThread;
class TRunFolders;
struct TPlaceAt;

// One input of a run: its output folders held (made where missing) and its private
// folder made, its native writers run on a worker thread, then its one mkvextract call
// (for the outputs only the tool writes, and those a native writer gave way on) run
// inside that folder and read, then its files moved into place, or on failure and
// abort thrown away with the private folder.
//
// The tool may start before its version is known; until Accept, the end of its call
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
    QString Prepare();
    void StartNativeWriters();
    void NativeWritersDone();
    bool GiveToTool(TPlannedOutput& output, const QString& reason);
    void StopNativeWriters();
    void StartTool();
    void RunnerNewLine(const QByteArray& line, TOutputType type);
    void RunnerTerminated(const TCommandEnd& end);
    void ConcludeLater();
    void Conclude(const TCommandEnd& end);
    // After a call that failed or succeeded, the next call of the search for tracks
    // that fail it; false when there is none.
    bool CallFailedOnTrack(const TCommandEnd& end);
    bool RunNextCall();
    bool CallWroteNothing() const;
    void SetAsideCulprits();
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
    std::unique_ptr<QThread> NativeWorker;
    std::vector<TNativeResult> NativeResults; // the worker's, read once it has finished
    std::atomic<bool> StopNative = false;
    std::vector<std::pair<TPlannedOutput, QString>> Fallbacks; // outputs given to the tool, and why
    TConsoleRunner Runner;
    std::vector<TPlannedOutput> ToolOutputs; // of the first call
    std::optional<TCulpritSearch> Search;     // once the tool has started
    std::vector<TPlannedOutput> CallOutputs;  // the outputs of the call that runs
    QStringList CallErrors;                   // its errors
    QStringList FailedCallErrors;             // those of the last call that failed
    QString FailedCallEnd;                    // and how it ended
    std::size_t CulpritsSetAside = 0;
    TInputReport InputReport;
    TRunFolders& Folders;
    std::optional<TInputFingerprint> Fingerprint;
    QStringList HeldFolders; // acquired from Folders, to be released
    TFolderHandle PrivateFolder; // open while it stands
    bool ToolAccepted = false;
    std::optional<TCommandEnd> HeldEnd; // the tool's end, until it is accepted
    bool Active = false; // from Start until Finished
};
