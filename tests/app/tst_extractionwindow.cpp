// One file's run driven through the main window with the real mkvextract: what page 2
// ticks lands in the output folder, page 3 shows the progress and the log, and the
// abort, the failures and the refusals reach the user.
#include "RunWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QXmlStreamReader>

namespace
{

// How an output file is compared with what was muxed.
enum class TCheck
{
    Bytes,        // the same bytes as the reference file
    SubtitleText, // the same text as the reference subtitles
    Decoded,      // the same decoded frames or samples as the reference file
    Chapters,     // what mkvextract writes for the reference's chapters in that format, and mkvmerge takes back
};

struct TOutput
{
    QString Name;
    TCheck Check = TCheck::Bytes;
    QString Reference;
};

using TOutputs = QList<TOutput>;

QByteArray DecodedMd5(const QString& path)
{
    return RunTool("ffmpeg", {"-nostdin", "-loglevel", "error", "-i", path, "-f", "md5", "-"}).value_or("none");
}

// Stands in for the uncat tool: notes its argument, reports progress and ends with
// the exit code it is given.
const QByteArray UncatStandIn = R"(#!/bin/sh
printf '%s' "$1" > "$(dirname "$0")/argument"
printf 'progress: 40%%\r'
exit "${UNCAT_EXIT:-0}"
)";

} // namespace

class TExtractionWindowTest : public QObject, private TRunWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ticksSetNext();
    void extractsWhatIsTicked_data();
    void extractsWhatIsTicked();
    void progressFollowsTheTool();
    void warningsShownAsWarnings();
    void abortThenRunAgain();
    void wrongToolFolderFails();
    void refusalsStayOnPage2_data();
    void refusalsStayOnPage2();
    void uncat_data();
    void uncat();

private:
    void OpenOnPage2(const QString& path) { TRunWindowFixture::OpenOnPage2({path}); }
    // The chapters of a file as mkvextract writes them in a format ("--simple" or none).
    QByteArray ToolChapters(const QString& input, const QString& format) const;

    QTemporaryDir Work;
    QString LongFile;
    QString AttachedChapters;
};

void TExtractionWindowTest::initTestCase()
{
    FindMedia();
    QVERIFY(Work.isValid());
    // The long sound gives many progress reports; the attachment's name holds "Chapters".
    AttachedChapters = Work.filePath("Chapters.txt");
    QVERIFY(WriteFile(AttachedChapters, "Not the chapters of the file\n"));
    LongFile = Work.filePath("long.mkv");
    QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", LongFile, MediaPath("long.ac3"), "--attach-file", AttachedChapters}));
}

void TExtractionWindowTest::init()
{
    CreateRunForm();
}

void TExtractionWindowTest::cleanup()
{
    DestroyRunForm();
    qunsetenv("UNCAT_EXIT");
}

QByteArray TExtractionWindowTest::ToolChapters(const QString& input, const QString& format) const
{
    const QString file = Work.filePath("direct-chapters");
    QFile::remove(file);
    QStringList arguments{input, "chapters"};
    if (!format.isEmpty())
        arguments.append(format);
    return RunTool("mkvextract", arguments + QStringList(file)) ? ReadFile(file) : QByteArray("none");
}

void TExtractionWindowTest::ticksSetNext()
{
    OpenOnPage2(Media("movie.mkv"));
    QPushButton& next = Button(TWizardButton::Next);
    QVERIFY(!next.isEnabled());

    // The keyboard ticks and unticks as well as the mouse.
    Streams().setCurrentRow(1);
    QTest::keyClick(&Streams(), Qt::Key_Space);
    QCOMPARE(Streams().item(1)->checkState(), Qt::Checked);
    QVERIFY(next.isEnabled());
    QTest::keyClick(&Streams(), Qt::Key_Space);
    QVERIFY(!next.isEnabled());

    // The timestamps of no ticked track are nothing to extract.
    TickRow("Timestamps of the ticked tracks");
    QVERIFY(!next.isEnabled());

    auto& checkAll = Control<QAction>("CheckAll1");
    auto& checkNone = Control<QAction>("CheckNone1");
    const auto ticks = [this] {
        int ticked = 0;
        for (int row = 0; row < Streams().count(); ++row)
            ticked += Streams().item(row)->checkState() == Qt::Checked;
        return ticked;
    };
    checkAll.trigger();
    QCOMPARE(ticks(), Streams().count());
    QVERIFY(checkAll.isChecked() && !checkNone.isChecked());
    QVERIFY(next.isEnabled());
    checkAll.trigger(); // used again, it keeps its mark
    QVERIFY(checkAll.isChecked() && !checkNone.isChecked());
    checkNone.trigger();
    QCOMPARE(ticks(), 0);
    QVERIFY(!checkAll.isChecked() && checkNone.isChecked());
    QVERIFY(!next.isEnabled());

    // Another file comes unticked, so Next waits for a tick again.
    checkAll.trigger();
    OpenByDialog(Media("audio.mka"));
    QCOMPARE(ticks(), 0);
    QVERIFY(!next.isEnabled());
}

void TExtractionWindowTest::extractsWhatIsTicked_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<TOutputs>("outputs");

    const QString movie = Media("movie.mkv");
    QTest::newRow("subtitle track") << Media("subtitles.mks") << QStringList{"1"} << false
                                    << TOutputs{{"subtitles_Track1.srt", TCheck::SubtitleText, Media("subtitles.srt")}};
    QTest::newRow("audio track") << Media("audio.mka") << QStringList{"1"} << false
                                 << TOutputs{{"audio_Track1.flac", TCheck::Decoded, Media("audio.flac")}};
    QTest::newRow("video track") << Media("vfw.mkv") << QStringList{"1"} << false
                                 << TOutputs{{"vfw_Track1.avi", TCheck::Decoded, Media("video.avi")}};
    QTest::newRow("track, attachment and chapters as text")
        << movie << QStringList{"2", "5", "7"} << false
        << TOutputs{{"movie_Track2.ac3", TCheck::Bytes, Media("audio.ac3")},
                    {"cover.jpg", TCheck::Bytes, Media("cover.jpg")},
                    {"Chapters.txt", TCheck::Chapters, movie}};
    QTest::newRow("chapters alone as XML") << movie << QStringList{"8"} << true
                                           << TOutputs{{"Chapters.xml", TCheck::Chapters, movie}};
    QTest::newRow("attachment named Chapters.txt") << LongFile << QStringList{"2"} << false
                                                   << TOutputs{{"Chapters.txt", TCheck::Bytes, AttachedChapters}};
    // What the engine adds to a file's streams: its tags, and the timestamps and cues
    // of the ticked tracks.
    QTest::newRow("track, its timestamps and cues, the tags")
        << Media("audio.mka") << QStringList{"1", "Tags", "Timestamps of the ticked tracks", "Cues of the ticked tracks"}
        << false
        << TOutputs{{"audio_Track1.flac", TCheck::Decoded, Media("audio.flac")},
                    {"Tags.xml", TCheck::Bytes, "tags"},
                    {"audio_Track1_timestamps.txt", TCheck::Bytes, "timestamps_v2 0"},
                    {"audio_Track1_cues.txt", TCheck::Bytes, "cues 0"}};
}

void TExtractionWindowTest::extractsWhatIsTicked()
{
    QFETCH(QString, input);
    QFETCH(QStringList, ticked);
    QFETCH(bool, xml);
    QFETCH(TOutputs, outputs);

    OpenOnPage2(input);
    if (xml)
        Control<QRadioButton>("rbXML").click();
    for (const QString& row : ticked) {
        bool number = false;
        const int position = row.toInt(&number);
        number ? Tick({position}) : TickRow(row);
    }
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(!Button(TWizardButton::Back).isEnabled());
    QVERIFY(!Button(TWizardButton::Finish).isEnabled());
    QVERIFY(Control<QPushButton>("btAbort").isEnabled());
    QVERIFY(WaitForRunEnd());

    // The log names every file written, in the order of the tool's modes.
    TLogRows log{Running};
    for (const TOutput& output : outputs)
        log.append(Written(output.Name));
    log.append(Complete);
    QCOMPARE(LogFrom(logStart), log);
    QVERIFY(Button(TWizardButton::Back).isEnabled());
    QVERIFY(!Control<QPushButton>("btAbort").isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 0);
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("0 %"));
    QCOMPARE(Dialogs.Messages(), QStringList());
    QCOMPARE(OutputEntries().size(), outputs.size());
    for (const TOutput& output : outputs) {
        const QString path = Out->filePath(output.Name);
        QVERIFY2(QFile::exists(path), qPrintable(output.Name));
        switch (output.Check) {
        case TCheck::Bytes:
            if (QFile::exists(output.Reference)) {
                QCOMPARE(ReadFile(path), ReadFile(output.Reference));
            } else { // a mode of mkvextract and its argument
                const QString direct = Work.filePath("direct");
                const QStringList mode = output.Reference.split(' ');
                QVERIFY(RunTool("mkvextract", {input, mode[0], (mode.size() > 1 ? mode[1] + ':' : QString()) + direct}));
                QCOMPARE(ReadFile(path), ReadFile(direct));
            }
            break;
        case TCheck::SubtitleText:
            QCOMPARE(SubtitleText(ReadFile(path)), SubtitleText(ReadFile(output.Reference)));
            break;
        case TCheck::Decoded: QCOMPARE(DecodedMd5(path), DecodedMd5(output.Reference)); break;
        case TCheck::Chapters: {
            const QByteArray bytes = ReadFile(path);
            QCOMPARE(bytes, ToolChapters(output.Reference, xml ? QString() : "--simple"));
            if (xml) {
                QXmlStreamReader reader(bytes);
                while (!reader.atEnd())
                    reader.readNext();
                QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
            }
            // mkvmerge takes the file back as the chapters of a new file.
            const QString remuxed = Work.filePath("remuxed.mka");
            QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", remuxed, "--chapters", path, Media("audio.ac3")}));
            const QJsonObject identified = QJsonDocument::fromJson(RunTool("mkvmerge", {"-J", remuxed}).value_or("")).object();
            QVERIFY(!identified.value("chapters").toArray().isEmpty());
            break;
        }
        }
    }
}

void TExtractionWindowTest::progressFollowsTheTool()
{
    OpenOnPage2(LongFile);
    Tick({1});
    const auto& bar = Control<QProgressBar>("ProgressBar");
    const auto& label = Control<QLabel>("lbPercent");
    QList<QPair<int, QString>> shown;
    connect(&bar, &QProgressBar::valueChanged, this, [&](int value) { shown.append({value, label.text()}); });

    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());

    QVERIFY2(shown.size() >= 3, qPrintable(QString::number(shown.size())));
    QCOMPARE(shown.back(), qMakePair(0, QStringLiteral("0 %")));
    shown.removeLast();
    QCOMPARE(shown.back(), qMakePair(100, QStringLiteral("100 %")));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].second, QString::number(shown[i].first) + QStringLiteral(" %"));
        if (i > 0)
            QVERIFY(shown[i - 1].first < shown[i].first);
    }
    QCOMPARE(LogText(Log().topLevelItemCount() - 1), Complete.Message);
}

// The tool's exit code 1 (a file cut short): its warnings with the warning icon, and
// no plain success.
void TExtractionWindowTest::warningsShownAsWarnings()
{
    OpenOnPage2(Media("truncated.mka"));
    Tick({1});
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());

    const TLogRows log = LogFrom(logStart);
    QCOMPARE(log.back(), (TLogRow{"Extraction complete with warnings.", 2}));
    QCOMPARE(log[log.size() - 2], Written("truncated_Track1.ac3"));
    QVERIFY(log.size() > 3);
    for (const TLogRow& row : log.mid(1, log.size() - 3))
        QCOMPARE(row.Icon, 2);
    QVERIFY(!log.contains(Complete));
}

void TExtractionWindowTest::abortThenRunAgain()
{
    // mkvextract as it is, except that it blocks on this file until it is killed.
    const QString tools = Work.filePath("blocking");
    QVERIFY(WriteBlockingTool(tools, "long.mkv"));
    TypeSetting("edQORVEXSettings", tools + '/');
    OpenOnPage2(LongFile);
    Tick({1, 2});
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QTRY_COMPARE(Control<QProgressBar>("ProgressBar").value(), 10);
    QVERIFY(!Button(TWizardButton::Finish).isEnabled());

    // The window stays while the tool runs.
    QVERIFY(!Form->close());
    QVERIFY(Form->isVisible());
    QCOMPARE(Dialogs.Messages(), QStringList{"warning:Wait...Process is running !!!"});

    Control<QPushButton>("btAbort").click();
    QVERIFY(WaitForRunEnd());
    QCOMPARE(LogFrom(logStart), (TLogRows{Running, {"Extraction aborted.", 2}}));
    // Nothing partial is left, nor the folder the tool wrote into.
    QCOMPARE(OutputEntries(), QStringList());
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 0);
    QVERIFY(!Control<QPushButton>("btAbort").isEnabled());

    // Back to page 2, and the next run logs as usual.
    TypeSetting("edQORVEXSettings", ToolFolder());
    Button(TWizardButton::Back).click();
    QCOMPARE(Wizard().CurrentPage(), 1);
    const int againStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());
    QCOMPARE(LogFrom(againStart), (TLogRows{Running, Written("long_Track1.ac3"), Written("Chapters.txt"), Complete}));
    QVERIFY(QFileInfo(Out->filePath("long_Track1.ac3")).size() > 1000000);
    QCOMPARE(ReadFile(Out->filePath("Chapters.txt")), ReadFile(AttachedChapters));
    QVERIFY(Form->close());
}

void TExtractionWindowTest::wrongToolFolderFails()
{
    TypeSetting("edQORVEXSettings", QStringLiteral("/nonexistent/"));
    OpenOnPage2(Media("movie.mkv"));
    Control<QRadioButton>("rbXML").click();
    Tick({2, 7});
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());

    const QString failure = QString(R"(Can't run "/nonexistent/mkvextract" (%1).)").arg(StartErrorOf("/nonexistent/mkvextract"));
    QCOMPARE(LogFrom(logStart), (TLogRows{Running, {failure, 1}, {"Extraction failed.", 1}}));
    QCOMPARE(Dialogs.Messages(), QStringList("error:" + failure));
    QCOMPARE(OutputEntries(), QStringList());
}

void TExtractionWindowTest::refusalsStayOnPage2_data()
{
    QTest::addColumn<bool>("withToolFolder");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("uncat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TMessageButtons>("buttons");

    const QString noFolder = "warning:The Wizard cannot find the MKVToolnix directory.\r\n"
                             "Click on Settings Button to browse it...";
    QTest::newRow("no MKVToolNix folder") << false << QList<int>{2} << false << noFolder << TMessageButtons::Ok;
    QTest::newRow("no MKVToolNix folder, Uncat") << false << QList<int>{2} << true << noFolder << TMessageButtons::Ok;
    QTest::newRow("nothing ticked") << true << QList<int>{} << false
                                    << "information:Check one Track at least..." << TMessageButtons::Ok;
    QTest::newRow("no uncat beside the program")
        << true << QList<int>{2} << true
        << "warning:Uncat tool cannot be found in the Wizard folder.\r\nPlease, put it in the same directory..."
        << TMessageButtons::Yes;
}

void TExtractionWindowTest::refusalsStayOnPage2()
{
    QFETCH(bool, withToolFolder);
    QFETCH(QList<int>, ticked);
    QFETCH(bool, uncat);
    QFETCH(QString, message);
    QFETCH(TMessageButtons, buttons);

    if (!withToolFolder)
        TypeSetting("edQORVEXSettings", {});
    OpenOnPage2(Media("movie.mkv"));
    Tick(ticked);
    Control<QCheckBox>("chUncat").setChecked(uncat);
    // Next is disabled without a tick; what a click on it would do all the same.
    Wizard().SetButtonEnabled(1, TWizardButton::Next, true);
    const int logRows = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();

    QCOMPARE(Dialogs.Messages(), QStringList{message});
    QCOMPARE(Dialogs.Asked.back().Buttons, buttons);
    QCOMPARE(Wizard().CurrentPage(), 1);
    QCOMPARE(Log().topLevelItemCount(), logRows);
    QVERIFY(Form->close()); // nothing runs
}

void TExtractionWindowTest::uncat_data()
{
    QTest::addColumn<QByteArray>("exitCode");
    QTest::addColumn<TLogRow>("outcome");
    QTest::newRow("finished") << QByteArray("0") << TLogRow{"Uncat operation finished.", 0};
    QTest::newRow("failed") << QByteArray("2") << TLogRow{"Uncat operation failed.", 1};
}

void TExtractionWindowTest::uncat()
{
    QFETCH(QByteArray, exitCode);
    QFETCH(TLogRow, outcome);
    QFile tool(Root->filePath("uncat"));
    QVERIFY(tool.open(QIODevice::WriteOnly) && tool.write(UncatStandIn) == UncatStandIn.size());
    QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    tool.close();
    qputenv("UNCAT_EXIT", exitCode);

    OpenOnPage2(Media("movie.mkv"));
    Tick({2}); // ticks play no part in it
    Control<QCheckBox>("chUncat").setChecked(true);
    QList<int> positions;
    connect(&Control<QProgressBar>("ProgressBar"), &QProgressBar::valueChanged, this,
            [&](int value) { positions.append(value); });
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(WaitForRunEnd());

    const TLogRows log = LogFrom(logStart);
    QCOMPARE(log.front(), (TLogRow{"Uncat is running...", 0}));
    QCOMPARE(log.back(), outcome);
    QCOMPARE(positions, (QList<int>{40, 0}));
    QCOMPARE(ReadFile(Root->filePath("argument")), Media("movie.mkv").toUtf8());
    QCOMPARE(OutputEntries(), QStringList());
}

QTEST_MAIN(TExtractionWindowTest)
#include "tst_extractionwindow.moc"
