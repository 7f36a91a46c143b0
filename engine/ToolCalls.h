#pragma once

#include "ConsoleRunner.h"
#include "GuiModeLine.h"
#include "Plan.h"
#include "RunReport.h"
#include "TrackCulprit.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

// The mkvextract calls of one input: the first for every output the tool writes, run
// inside the input's private folder; then, when a track fails it, the calls of the
// search for the tracks that fail (TrackCulprit.h), each found one set aside as not
// written, until the other outputs are written.
class TToolCalls : public QObject
{
    Q_OBJECT

public:
    // input and report: the job's, which outlive this. A track found to fail leaves
    // input's outputs for report's NotWritten; the calls' program, arguments, exit
    // code and messages go to report.
    TToolCalls(const QString& tool, TInputPlan& input, TInputReport& report, QObject* parent = nullptr);

    // Starts the first call in the private folder, held open. inputPath: the input as
    // the calls name it from there. CallEnded follows.
    void Start(int privateFolder, const QString& inputPath);
    // Kills the running call; CallEnded still follows, as Stopped.
    void Stop();

    // What follows the end of a call.
    enum class TNext
    {
        Running, // the search's next call started; CallEnded follows again
        Done,    // every call ran: what they wrote can be placed
        Failed,  // the input failed: FailureText says why
        Aborted,
    };
    TNext Conclude(const TCommandEnd& end);
    const QString& FailureText() const { return Failure; }

signals:
    void ProgressChanged(int percent);
    void ToolMessage(TGuiLineKind kind, const QString& text);
    void CallEnded(const TCommandEnd& end);

private:
    void StartCall();
    void RunnerNewLine(const QByteArray& line, TOutputType type);
    bool CallFailedOnTrack(const TCommandEnd& end);
    TNext NextCall();
    bool CallWroteNothing() const;
    void SetAsideCulprits();

    const QString Tool;
    TInputPlan& Input;
    TInputReport& Report;
    TConsoleRunner Runner;
    int PrivateFolder = -1;
    QString CallInputPath;
    std::vector<TPlannedOutput> ToolOutputs; // of the first call
    std::optional<TCulpritSearch> Search;     // once the first call has started
    std::vector<TPlannedOutput> CallOutputs;  // the outputs of the call that runs
    QStringList CallErrors;                   // its errors
    QStringList FailedCallErrors;             // those of the last call that failed
    QString FailedCallEnd;                    // and how it ended
    std::size_t CulpritsSetAside = 0;
    QString Failure;
};
