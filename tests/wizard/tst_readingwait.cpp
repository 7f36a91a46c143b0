// A run asked for while the queue still reads: it waits, then covers every file of a
// real folder, those read and those not; and what pages 1 and 2 say of the queue.
#include "CodecNames.h"
#include "EbmlWriter.h"
#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "PoolHold.h"
#include "QueueTexts.h"
#include "ReadingWait.h"
#include "RunRecorder.h"
#include "StreamListUpdate.h"
#include "TestFiles.h"
#include "ThreadPoolWait.h"
#include "WizardRun.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

class TReadingWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runWaitsForEveryFile();
    void runCoversFilesReadBeforeAndAfter();
    void cancelledWaitStartsNothing();
    void idleQueueIsReadyAtOnce();
    void runWaitsForTheChoices();
    void notice_data();
    void notice();
    void noticeNamesDamagedFiles();
    void captionCountsFilesNotRead();

private:
    // A folder of three media files and a text file named as a Matroska file.
    QString MakeFolder(const QString& name);
    // Reads the paths into the queue to its end.
    void ReadAll(const QStringList& paths);

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TInputQueue> Queue;
    std::unique_ptr<TStreamListUpdate> Choices;
};

void TReadingWaitTest::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    Queue = std::make_unique<TInputQueue>(TCodecNames::LoadCodecNames({}));
    Choices = std::make_unique<TStreamListUpdate>(*Queue);
}

void TReadingWaitTest::cleanup()
{
    Choices.reset();
    Queue.reset();
    QVERIFY(WaitForThreadPool());
}

QString TReadingWaitTest::MakeFolder(const QString& name)
{
    const QString folder = Dir->filePath(name);
    if (!QDir().mkpath(folder))
        return {};
    for (const char* media : {"rules-1.mkv", "rules-2.mkv", "rules-3.mka"})
        if (!QFile::copy(MediaPath(media), folder + '/' + name + '-' + QLatin1String(media)))
            return {};
    return WriteFile(folder + '/' + name + "-notes.mkv", "not a Matroska file\n") ? folder : QString();
}

void TReadingWaitTest::ReadAll(const QStringList& paths)
{
    Queue->Add(paths);
    QTRY_VERIFY_WITH_TIMEOUT(!Queue->IsBusy(), 30000);
}

// The run is asked for before a single file is read: it waits, says so, and is planned
// with every file once they are; the one not read is named in the run's log.
void TReadingWaitTest::runWaitsForEveryFile()
{
    const QString folder = MakeFolder("season");
    QVERIFY(!folder.isEmpty());
    TReadingWait wait(*Queue, *Choices);
    QSignalSpy ready(&wait, &TReadingWait::Ready);
    TPoolHold hold;
    Queue->Add({folder});

    QVERIFY(!wait.Ask());
    QVERIFY(wait.IsWaiting());
    QCOMPARE(ReadingText(*Queue), QStringLiteral("Searching for files..."));
    QVERIFY(RunFiles(*Queue).empty());
    hold.Release();
    QVERIFY(ready.wait(30000));
    QCOMPARE(ready.count(), 1);
    QVERIFY(!wait.IsWaiting());
    QVERIFY(ReadingText(*Queue).isEmpty());

    const TInfoRefs files = RunFiles(*Queue);
    QCOMPARE(files.size(), std::size_t{4});
    TWizardRun run;
    TRunRecorder recorder(run);
    QTemporaryDir out;
    TSelection selection;
    selection.Chapters = TChapterFormat::Simple;
    const QString tool = QFileInfo(QStandardPaths::findExecutable("mkvextract")).absolutePath() + '/';
    QVERIFY(run.Plan({{tool, {}}, out.path() + '/', files, selection}));
    run.Start(TConflictPolicy::Refuse);
    QVERIFY(recorder.WaitFinished());
    QVERIFY(recorder.Log.contains({"season-notes.mkv: refused: not a Matroska file", liWarning}));
    QCOMPARE(recorder.Log.back().Message, QStringLiteral("Extracted 2 files from 4 inputs: 2 done, 2 skipped."));
    QCOMPARE(recorder.Finished.at(0).at(0).value<TRunEnd>(), TRunEnd::CompleteWithWarnings);
}

// Files read before the run was asked for and files still to read all end in it, in
// the order they were given.
void TReadingWaitTest::runCoversFilesReadBeforeAndAfter()
{
    const QString first = MakeFolder("first");
    const QString second = MakeFolder("second");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    ReadAll({first});
    TReadingWait wait(*Queue, *Choices);
    QSignalSpy ready(&wait, &TReadingWait::Ready);
    QSignalSpy changed(&wait, &TReadingWait::Changed);
    TPoolHold hold;
    Queue->Add({second});

    QVERIFY(!wait.Ask());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ReadingText(*Queue), QStringLiteral("Searching for files..."));
    QCOMPARE(RunFiles(*Queue).size(), std::size_t{4});
    hold.Release();
    QVERIFY(ready.wait(30000));

    QStringList names;
    for (const TMatroskaInfo* file : RunFiles(*Queue))
        names.append(QFileInfo(file->Path).fileName());
    QCOMPARE(names, (QStringList{"first-notes.mkv", "first-rules-1.mkv", "first-rules-2.mkv", "first-rules-3.mka",
                                 "second-notes.mkv", "second-rules-1.mkv", "second-rules-2.mkv", "second-rules-3.mka"}));
}

void TReadingWaitTest::cancelledWaitStartsNothing()
{
    const QString folder = MakeFolder("season");
    QVERIFY(!folder.isEmpty());
    TReadingWait wait(*Queue, *Choices);
    QSignalSpy ready(&wait, &TReadingWait::Ready);
    {
        TPoolHold hold;
        Queue->Add({folder});
        QVERIFY(!wait.Ask());
        wait.Cancel();
        QVERIFY(!wait.IsWaiting());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Queue->IsBusy(), 30000);
    QCOMPARE(ready.count(), 0);
}

void TReadingWaitTest::idleQueueIsReadyAtOnce()
{
    TReadingWait wait(*Queue, *Choices);
    QSignalSpy changed(&wait, &TReadingWait::Changed);
    QVERIFY(wait.Ask());
    QVERIFY(!wait.IsWaiting());
    QCOMPARE(changed.count(), 0);
}

// Every file is read, but page 2's choices for them are still made: the run waits for
// them, so that it is planned with the choices of every file.
void TReadingWaitTest::runWaitsForTheChoices()
{
    const QString folder = MakeFolder("season");
    QVERIFY(!folder.isEmpty());
    ReadAll({folder});
    TReadingWait wait(*Queue, *Choices);
    QSignalSpy ready(&wait, &TReadingWait::Ready);
    TPoolHold hold;
    Choices->Request();

    QVERIFY(!wait.Ask());
    QVERIFY(wait.IsWaiting());
    hold.Release();
    QVERIFY(ready.wait(30000));
    QCOMPARE(ready.count(), 1);
    QVERIFY(!Choices->IsPending());
    QVERIFY(wait.Ask());
}

void TReadingWaitTest::notice_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{"missing.mkv"} << "1 file cannot be read: missing.mkv (No such file or directory)";
    QTest::newRow("two") << QStringList{"notes.mkv", "missing.mkv"}
                         << "2 files cannot be read: notes.mkv (not a Matroska file), "
                            "missing.mkv (No such file or directory)";
    QTest::newRow("more than are named")
        << QStringList{"a.mkv", "b.mkv", "c.mkv", "d.mkv", "e.mkv"}
        << "5 files cannot be read: a.mkv (No such file or directory), b.mkv (No such file or directory), "
           "c.mkv (No such file or directory), and 2 more";
}

// Named with the pass's own words; the details name every file with its folder.
void TReadingWaitTest::notice()
{
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QVERIFY(WriteFile(Dir->filePath("notes.mkv"), "not a Matroska file\n"));
    std::vector<std::shared_ptr<const TMatroskaInfo>> notRead;
    for (const QString& name : names)
        notRead.push_back(std::make_shared<TMatroskaInfo>(ReadMatroskaInfo(Dir->filePath(name), TCodecNames())));

    const TNotReadNotice notice = NotReadNotice(notRead);
    QCOMPARE(notice.Text, text);
    const QStringList details = notice.Details.isEmpty() ? QStringList() : notice.Details.split('\n');
    QCOMPARE(details.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(details[i].startsWith(QDir::toNativeSeparators(Dir->filePath(names[i])) + ": "), qPrintable(details[i]));
}

// A file read whose track entry is damaged is named with what is damaged, on a line
// after the files not read.
void TReadingWaitTest::noticeNamesDamagedFiles()
{
    const ebml::Bytes bytes = ebml::DamagedTrackFile();
    const QString damaged = Dir->filePath("damaged.mkv");
    QVERIFY(WriteFile(damaged, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
    const auto read = std::make_shared<TMatroskaInfo>(ReadMatroskaInfo(damaged, TCodecNames()));
    QCOMPARE(read->Outcome, TInfoOutcome::Read);
    const auto missing = std::make_shared<TMatroskaInfo>(ReadMatroskaInfo(Dir->filePath("missing.mkv"), TCodecNames()));
    const auto good = std::make_shared<TMatroskaInfo>(ReadMatroskaInfo(MediaPath("movie.mkv"), TCodecNames()));

    TNotReadNotice notice = NotReadNotice({}, {good, read});
    QCOMPARE(notice.Text, "1 file is damaged: damaged.mkv (track 1 lacks TrackType, CodecID)");
    QCOMPARE(notice.Details, QDir::toNativeSeparators(damaged) + ": track 1 lacks TrackType, CodecID");

    notice = NotReadNotice({missing}, {read});
    QCOMPARE(notice.Text.split('\n'), (QStringList{"1 file cannot be read: missing.mkv (No such file or directory)",
                                                   "1 file is damaged: damaged.mkv (track 1 lacks TrackType, CodecID)"}));
    QCOMPARE(notice.Details.count('\n'), 1);
    QCOMPARE(NotReadNotice({}, {good}).Text, QString());
}

void TReadingWaitTest::captionCountsFilesNotRead()
{
    const QString folder = MakeFolder("season");
    QVERIFY(!folder.isEmpty());
    QCOMPARE(QueueCaption(*Queue), QStringLiteral("Information"));
    ReadAll({folder, Dir->filePath("missing.mkv")});
    QCOMPARE(QueueCaption(*Queue), QStringLiteral("Information (3 files read, 2 not read)"));
    QCOMPARE(Queue->NotReadFiles().size(), std::size_t{2});

    // A file not read that is given again is read anew, not counted twice.
    ReadAll({Dir->filePath("missing.mkv")});
    QCOMPARE(Queue->NotReadFiles().size(), std::size_t{2});
    Queue->Replace({});
    QCOMPARE(QueueCaption(*Queue), QStringLiteral("Information"));
    QVERIFY(Queue->NotReadFiles().empty());
}

QTEST_GUILESS_MAIN(TReadingWaitTest)
#include "tst_readingwait.moc"
