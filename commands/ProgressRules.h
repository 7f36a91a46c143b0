#pragma once

#include <QString>

// The rules of qorvex-extract's progress display and the texts it draws, apart from
// the terminal they are drawn on.

enum class TProgressStyle
{
    Silent,   // --quiet
    Terminal, // one line redrawn in place
    Lines,    // a plain line per input started (a log, a pipe)
};

TProgressStyle ProgressStyleFor(bool quiet, bool errorIsTerminal);

// Whether the file descriptor is a terminal in whose foreground process group this
// process is: a job put in the background leaves its terminal to the shell.
bool IsForeground(int fd);

// The columns of the terminal of the file descriptor; 80 when it tells none.
int TerminalColumns(int fd);

// A run that ends within this time draws no bar, only its final line.
constexpr qint64 BarDelayMilliseconds = 1000;

// Whether the bar may be drawn now.
bool MayDrawBar(bool foreground, qint64 elapsedMilliseconds);

struct TProgressState
{
    double Fraction = 0.0; // of the whole run, 0 to 1
    int Started = 0;       // the ordinal of the input started last
    int Count = 0;         // inputs to run; 0 before the first starts
    QString Name;          // the file name of the input started last that still runs; empty: none
    int Percent = 0;       // of that input
    int OthersRunning = 0;
    qint64 Elapsed = 0;    // milliseconds since the run started
};

// "about 1:23 left"; empty while an estimate would be a guess.
QString TimeLeftText(const TProgressState& state);

// " 42% [##########..............] 3/12 movie.mkv 45% (+1 running), about 1:23 left",
// in at most `width` columns: the file name is cut in its middle first. Empty before
// the first input starts.
QString BarLine(const TProgressState& state, int width);

// Columns a text takes on a terminal: wide characters take two.
int Columns(const QString& text);
