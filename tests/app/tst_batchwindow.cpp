// Several files driven through the main window with the real mkvextract: page 2's
// rules apply to every file, the conflict dialog decides what is written over, and
// page 3 follows the files and ends with a summary.
#include "HeaderPanel.h"
#include "PoolHold.h"
#include "ProcessPage.h"
#include "RunWindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

Q_DECLARE_METATYPE(std::optional<TConflictPolicy>)

class TBatchWindowTest : public QObject, private TRunWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rulesApplyToEveryFile();
    void conflictDialog_data();
    void conflictDialog();
    void namesFromTheSettings();
    void nextWaitsForFilesStillRead();

private:
    QStringList RuleFiles() const { return {Media("rules-1.mkv"), Media("rules-2.mkv"), Media("rules-3.mka")}; }
};

void TBatchWindowTest::initTestCase()
{
    FindMedia();
}

void TBatchWindowTest::init()
{
    CreateRunForm();
}

void TBatchWindowTest::cleanup()
{
    DestroyRunForm();
}

// Three files with different languages: two rule rows ticked take the right tracks of
// each, and page 3 follows the run to its summary.
void TBatchWindowTest::rulesApplyToEveryFile()
{
    OpenOnPage2(RuleFiles());
    TickRow("Audio: Portuguese (por) — 2 of 3 files");
    TickRow("Subtitles: English (eng), hearing impaired — 1 of 3 files");
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(WaitForRunEnd());

    QCOMPARE(OutputEntries(), QStringList({"rules-1_Track5.srt", "rules-2_Track1.flac", "rules-3_Track1.aac"}));
    QCOMPARE(LogText(Log().topLevelItemCount() - 1), "Extracted 3 files from 3 inputs: 3 done.");
}

// Next while files are still read: page 2 says so and the run starts once every file
// is read, with all of them; page 3 then says the run is over.
void TBatchWindowTest::nextWaitsForFilesStillRead()
{
    OpenOnPage2({Media("rules-1.mkv"), Media("rules-2.mkv")});
    const QString copy = Root->filePath("rules-3 copy.mka");
    QVERIFY(QFile::copy(Media("rules-3.mka"), copy));
    const QLabel& reading = Control<QLabel>("lbReading");
    QVERIFY(reading.isHidden());
    TPoolHold hold;
    Dialogs.Files.push_back({copy, Root->filePath("missing.mkv")});
    Control<QAction>("AddFiles1").trigger();
    QVERIFY(!reading.isHidden());
    TickRow("Chapters — 1 of 2 files");
    Button(TWizardButton::Next).click();

    QCOMPARE(Wizard().CurrentPage(), 1);
    QVERIFY2(reading.text().endsWith("The extraction starts once every file is read."), qPrintable(reading.text()));
    QVERIFY(!Button(TWizardButton::Next).isEnabled());
    hold.Release();
    QTRY_COMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(reading.isHidden());
    QVERIFY(WaitForRunEnd());

    QCOMPARE(OutputEntries(), QStringList({"rules-1_Chapters.txt", "rules-3 copy_Chapters.txt"}));
    QVERIFY(LogFrom(0).contains({"missing.mkv: refused: No such file or directory", liWarning}));
    QCOMPARE(LogText(Log().topLevelItemCount() - 1), "Extracted 2 files from 4 inputs: 2 done, 2 skipped.");
    QCOMPARE(LogIcon(Log().topLevelItemCount() - 1), liWarning);
    const TProcessPage& page = Control<TProcessPage>("Page3");
    QCOMPARE(page.Header->Caption(), QStringLiteral("Process Complete with Warnings"));
    QCOMPARE(Control<QProgressBar>("ProgressBar").value(), 100);
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("Complete with warnings"));
}

void TBatchWindowTest::conflictDialog_data()
{
    QTest::addColumn<std::optional<TConflictPolicy>>("answer");
    QTest::addColumn<QStringList>("entries"); // the output folder afterwards
    QTest::addColumn<bool>("replaced");       // the existing file holds the track

    QTest::newRow("overwrite") << std::optional(TConflictPolicy::Overwrite)
                               << QStringList{"movie_Track2.ac3", "movie_Track3.aac"} << true;
    QTest::newRow("keep both") << std::optional(TConflictPolicy::Rename)
                               << QStringList{"movie_Track2 (2).ac3", "movie_Track2.ac3", "movie_Track3.aac"} << false;
    QTest::newRow("cancel") << std::optional<TConflictPolicy>() << QStringList{"movie_Track2.ac3"} << false;
}

// An output that exists already: the dialog lists it, and its answer decides.
void TBatchWindowTest::conflictDialog()
{
    QFETCH(std::optional<TConflictPolicy>, answer);
    QFETCH(QStringList, entries);
    QFETCH(bool, replaced);
    QVERIFY(WriteFile(Out->filePath("movie_Track2.ac3"), "mine"));
    OpenOnPage2({Media("movie.mkv")});
    Tick({2, 3});
    Dialogs.Policies.push_back(answer);
    const int logRows = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();

    QCOMPARE(Dialogs.Asked.back().What, TAskedDialog::Conflicts);
    QCOMPARE(Dialogs.Asked.back().Filters,
             QStringList({Media("movie.mkv"), "track 2 \"Surround\": " + Out->filePath("movie_Track2.ac3") + " — it exists already"}));
    if (!answer) {
        QCOMPARE(Wizard().CurrentPage(), 1);
        QCOMPARE(Log().topLevelItemCount(), logRows);
    } else {
        QCOMPARE(Wizard().CurrentPage(), 2);
        QVERIFY(WaitForRunEnd());
        QCOMPARE(LogText(Log().topLevelItemCount() - 1), Complete.Message);
    }
    QCOMPARE(OutputEntries(), entries);
    QCOMPARE(ReadFile(Out->filePath("movie_Track2.ac3")) == "mine", !replaced);
    QCOMPARE(Dialogs.Messages(), QStringList());
}

// The settings' pattern names the tracks; chapter files of files that share the
// output folder carry their file's name.
void TBatchWindowTest::namesFromTheSettings()
{
    TypeSetting("edTrackNames", "{file}/{language}.{ext}");
    OpenOnPage2({Media("rules-1.mkv"), Media("rules-3.mka")});
    TickRow("Audio: Japanese (jpn) — 1 of 2 files");
    TickRow("Chapters — 2 of 2 files");
    Control<QRadioButton>("rbXML").click();
    Button(TWizardButton::Next).click();
    QVERIFY(WaitForRunEnd());

    QCOMPARE(OutputEntries(), QStringList({"rules-1", "rules-1_Chapters.xml", "rules-3_Chapters.xml"}));
    QCOMPARE(QDir(Out->filePath("rules-1")).entryList(QDir::Files), QStringList("ja.ac3"));
    QCOMPARE(LogText(Log().topLevelItemCount() - 1), "Extracted 3 files from 2 inputs: 2 done.");
}

QTEST_MAIN(TBatchWindowTest)
#include "tst_batchwindow.moc"
