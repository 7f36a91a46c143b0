#pragma once

#include "ChapterCapture.h"
#include "ConsoleRunner.h"
#include "ExtractionCommands.h"

#include <QMetaType>
#include <QObject>

#include <optional>
#include <vector>

// A message box that the window is asked to show.
struct TMessageBox
{
    enum TIcon { Information, Warning, Error };
    enum TButton { Ok, Yes };

    TIcon Icon = Information;
    TButton Button = Ok;
    QString Text;
};

// The icons of the event log.
enum TLogIcon
{
    liInformation = 0,
    liError = 1,
    liWarning = 2,
};

// Page 3's run: the extraction commands one after another on the main runner, the
// chapters captured at the same time on the second runner, or the Uncat command.
// The window forwards its events here and shows what the signals say.
class TExtractionRun : public QObject
{
    Q_OBJECT

public:
    // programFolder: where the uncat tool is looked for.
    explicit TExtractionRun(const QString& programFolder, QObject* parent = nullptr);

    // Next on page 2. True when a run has started (go to page 3); false when the
    // wizard stays on page 2, after a message box was asked for.
    bool Page2Next(const TExtractionInput& input, bool uncat);

    // A chapter format chosen on page 2: captures the chapters in that format in the
    // background. Ignored while a run is in progress.
    void StartChaptersCapture(const TExtractionInput& input);

    // The abort button: stops the run's commands; ignored when no run is in progress.
    void Abort();

    // From Page2Next's true until RunFinished.
    bool IsRunInProgress() const { return RunKind != TRunKind::None; }

    // A tool is still running (the window's close check).
    bool IsProcessRunning() const;

signals:
    void EventLogged(const QString& message, int icon);
    void ProgressChanged(int position, const QString& label);
    void MessageBoxRequested(const TMessageBox& box);
    void RunStarted();  // disable page 3's Back and Finish
    void RunFinished(); // enable them again

private:
    enum class TRunKind { None, Extraction, Uncat };

    void StartCapture(const TExtractionInput& input);
    void StartRun(TRunKind kind, std::vector<TCommand> commands);
    void DosCommandNewLine(const QByteArray& line, TOutputType type);
    void DosCommand2NewLine(const QByteArray& line, TOutputType type);
    void DosCommandTerminated(const TCommandEnd& end);
    void DosCommand2Terminated(const TCommandEnd& end);
    void RunNextOrFinish();
    void CompleteRun();
    void WriteChapterFile();
    void ReportFailure(const TCommand& command, const TCommandEnd& end, bool errorLinesLogged);

    const QString ProgramFolder;
    TConsoleRunner DosCommand;  // the extraction commands and Uncat
    TConsoleRunner DosCommand2; // the chapters capture

    TRunKind RunKind = TRunKind::None;
    std::vector<TCommand> Commands; // of the main runner, in order
    int FinishedRuns = 0;
    bool MainCommandsDone = false;
    bool AbortRequested = false;
    bool RunFailed = false;
    bool ToolMissing = false;
    bool ErrorLinesLogged = false; // by the main runner's current command

    bool ChaptersTicked = false; // the run writes a chapter file
    QString ChapterFile;
    TChapterCapture ChapMemo;
    bool CaptureRunning = false; // until the capture's termination has arrived
    std::optional<TCommandOutcome> CaptureOutcome;
};

Q_DECLARE_METATYPE(TMessageBox)
