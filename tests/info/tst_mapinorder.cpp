/*
 * Checks that RunInOrder and MapInOrder let reads run at the same time but hand the results over
 * in index order. The tests cover uneven work, a first read that blocks, a take that throws and an
 * empty list. Counters that reads change on several threads are atomic or guarded by a mutex,
 * while the lists filled by takes are plain.
 */
#include "MapInOrder.h"

#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

class TMapInOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void resultsInThePathsOrder();
    void readsRunAheadOfASlowOneWithinTheBound();
    void takeThatRaisesEndsTheReads();
    void noPaths();
};

void TMapInOrderTest::resultsInThePathsOrder()
{
    QStringList paths;
    for (int i = 0; i < 1000; ++i)
        paths.append(QString::number(i));
    QStringList taken;
    // Later paths take less work, so that they tend to end first.
    MapInOrder(
        paths,
        [](const QString& path) {
            std::uint64_t sum = 0;
            // Path 0 takes 100000 rounds and path 999 takes 100. The cast keeps i * i from
            // overflowing int at such values.
            for (int i = (1000 - path.toInt()) * 100; i > 0; --i)
                sum += static_cast<std::uint64_t>(i) * i;
            return path + (sum == 0 ? QString("?") : QString());
        },
        [&](QString&& result) { taken.append(result); });
    QCOMPARE(taken, paths);
}

// The first read waits until every other read it lets run ahead has ended: they run
// meanwhile, none beyond the bound, and none is taken before the first.
void TMapInOrderTest::readsRunAheadOfASlowOneWithinTheBound()
{
    constexpr qsizetype Count = 50;
    constexpr qsizetype Ahead = 8;
    std::mutex mutex;
    std::condition_variable changed;
    int othersDone = 0;
    std::atomic<qsizetype> taken = 0;
    std::atomic<bool> beyondBound = false;
    QList<qsizetype> order;
    RunInOrder(
        Count, Ahead,
        [&](qsizetype i) {
            // With 8 ahead, read 8 may start only once take 0 has set taken to 1.
            if (i >= taken + Ahead)
                beyondBound = true;
            // changed.wait releases the mutex while read 0 sleeps, so reads 1 to 7 can count
            // themselves; the seventh lets it go on.
            std::unique_lock lock(mutex);
            if (i == 0)
                changed.wait(lock, [&] { return othersDone == Ahead - 1; });
            else if (i < Ahead)
                ++othersDone;
            changed.notify_all();
        },
        [&](qsizetype i) {
            order.append(i);
            taken = i + 1;
        });
    QVERIFY(!beyondBound);
    QCOMPARE(order.size(), Count);
    for (qsizetype i = 0; i < Count; ++i)
        QCOMPARE(order[i], i);
}

void TMapInOrderTest::takeThatRaisesEndsTheReads()
{
    std::atomic<int> reads = 0;
    int takes = 0;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunInOrder(
        10000, 16, [&](qsizetype) { ++reads; },
        [&](qsizetype i) {
            ++takes;
            if (i == 5)
                throw std::runtime_error("output failed");
        }));
    // Takes 0 to 5 make six, the throwing one included. With 16 ahead, at most 22 of the 10000
    // reads may have begun.
    QCOMPARE(takes, 6);
    QVERIFY(reads <= 6 + 16);
}

void TMapInOrderTest::noPaths()
{
    int takes = 0;
    MapInOrder(QStringList(), [](const QString& path) { return path; }, [&](QString&&) { ++takes; });
    QCOMPARE(takes, 0);
}

QTEST_GUILESS_MAIN(TMapInOrderTest)
#include "tst_mapinorder.moc"
