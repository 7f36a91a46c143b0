// One file's run driven through the main window with the real mkvextract: what page 2
// ticks lands in the output folder, page 3 shows the progress and the log, and the
// abort and the refusals reach the user.
#include "HeaderPanel.h"
#include "ProcessPage.h"
#include "RunWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Stands in for the uncat tool: notes its argument and reports progress.
const QByteArray UncatStandIn = R"(#!/bin/sh
printf '%s' "$1" > "$(dirname "$0")/argument"
printf 'progress: 40%%\r'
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
    void abortThenRunAgain();
    void refusalsStayOnPage2_data();
    void refusalsStayOnPage2();
    void uncat();

private:
    void OpenOnPage2(const QString& path) { TRunWindowFixture::OpenOnPage2({path}); }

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

    const auto ticks = [this] {
        int ticked = 0;
        for (int row = 0; row < Streams().count(); ++row)
            ticked += Streams().item(row)->checkState() == Qt::Checked;
        return ticked;
    };
    // The buttons and the pop-up menu's entries do the same; neither keeps a mark.
    auto& checkAll = Control<QAction>("CheckAll1");
    QVERIFY(!checkAll.isCheckable() && !Control<QAction>("CheckNone1").isCheckable());
    Control<QPushButton>("btCheckAll").click();
    QCOMPARE(ticks(), Streams().count());
    QVERIFY(next.isEnabled());
    Control<QPushButton>("btCheckNone").click();
    QCOMPARE(ticks(), 0);
    QVERIFY(!next.isEnabled());
    checkAll.trigger();
    QCOMPARE(ticks(), Streams().count());
    Control<QAction>("CheckNone1").trigger();
    QCOMPARE(ticks(), 0);
    QVERIFY(!next.isEnabled());

    // Another file comes unticked, so Next waits for a tick again.
    checkAll.trigger();
    OpenByDialog(Media("audio.mka"));
    QCOMPARE(ticks(), 0);
    QVERIFY(!next.isEnabled());
}

void TExtractionWindowTest::extractsWhatIsTicked_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QStringList>("outputs");

    QTest::newRow("track, attachment and chapters as text")
        << QList<int>{2, 5, 7} << false << QStringList{"movie_Track2.ac3", "cover.jpg", "Chapters.txt"};
    QTest::newRow("chapters alone as XML") << QList<int>{8} << true << QStringList{"Chapters.xml"};
}

// The rows ticked on page 2 and the chapter format reach the run; page 3 shows it.
// (Their bytes are the engine's: tst_batchrun.)
void TExtractionWindowTest::extractsWhatIsTicked()
{
    QFETCH(QList<int>, ticked);
    QFETCH(bool, xml);
    QFETCH(QStringList, outputs);

    const QString movie = Media("movie.mkv");
    OpenOnPage2(movie);
    if (xml)
        Control<QRadioButton>("rbXML").click();
    Tick(ticked);
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(!Button(TWizardButton::Back).isEnabled());
    QVERIFY(!Button(TWizardButton::Finish).isEnabled());
    QVERIFY(Control<QPushButton>("btAbort").isEnabled());
    QVERIFY(WaitForRunEnd());

    TLogRows log{Running};
    for (const QString& output : outputs)
        log.append(Written(output));
    log.append(Complete);
    QCOMPARE(LogFrom(logStart), log);
    QVERIFY(Button(TWizardButton::Back).isEnabled());
    QVERIFY(!Control<QPushButton>("btAbort").isEnabled());
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 100);
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("Complete"));
    QCOMPARE(Dialogs.Messages(), QStringList());
    QCOMPARE(OutputEntries().size(), outputs.size());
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

    QVERIFY2(shown.size() >= 2, qPrintable(QString::number(shown.size())));
    QCOMPARE(shown.back(), qMakePair(100, QStringLiteral("100 %")));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].second, QString::number(shown[i].first) + QStringLiteral(" %"));
        if (i > 0)
            QVERIFY(shown[i - 1].first < shown[i].first);
    }
    QCOMPARE(LogText(Log().topLevelItemCount() - 1), Complete.Message);
    // Over: the bar stays full, its label and the header say so.
    QCOMPARE(bar.value(), 100);
    QCOMPARE(label.text(), QStringLiteral("Complete"));
    QCOMPARE(Control<TProcessPage>("Page3").Header->Caption(), QStringLiteral("Process Complete"));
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
    QCOMPARE(LogFrom(logStart), (TLogRows{Running, {"Extraction aborted.", liWarning}}));
    // Nothing partial is left, nor the folder the tool wrote into.
    QCOMPARE(OutputEntries(), QStringList());
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 10);
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("Aborted"));
    const THeaderPanel& header = *Control<TProcessPage>("Page3").Header;
    QCOMPARE(header.Caption(), QStringLiteral("Process Aborted"));
    QVERIFY(!Control<QPushButton>("btAbort").isEnabled());

    // Back to page 2, and the next run logs as usual.
    TypeSetting("edQORVEXSettings", ToolFolder());
    Button(TWizardButton::Back).click();
    QCOMPARE(Wizard().CurrentPage(), 1);
    const int againStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());
    QCOMPARE(LogFrom(againStart), (TLogRows{Running, Written("long_Track1.ac3"), Written("Chapters.txt"), Complete}));
    QCOMPARE(header.Caption(), QStringLiteral("Process Complete"));
    QVERIFY(QFileInfo(Out->filePath("long_Track1.ac3")).size() > 1000000);
    QCOMPARE(ReadFile(Out->filePath("Chapters.txt")), ReadFile(AttachedChapters));
    QVERIFY(Form->close());
}

void TExtractionWindowTest::refusalsStayOnPage2_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("uncat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TMessageButtons>("buttons");

    QTest::newRow("nothing ticked") << QList<int>{} << false
                                    << "information:Check one Track at least..." << TMessageButtons::Ok;
    // The box stands for the tool gone since page 2 offered it.
    QTest::newRow("no uncat found")
        << QList<int>{2} << true << "warning:The Uncat tool (uncat) cannot be found in " << TMessageButtons::Yes;
}

void TExtractionWindowTest::refusalsStayOnPage2()
{
    QFETCH(QList<int>, ticked);
    QFETCH(bool, uncat);
    QFETCH(QString, message);
    QFETCH(TMessageButtons, buttons);

    OpenOnPage2(Media("movie.mkv"));
    Tick(ticked);
    Control<QCheckBox>("chUncat").setChecked(uncat);
    // Next is disabled without a tick; what a click on it would do all the same.
    Wizard().SetButtonEnabled(1, TWizardButton::Next, true);
    const int logRows = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();

    QCOMPARE(Dialogs.Messages().size(), 1);
    QVERIFY2(Dialogs.Messages().front().startsWith(message), qPrintable(Dialogs.Messages().front()));
    QCOMPARE(Dialogs.Asked.back().Buttons, buttons);
    QCOMPARE(Wizard().CurrentPage(), 1);
    QCOMPARE(Log().topLevelItemCount(), logRows);
    QVERIFY(Form->close()); // nothing runs
}

void TExtractionWindowTest::uncat()
{
    QFile tool(Root->filePath("uncat"));
    QVERIFY(tool.open(QIODevice::WriteOnly) && tool.write(UncatStandIn) == UncatStandIn.size());
    QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    tool.close();

    OpenOnPage2(Media("movie.mkv"));
    Tick({2}); // ticks play no part in it
    QVERIFY(!Control<QCheckBox>("chUncat").isHidden()); // offered once found
    Control<QCheckBox>("chUncat").setChecked(true);
    QList<int> positions;
    connect(&Control<QProgressBar>("ProgressBar"), &QProgressBar::valueChanged, this,
            [&](int value) { positions.append(value); });
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(WaitForRunEnd());

    const TLogRows log = LogFrom(logStart);
    QCOMPARE(log.front(), (TLogRow{"Uncat is running...", liInformation}));
    QCOMPARE(log.back(), (TLogRow{"Uncat operation finished.", liInformation}));
    // A run that ends well leaves the bar full.
    QCOMPARE(positions, (QList<int>{40, 100}));
    QCOMPARE(ReadFile(Root->filePath("argument")), Media("movie.mkv").toUtf8());
    QCOMPARE(OutputEntries(), QStringList());
}

QTEST_MAIN(TExtractionWindowTest)
#include "tst_extractionwindow.moc"
