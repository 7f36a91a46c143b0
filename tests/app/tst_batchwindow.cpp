// Several files driven through the main window with the real mkvextract: page 2's
// rules apply to every file, the conflict dialog decides what is written over, and
// page 3 follows the files and ends with a summary.
#include "RunWindowFixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>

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
    void abortLeavesNothingPartial();
    void namesFromTheSettings();

private:
    QStringList RuleFiles() const { return {Media("rules-1.mkv"), Media("rules-2.mkv"), Media("rules-3.mka")}; }
    // What mkvextract writes for a track of a file when run by hand.
    QByteArray DirectTrack(const QString& input, int id) const;

    QTemporaryDir Work;
};

void TBatchWindowTest::initTestCase()
{
    FindMedia();
    QVERIFY(Work.isValid());
}

void TBatchWindowTest::init()
{
    CreateRunForm();
}

void TBatchWindowTest::cleanup()
{
    DestroyRunForm();
}

QByteArray TBatchWindowTest::DirectTrack(const QString& input, int id) const
{
    const QString file = Work.filePath("direct");
    QFile::remove(file);
    return RunTool("mkvextract", {input, "tracks", QStringLiteral("%1:%2").arg(id).arg(file)}) ? ReadFile(file) : "none";
}

// Three files with different languages: two ticks take the right tracks of each, the
// label names the file at work and a summary ends the log.
void TBatchWindowTest::rulesApplyToEveryFile()
{
    OpenOnPage2(RuleFiles());
    TickRow("Audio: Portuguese (por) — 2 of 3 files");
    TickRow("Subtitles: English (eng), hearing impaired — 1 of 3 files");
    QStringList labels;
    connect(&Control<QProgressBar>("ProgressBar"), &QProgressBar::valueChanged, this,
            [&] { labels.append(Control<QLabel>("lbPercent").text()); });
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(WaitForRunEnd());

    QCOMPARE(OutputEntries(), QStringList({"rules-1_Track5.srt", "rules-2_Track1.flac", "rules-3_Track1.aac"}));
    QCOMPARE(ReadFile(Out->filePath("rules-1_Track5.srt")), DirectTrack(Media("rules-1.mkv"), 4));
    QCOMPARE(ReadFile(Out->filePath("rules-2_Track1.flac")), DirectTrack(Media("rules-2.mkv"), 0));
    QCOMPARE(ReadFile(Out->filePath("rules-3_Track1.aac")), DirectTrack(Media("rules-3.mka"), 0));
    QCOMPARE(LogFrom(logStart), (TLogRows{Running,
                                          Written("rules-1_Track5.srt"), {"rules-1.mkv: done", 0},
                                          Written("rules-2_Track1.flac"), {"rules-2.mkv: done", 0},
                                          Written("rules-3_Track1.aac"), {"rules-3.mka: done", 0},
                                          {"Extracted 3 files from 3 inputs: 3 done.", 0}}));
    QCOMPARE(labels.back(), "0 %");
    labels.removeLast();
    QStringList files;
    const QRegularExpression label(R"(^(\d) of 3: (\S+) — (\d+) %$)");
    for (const QString& text : labels) {
        const QRegularExpressionMatch match = label.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        if (files.isEmpty() || files.back() != match.captured(2))
            files.append(match.captured(2));
    }
    QCOMPARE(files, QStringList({"rules-1.mkv", "rules-2.mkv", "rules-3.mka"}));
    // The log shows its newest row.
    const auto newestRowShown = [this] {
        const QRect row = Log().visualItemRect(Log().topLevelItem(Log().topLevelItemCount() - 1));
        return row.top() >= 0 && row.bottom() <= Log().viewport()->height();
    };
    QTRY_VERIFY(newestRowShown());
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
    QTest::newRow("skip") << std::optional(TConflictPolicy::Skip) << QStringList{"movie_Track2.ac3", "movie_Track3.aac"}
                          << false;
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
             QStringList(Out->filePath("movie_Track2.ac3") + " (track 2 of " + Media("movie.mkv") + "): it exists already"));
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

// An abort while the second of three files is extracted: the first file's outputs
// stay whole, nothing of the second is left, the third never starts.
void TBatchWindowTest::abortLeavesNothingPartial()
{
    const QString tools = Work.filePath("blocking");
    QVERIFY(WriteBlockingTool(tools, "rules-2"));
    TypeSetting("edQORVEXSettings", tools + '/');
    OpenOnPage2(RuleFiles());
    TickRow("Chapters — 2 of 3 files");
    TickRow("Audio: Portuguese (por) — 2 of 3 files");
    const int logStart = Log().topLevelItemCount();
    Button(TWizardButton::Next).click();
    QTRY_COMPARE(Control<QLabel>("lbPercent").text(), "2 of 3: rules-2.mkv — 10 %");
    QVERIFY(Control<QPushButton>("btAbort").isEnabled());

    Control<QPushButton>("btAbort").click();
    QVERIFY(WaitForRunEnd());
    QCOMPARE(OutputEntries(), QStringList({"rules-1_Chapters.txt"}));
    QCOMPARE(LogFrom(logStart), (TLogRows{Running,
                                          Written("rules-1_Chapters.txt"), {"rules-1.mkv: done", 0},
                                          // at once, while the second file's tool is killed
                                          {"rules-3.mka: aborted: Not started.", 2},
                                          {"rules-2.mkv: aborted: mkvextract was stopped. Its partial files were removed.", 2},
                                          {"Extraction aborted.", 2},
                                          {"Aborted: extracted 1 file from 3 inputs; the files of the inputs that were "
                                           "running were removed.", 2}}));
    QVERIFY(!Control<QPushButton>("btAbort").isEnabled());
    QVERIFY(Form->close());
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
