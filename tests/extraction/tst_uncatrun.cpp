/*
 * Runs TExtractionRun with a shell script placed as "uncat" in a temporary folder and checks what
 * the run logs, reports as progress and shows in message boxes. Environment variables steer the
 * script, which inherits them from the test process, so a test sets them before it calls
 * Page2Next. A recorder attached to the run beforehand collects the results, and the test waits
 * for the end before comparing them. Each test starts with an empty folder and leaves no variables
 * behind.
 */
#include "ExtractionRun.h"
#include "RunRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// First log row of a run that gets as far as launching the tool; a run refused because the tool is
// missing logs nothing.
const TLogRow Running{"Uncat is running...", liInformation};

// Stands in for the uncat tool: reports progress, says what it is told and ends with
// the exit code it is given, or waits to be killed.
const QByteArray StandIn = R"(#!/bin/sh
printf '%s' "$1" > "$(dirname "$0")/argument"
printf 'progress: 10%%\r'
printf 'Progress: 50%%\r'
[ -n "$UNCAT_SAYS" ] && echo "$UNCAT_SAYS"
[ "$UNCAT_WAITS" = yes ] && exec sleep 60
exit "${UNCAT_EXIT:-0}"
)";

// Comparing the written size catches a short write. The file is closed on return, so the script is
// complete before a run launches it. The permissions decide whether it can be launched at all.
bool PlaceTool(const QString& folder, QFile::Permissions permissions)
{
    QFile tool(QDir(folder).filePath("uncat"));
    return tool.open(QIODevice::WriteOnly) && tool.write(StandIn) == StandIn.size() && tool.setPermissions(permissions);
}

TExtractionInput Input()
{
    // Ticks play no part in an Uncat run.
    return {"/usr/bin/", "/video/movie.mkv", "/out/", {{"Track 1 : Audio Dolby AC3 (A_AC3)", true}}, true};
}

} // namespace

class TUncatRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void Outcome_data();
    void Outcome();
    void Aborted();
    void ToolMissing_data();
    void ToolMissing();
    void ToolThatCannotStart();

private:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder from the
    // disk.
    std::unique_ptr<QTemporaryDir> ProgramFolder;
};

// Qt Test calls this before each data row too, so no row sees the script or the "argument" file of
// an earlier one.
void TUncatRunTest::init()
{
    ProgramFolder = std::make_unique<QTemporaryDir>();
}

// Runs even when a check has failed and left the test early. Without it UNCAT_WAITS, for example,
// would make a later script sleep instead of exiting.
void TUncatRunTest::cleanup()
{
    qunsetenv("UNCAT_EXIT");
    qunsetenv("UNCAT_SAYS");
    qunsetenv("UNCAT_WAITS");
}

void TUncatRunTest::Outcome_data()
{
    QTest::addColumn<QByteArray>("exitCode");
    QTest::addColumn<QByteArray>("says");
    QTest::addColumn<TLogRows>("log");

    QTest::newRow("finished") << QByteArray("0") << QByteArray()
                              << TLogRows{Running, {"Uncat operation finished.", liInformation}};
    // Exit code 1 still counts as finished, with the tool's warning kept in the log; codes 2 and 3
    // below count as failed.
    QTest::newRow("warnings") << QByteArray("1") << QByteArray("Warning: something odd")
                              << TLogRows{Running, {"Warning: something odd", liWarning}, {"Uncat operation finished.", liInformation}};
    QTest::newRow("error") << QByteArray("2") << QByteArray("Error: broken input")
                           << TLogRows{Running, {"Error: broken input", liError}, {"Uncat operation failed.", liError}};
    // With no error line from the tool, the log names the exit code instead, so a failure has a
    // reason either way.
    QTest::newRow("failed silently") << QByteArray("3") << QByteArray()
                                     << TLogRows{Running, {"uncat ended with exit code 3.", liError}, {"Uncat operation failed.", liError}};
}

void TUncatRunTest::Outcome()
{
    QFETCH(QByteArray, exitCode);
    QFETCH(QByteArray, says);
    QFETCH(TLogRows, log);
    QVERIFY(PlaceTool(ProgramFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("UNCAT_EXIT", exitCode);
    qputenv("UNCAT_SAYS", says);

    TExtractionRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    // The spy must exist before Page2Next: the count is read right after that call, so RunStarted
    // has to be emitted inside it.
    QSignalSpy started(&run, &TExtractionRun::RunStarted);
    QVERIFY(run.Page2Next(Input(), true));
    QCOMPARE(started.size(), 1);
    QVERIFY(recorder.WaitFinished());

    QCOMPARE(recorder.Log, log);
    // The script writes "progress" once in lower case and once with a capital, and both must be
    // recognised. The last entry is the return to zero at the end of the run.
    QCOMPARE(recorder.Progress, (QList<QPair<int, QString>>{{10, "10 %"}, {50, "50 %"}, {0, "0 %"}}));
    QVERIFY(recorder.Boxes.isEmpty());
    // The script stores its first argument without a newline, so an exact match shows that the
    // path arrived whole and as one argument.
    QFile argument(ProgramFolder->filePath("argument"));
    QVERIFY(argument.open(QIODevice::ReadOnly));
    QCOMPARE(argument.readAll(), "/video/movie.mkv");
}

void TUncatRunTest::Aborted()
{
    QVERIFY(PlaceTool(ProgramFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("UNCAT_WAITS", "yes");
    TExtractionRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    QVERIFY(run.Page2Next(Input(), true));
    // Two reports mean the script is past its output and about to sleep, so the abort hits a live
    // process. The script uses exec, so sleep takes over the shell's process and killing that one
    // process ends both.
    QTRY_COMPARE(recorder.Progress.size(), 2);
    QVERIFY(run.IsProcessRunning());
    run.Abort();
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, {"Uncat operation aborted.", liWarning}}));
    QVERIFY(!run.IsProcessRunning());
}

void TUncatRunTest::ToolMissing_data()
{
    QTest::addColumn<bool>("folderInstead");
    QTest::newRow("nothing there") << false;
    QTest::newRow("a folder named uncat") << true;
}

void TUncatRunTest::ToolMissing()
{
    QFETCH(bool, folderInstead);
    // A folder of the right name would pass a mere check for existence, yet it must count as a
    // missing tool.
    if (folderInstead)
        QVERIFY(QDir(ProgramFolder->path()).mkdir("uncat"));
    TExtractionRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    // The refusal comes at once: the call returns false and the box is already recorded, with no
    // run to wait for.
    QVERIFY(!run.Page2Next(Input(), true));
    QCOMPARE(recorder.Boxes.size(), 1);
    QCOMPARE(recorder.Boxes.front().Icon, TMessageBox::Warning);
    QCOMPARE(recorder.Boxes.front().Button, TMessageBox::Yes);
    QCOMPARE(recorder.Boxes.front().Text,
             "Uncat tool cannot be found in the Wizard folder.\r\nPlease, put it in the same directory...");
    QVERIFY(recorder.Log.isEmpty());
    QVERIFY(!run.IsRunInProgress());
}

void TUncatRunTest::ToolThatCannotStart()
{
    // Without the execute permission the file is found, so Page2Next accepts the run; the failure
    // shows only when the process is launched.
    QVERIFY(PlaceTool(ProgramFolder->path(), QFile::ReadOwner | QFile::WriteOwner));
    TExtractionRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    QVERIFY(run.Page2Next(Input(), true));
    QVERIFY(recorder.WaitFinished());
    // The same text, made of the quoted tool path and argument, must appear in both the log and
    // the box.
    const QString failure = '"' + ProgramFolder->filePath("uncat") + R"(" "/video/movie.mkv" doesn't exist.)";
    QCOMPARE(recorder.Log, (TLogRows{Running, {failure, liError}, {"Uncat operation failed.", liError}}));
    QCOMPARE(recorder.Boxes.size(), 1);
    QCOMPARE(recorder.Boxes.front().Text, failure);
}

// No display is needed, but the application object is: process signals and the waits depend on its
// event loop.
QTEST_GUILESS_MAIN(TUncatRunTest)
#include "tst_uncatrun.moc"
