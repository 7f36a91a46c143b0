/*
 * Decides how progress is shown and builds its texts from a TProgressState, without writing
 * anything. BarLine puts the pieces together, TimeLeftText adds the estimate and Columns measures
 * everything, so widths count terminal columns, not characters.
 */
#include "ProgressRules.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cwchar>

#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

constexpr int BarWidth = 24;
constexpr int DefaultColumns = 80;
// An estimate from less than this is a guess.
constexpr qint64 EstimateAfterMilliseconds = 2'000;
constexpr double EstimateAfterFraction = 0.01;

// The text cut in the middle to fit the columns.
QString Elided(const QString& text, int columns)
{
    if (Columns(text) <= columns)
        return text;
    if (columns < 3)
        return {};
    QString head = text.left(text.size() / 2);
    QString tail = text.mid(text.size() / 2);
    // The 1 is the ellipsis. The longer half gives way, so the cut stays central: "abcdefghij" in
    // 5 columns becomes "ab", the ellipsis and "ij".
    while (Columns(head) + Columns(tail) + 1 > columns) {
        if (head.size() >= tail.size())
            head.chop(1);
        else
            tail.remove(0, 1);
    }
    return head + QChar(0x2026) + tail;
}

QString DurationText(qint64 milliseconds)
{
    // Rounded to the nearest second: 64,600 ms gives 65 and so "1:05"; 3,725,000 ms gives
    // "1:02:05".
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (seconds >= 3600)
        return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

} // namespace

TProgressStyle ProgressStyleFor(bool quiet, bool errorIsTerminal)
{
    if (quiet)
        return TProgressStyle::Silent;
    return errorIsTerminal ? TProgressStyle::Terminal : TProgressStyle::Lines;
}

bool IsForeground(int fd)
{
    const pid_t foreground = tcgetpgrp(fd);
    // tcgetpgrp gives -1 when the descriptor is no terminal, which counts as not in the
    // foreground.
    return foreground != -1 && foreground == getpgrp();
}

int TerminalColumns(int fd)
{
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return DefaultColumns;
}

bool MayDrawBar(bool foreground, qint64 elapsedMilliseconds)
{
    return foreground && elapsedMilliseconds >= BarDelayMilliseconds;
}

int Columns(const QString& text)
{
    int columns = 0;
    // wcwidth gives -1 for a character that cannot be printed; it counts as 0 so it does not
    // shorten the sum.
    for (const char32_t c : text.toUcs4())
        columns += std::max(0, wcwidth(static_cast<wchar_t>(c)));
    return columns;
}

QString TimeLeftText(const TProgressState& state)
{
    // The lower limit on the fraction also keeps the division below away from zero.
    if (state.Elapsed < EstimateAfterMilliseconds || state.Fraction < EstimateAfterFraction || state.Fraction >= 1.0)
        return {};
    // Assumes the pace so far continues: 10 s for a quarter gives 10 * 0.75 / 0.25, so 30 s left.
    const auto left = static_cast<qint64>(static_cast<double>(state.Elapsed) * (1.0 - state.Fraction) / state.Fraction);
    //: The time the run still needs, estimated: "about 1:05 left".
    return QCoreApplication::translate("ProgressRules", "about %1 left").arg(DurationText(left));
}

QString BarLine(const TProgressState& state, int width)
{
    if (state.Count == 0)
        return {};
    // At 0.3 this is 7.2, so 7 filled and 17 empty. A fraction outside 0 to 1 would make one of
    // the two counts negative.
    const int filled = qRound(state.Fraction * BarWidth);
    QString text = QStringLiteral("%1% [%2%3] %4/%5")
                       .arg(qRound(state.Fraction * 100), 3)
                       .arg(QString(filled, u'#'), QString(BarWidth - filled, u'.'))
                       .arg(state.Started)
                       .arg(state.Count);
    QString tail;
    const bool running = !state.Name.isEmpty();
    if (running) {
        tail = QStringLiteral(" %1%").arg(state.Percent);
        if (state.OthersRunning > 0)
            //: The number of other inputs extracted at the same time.
            tail += QCoreApplication::translate("ProgressRules", " (+%1 running)").arg(state.OthersRunning);
    }
    if (const QString left = TimeLeftText(state); !left.isEmpty())
        tail += ", " + left;
    if (running) {
        // The name gets what the fixed parts leave, less one column for the space before it. Under
        // 3 columns a name that does not fit is dropped.
        const QString name = Elided(state.Name, width - Columns(text) - Columns(tail) - 1);
        if (!name.isEmpty())
            text += u' ' + name;
    }
    text += tail;
    // If even the fixed parts are too wide, the whole line is cut in its middle.
    return Columns(text) <= width ? text : Elided(text, width);
}
