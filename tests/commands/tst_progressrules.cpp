/*
 * Checks the rules behind a progress display: which style is chosen, when a bar may be drawn,
 * whether a process is in the foreground of its terminal, and the text of the bar line for a state
 * and a width. Style, delay and bar line are tested by their plain return values. The foreground
 * rule needs real processes, so a helper forks children onto a new terminal and the answer comes
 * back up as an exit status.
 */
#include "ProgressRules.h"

#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets the state travel in a QVariant, which is how addColumn and QFETCH carry the rows of
// barLine_data.
Q_DECLARE_METATYPE(TProgressState)

namespace
{

// Whether a process in a session of its own, with a new terminal as its controlling
// terminal, counts as in the foreground there; in a second process group of that
// session when `background`, as a shell's job put in the background.
bool ForegroundOnOwnTerminal(bool background)
{
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        // _exit ends the child without running the exit handlers or flushing the buffers it
        // inherited from the test. The status carries the answer: 0 for foreground, 1 for not.
        if (!background)
            _exit(IsForeground(STDERR_FILENO) ? 0 : 1);
        const pid_t job = fork();
        if (job == 0) {
            // A group of its own takes the job out of the terminal's foreground group, which stays
            // that of the session's leader.
            setpgid(0, 0);
            _exit(IsForeground(STDERR_FILENO) ? 0 : 1);
        }
        int status = 0;
        waitpid(job, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 2);
    }
    if (child < 0)
        qFatal("forkpty failed");
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TProgressRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void styleAndDelay()
    {
        QCOMPARE(ProgressStyleFor(true, true), TProgressStyle::Silent);
        QCOMPARE(ProgressStyleFor(false, true), TProgressStyle::Terminal);
        QCOMPARE(ProgressStyleFor(false, false), TProgressStyle::Lines);
        // A run that ends within the delay never draws its bar.
        QVERIFY(!MayDrawBar(true, BarDelayMilliseconds - 1));
        QVERIFY(MayDrawBar(true, BarDelayMilliseconds));
        QVERIFY(!MayDrawBar(false, 60'000));
    }

    void foreground()
    {
        int pipeEnds[2];
        QCOMPARE(pipe(pipeEnds), 0);
        QVERIFY(!IsForeground(pipeEnds[1]));
        close(pipeEnds[0]);
        close(pipeEnds[1]);

        // A terminal, but not this process's own.
        int master = -1;
        int slave = -1;
        QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        QVERIFY(!IsForeground(slave));
        close(master);
        close(slave);

        QVERIFY(ForegroundOnOwnTerminal(false));
        QVERIFY(!ForegroundOnOwnTerminal(true));
    }

    void barLine_data()
    {
        QTest::addColumn<TProgressState>("state");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("line");

        const TProgressState one{0.42, 3, 12, "movie.mkv", 45, 0, 1'000};
        QTest::newRow("before the first input") << TProgressState{} << 79 << "";
        QTest::newRow("one input running") << one << 79 << " 42% [##########..............] 3/12 movie.mkv 45%";
        // Fits exactly: 4 for the percentage, 26 for the bar, 4 for the count, 4 for the cut name,
        // 3 for its percentage and four spaces make 45. Without the name and its space, the next
        // row needs 40.
        QTest::newRow("the name cut to fit") << one << 45 << " 42% [##########..............] 3/12 m\u2026kv 45%";
        QTest::newRow("no room for the name") << one << 40 << " 42% [##########..............] 3/12 45%";
        // Half done after 60'000 milliseconds leaves as much again, so the line says 1:00.
        QTest::newRow("two running, an estimate")
            << TProgressState{0.5, 2, 4, "b.mkv", 80, 1, 60'000} << 79
            << " 50% [############............] 2/4 b.mkv 80% (+1 running), about 1:00 left";
        QTest::newRow("no estimate yet") << TProgressState{0.5, 2, 4, "b.mkv", 80, 0, 1'999} << 79
                                         << " 50% [############............] 2/4 b.mkv 80%";
        QTest::newRow("between inputs") << TProgressState{1.0, 4, 4, {}, 0, 0, 60'000} << 79
                                        << "100% [########################] 4/4";
    }

    void barLine()
    {
        QFETCH(TProgressState, state);
        QFETCH(int, width);
        QFETCH(QString, line);
        QCOMPARE(BarLine(state, width), line);
    }

    // However narrow the terminal, the line never wraps.
    void barLineFitsEveryWidth()
    {
        const TProgressState state{0.5, 2, 4, "a rather long name of a file.mkv", 80, 1, 60'000};
        // Starts at 0, where nothing but an empty line passes.
        for (int width = 0; width <= 100; ++width)
            QVERIFY2(BarLine(state, width).size() <= width, qPrintable(QString::number(width)));
    }
};

QTEST_GUILESS_MAIN(TProgressRulesTest)
#include "tst_progressrules.moc"
