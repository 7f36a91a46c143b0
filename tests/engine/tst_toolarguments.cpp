/*
 * Checks the command line built for mkvextract from the plan of one input. The outputs are grouped
 * by mode, and each argument joins the private folder with the output's temporary name, so the
 * final path never reaches the tool. The tests compare whole argument lists, which makes the order
 * of modes and options part of what is checked.
 */
#include "Plan.h"

#include <QTest>

class TToolArgumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryModeInOneCall();
    void OnlyModesWithOutputs();
    void InputThatLooksLikeAnOption();
};

void TToolArgumentsTest::EveryModeInOneCall()
{
    TInputPlan input;
    input.InputPath = "/video/movie.mkv";
    input.PrivateFolder = "/out/.qorvex-0123abcd";
    // Outputs in the plan's order; the modes follow the tool's order all the same.
    input.Outputs = {
        {TOutputKind::Track, 0, 1, "/out/a.avi", "track0.avi", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Track, 3, 4, "/out/b.srt", "track3.srt", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Attachment, 2, 2, "/out/cover.jpg", "attachment2", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Chapters, -1, 0, "/out/c.txt", "chapters.txt", false, TChapterFormat::Simple, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Tags, -1, 0, "/out/t.xml", "tags.xml", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Cuesheet, -1, 0, "/out/m.cue", "cuesheet.cue", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Timestamps, 3, 4, "/out/ts.txt", "timestamps3.txt", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        {TOutputKind::Cues, 0, 1, "/out/cues.txt", "cues0.txt", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}},
        // Written by a native writer: not the tool's.
        {TOutputKind::Track, 5, 6, "/out/c.ass", "track5.ass", false, TChapterFormat::Xml, TWriter::Native, {}, {}, {}},
    };
    // The ID before the colon is the first number of an output, not the second: {3, 4} gives "3:".
    // Chapters, tags and the cuesheet have -1 there and get a bare path. Track 5 is absent because
    // its writer is Native.
    const QString p = "/out/.qorvex-0123abcd/";
    QCOMPARE(ToolArguments(input),
             (QStringList{"/video/movie.mkv", "--gui-mode", "--ui-language", "en_US",
                          "tracks", "0:" + p + "track0.avi", "3:" + p + "track3.srt",
                          "attachments", "2:" + p + "attachment2",
                          "chapters", "--simple", p + "chapters.txt",
                          "tags", p + "tags.xml",
                          "cuesheet", p + "cuesheet.cue",
                          "timestamps_v2", "3:" + p + "timestamps3.txt",
                          "cues", "0:" + p + "cues0.txt"}));
}

void TToolArgumentsTest::OnlyModesWithOutputs()
{
    TInputPlan input;
    input.InputPath = "/video/movie.mkv";
    input.PrivateFolder = "/out/.qorvex-x";
    // The XML format adds no option, whereas Simple adds "--simple" in the test above. Modes
    // without outputs must leave no word behind.
    input.Outputs = {{TOutputKind::Chapters, -1, 0, "/out/c.xml", "chapters.xml", false, TChapterFormat::Xml, TWriter::Tool, {}, {}, {}}};
    QCOMPARE(ToolArguments(input), (QStringList{"/video/movie.mkv", "--gui-mode", "--ui-language", "en_US", "chapters",
                                                "/out/.qorvex-x/chapters.xml"}));
}

void TToolArgumentsTest::InputThatLooksLikeAnOption()
{
    // A leading "-" would be read as an option and a leading "@" as an option file. "./" names the
    // same file and hides that first character; a path starting with "/" needs no change, even if
    // the file name itself begins with "-".
    QCOMPARE(InputArgument("-movie.mkv"), "./-movie.mkv");
    QCOMPARE(InputArgument("@options.json"), "./@options.json");
    QCOMPARE(InputArgument("/video/-movie.mkv"), "/video/-movie.mkv");
}

QTEST_APPLESS_MAIN(TToolArgumentsTest)
#include "tst_toolarguments.moc"
