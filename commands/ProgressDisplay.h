#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdio>

#include <vector>

// qorvex-extract's progress on standard error. On a terminal: one line redrawn in
// place, at most ten times a second and only when its text changes, with a bar for the
// whole run, the current file and an estimate of the time left. Elsewhere (a log, a
// pipe): a plain line per input started, and one every ten seconds while an input runs
// long. Either way a final line ends it.
class TProgressDisplay : public QObject
{
    Q_OBJECT

public:
    enum class TStyle
    {
        Silent,
        Terminal,
        Lines,
    };

    // Terminal when standard error is a terminal, else Lines; Silent when quiet.
    static TStyle StyleFor(bool quiet);

    explicit TProgressDisplay(TStyle style, QObject* parent = nullptr);

    void InputStarted(int input, int ordinal, int count, const QString& path);
    void InputEnded(int input);
    void InputProgress(int input, int percent);
    void Progress(double fraction);

    // A line on standard output or standard error: the terminal's progress line is
    // cleared first when the line would land on it, and drawn again after.
    void WriteLine(FILE* stream, const QString& line);

    // Clears the progress line and writes the final one.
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
    QString TerminalText(int width) const;
    QString TimeLeft() const;
    void Draw(const QString& text);
    void Clear();

    const TStyle Style;
    QTimer Timer;
    QElapsedTimer Clock;
    qint64 LastLineAt = 0; // Lines: when the last line was written
    std::vector<TRunning> Running; // in the order started
    int Started = 0;
    int Count = 0;
    double Fraction = 0.0;
    double LastLineFraction = 0.0;
    QString Drawn; // Terminal: the text on the progress line now
};
