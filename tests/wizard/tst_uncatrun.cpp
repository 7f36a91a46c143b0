/*
 * Runs TUncatRun against a small shell script placed under the name "uncat", and checks the log
 * rows, progress and message boxes that a recorder collects from the run. The script is steered
 * through UNCAT_* environment variables, which the child process inherits, so a test sets them
 * before Start and cleanup clears them. It writes its first argument to a file beside itself,
 * which shows both what the tool was given and which copy ran.
 */
#include "RunRecorder.h"
#include "TestFiles.h"
#include "UncatRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The first row of each run that Start accepts, even when the tool then cannot start; a refused
// Start logs nothing.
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

// The permissions decide whether the tool can be run or only found. False when the file cannot be
// opened, is written short or does not take the permissions.
bool PlaceTool(const QString& folder, QFile::Permissions permissions)
{
    // The local QFile flushes and closes on return, so the script is complete before a test starts
    // it.
    QFile tool(QDir(folder).filePath("uncat"));
    return tool.open(QIODevice::WriteOnly) && tool.write(StandIn) == StandIn.size() && tool.setPermissions(permissions);
}

const QString ToolFolder = "/usr/bin/";
const QString InputPath = "/video/movie.mkv";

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
    void ToolFoundWhereLooked_data();
    void ToolFoundWhereLooked();
    void ToolThatCannotStart();

private:
    std::unique_ptr<QTemporaryDir> ProgramFolder;
};

// A new folder for each data row; replacing the pointer deletes the old folder, so no tool or
// "argument" file is left to mislead the next row.
void TUncatRunTest::init()
{
    ProgramFolder = std::make_unique<QTemporaryDir>();
}

// The variables belong to the whole test process. If UNCAT_WAITS stayed set after Aborted, the
// tools started by later tests would sleep for a minute instead of ending.
void TUncatRunTest::cleanup()
{
    qunsetenv("UNCAT_EXIT");
    qunsetenv("UNCAT_SAYS");
    qunsetenv("UNCAT_WAITS");
}

// The bar and its label.
using TShown = QPair<int, QString>;

void TUncatRunTest::Outcome_data()
{
    QTest::addColumn<QByteArray>("exitCode");
    QTest::addColumn<QByteArray>("says");
    QTest::addColumn<TLogRows>("log");
    QTest::addColumn<TShown>("end"); // the bar and its label once over

    // The script reports 10 and 50 before it exits, so a failed run leaves the bar at 50, while a
    // finished one moves it on to 100.
    const TShown full{100, "Complete"};
    const TShown stopped{50, "Failed"};
    QTest::newRow("finished") << QByteArray("0") << QByteArray()
                              << TLogRows{Running, {"Uncat operation finished.", liInformation}} << full;
    // Exit code 1 still counts as finished: the tool's line is logged as a warning and the bar
    // fills.
    QTest::newRow("warnings") << QByteArray("1") << QByteArray("Warning: something odd")
                              << TLogRows{Running, {"Warning: something odd", liWarning}, {"Uncat operation finished.", liInformation}}
                              << full;
    QTest::newRow("error") << QByteArray("2") << QByteArray("Error: broken input")
                           << TLogRows{Running, {"Error: broken input", liError}, {"Uncat operation failed.", liError}} << stopped;
    // With no message from the tool, its exit code is logged as the reason; in the row above, the
    // tool's own error line takes that place.
    QTest::newRow("failed silently") << QByteArray("3") << QByteArray()
                                     << TLogRows{Running, {"uncat ended with exit code 3.", liError}, {"Uncat operation failed.", liError}}
                                     << stopped;
}

void TUncatRunTest::Outcome()
{
    QFETCH(QByteArray, exitCode);
    QFETCH(QByteArray, says);
    QFETCH(TLogRows, log);
    QFETCH(TShown, end);
    // ToolFolder holds no uncat, so the search goes on to the program's folder and finds this one.
    QVERIFY(PlaceTool(ProgramFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("UNCAT_EXIT", exitCode);
    qputenv("UNCAT_SAYS", says);

    TUncatRun run(ProgramFolder->path());
    // Attached before Start, since rows and signals sent during that call would otherwise be
    // missed.
    TRunRecorder recorder(run);
    QSignalSpy started(&run, &TUncatRun::RunStarted);
    QVERIFY(run.Start(ToolFolder, InputPath));
    QCOMPARE(started.size(), 1);
    QVERIFY(recorder.WaitFinished());

    QCOMPARE(recorder.Log, log);
    // The script's two progress lines differ in the case of their first letter and end in a
    // carriage return without a newline; both must be read as they come.
    QCOMPARE(recorder.Progress, (QList<TShown>{{10, "10 %"}, {50, "50 %"}, end}));
    QVERIFY(recorder.Boxes.isEmpty());
    QFile argument(ProgramFolder->filePath("argument"));
    QVERIFY(argument.open(QIODevice::ReadOnly));
    QCOMPARE(argument.readAll(), "/video/movie.mkv");
}

void TUncatRunTest::Aborted()
{
    QVERIFY(PlaceTool(ProgramFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("UNCAT_WAITS", "yes");
    TUncatRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    QVERIFY(run.Start(ToolFolder, InputPath));
    // Two progress entries mean the script is past its reports and, with UNCAT_WAITS set, does not
    // end by itself soon, so the abort meets a running tool. The script uses exec, so the process
    // killed is the sleep itself and no child is left behind.
    QTRY_COMPARE(recorder.Progress.size(), 2);
    QVERIFY(run.IsRunning());
    run.Abort();
    QVERIFY(recorder.WaitFinished());
    // The killed tool adds neither an exit code row nor "Uncat operation failed.".
    QCOMPARE(recorder.Log, (TLogRows{Running, {"Uncat operation aborted.", liWarning}}));
    QVERIFY(!run.IsRunning());
}

void TUncatRunTest::ToolMissing_data()
{
    QTest::addColumn<QString>("toolFolder");
    QTest::addColumn<bool>("folderInstead");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    // It names where it looked; <program> is the program's folder.
    const QString noUncat = "The Uncat tool (uncat) cannot be found in /usr/bin/, <program> or on the PATH.\r\n"
                            "Put it in one of these folders, or set the MKVToolNix folder in the settings to the "
                            "folder that holds it...";
    // The MKVToolNix folder is asked for first, as for an extraction.
    QTest::newRow("no MKVToolNix folder") << "" << false << int(TMessageButtons::Ok)
                                          << "The Wizard cannot find the MKVToolnix directory.\r\nClick on Settings Button to browse it...";
    QTest::newRow("nothing there") << ToolFolder << false << int(TMessageButtons::Yes) << noUncat;
    QTest::newRow("a folder named uncat") << ToolFolder << true << int(TMessageButtons::Yes) << noUncat;
}

void TUncatRunTest::ToolMissing()
{
    QFETCH(QString, toolFolder);
    QFETCH(bool, folderInstead);
    QFETCH(int, button);
    QFETCH(QString, text);
    // A folder with the right name must not pass for the tool.
    if (folderInstead)
        QVERIFY(QDir(ProgramFolder->path()).mkdir("uncat"));
    // Filled in here because the data function runs before init has made this row's folder.
    text.replace("<program>", ProgramFolder->path());
    TUncatRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    QVERIFY(!run.ToolFound(toolFolder));
    QVERIFY(!run.Start(toolFolder, InputPath));
    // ToolFound and Start both refuse, yet the user gets one box, not two.
    QCOMPARE(recorder.Boxes.size(), 1);
    QCOMPARE(recorder.Boxes.front().Icon, TMessageKind::Warning);
    QCOMPARE(int(recorder.Boxes.front().Button), button);
    QCOMPARE(recorder.Boxes.front().Text, text);
    QVERIFY(recorder.Log.isEmpty());
    QVERIFY(!run.IsRunning());
}

void TUncatRunTest::ToolFoundWhereLooked_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("the MKVToolNix folder") << "tools";
    QTest::newRow("the program's folder") << "program";
    QTest::newRow("the PATH") << "path";
}

// Looked for in the MKVToolNix folder, beside the program, then on the PATH; the one
// found runs.
void TUncatRunTest::ToolFoundWhereLooked()
{
    QFETCH(QString, place);
    const QTemporaryDir elsewhere;
    // For "tools" and "path" the script stands outside the program's folder, so only the place
    // under test can lead to it.
    const QString folder = place == "program" ? ProgramFolder->path() : elsewhere.path();
    QVERIFY(PlaceTool(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The old PATH stays behind the new folder because the script itself needs dirname from it.
    if (place == "path")
        qputenv("PATH", folder.toUtf8() + ":" + path);
    const QString toolFolder = place == "tools" ? folder : ToolFolder;
    TUncatRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    QVERIFY(run.ToolFound(toolFolder));
    QVERIFY(run.Start(toolFolder, InputPath));
    // The tool has been looked up by now, so PATH can go back before the checks that follow.
    qputenv("PATH", path);
    QVERIFY(recorder.WaitFinished());
    // The file lies beside the copy that ran, so finding it here proves that this place was used.
    QFile argument(QDir(folder).filePath("argument"));
    QVERIFY(argument.open(QIODevice::ReadOnly));
    QCOMPARE(argument.readAll(), InputPath.toUtf8());
}

void TUncatRunTest::ToolThatCannotStart()
{
    // Without the execute permission the tool is found but cannot be started. Start therefore
    // still returns true, and the failure arrives through the log and a box.
    QVERIFY(PlaceTool(ProgramFolder->path(), QFile::ReadOwner | QFile::WriteOwner));
    TUncatRun run(ProgramFolder->path());
    TRunRecorder recorder(run);
    QVERIFY(run.Start(ToolFolder, InputPath));
    QVERIFY(recorder.WaitFinished());
    const QString uncat = ProgramFolder->filePath("uncat");
    const QString failure = QString(R"(Can't run "%1" (%2).)").arg(uncat, StartErrorOf(uncat));
    QCOMPARE(recorder.Log, (TLogRows{Running, {failure, liError}, {"Uncat operation failed.", liError}}));
    QCOMPARE(recorder.Boxes.size(), 1);
    QCOMPARE(recorder.Boxes.front().Text, failure);
}

QTEST_GUILESS_MAIN(TUncatRunTest)
#include "tst_uncatrun.moc"
