#pragma once

#include "ProgressRules.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdio>

#include <vector>

// qorvex-extract's progress on standard error. On a terminal: once the run has lasted
// a second, and only while the program is in the terminal's foreground, one line
// redrawn in place (at most ten times a second, only when its text changes) with a bar
// for the whole run, the current file and an estimate of the time left, fitted to the
// terminal's width as it was at the start or at its last change of size. Elsewhere (a
// log, a pipe): a plain line per input started, and one every ten seconds while an
// input runs long. Either way a final line ends it.
class TProgressDisplay : public QObject
{
    Q_OBJECT

public:
    // Terminal when standard error is a terminal, else Lines; Silent when quiet.
    static TProgressStyle StyleFor(bool quiet);

    explicit TProgressDisplay(TProgressStyle style, QObject* parent = nullptr);

    void InputStarted(int input, int ordinal, int count, const QString& path);
    void InputEnded(int input);
    void InputProgress(int input, int percent);
    void Progress(double fraction);
    // The terminal changed size (SIGWINCH).
    void TerminalResized();

    // A line on standard output or standard error: the terminal's progress line is
    // cleared first when the line would land on it, and drawn again after.
    void WriteLine(FILE* stream, const QString& line);

    // Clears the progress line and writes the final one, in the foreground or not.
    void Finish(const QString& finalLine);

    // Since the display was made.
    qint64 Elapsed() const { return Clock.elapsed(); }

private:
    struct TRunning
    {
        int Input = 0;
        QString Name;
        int Percent = 0;
    };

    void Tick();
    TProgressState State() const;
    void Draw(const QString& text);
    void Clear();

    const TProgressStyle Style;
    QTimer Timer;
    QElapsedTimer Clock;
    int Width = 80; // Terminal: the columns of the terminal
    qint64 LastLineAt = 0; // Lines: when the last line was written
    std::vector<TRunning> Running; // in the order started
    int Started = 0;
    int Count = 0;
    double Fraction = 0.0;
    double LastLineFraction = 0.0;
    QString Drawn; // Terminal: the text on the progress line now
};
