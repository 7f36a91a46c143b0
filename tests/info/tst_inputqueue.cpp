/*
 * Drives a TInputQueue through adding, replacing, removing and destruction, and checks what it
 * hands on and what it keeps. Add returns while work is still outstanding, so a test attaches a
 * TRecorder first if it needs the signals, adds paths, and then runs the event loop until the
 * queue is idle. The recorder shows the order and grouping of settled inputs, while the queue's
 * own lists and counts show what remains in it. Each test function or data row gets a new queue
 * and a new temporary folder.
 */
#include "EbmlWriter.h"
#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "TestFiles.h"
#include "ThreadPoolWait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

// Copies the bytes, so the result stays valid after the temporary it was made from is gone.
QByteArray ToByteArray(const ebml::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// What a queue hands on, batch by batch.
struct TRecorder
{
    // Must be attached before files are added, or early batches are missed. The slots hold this
    // object's address, so it has to stay in place while signals may still arrive.
    explicit TRecorder(TInputQueue& queue)
    {
        QObject::connect(&queue, &TInputQueue::InputsSettled, &queue, [this](const std::vector<TSettledInput>& batch) {
            Batches.push_back(batch);
            for (const TSettledInput& input : batch)
                Settled.push_back(input);
        });
        // The counts are read from the queue when the signal is handled, giving pairs of settled
        // and known, such as (32, 100).
        QObject::connect(&queue, &TInputQueue::ProgressChanged, &queue, [this, &queue] {
            Progress.append({queue.SettledCount(), queue.KnownCount()});
        });
    }

    // Drops the folders, so equal names from different folders look alike. Tests that care about
    // the folder compare Path itself.
    QStringList Names() const
    {
        QStringList names;
        for (const TSettledInput& input : Settled)
            names.append(QFileInfo(input.Path).fileName());
        return names;
    }

    // The same inputs are kept twice: grouped, for checks on batch size, and flat, for checks on
    // order. Both copies hold the shared records and so keep them alive.
    std::vector<std::vector<TSettledInput>> Batches;
    std::vector<TSettledInput> Settled;
    QList<QPair<int, int>> Progress;
};

} // namespace

class TInputQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesAreHandedOnInQueueOrder();
    void folderFilesTakeTheFolderPlace();
    void refusals_data();
    void refusals();
    void aFileIsQueuedOnce();
    void replacedFilesAreDropped();
    void replacedRecordsAreFreed();
    void removedFileLeavesTheQueue();
    void manyFilesComeInBatchesWithCounts();
    void destroyedWhileReading();

private:
    // A folder of copies of a small Matroska file, each a file of its own.
    QString MakeFolder(const QString& name, int count);
    bool WaitUntilIdle(const TInputQueue& queue) const;

    // Declared before the queue, so that destruction in reverse order also lets the queue go
    // before the folder.
    std::unique_ptr<QTemporaryDir> Root;
    std::unique_ptr<TInputQueue> Queue;
};

void TInputQueueTest::init()
{
    Root = std::make_unique<QTemporaryDir>();
    QVERIFY(Root->isValid());
    Queue = std::make_unique<TInputQueue>(TCodecNames());
}

void TInputQueueTest::cleanup()
{
    // The queue goes first, while the files it was given still exist.
    Queue.reset();
    Root.reset();
}

QString TInputQueueTest::MakeFolder(const QString& name, int count)
{
    const QString folder = Root->filePath(name);
    QDir().mkpath(folder);
    // Real copies, not links, since a file is queued only once and links to one file could
    // collapse into a single entry.
    for (int i = 1; i <= count; ++i)
        QFile::copy(MediaPath("subtitles.mks"), QStringLiteral("%1/part %2.mks").arg(folder).arg(i));
    return folder;
}

bool TInputQueueTest::WaitUntilIdle(const TInputQueue& queue) const
{
    // Processes events while waiting, which lets queued results arrive. It returns at once if the
    // queue is already idle, and false if it is still busy after 30 seconds.
    return QTest::qWaitFor([&queue] { return !queue.IsBusy(); }, 30000);
}

void TInputQueueTest::filesAreHandedOnInQueueOrder()
{
    TRecorder recorder(*Queue);
    Queue->Add({MediaPath("movie.mkv"), MediaPath("audio.mka"), MediaPath("subtitles.mks"), MediaPath("ffmpeg.webm")});
    // The queue must be busy as soon as Add returns, before any event is handled. Otherwise
    // WaitUntilIdle would return at once and the checks would see nothing.
    QVERIFY(Queue->IsBusy());
    QVERIFY(WaitUntilIdle(*Queue));

    QCOMPARE(recorder.Names(), QStringList({"movie.mkv", "audio.mka", "subtitles.mks", "ffmpeg.webm"}));
    QCOMPARE(Queue->ReadCount(), 4);
    for (std::size_t i = 0; i < recorder.Settled.size(); ++i) {
        const TSettledInput& input = recorder.Settled[i];
        QVERIFY(input.Info);
        QVERIFY(input.Refusal.isEmpty());
        // Compares pointers: the signal, the list and Find all give the same record, not equal
        // copies. The indexes agree here because no file is refused.
        QCOMPARE(Queue->ReadFiles()[i], input.Info);
        QCOMPARE(Queue->Find(input.Id), input.Info.get());
    }
    QCOMPARE(Queue->ReadFiles()[0]->Title, QStringLiteral("Movie title"));
}

void TInputQueueTest::folderFilesTakeTheFolderPlace()
{
    const QString folder = MakeFolder(QStringLiteral("series/season 1"), 2);
    QVERIFY(QFile::copy(MediaPath("audio.mka"), Root->filePath(QStringLiteral("series/extra.mka"))));
    QVERIFY(WriteFile(Root->filePath(QStringLiteral("series/notes.txt")), "not searched for\n"));
    TRecorder recorder(*Queue);

    // The folder's files stand between the two named files. Within it "extra.mka" sorts before
    // "season 1", and notes.txt is left out for its extension. The copy extra.mka is a file of its
    // own, so audio.mka still appears at the end.
    Queue->Add({MediaPath("movie.mkv"), Root->filePath(QStringLiteral("series")), MediaPath("audio.mka")});
    QVERIFY(WaitUntilIdle(*Queue));

    QCOMPARE(recorder.Names(), QStringList({"movie.mkv", "extra.mka", "part 1.mks", "part 2.mks", "audio.mka"}));
    QCOMPARE(recorder.Settled[2].Path, folder + QStringLiteral("/part 1.mks"));
}

void TInputQueueTest::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: the file does not exist
    QTest::addColumn<QString>("refusal");

    // A Segment that declares more than the file holds: cut short before any Cluster.
    const QByteArray cutSegment = ToByteArray(
        ebml::Cat({ebml::Header(), ebml::Id(0x18538067), ebml::Size(100), ebml::Master(0x1549A966, {})}));
    QTest::newRow("text") << "notes.mkv" << QByteArray("Attached notes\n") << "notes.mkv: not a Matroska file";
    // An EBML header alone isn't enough: one that names another document type gets the same
    // refusal as plain text.
    QTest::newRow("another EBML document")
        << "other.mkv" << ToByteArray(ebml::Cat({ebml::Header("other"), ebml::Cluster()}))
        << "other.mkv: not a Matroska file";
    // An empty but non-null array: the file is created with no bytes. The "missing" row passes a
    // null array, and no file is created.
    QTest::newRow("empty") << "empty.webm" << QByteArray("") << "empty.webm: not a Matroska file";
    QTest::newRow("cut short") << "cut.mkv" << cutSegment
                                << "cut.mkv: the file is cut short or damaged before its first Cluster";
    // With an unknown size the Segment can't count as cut short, so the refusal comes from the
    // element inside it, whose 2 bytes are no valid length for a floating-point number.
    QTest::newRow("damaged") << "damaged.mkv"
                             << ToByteArray(ebml::Cat({ebml::Header(), ebml::Id(0x18538067), ebml::UnknownSize(),
                                                       ebml::Master(0x1549A966, {ebml::Element(0x4489, {1, 2})})}))
                             << "damaged.mkv: the Duration element at byte 57 holds 2 bytes, not a number of 4 or 8";
    QTest::newRow("missing") << "missing.mkv" << QByteArray() << "missing.mkv: No such file or directory";
}

void TInputQueueTest::refusals()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);
    const QString path = Root->filePath(name);
    if (!content.isNull())
        QVERIFY(WriteFile(path, content));
    TRecorder recorder(*Queue);

    // A good file goes first, so the refused one settles second, and the counts show that a
    // refusal touches only its own file.
    Queue->Add({MediaPath("audio.mka"), path});
    QVERIFY(WaitUntilIdle(*Queue));

    QCOMPARE(recorder.Settled.size(), std::size_t(2));
    const TSettledInput& refused = recorder.Settled[1];
    QCOMPARE(refused.Path, path);
    QVERIFY(!refused.Info);
    QCOMPARE(refused.Refusal, refusal);
    QCOMPARE(Queue->ReadCount(), 1);
    // A refused input still settles with an id, but that id finds no record.
    QCOMPARE(Queue->Find(refused.Id), nullptr);
    QCOMPARE(Queue->KnownCount(), 2); // it was read all the same
}

void TInputQueueTest::aFileIsQueuedOnce()
{
    TRecorder recorder(*Queue);
    Queue->Add({MediaPath("audio.mka")});
    // Added without waiting, so audio.mka is repeated while the first request may still be in
    // progress. The second mention neither reads it again nor moves it.
    Queue->Add({MediaPath("movie.mkv"), MediaPath("audio.mka")});
    QVERIFY(WaitUntilIdle(*Queue));
    QCOMPARE(recorder.Names(), QStringList({"audio.mka", "movie.mkv"}));

    // A refused file is not in the queue: it may be given again.
    const QString later = Root->filePath(QStringLiteral("later.mkv"));
    Queue->Add({later});
    QVERIFY(WaitUntilIdle(*Queue));
    QVERIFY(QFile::copy(MediaPath("subtitles.mks"), later));
    Queue->Add({later});
    QVERIFY(WaitUntilIdle(*Queue));
    // later.mkv settles twice, first refused as missing and then read. The read count of 3 covers
    // audio.mka, movie.mkv and the second attempt.
    QCOMPARE(recorder.Names(), QStringList({"audio.mka", "movie.mkv", "later.mkv", "later.mkv"}));
    QCOMPARE(Queue->ReadCount(), 3);
}

void TInputQueueTest::replacedFilesAreDropped()
{
    const QString folder = MakeFolder(QStringLiteral("many"), 40);
    TRecorder recorder(*Queue);

    Queue->Add({folder});
    Queue->Add({MediaPath("movie.mkv")});
    // Waits for the first settled file only, not for an idle queue, so that the replacement comes
    // in the middle of the work.
    QVERIFY(QTest::qWaitFor([&recorder] { return !recorder.Settled.empty(); }, 30000));
    // Passes are running for the folder's first files when it goes.
    Queue->Replace({MediaPath("audio.mka")});
    // Taken before events are handled again, so whatever is recorded from this index on arrived
    // after the replacement. Only audio.mka may appear there, even when passes for the old files
    // finish late.
    const std::size_t before = recorder.Settled.size();
    QVERIFY(WaitUntilIdle(*Queue));
    QVERIFY(WaitForThreadPool()); // the folder's passes still out come back too

    const QStringList after = recorder.Names().mid(static_cast<qsizetype>(before));
    QCOMPARE(after, QStringList(QStringLiteral("audio.mka")));
    QCOMPARE(Queue->ReadCount(), 1);
    QCOMPARE(Queue->ReadFiles()[0]->Path, MediaPath("audio.mka"));
    // Counting starts over with the new list: the folder's files are in neither number.
    QCOMPARE(Queue->SettledCount(), 1);
    QCOMPARE(Queue->KnownCount(), 1);
}

void TInputQueueTest::replacedRecordsAreFreed()
{
    const QString notMatroska = Root->filePath(QStringLiteral("notes.mkv"));
    QFile text(notMatroska);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();
    // No recorder here: its copies of the settled inputs would share ownership and keep the
    // records from being freed.
    Queue->Add({MediaPath("movie.mkv"), MediaPath("audio.mka"), notMatroska});
    QVERIFY(WaitUntilIdle(*Queue));
    QCOMPARE(Queue->ReadCount(), 2);
    // A refused file has a record too, kept in a list apart from the files that were read.
    QCOMPARE(Queue->NotReadFiles().size(), std::size_t(1));
    // Weak pointers watch two records without owning them, while the shared pointer below keeps a
    // third alive past the replacement.
    const std::weak_ptr<const TMatroskaInfo> movie = Queue->ReadFiles()[0];
    const std::weak_ptr<const TMatroskaInfo> notRead = Queue->NotReadFiles()[0];
    const std::shared_ptr<const TMatroskaInfo> held = Queue->ReadFiles()[1];

    Queue->Replace({});

    QCOMPARE(Queue->ReadCount(), 0);
    QVERIFY(Queue->NotReadFiles().empty());
    // Expiry is checked after the pool has finished, when no running pass can still hold a record.
    QVERIFY(WaitForThreadPool());
    QVERIFY(movie.expired());
    QVERIFY(notRead.expired());
    // A record held elsewhere stays whole.
    QCOMPARE(held.use_count(), 1);
    QCOMPARE(held->Path, MediaPath("audio.mka"));
    QCOMPARE(held->Tracks.size(), std::size_t(1));
}

void TInputQueueTest::removedFileLeavesTheQueue()
{
    TRecorder recorder(*Queue);
    Queue->Add({MediaPath("movie.mkv"), MediaPath("audio.mka"), MediaPath("subtitles.mks")});
    QVERIFY(WaitUntilIdle(*Queue));
    const quint64 audio = recorder.Settled[1].Id;

    Queue->Remove(audio);

    QCOMPARE(Queue->ReadCount(), 2);
    QCOMPARE(Queue->Find(audio), nullptr);
    // The files behind the removed one move up: subtitles.mks goes from index 2 to 1, which leaves
    // index 2 for the file added again.
    QCOMPARE(Queue->ReadFiles()[1]->Path, MediaPath("subtitles.mks"));
    // Once removed, the file may be added again, at the end.
    Queue->Add({MediaPath("audio.mka")});
    QVERIFY(WaitUntilIdle(*Queue));
    QCOMPARE(Queue->ReadFiles()[2]->Path, MediaPath("audio.mka"));
}

void TInputQueueTest::manyFilesComeInBatchesWithCounts()
{
    const QString folder = MakeFolder(QStringLiteral("many"), 100);
    TRecorder recorder(*Queue);

    Queue->Add({folder});
    QVERIFY(WaitUntilIdle(*Queue));

    QCOMPARE(recorder.Settled.size(), std::size_t(100));
    // With at most 32 files to a batch, 100 files need at least four: 32 + 32 + 32 + 4.
    QVERIFY(recorder.Batches.size() >= 4);
    for (const auto& batch : recorder.Batches)
        QVERIFY(!batch.empty() && batch.size() <= 32);
    QCOMPARE(recorder.Progress.last(), qMakePair(100, 100));
    // The count rises through the batches: "32 of 100 files read".
    bool partway = false;
    int settled = 0;
    for (const auto& [done, known] : recorder.Progress) {
        // The settled count may repeat between signals but never falls during one run.
        QVERIFY(done >= settled);
        settled = done;
        // Needs at least one report with the total already known and only part of the files
        // settled, so a single jump from 0 to 100 would fail.
        partway = partway || (done > 0 && done < 100 && known == 100);
    }
    QVERIFY(partway);

    // Adding to an idle queue counts afresh.
    Queue->Add({MediaPath("movie.mkv")});
    // The progress counts cover the current run and restart at once, before the new file is read.
    // The files already read stay in the queue, hence 101 below.
    QCOMPARE(Queue->SettledCount(), 0);
    QVERIFY(WaitUntilIdle(*Queue));
    QCOMPARE(Queue->SettledCount(), 1);
    QCOMPARE(Queue->ReadCount(), 101);
}

void TInputQueueTest::destroyedWhileReading()
{
    const QString folder = MakeFolder(QStringLiteral("many"), 40);
    Queue->Add({folder});
    // A known count above zero shows that the folder search has delivered its files, so the queue
    // is destroyed during reading rather than during the search.
    QVERIFY(QTest::qWaitFor([this] { return Queue->KnownCount() > 0; }, 30000));
    Queue.reset(); // passes are out

    QVERIFY(WaitForThreadPool()); // their ends find no queue
    // A second queue must still work afterwards and count only its own file, untouched by what the
    // destroyed queue left running.
    TInputQueue other{TCodecNames()};
    other.Add({MediaPath("audio.mka")});
    QVERIFY(WaitUntilIdle(other));
    QCOMPARE(other.ReadCount(), 1);
}

QTEST_GUILESS_MAIN(TInputQueueTest)
#include "tst_inputqueue.moc"
