// Page 2's choices made on a worker while the queue changes: they end as those of the
// queue as it ends, and choices of files changed meanwhile never come out.
#include "ChoiceTexts.h"
#include "CodecNames.h"
#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "PoolHold.h"
#include "StreamListUpdate.h"
#include "TestFiles.h"
#include "ThreadPoolWait.h"

#include <QtTest>

#include <memory>

namespace
{

// The choices of the queue's read files, made here.
QStringList QueueChoices(const TInputQueue& queue)
{
    TInfoRefs files;
    for (const auto& file : queue.ReadFiles())
        files.push_back(file.get());
    return ChoiceTexts(StreamListChoices(files));
}

} // namespace

class TStreamListUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queueChangedMeanwhile_data();
    void queueChangedMeanwhile();
    void goneWhileMade();

private:
    struct TReady
    {
        QStringList Texts;
        int Files = 0;
        bool OfTheQueue = false; // the choices of the queue's read files when they came
    };

    std::unique_ptr<TInputQueue> Queue;
    std::unique_ptr<TStreamListUpdate> Update;
    std::vector<quint64> Ids; // of the files read, in queue order
    QList<TReady> Readies;
};

void TStreamListUpdateTest::init()
{
    Queue = std::make_unique<TInputQueue>(TCodecNames::LoadCodecNames({}));
    Update = std::make_unique<TStreamListUpdate>(*Queue);
    Ids.clear();
    Readies.clear();
    connect(Queue.get(), &TInputQueue::InputsSettled, this, [this](const std::vector<TSettledInput>& batch) {
        for (const TSettledInput& input : batch)
            Ids.push_back(input.Id);
    });
    connect(Update.get(), &TStreamListUpdate::Ready, this,
            [this](const std::vector<TSelectionChoice>& choices, int files) {
                Readies.append(TReady{ChoiceTexts(choices), files, ChoiceTexts(choices) == QueueChoices(*Queue)});
            });
}

void TStreamListUpdateTest::cleanup()
{
    Update.reset();
    Queue.reset();
    QVERIFY(WaitForThreadPool());
}

void TStreamListUpdateTest::queueChangedMeanwhile_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("files");
    QTest::newRow("one removed") << true << QStringList() << 2;
    QTest::newRow("one added") << false << QStringList{"movie.mkv"} << 4;
    QTest::newRow("one removed, two added") << true << QStringList{"movie.mkv", "audio.mka"} << 4;
}

// The window asks for the choices whenever the queue changes; while they are made the
// queue changes again. Whatever comes out are the choices of the queue as it is then,
// and the last are those of the queue as it ends.
void TStreamListUpdateTest::queueChangedMeanwhile()
{
    QFETCH(bool, remove);
    QFETCH(QStringList, added);
    QFETCH(int, files);
    Queue->Add({MediaPath("rules-1.mkv"), MediaPath("rules-2.mkv"), MediaPath("rules-3.mka")});
    QTRY_VERIFY_WITH_TIMEOUT(!Queue->IsBusy(), 30000);
    connect(Queue.get(), &TInputQueue::InputsSettled, Update.get(), &TStreamListUpdate::Request);

    TPoolHold hold; // the first choices are not made before the queue changes
    Update->Request();
    QVERIFY(Update->IsPending());
    if (remove) {
        Queue->Remove(Ids.at(1));
        Update->Request();
    }
    QStringList paths;
    for (const QString& name : added)
        paths.append(MediaPath(name));
    Queue->Add(paths);
    hold.Release();
    QTRY_VERIFY_WITH_TIMEOUT(!Queue->IsBusy() && !Update->IsPending(), 30000);

    QVERIFY(!Readies.isEmpty());
    QCOMPARE(Readies.last().Files, files);
    QCOMPARE(Readies.last().Texts, QueueChoices(*Queue));
    for (const TReady& ready : Readies)
        QVERIFY(ready.OfTheQueue);
}

// The queue lets go of the files, and the update goes, while their choices are made:
// the worker still reads the records it holds, and hands its result to no one.
void TStreamListUpdateTest::goneWhileMade()
{
    Queue->Add({MediaPath("rules-1.mkv"), MediaPath("movie.mkv")});
    QTRY_VERIFY_WITH_TIMEOUT(!Queue->IsBusy(), 30000);
    {
        TPoolHold hold;
        Update->Request();
        Queue->Replace({});
        Update.reset();
    }
    QVERIFY(WaitForThreadPool());
    QVERIFY(Readies.isEmpty());
}

QTEST_GUILESS_MAIN(TStreamListUpdateTest)
#include "tst_streamlistupdate.moc"
