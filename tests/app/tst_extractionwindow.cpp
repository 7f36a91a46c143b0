// The run driven through the main window with the real mkvextract: what page 2 ticks
// lands in the output folder, page 3 shows the progress and the log, and the abort,
// the failures and the refusals reach the user.
#include "MainFormFixture.h"
#include "TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <optional>

namespace
{

struct TLogRow
{
    QString Message;
    int Icon = 0;

    bool operator==(const TLogRow& other) const = default;
};

using TLogRows = QList<TLogRow>;

const TLogRow Running{"Extraction is running...", 0};
const TLogRow Complete{"Extraction complete sucessfully.", 0};

// How an output file is compared with what was muxed.
enum class TCheck
{
    Bytes,          // the same bytes as the reference file
    SubtitleText,   // the same text as the reference subtitles
    Decoded,        // the same decoded frames or samples as the reference file
    SimpleChapters, // what "mkvextract chapters -s" gives for the reference, as the wizard writes it
    XmlChapters,    // the same for the XML form, well-formed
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

QByteArray ChapterFile(const QString& input, const QStringList& options)
{
    return Utf16ChapterFile(RunTool("mkvextract", QStringList{input, "chapters"} + options).value_or(""));
}

// Stands in for the uncat tool: notes its argument, reports progress and ends with
// the exit code it is given.
const QByteArray UncatStandIn = R"(#!/bin/sh
printf '%s' "$1" > "$(dirname "$0")/argument"
printf 'progress: 40%%\r'
exit "${UNCAT_EXIT:-0}"
)";

} // namespace

namespace QTest
{
template <>
char* toString(const TLogRow& row)
{
    return toString(QStringLiteral("(%1, %2)").arg(row.Message).arg(row.Icon));
}
} // namespace QTest

class TExtractionWindowTest : public QObject, private TMainFormFixture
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
    void abortThenRunAgain();
    void wrongToolFolderFails();
    void refusalsStayOnPage2_data();
    void refusalsStayOnPage2();
    void uncat_data();
    void uncat();

private:
    QListWidget& Streams() const { return Control<QListWidget>("StreamsCheckListBox"); }
    QLineEdit& ToolFolder() const { return Control<QLineEdit>("edQORVEXSettings"); }
    // Opens the file and goes to page 2, with the output folder typed in.
    void OpenOnPage2(const QString& path);
    void Tick(const QList<int>& positions);
    bool WaitForRunEnd() const;
    int LogIcon(int row) const;
    TLogRows LogFrom(int row) const;

    QTemporaryDir Work;
    QString Tools;
    QString LongFile;
    QString AttachedChapters;
    std::unique_ptr<QTemporaryDir> Out;
};

void TExtractionWindowTest::initTestCase()
{
    FindMedia();
    QVERIFY(Work.isValid());
    Tools = QFileInfo(QStandardPaths::findExecutable("mkvextract")).absolutePath() + '/';
    // The long sound gives many progress reports; the attachment's name holds "Chapters".
    AttachedChapters = Work.filePath("Chapters.txt");
    QVERIFY(WriteFile(AttachedChapters, "Not the chapters of the file\n"));
    LongFile = Work.filePath("long.mkv");
    QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", LongFile, MediaPath("long.ac3"), "--attach-file", AttachedChapters}));
}

void TExtractionWindowTest::init()
{
    CreateForm();
    Out = std::make_unique<QTemporaryDir>();
    QVERIFY(Out->isValid());
    ToolFolder().setText(Tools);
}

void TExtractionWindowTest::cleanup()
{
    DestroyForm();
    Out.reset();
    qunsetenv("UNCAT_EXIT");
}

void TExtractionWindowTest::OpenOnPage2(const QString& path)
{
    OpenByDialog(path);
    Control<QLineEdit>("edOutput").setText(Out->path() + '/');
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 1);
}

void TExtractionWindowTest::Tick(const QList<int>& positions)
{
    for (int position : positions)
        Streams().item(position - 1)->setCheckState(Qt::Checked);
}

bool TExtractionWindowTest::WaitForRunEnd() const
{
    return QTest::qWaitFor([this] { return Button(TWizardButton::Finish).isEnabled(); }, 120000);
}

int TExtractionWindowTest::LogIcon(int row) const
{
    const QImage image = Log().topLevelItem(row)->icon(0).pixmap(16).toImage();
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxCritical,
                                            QStyle::SP_MessageBoxWarning};
    for (int icon = 0; icon < 3; ++icon)
        if (image == Log().style()->standardIcon(icons[icon], nullptr, &Log()).pixmap(16).toImage())
            return icon;
    return -1;
}

TLogRows TExtractionWindowTest::LogFrom(int row) const
{
    TLogRows rows;
    for (; row < Log().topLevelItemCount(); ++row)
        rows.append({LogText(row), LogIcon(row)});
    return rows;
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
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<TOutputs>("outputs");

    const QString movie = Media("movie.mkv");
    QTest::newRow("subtitle track") << Media("subtitles.mks") << QList<int>{1} << false
                                    << TOutputs{{"subtitles_Track1.srt", TCheck::SubtitleText, Media("subtitles.srt")}};
    QTest::newRow("audio track") << Media("audio.mka") << QList<int>{1} << false
                                 << TOutputs{{"audio_Track1.flac", TCheck::Decoded, Media("audio.flac")}};
    QTest::newRow("video track") << Media("vfw.mkv") << QList<int>{1} << false
                                 << TOutputs{{"vfw_Track1.avi", TCheck::Decoded, Media("video.avi")}};
    QTest::newRow("track, attachment and chapters as text")
        << movie << QList<int>{2, 5, 7} << false
        << TOutputs{{"movie_Track2.ac3", TCheck::Bytes, Media("audio.ac3")},
                    {"cover.jpg", TCheck::Bytes, Media("cover.jpg")},
                    {"Chapters.txt", TCheck::SimpleChapters, movie}};
    QTest::newRow("chapters alone as XML") << movie << QList<int>{8} << true
                                           << TOutputs{{"Chapters.xml", TCheck::XmlChapters, movie}};
    QTest::newRow("attachment named Chapters.txt") << LongFile << QList<int>{2} << false
                                                   << TOutputs{{"Chapters.txt", TCheck::Bytes, AttachedChapters}};
}

void TExtractionWindowTest::extractsWhatIsTicked()
{
    QFETCH(QString, input);
    QFETCH(QList<int>, ticked);
    QFETCH(bool, xml);
    QFETCH(TOutputs, outputs);

    OpenOnPage2(input);
    if (xml)
        Control<QRadioButton>("rbXML").click();
    Tick(ticked);
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(!Button(TWizardButton::Back).isEnabled());
    QVERIFY(!Button(TWizardButton::Finish).isEnabled());
    QVERIFY(WaitForRunEnd());

    QCOMPARE(LogFrom(logStart), (TLogRows{Running, Complete}));
    QVERIFY(Button(TWizardButton::Back).isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 0);
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("0 %"));
    QCOMPARE(Dialogs.Messages(), QStringList());
    const QDir out(Out->path());
    QCOMPARE(out.entryList(QDir::Files).size(), outputs.size());
    for (const TOutput& output : outputs) {
        const QString path = out.filePath(output.Name);
        QVERIFY2(QFile::exists(path), qPrintable(output.Name));
        switch (output.Check) {
        case TCheck::Bytes: QCOMPARE(ReadFile(path), ReadFile(output.Reference)); break;
        case TCheck::SubtitleText:
            QCOMPARE(SubtitleText(ReadFile(path)), SubtitleText(ReadFile(output.Reference)));
            break;
        case TCheck::Decoded: QCOMPARE(DecodedMd5(path), DecodedMd5(output.Reference)); break;
        case TCheck::SimpleChapters: QCOMPARE(ReadFile(path), ChapterFile(output.Reference, {"-s"})); break;
        case TCheck::XmlChapters: {
            const QByteArray bytes = ReadFile(path);
            QCOMPARE(bytes, ChapterFile(output.Reference, {}));
            QXmlStreamReader reader(bytes);
            while (!reader.atEnd())
                reader.readNext();
            QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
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

void TExtractionWindowTest::abortThenRunAgain()
{
    // Nobody reads this pipe: the tool blocks on it until it is killed.
    const QString blocked = Out->filePath("long_Track1.ac3");
    QCOMPARE(mkfifo(QFile::encodeName(blocked).constData(), 0600), 0);
    OpenOnPage2(LongFile);
    Tick({1, 2});
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QTest::qWait(300);
    QVERIFY(!Button(TWizardButton::Finish).isEnabled());

    // The window stays while the tool runs.
    QVERIFY(!Form->close());
    QVERIFY(Form->isVisible());
    QCOMPARE(Dialogs.Messages(), QStringList{"warning:Wait...Process is running !!!"});

    Control<QPushButton>("btAbort").click();
    QVERIFY(WaitForRunEnd());
    QCOMPARE(LogFrom(logStart), (TLogRows{Running, {"Extraction aborted.", 2}}));
    QVERIFY(!QFile::exists(Out->filePath("Chapters.txt"))); // the attachments command never started
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 0);

    // Aborting after the end does nothing; back to page 2 and the next run logs as usual.
    Control<QPushButton>("btAbort").click();
    QVERIFY(QFile::remove(blocked));
    Button(TWizardButton::Back).click();
    QCOMPARE(Wizard().CurrentPage(), 1);
    const int againStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());
    QCOMPARE(LogFrom(againStart), (TLogRows{Running, Complete}));
    QVERIFY(QFileInfo(blocked).size() > 1000000);
    QCOMPARE(ReadFile(Out->filePath("Chapters.txt")), ReadFile(AttachedChapters));
    QVERIFY(Form->close());
}

void TExtractionWindowTest::wrongToolFolderFails()
{
    ToolFolder().setText(QStringLiteral("/nonexistent/"));
    OpenOnPage2(Media("movie.mkv"));
    // Choosing a chapter format captures the chapters at once, and says when it cannot.
    Control<QRadioButton>("rbXML").click();
    const QString capture = R"(error:"/nonexistent/mkvextract" chapters ")" + Media("movie.mkv") +
                            R"(" --ui-language en_US doesn't exist.)";
    QTRY_COMPARE(Dialogs.Messages(), QStringList{capture});

    Tick({2, 7});
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());

    const TLogRows log = LogFrom(logStart);
    QCOMPARE(log.front(), Running);
    QCOMPARE(log.back(), (TLogRow{"Extraction failed.", 1}));
    QVERIFY(!log.contains(Complete));
    QVERIFY(log.size() >= 3);
    QCOMPARE(log[1].Icon, 1);
    QVERIFY2(log[1].Message.endsWith(" doesn't exist."), qPrintable(log[1].Message));
    QCOMPARE(Dialogs.Messages().size(), 2);
    QCOMPARE(Dialogs.Messages().back(), "error:" + log[1].Message);
    QVERIFY(QDir(Out->path()).isEmpty());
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
        ToolFolder().clear();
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
    QVERIFY(QDir(Out->path()).isEmpty());
}

QTEST_MAIN(TExtractionWindowTest)
#include "tst_extractionwindow.moc"
