#pragma once

#include "ConsoleRunner.h"
#include "FolderHandle.h"
#include "GuiModeLine.h"
#include "InputFingerprint.h"
#include "Plan.h"
#include "RunReport.h"

#include <QObject>
#include <QStringList>

#include <optional>

class TRunFolders;
struct TPlaceAt;

// One input of a run: its output folders held (made where missing) and its private
// folder made, its one mkvextract call run inside that folder and read, then its
// files moved into place, or on failure and abort thrown away with the private
// folder.
//
// The tool may start before its version is known; until Accept, the end of its call
// is held and nothing is moved into place.
class TInputJob : public QObject
{
    Q_OBJECT

public:
    // folders: the run's, which outlive the job.
    TInputJob(const QString& tool, const TInputPlan& input, TConflictPolicy policy, TRunFolders& folders,
              bool toolAccepted, QObject* parent = nullptr);
    // A job still running is stopped and its files thrown away at once.
    ~TInputJob() override;

    // Finished follows, never from inside Start.
    void Start();
    // Kills the tool's process group; Finished follows, as aborted.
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
    void RunnerNewLine(const QByteArray& line, TOutputType type);
    void RunnerTerminated(const TCommandEnd& end);
    void ConcludeLater();
    void Conclude(const TCommandEnd& end);
    void Place();
    void Fail(TInputOutcome outcome, const QString& message);
    void ThrowAway();
    void RemovePrivateFolder();
    TPlaceAt PrivatePlace() const;
    void Finish();
    void SayMessagesNotKept();

    const QString Tool;
    const TInputPlan Input;
    const TConflictPolicy Policy;
    TConsoleRunner Runner;
    TInputReport InputReport;
    TRunFolders& Folders;
    std::optional<TInputFingerprint> Fingerprint;
    QStringList HeldFolders; // acquired from Folders, to be released
    TFolderHandle PrivateFolder; // open while it stands
    bool ToolAccepted = false;
    std::optional<TCommandEnd> HeldEnd; // the tool's end, until it is accepted
    bool Active = false; // from Start until Finished
};
