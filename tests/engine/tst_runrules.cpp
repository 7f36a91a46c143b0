/*
 * Checks two decisions about a running command: which progress a line of its output reports, and
 * how its end is classed from a failed start, a stop request, a crash and an exit code. Both tests
 * are table-driven: Qt runs the slot ending in _data first, then the slot of the same name once
 * per row, which fetches its columns by name. The rows share no state and start no process, so
 * their order does not matter.
 */
#include "CommandOutcome.h"
#include "Progress.h"

#include <QTest>

using TProgressAnswer = std::optional<TProgress>;

class TRunRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void ParseProgressLine_data();
    void ParseProgressLine();
    void Outcome_data();
    void Outcome();
};

void TRunRulesTest::ParseProgressLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<TProgressAnswer>("progress");

    QTest::newRow("lower case") << "progress: 45%" << TProgressAnswer(TProgress{45, "45 %"});
    QTest::newRow("as mkvextract writes it") << "Progress: 45%" << TProgressAnswer(TProgress{45, "45 %"});
    QTest::newRow("upper case") << "PROGRESS: 7%" << TProgressAnswer(TProgress{7, "7 %"});
    QTest::newRow("text after") << "progress: 100% done" << TProgressAnswer(TProgress{100, "100 %"});
    QTest::newRow("text before") << "#GUI#progress: 12%" << TProgressAnswer(TProgress{12, "12 %"});
    // Without the sign the number may be unfinished: "progress: 4" could be the start of
    // "progress: 45%".
    QTest::newRow("no percent sign yet") << "progress: 4" << TProgressAnswer();
    // The sign counts only after the number; one in front of the marker does not end it.
    QTest::newRow("percent sign first") << "%progress: 4%" << TProgressAnswer();
    QTest::newRow("not a number") << "progress: abc%" << TProgressAnswer();
    QTest::newRow("nothing between") << "progress: %" << TProgressAnswer();
    QTest::newRow("no marker") << "Extracting track 1 with 100%" << TProgressAnswer();
    QTest::newRow("no space after the colon") << "progress:45%" << TProgressAnswer();
    // U+017F, the long s, equals "s" under Unicode case folding, so an ordinary case-insensitive
    // search would find the marker here.
    QTest::newRow("non-ASCII case folding does not match") << QString("progre\u017Fs: 45%") << TProgressAnswer();
}

void TRunRulesTest::ParseProgressLine()
{
    QFETCH(QString, line);
    QFETCH(TProgressAnswer, progress);
    QCOMPARE(ParseProgress(line), progress);
}

void TRunRulesTest::Outcome_data()
{
    QTest::addColumn<bool>("failedToStart");
    QTest::addColumn<bool>("stopRequested");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<TCommandOutcome>("outcome");
    QTest::addColumn<bool>("failure");

    QTest::newRow("exit 0") << false << false << false << 0 << TCommandOutcome::Succeeded << false;
    QTest::newRow("exit 1: warnings") << false << false << false << 1 << TCommandOutcome::SucceededWithWarnings << false;
    QTest::newRow("exit 2: error") << false << false << false << 2 << TCommandOutcome::Failed << true;
    QTest::newRow("exit 127") << false << false << false << 127 << TCommandOutcome::Failed << true;
    QTest::newRow("crash") << false << false << true << 11 << TCommandOutcome::Crashed << true;
    // The stop request outranks the crash: the same end without it would be Crashed and a failure,
    // as in the row above.
    QTest::newRow("killed on request") << false << true << true << 9 << TCommandOutcome::Stopped << false;
    QTest::newRow("stopped after a normal end") << false << true << false << 0 << TCommandOutcome::Stopped << false;
    // A failed start outranks everything else, even a stop request in the next row; the -1 is not
    // read as an exit code.
    QTest::newRow("not started") << true << false << false << -1 << TCommandOutcome::FailedToStart << true;
    QTest::newRow("not started, stop asked") << true << true << false << -1 << TCommandOutcome::FailedToStart << true;
}

void TRunRulesTest::Outcome()
{
    QFETCH(bool, failedToStart);
    QFETCH(bool, stopRequested);
    QFETCH(bool, crashed);
    QFETCH(int, exitCode);
    QFETCH(TCommandOutcome, outcome);
    QFETCH(bool, failure);
    QCOMPARE(CommandOutcome(failedToStart, stopRequested, crashed, exitCode), outcome);
    QCOMPARE(IsFailure(outcome), failure);
}

QTEST_GUILESS_MAIN(TRunRulesTest)
#include "tst_runrules.moc"
