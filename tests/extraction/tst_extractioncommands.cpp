/*
 * Checks how ticked list items become mkvextract command lines. An item is known only by its
 * display text and its tick: ItemKind reads the kind from the text, and the builders take the
 * number, codec and file name from the same text. MainCommands gathers the track and attachment
 * commands, while the chapter command is built apart from them. The tests compare arguments and
 * lines and start no process, so the paths need not exist.
 */
#include "AttachmentItem.h"
#include "ExtractionCommands.h"
#include "StreamItem.h"

#include <QTest>

namespace
{

// Ends with a separator, so that the program's path is this text with the name put after it.
const QString Tools = QStringLiteral("/opt/mkvtoolnix/");
const QString Tool = QStringLiteral("/opt/mkvtoolnix/mkvextract");

// The flag ogm picks the chapter format: true gives simple text (-s, Chapters.txt), false gives
// XML (no -s, Chapters.xml).
TExtractionInput Input(TStreamItems items, bool ogm = true)
{
    return {Tools, QStringLiteral("/video/movie.mkv"), QStringLiteral("/out/"), std::move(items), ogm};
}

} // namespace

class TExtractionCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void ItemKindOfText_data();
    void ItemKindOfText();
    void WorkedExample();
    void TrackOutputNames_data();
    void TrackOutputNames();
    void AttachmentTargets_data();
    void AttachmentTargets();
    void CommandsOnlyWithWork_data();
    void CommandsOnlyWithWork();
    void ChapterCommandForXml();
};

void TExtractionCommandsTest::ItemKindOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TItemKind>("kind");

    QTest::newRow("track") << "Track 2 : Audio Dolby AC3 (A_AC3)" << TItemKind::Track;
    // A codec without a readable name shows its bare ID and is still a track.
    QTest::newRow("track of an unlisted codec") << "Track 1 : Video V_VP9" << TItemKind::Track;
    QTest::newRow("attachment") << "Attachment 1 : cover.jpg  (3141592)" << TItemKind::Attachment;
    QTest::newRow("chapters") << "Chapters" << TItemKind::Chapters;
    // The file name must not decide the kind. A search for "Chapters" anywhere in the text would
    // take this row, and the next two, for chapters.
    QTest::newRow("attachment named Chapters.xml") << "Attachment 2 : Chapters.xml  (42)" << TItemKind::Attachment;
    QTest::newRow("attachment named Chapters.txt") << "Attachment 2 : Chapters.txt  (42)" << TItemKind::Attachment;
    QTest::newRow("attachment named Chapters and Tags") << "Attachment 4 : Tags and Chapters  (9)" << TItemKind::Attachment;
    QTest::newRow("attachment named Tags") << "Attachment 3 : Tags.xml  (7)" << TItemKind::Attachment;
}

void TExtractionCommandsTest::ItemKindOfText()
{
    QFETCH(QString, text);
    QFETCH(TItemKind, kind);
    QCOMPARE(ItemKind(text), kind);
}

void TExtractionCommandsTest::WorkedExample()
{
    // Tracks are numbered from 1 in the list but from 0 for the tool: "Track 1" becomes ID 0 and
    // "Track 2" ID 1. Attachments keep their number. Track 3 is not ticked and so leaves no
    // target.
    const TExtractionInput input = Input({
        {"Track 1 : Video MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)", true},
        {"Track 2 : Audio Dolby AC3 (A_AC3)", true},
        {"Track 3 : Subtitles UTF-8 Plain Text (S_TEXT/UTF8)", false},
        {"Attachment 1 : font.ttf  (123456789)", true},
        {"Chapters", true},
    });

    const TCommand tracks = BuildTrackCommand(input);
    // Line() is the form for reading, with quotes around the paths; Arguments() below has the same
    // parts without quotes, as a process receives them.
    QCOMPARE(tracks.Line(), QString(R"("/opt/mkvtoolnix/mkvextract" tracks "/video/movie.mkv" 0:"/out/movie_Track1.m4v" 1:"/out/movie_Track2.ac3" --ui-language en_US)"));
    QCOMPARE(tracks.Program(), Tool);
    QCOMPARE(tracks.Arguments(), (QStringList{"tracks", "/video/movie.mkv", "0:/out/movie_Track1.m4v",
                                              "1:/out/movie_Track2.ac3", "--ui-language", "en_US"}));
    const TCommand attachments = BuildAttachCommand(input);
    QCOMPARE(attachments.Line(), QString(R"("/opt/mkvtoolnix/mkvextract" attachments "/video/movie.mkv" 1:"/out/font.ttf" --ui-language en_US)"));
    QCOMPARE(BuildChapterCommand(input).Line(), QString(R"("/opt/mkvtoolnix/mkvextract" chapters "/video/movie.mkv" -s --ui-language en_US)"));
    // Two, although three kinds are ticked: chapters are not counted among the planned runs, nor
    // are they in MainCommands.
    QCOMPARE(PlannedRuns(input), 2);
    QCOMPARE(MainCommands(input), (std::vector<TCommand>{tracks, attachments}));
    QVERIFY(ChaptersTicked(input.Items));
    QCOMPARE(ChapterFilePath(input), "/out/Chapters.txt");
}

// Each target is the track ID, a colon, the folder, the input's base name, "_Track" with the list
// number, and the codec's extension.
void TExtractionCommandsTest::TrackOutputNames_data()
{
    QTest::addColumn<QString>("inputPath");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<QString>("target");

    QTest::newRow("no dot") << "/video/movie" << "/out/" << "0:/out/movie_Track1.ac3";
    // Only what follows the last dot is dropped, so "movie.part1" stays whole.
    QTest::newRow("several dots") << "/video/movie.part1.mkv" << "/out/" << "0:/out/movie.part1_Track1.ac3";
    // The extension must be sought in the file name alone; cutting the full path at its last dot
    // would leave "/video" and lose the name.
    QTest::newRow("dot in the folder only") << "/video.d/movie" << "/out/" << "0:/out/movie_Track1.ac3";
    // A missing separator is added to the folder, but not to an empty one in the next row, where
    // it would send the file to the root folder.
    QTest::newRow("folder without separator") << "/video/movie.mkv" << "/out" << "0:/out/movie_Track1.ac3";
    QTest::newRow("no folder") << "/video/movie.mkv" << "" << "0:movie_Track1.ac3";
    // The name holds "%1", which QString::arg would replace if the name were already part of the
    // pattern.
    QTest::newRow("percent signs") << "/video/a%2b%1.mkv" << "/out/" << "0:/out/a%2b%1_Track1.ac3";
}

void TExtractionCommandsTest::TrackOutputNames()
{
    QFETCH(QString, inputPath);
    QFETCH(QString, outputFolder);
    QFETCH(QString, target);
    const TExtractionInput input{Tools, inputPath, outputFolder, {{"Track 1 : Audio Dolby AC3 (A_AC3)", true}}, true};
    // The first target follows the mode and the input path, so it is at index 2.
    QCOMPARE(BuildTrackCommand(input).Arguments().at(2), target);
}

void TExtractionCommandsTest::AttachmentTargets_data()
{
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QString>("target");

    // The number in parentheses after two spaces is not part of the name. This one does not fit
    // into 32 bits.
    QTest::newRow("plain") << "Attachment 2 : cover.jpg  (6671937145909510790)" << "2:/out/cover.jpg";
    QTest::newRow("parentheses") << "Attachment 1 : Arial (Bold).ttf  (42)" << "1:/out/Arial (Bold).ttf";
    // Just the last group in parentheses is cut off, so "  (b)  (c).txt" remains part of the name.
    QTest::newRow("two spaces and a parenthesis") << "Attachment 1 : a  (b)  (c).txt  (42)" << "1:/out/a  (b)  (c).txt";
    // The first colon ends the number; a later one belongs to the name.
    QTest::newRow("colon and space") << "Attachment 1 : note: one.txt  (42)" << "1:/out/note: one.txt";
    // Names come from the Matroska file. Only the part after the last separator is used, so the
    // output stays in the chosen folder: "../../etc/passwd" is written as "/out/passwd".
    QTest::newRow("parent folders") << "Attachment 3 : ../../etc/passwd  (42)" << "3:/out/passwd";
    QTest::newRow("absolute") << "Attachment 3 : /etc/cron.d/job  (42)" << "3:/out/job";
    // Where no usable file name remains, as for an empty name, "." and "..", the target is
    // "Attachment_" and the number.
    QTest::newRow("empty") << "Attachment 3 :   (42)" << "3:/out/Attachment_3";
    QTest::newRow("dot") << "Attachment 3 : .  (42)" << "3:/out/Attachment_3";
    QTest::newRow("two dots") << "Attachment 4 : ..  (42)" << "4:/out/Attachment_4";
    QTest::newRow("named Chapters") << "Attachment 2 : Chapters.txt  (42)" << "2:/out/Chapters.txt";
    // Nothing follows the last separator, so this gets the same substitute name as an empty one.
    QTest::newRow("ends with a separator") << "Attachment 5 : fonts/  (42)" << "5:/out/Attachment_5";
    // The name has to be cut at the NUL before the last separator is sought: this way round gives
    // "a.txt", the other way "x". The text is joined from pieces because a C string literal would
    // end at the NUL.
    QTest::newRow("NUL inside") << QString("Attachment 6 : a.txt") + QChar(0) + "/../../x  (42)" << "6:/out/a.txt";
}

void TExtractionCommandsTest::AttachmentTargets()
{
    QFETCH(QString, itemText);
    QFETCH(QString, target);
    const TCommand command = BuildAttachCommand(Input({{itemText, true}}));
    QCOMPARE(command.Arguments().at(2), target);
}

void TExtractionCommandsTest::CommandsOnlyWithWork_data()
{
    QTest::addColumn<TStreamItems>("items");
    QTest::addColumn<QStringList>("modes");

    const TStreamItem track{"Track 1 : Audio Dolby AC3 (A_AC3)", true};
    const TStreamItem untickedTrack{track.Text, false};
    const TStreamItem attachment1{"Attachment 1 : a.txt  (11)", true};
    const TStreamItem attachment2{"Attachment 2 : b.txt  (12)", true};
    const TStreamItem untickedAttachment{"Attachment 3 : c.txt  (13)", false};
    const TStreamItem chapters{"Chapters", true};

    // Chapters alone yield no main command, and unticked items must not produce a command without
    // targets.
    QTest::newRow("only chapters") << TStreamItems{untickedTrack, untickedAttachment, chapters} << QStringList{};
    QTest::newRow("track, attachments unticked") << TStreamItems{track, untickedAttachment} << QStringList{"tracks"};
    // Both ticked attachments go into a single command, not one each.
    QTest::newRow("attachments only, one command")
        << TStreamItems{untickedTrack, attachment1, attachment2, untickedAttachment} << QStringList{"attachments"};
    QTest::newRow("both") << TStreamItems{track, attachment1, chapters} << QStringList{"tracks", "attachments"};
    QTest::newRow("attachment named Chapters is attached")
        << TStreamItems{untickedTrack, {"Attachment 1 : Chapters.xml  (5)", true}} << QStringList{"attachments"};
}

void TExtractionCommandsTest::CommandsOnlyWithWork()
{
    QFETCH(TStreamItems, items);
    QFETCH(QStringList, modes);
    const std::vector<TCommand> commands = MainCommands(Input(items));
    QStringList actual;
    // The first argument is the mode, which is enough to tell the commands and their order.
    for (const TCommand& command : commands)
        actual.append(command.Arguments().front());
    QCOMPARE(actual, modes);
    QCOMPARE(PlannedRuns(Input(items)), int(modes.size()));
    if (modes.contains("attachments")) {
        // One target per ticked attachment, between the input and "--ui-language en_US".
        const auto ticked = std::count_if(items.begin(), items.end(), [](const TStreamItem& item) {
            return item.Ticked && ItemKind(item.Text) == TItemKind::Attachment;
        });
        // The 4 stands for the mode, the input, "--ui-language" and "en_US"; two ticked
        // attachments make 6. The attachments command comes after the tracks command, so back()
        // finds it.
        QCOMPARE(commands.back().Arguments().size(), qsizetype(4 + ticked));
    }
}

void TExtractionCommandsTest::ChapterCommandForXml()
{
    const TExtractionInput input = Input({{"Chapters", true}}, false);
    // With ogm false the "-s" disappears, and the name of the file has to change with it.
    QCOMPARE(BuildChapterCommand(input).Arguments(),
             (QStringList{"chapters", "/video/movie.mkv", "--ui-language", "en_US"}));
    QCOMPARE(ChapterFilePath(input), "/out/Chapters.xml");
}

QTEST_GUILESS_MAIN(TExtractionCommandsTest)
#include "tst_extractioncommands.moc"
