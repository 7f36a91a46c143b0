/*
 * Shows the progress of a run on standard error. The calls about inputs and fractions mostly just
 * store state; a timer reads it every 100 ms and decides whether to redraw the bar or write a log
 * line. Drawn holds what is on the terminal's line, so each write has to go through Draw, Clear or
 * WriteLine to keep it true. Finish stops the timer and ends the display.
 */
#include "ProgressDisplay.h"

#include "PathText.h"
#include "TerminalText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace
{

constexpr int TickMilliseconds = 100;
constexpr qint64 LineEveryMilliseconds = 10'000;

void Put(FILE* stream, const QString& text)
{
    // Flushed at once, as a bar without a line break could otherwise stay in a buffer.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

TProgressStyle TProgressDisplay::StyleFor(bool quiet)
{
    return ProgressStyleFor(quiet, isatty(STDERR_FILENO) == 1);
}

TProgressDisplay::TProgressDisplay(TProgressStyle style, QObject* parent)
    : QObject(parent),
      Style(style)
{
    // Started for each style, since Elapsed is asked of a silent display too; only the timer is
    // left out there.
    Clock.start();
    if (Style == TProgressStyle::Silent)
        return;
    if (Style == TProgressStyle::Terminal)
        Width = TerminalColumns(STDERR_FILENO);
    connect(&Timer, &QTimer::timeout, this, &TProgressDisplay::Tick);
    Timer.start(TickMilliseconds);
}

void TProgressDisplay::InputStarted(int input, int ordinal, int count, const QString& path)
{
    Running.push_back({input, FileNamePart(path), 0});
    Started = ordinal;
    Count = count;
    if (Style == TProgressStyle::Lines) {
        //: A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.
        Put(stderr, QCoreApplication::translate("ProgressDisplay", "[%1%] %2 of %3: %4")
                            .arg(qRound(Fraction * 100), 3)
                            .arg(ordinal)
                            .arg(count)
                            .arg(path)
                        + u'\n');
        // Restarts the ten seconds, so a long input gets its first further line ten seconds after
        // this one.
        LastLineAt = Clock.elapsed();
        LastLineFraction = Fraction;
    }
}

void TProgressDisplay::InputEnded(int input)
{
    std::erase_if(Running, [input](const TRunning& running) { return running.Input == input; });
}

void TProgressDisplay::InputProgress(int input, int percent)
{
    for (TRunning& running : Running)
        if (running.Input == input)
            running.Percent = percent;
}

void TProgressDisplay::Progress(double fraction)
{
    // Kept within 0 to 1 because BarLine computes the number of bar characters from it.
    Fraction = std::clamp(fraction, 0.0, 1.0);
}

void TProgressDisplay::TerminalResized()
{
    if (Style != TProgressStyle::Terminal)
        return;
    Width = TerminalColumns(STDERR_FILENO);
    // The old line may now wrap: the next tick draws it anew.
    Clear();
}

TProgressState TProgressDisplay::State() const
{
    TProgressState state{Fraction, Started, Count, {}, 0, 0, Clock.elapsed()};
    // The input started last is shown, the rest only counted: with three running, OthersRunning is
    // 2. When it ends, the one started before it takes its place.
    if (!Running.empty()) {
        state.Name = Running.back().Name;
        state.Percent = Running.back().Percent;
        state.OthersRunning = static_cast<int>(Running.size()) - 1;
    }
    return state;
}

void TProgressDisplay::Tick()
{
    if (Style == TProgressStyle::Terminal) {
        if (!MayDrawBar(IsForeground(STDERR_FILENO), Clock.elapsed()))
            return;
        // The last column stays free: a full line would wrap on some terminals.
        const QString text = BarLine(State(), Width - 1);
        // Before the first input the text is empty, like Drawn, so nothing is written.
        if (text != Drawn)
            Draw(text);
        return;
    }
    // No line while the fraction stands still, however long that lasts; the first one after it
    // moves comes at the next tick.
    if (Running.empty() || Clock.elapsed() - LastLineAt < LineEveryMilliseconds || Fraction == LastLineFraction)
        return;
    const TProgressState state = State();
    const QString left = TimeLeftText(state);
    //: A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its
    //: percentage.
    Put(stderr, QCoreApplication::translate("ProgressDisplay", "[%1%] %2 of %3: %4 at %5%")
                        .arg(QStringLiteral("%1").arg(qRound(Fraction * 100), 3), QString::number(Started),
                             QString::number(Count), state.Name, QString::number(state.Percent))
                    + (left.isEmpty() ? QString() : ", " + left) + u'\n');
    LastLineAt = Clock.elapsed();
    LastLineFraction = Fraction;
}

void TProgressDisplay::Draw(const QString& text)
{
    // Spaces over what the old text had beyond the new one: no terminal escapes.
    const int spare = std::max(0, Columns(Drawn) - Columns(text));
    // From 50 columns to 46, four spaces wipe the rest and four backspaces bring the cursor back
    // to the end of the new text.
    Put(stderr, u'\r' + text + QString(spare, u' ') + QString(spare, u'\b'));
    Drawn = text;
}

void TProgressDisplay::Clear()
{
    if (Style != TProgressStyle::Terminal || Drawn.isEmpty())
        return;
    // Drawn is emptied as well, so the next tick sees a difference and draws again.
    Put(stderr, u'\r' + QString(Columns(Drawn), u' ') + u'\r');
    Drawn.clear();
}

void TProgressDisplay::WriteLine(FILE* stream, const QString& line)
{
    // Standard output sent to a file leaves the bar alone; on a terminal the line would be
    // appended to it.
    if (stream == stderr || isatty(fileno(stream)))
        Clear();
    Put(stream, TerminalText(line) + u'\n');
    // Drawn again at the next tick.
}

void TProgressDisplay::Finish(const QString& finalLine)
{
    // Stopped first, so that no tick draws a bar below the final line.
    Timer.stop();
    if (Style == TProgressStyle::Silent)
        return;
    Clear();
    Put(stderr, finalLine + u'\n');
}
