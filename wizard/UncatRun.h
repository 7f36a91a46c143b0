#pragma once

#include "ConsoleRunner.h"
#include "RunMessages.h"

#include <QObject>

// Page 3's Uncat run: the uncat tool (UncatCommand.h) on the input file, with its
// progress, its own error and warning lines, abort and the end message. The window
// forwards its events here and shows what the signals say, as for an extraction.
class TUncatRun : public QObject
{
    Q_OBJECT

public:
    // programFolder: the wizard's folder, where the uncat tool is looked for after
    // the MKVToolNix folder.
    explicit TUncatRun(const QString& programFolder, QObject* parent = nullptr);

    // Next on page 2 with Uncat ticked. True when the run has started (go to page 3);
    // false when the wizard stays on page 2, after a message box was asked for (no
    // MKVToolNix folder, no uncat found).
    bool Start(const QString& toolFolder, const QString& inputPath);

    // The abort button: stops the tool; ignored when it does not run.
    void Abort();

    bool IsRunning() const { return Runner.IsRunning(); }

    // Whether an uncat program is found for this MKVToolNix folder: page 2 offers
    // Uncat only then.
    bool ToolFound(const QString& toolFolder) const;

signals:
    void EventLogged(const QString& message, TLogIcon icon);
    void ProgressChanged(int position, const QString& label);
    void MessageBoxRequested(const TMessageBox& box);
    void RunStarted();
    void RunFinished(TRunEnd end);

private:
    void RunnerNewLine(const QByteArray& line, TOutputType type);
    void RunnerTerminated(const TCommandEnd& end);

    const QString ProgramFolder;
    TConsoleRunner Runner;
    bool ErrorLinesLogged = false;
    int Position = 0; // of the bar
};
