#include "ProgressDisplay.h"

#include "PathText.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

constexpr int TickMilliseconds = 100;
constexpr qint64 LineEveryMilliseconds = 10'000;
constexpr int BarWidth = 24;
constexpr int DefaultColumns = 80;
// An estimate from less than this is a guess.
constexpr qint64 EstimateAfterMilliseconds = 2'000;
constexpr double EstimateAfterFraction = 0.01;

int TerminalColumns()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return DefaultColumns;
}

// Columns a text takes on the terminal: wide characters take two.
int Columns(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += std::max(0, wcwidth(static_cast<wchar_t>(c)));
    return columns;
}

// The text cut in the middle to fit the columns.
QString Elided(const QString& text, int columns)
{
    if (Columns(text) <= columns)
        return text;
    if (columns < 3)
        return {};
    QString head = text.left(text.size() / 2);
    QString tail = text.mid(text.size() / 2);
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
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (seconds >= 3600)
        return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

void Put(FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

TProgressDisplay::TStyle TProgressDisplay::StyleFor(bool quiet)
{
    if (quiet)
        return TStyle::Silent;
    return isatty(STDERR_FILENO) ? TStyle::Terminal : TStyle::Lines;
}

TProgressDisplay::TProgressDisplay(TStyle style, QObject* parent)
    : QObject(parent),
      Style(style)
{
    Clock.start();
    if (Style == TStyle::Silent)
        return;
    connect(&Timer, &QTimer::timeout, this, &TProgressDisplay::Tick);
    Timer.start(TickMilliseconds);
}

void TProgressDisplay::InputStarted(int input, int ordinal, int count, const QString& path)
{
    Running.push_back({input, FileNamePart(path), 0});
    Started = ordinal;
    Count = count;
    if (Style == TStyle::Lines) {
        Put(stderr, QStringLiteral("[%1%] %2 of %3: %4\n").arg(qRound(Fraction * 100), 3).arg(ordinal).arg(count).arg(path));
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
    Fraction = std::clamp(fraction, 0.0, 1.0);
}

void TProgressDisplay::Tick()
{
    if (Style == TStyle::Terminal) {
        const QString text = TerminalText(TerminalColumns() - 1);
        if (text != Drawn)
            Draw(text);
        return;
    }
    if (Running.empty() || Clock.elapsed() - LastLineAt < LineEveryMilliseconds || Fraction == LastLineFraction)
        return;
    const TRunning& current = Running.back();
    const QString left = TimeLeft();
    Put(stderr, QStringLiteral("[%1%] %2 of %3: ").arg(qRound(Fraction * 100), 3).arg(Started).arg(Count) + current.Name
                    + QStringLiteral(" at %1%").arg(current.Percent) + (left.isEmpty() ? QString() : ", " + left) + u'\n');
    LastLineAt = Clock.elapsed();
    LastLineFraction = Fraction;
}

// " 42% [##########..............] 3/12 movie.mkv 45%, about 1:23 left"
QString TProgressDisplay::TerminalText(int width) const
{
    if (Count == 0)
        return {};
    const int filled = qRound(Fraction * BarWidth);
    QString text = QStringLiteral("%1% [%2%3] %4/%5")
                       .arg(qRound(Fraction * 100), 3)
                       .arg(QString(filled, u'#'), QString(BarWidth - filled, u'.'))
                       .arg(Started)
                       .arg(Count);
    QString tail;
    if (!Running.empty()) {
        tail = QStringLiteral(" %1%").arg(Running.back().Percent);
        if (Running.size() > 1)
            tail += QStringLiteral(" (+%1 running)").arg(Running.size() - 1);
    }
    const QString left = TimeLeft();
    if (!left.isEmpty())
        tail += ", " + left;
    if (!Running.empty()) {
        const int room = width - Columns(text) - Columns(tail) - 1;
        const QString name = Elided(Running.back().Name, room);
        if (!name.isEmpty())
            text += u' ' + name;
    }
    text += tail;
    return Columns(text) <= width ? text : Elided(text, width);
}

QString TProgressDisplay::TimeLeft() const
{
    const qint64 elapsed = Clock.elapsed();
    if (elapsed < EstimateAfterMilliseconds || Fraction < EstimateAfterFraction || Fraction >= 1.0)
        return {};
    const auto left = static_cast<qint64>(static_cast<double>(elapsed) * (1.0 - Fraction) / Fraction);
    return QStringLiteral("about %1 left").arg(DurationText(left));
}

void TProgressDisplay::Draw(const QString& text)
{
    // Spaces over what the old text had beyond the new one: no terminal escapes.
    const int spare = std::max(0, Columns(Drawn) - Columns(text));
    Put(stderr, u'\r' + text + QString(spare, u' ') + QString(spare, u'\b'));
    Drawn = text;
}

void TProgressDisplay::Clear()
{
    if (Style != TStyle::Terminal || Drawn.isEmpty())
        return;
    Put(stderr, u'\r' + QString(Columns(Drawn), u' ') + u'\r');
    Drawn.clear();
}

void TProgressDisplay::WriteLine(FILE* stream, const QString& line)
{
    if (stream == stderr || isatty(fileno(stream)))
        Clear();
    Put(stream, line + u'\n');
    // Drawn again at the next tick.
}

void TProgressDisplay::Finish(const QString& finalLine)
{
    Timer.stop();
    if (Style == TStyle::Silent)
        return;
    Clear();
    Put(stderr, finalLine + u'\n');
}
