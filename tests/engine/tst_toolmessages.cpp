/*
 * Checks how the output of mkvextract is understood: the lines it prints in GUI mode, its version
 * text, and the check that decides whether a program is usable. Captured runs go through
 * TLineSplitter and then ParseGuiModeLine line by line, while hand-written lines cover the edges
 * of the format. The version check runs real processes: the installed tool, or a small script that
 * plays its part. These rows therefore need an mkvextract on the search path and a shell.
 */
#include "GuiModeLine.h"
#include "LineSplitter.h"
#include "TestFiles.h"
#include "ToolVersion.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TGuiLine = std::optional<TGuiModeLine>;
using TVersion = std::optional<TToolVersion>;

namespace
{

// Captured output of the real tool, one folder per version (data/capture-mkvextract.sh).
const int CapturedVersions[] = {74, 92};

// The folder comes from a macro set by the build and is joined to "/" as a string literal. An
// absent or empty capture ends the whole program, because no row could give a meaningful result
// without it.
QByteArray ToolOutput(const QString& name)
{
    const QByteArray bytes = ReadFile(QStringLiteral(QORVEX_TOOL_OUTPUT_DIR "/") + name);
    if (bytes.isEmpty())
        qFatal("no captured output %s", qPrintable(name));
    return bytes;
}

TGuiModeLine Progress(int percent)
{
    return {TGuiLineKind::Progress, percent, {}};
}

TGuiModeLine Warning(const QString& text)
{
    return {TGuiLineKind::Warning, 0, text};
}

TGuiModeLine Error(const QString& text)
{
    return {TGuiLineKind::Error, 0, text};
}

// The two arguments of the Checked signal, kept together so that Check() can return them after its
// spy is gone.
struct TCheckAnswer
{
    TToolVersion Version;
    QString Refusal;
};

TCheckAnswer Check(const QString& program)
{
    // The limit of 3000 ms is the "3 seconds" that the hanging row expects in the refusal.
    TToolVersionCheck check(std::chrono::milliseconds(3000));
    // The spy has to be connected before Start(), or it could miss the answer.
    QSignalSpy checked(&check, &TToolVersionCheck::Checked);
    check.Start(program);
    // The wait is much longer than the check's own limit, so a hanging program is reported by the
    // check and not by this line. If no signal comes, the text "no answer" matches no row and the
    // test fails, instead of reading from an empty spy.
    if (!checked.wait(20000))
        return {{}, "no answer"};
    return {checked.front()[0].value<TToolVersion>(), checked.front()[1].toString()};
}

} // namespace

namespace QTest
{
// QCOMPARE calls this to print both values when they differ; a progress line of 7 appears as "(0,
// 7, )" if its kind has the value 0. The text is made by Qt's overload for QString, which
// allocates the buffer the caller later frees.
template <>
char* toString(const TGuiModeLine& line)
{
    return toString(QString("(%1, %2, %3)").arg(int(line.Kind)).arg(line.Percent).arg(line.Text));
}
} // namespace QTest

class TToolMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void CapturedRun_data();
    void CapturedRun();
    void OneLine_data();
    void OneLine();
    void Version_data();
    void Version();
    void VersionCheck_data();
    void VersionCheck();
};

void TToolMessagesTest::CapturedRun_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("progressLines");
    QTest::addColumn<int>("lastProgress");
    QTest::addColumn<QList<TGuiModeLine>>("messages");

    for (const int version : CapturedVersions) {
        // Fills in the file column and returns the row, so that each call below streams the
        // remaining three columns. The version is part of the row's name, as in "74: every mode",
        // which keeps the names distinct across versions.
        const auto row = [version](const char* name, const char* file) -> QTestData& {
            return QTest::addRow("%d: %s", version, name) << QStringLiteral("mkvextract-%1/%2").arg(version).arg(file);
        };
        // tracks, attachments, chapters, tags, cuesheet, timestamps_v2 and cues in one
        // call; exit code 0.
        row("every mode", "every-mode.txt") << 6 << 100 << QList<TGuiModeLine>{};
        // A file cut inside a cluster; exit code 1.
        row("truncated", "truncated-in-a-cluster.txt")
            << 50 << 100
            << QList<TGuiModeLine>{Warning("truncated.mka: Error in the Matroska file structure at position 608959. "
                                           "Resyncing to the next level 1 element."),
                                   Warning("The last timestamp processed before the error was encountered was "
                                           "00:00:37.511833587."),
                                   Warning("Resync failed: no valid Matroska level 1 element found.")};
        // cues of a track without cue points; exit code 2.
        row("no cues", "cues-without-cue-points.txt")
            << 6 << 100 << QList<TGuiModeLine>{Error("There are no cues for track ID 1.")};
        // A missing input with a name in UTF-8; exit code 2.
        row("missing input", "missing-input.txt")
            << 0 << -1 << QList<TGuiModeLine>{Error(QString("Unknown mode 'Film\u00e9 \u2013 2.mkv'."))};
    }
}

void TToolMessagesTest::CapturedRun()
{
    QFETCH(QString, file);
    QFETCH(int, progressLines);
    QFETCH(int, lastProgress);
    QFETCH(QList<TGuiModeLine>, messages);

    TLineSplitter splitter;
    QList<TGuiModeLine> actualMessages;
    int actualProgressLines = 0;
    // -1 stands for no progress seen, the value the missing-input row expects. It also lets a
    // first line of 0 % pass the check for rising progress.
    int actualLastProgress = -1;
    for (const TOutputLine& line : splitter.Feed(ToolOutput(file))) {
        // The capture is fed in one piece, and each part that comes back has to be a finished
        // line, not one that is still growing or was overwritten.
        QCOMPARE(line.Type, otEntireLine);
        const TGuiLine parsed = ParseGuiModeLine(line.Text);
        // Ordinary output, such as the line naming the track being extracted, is not a GUI line
        // and is passed over.
        if (!parsed)
            continue;
        if (parsed->Kind == TGuiLineKind::Progress) {
            // Progress may repeat a value but not go back.
            QVERIFY(parsed->Percent >= actualLastProgress);
            actualLastProgress = parsed->Percent;
            ++actualProgressLines;
        } else {
            actualMessages.append(*parsed);
        }
    }
    QCOMPARE(actualProgressLines, progressLines);
    QCOMPARE(actualLastProgress, lastProgress);
    QCOMPARE(actualMessages, messages);
}

void TToolMessagesTest::OneLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<TGuiLine>("parsed");

    QTest::newRow("progress") << QByteArray("#GUI#progress 7%") << TGuiLine(Progress(7));
    // The percentage has to lie within 0 to 100; a value outside is no progress line at all,
    // rather than one cut to the limit.
    QTest::newRow("no progress above 100") << QByteArray("#GUI#progress 101%") << TGuiLine();
    QTest::newRow("no percent sign") << QByteArray("#GUI#progress 45") << TGuiLine();
    QTest::newRow("negative") << QByteArray("#GUI#progress -1%") << TGuiLine();
    QTest::newRow("not a number") << QByteArray("#GUI#progress x%") << TGuiLine();
    QTest::newRow("without --gui-mode") << QByteArray("Progress: 45%") << TGuiLine();
    QTest::newRow("ordinary line") << QByteArray("Extracting track 1 with the CodecID 'A_AC3'") << TGuiLine();
    // Just one space separates the kind from the text. Of the two here the second belongs to the
    // message, and so does the space at the end; trimming would lose both.
    QTest::newRow("words kept as they are") << QByteArray("#GUI#error  two spaces ") << TGuiLine(Error(" two spaces "));
    QTest::newRow("empty warning") << QByteArray("#GUI#warning ") << TGuiLine(Warning(""));
    QTest::newRow("no space after the kind") << QByteArray("#GUI#warningX") << TGuiLine();
    // The prefix counts only at the start of the line, so a message that quotes it is not taken
    // for an error.
    QTest::newRow("prefix inside") << QByteArray("x #GUI#error y") << TGuiLine();
}

void TToolMessagesTest::OneLine()
{
    QFETCH(QByteArray, line);
    QFETCH(TGuiLine, parsed);
    QCOMPARE(ParseGuiModeLine(line), parsed);
}

void TToolMessagesTest::Version_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<TVersion>("version");

    for (const int version : CapturedVersions)
        QTest::addRow("captured, %d", version) << ToolOutput(QStringLiteral("mkvextract-%1/version.txt").arg(version))
                                               << TVersion({version, 0, 0});
    QTest::newRow("older form") << QByteArray("mkvextract v16.0.0 ('Some Name') 64bit\n") << TVersion({16, 0, 0});
    // A missing patch number counts as 0, so "9.8" becomes 9.8.0.
    QTest::newRow("no patch number") << QByteArray("mkvextract v9.8 ('Some Name')\n") << TVersion({9, 8, 0});
    QTest::newRow("Windows name") << QByteArray("mkvextract.exe v80.1.2 ('Name') 64-bit\r\n") << TVersion({80, 1, 2});
    // The version must be in the first line; a later line that would fit is not searched for.
    QTest::newRow("only the first line") << QByteArray("something\nmkvextract v74.0.0\n") << TVersion();
    QTest::newRow("no v") << QByteArray("mkvextract 74.0.0\n") << TVersion();
    QTest::newRow("no name") << QByteArray("v74.0.0\n") << TVersion();
    QTest::newRow("letters after the number") << QByteArray("mkvextract v74.0.0beta\n") << TVersion();
    QTest::newRow("empty") << QByteArray() << TVersion();
}

void TToolMessagesTest::Version()
{
    QFETCH(QByteArray, output);
    QFETCH(TVersion, version);
    QCOMPARE(ParseToolVersion(output), version);
}

void TToolMessagesTest::VersionCheck_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: the real tool
    QTest::addColumn<QString>("version"); // of the real tool: any it may be run in
    QTest::addColumn<QString>("refusal"); // %1: the program, %2: Qt's words for why it did not start

    QTest::newRow("real tool") << QByteArray() << "" << "";
    // This row and the next hold the limit from both sides: 17.0.0 is accepted and 16.0.0 refused.
    // The refused version is still reported, whereas an answer that gives no version yields 0.0.0.
    QTest::newRow("oldest usable") << QByteArray("echo \"mkvextract v17.0.0 ('Name') 64-bit\"") << "17.0.0" << "";
    QTest::newRow("too old") << QByteArray("echo \"mkvextract v16.0.0 ('Name') 64-bit\"") << "16.0.0"
                             << "\"%1\" is mkvextract 16.0.0; version 17 or later is needed.";
    QTest::newRow("another answer") << QByteArray("echo 'Usage: tool'") << "0.0.0"
                                    << "Can't tell the version of \"%1\" from its answer to --version: \"Usage: tool\".";
    // The script ends with exit code 2, and its answer is refused although it names a version.
    QTest::newRow("failing") << QByteArray("echo \"mkvextract v74.0.0\"; exit 2") << "0.0.0"
                             << "Can't tell the version of \"%1\" from its answer to --version: \"mkvextract v74.0.0\".";
    // printf writes no line end, so the text left over when the process finishes has to be read as
    // a line too.
    QTest::newRow("last line without its end") << QByteArray("printf \"mkvextract v74.0.0 ('You Oughta Know') 64-bit\"")
                                               << "74.0.0" << "";
    // The version is printed at once, but the script outlives the limit, so the answer is a
    // refusal and the version stays 0.0.0.
    QTest::newRow("hanging") << QByteArray("echo \"mkvextract v74.0.0\"; sleep 60") << "0.0.0"
                             << "\"%1\" did not answer --version within 3 seconds.";
    QTest::newRow("missing") << QByteArray("missing") << "0.0.0"
                             << "Can't run \"%1\" (%2).";
}

void TToolMessagesTest::VersionCheck()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, version);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    QString program = "mkvextract";
    // "missing" is a marker, not a script, and has to be tested first: the branch below would
    // write it to a file and the program would then exist.
    if (script == "missing")
        program = folder.filePath("mkvextract");
    else if (!script.isEmpty()) {
        program = folder.filePath("mkvextract");
        QVERIFY(WriteScript(program, script));
    }
    const TCheckAnswer answer = Check(program);
    // arg() replaces the lowest placeholder, here %1. In the missing row %2 is then the lowest,
    // and the second arg() below fills it with the reason. An empty refusal is left alone, since
    // it has no placeholder.
    QString expected = refusal.isEmpty() ? refusal : refusal.arg(program);
    if (script == "missing")
        expected = expected.arg(StartErrorOf(program));
    QCOMPARE(answer.Refusal, expected);
    // The installed tool may have any version, so only the lower limit can be checked; a script's
    // version is known exactly.
    if (script.isEmpty())
        QVERIFY(answer.Version >= OldestToolVersion);
    else
        QCOMPARE(answer.Version.Text(), version);
}

// The version check needs an event loop for its process and for the spy's wait, so this test gets
// a QCoreApplication.
QTEST_GUILESS_MAIN(TToolMessagesTest)
#include "tst_toolmessages.moc"
