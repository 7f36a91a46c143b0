#include "FileReaderTest.h"

#include "FileReader.h"
#include "ReadError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <future>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Bytes whose value tells their offset, so a read at the wrong place shows.
QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

QString WriteFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath("data.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

void TFileReaderTest::refusesWhatCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder") << "folder";
    QTest::newRow("missing file") << "missing.mkv";
}

void TFileReaderTest::refusesWhatCannotBeOpened()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    const QString path = folder.filePath(name);
    try {
        TFileReader file(path.toStdString());
        QFAIL("opened");
    } catch (const TReadError& error) {
        QCOMPARE(QString::fromStdString(error.what()), "Can't open file " + path);
    }
}

// A file another program holds a lease on is read once the holder lets go, not refused.
void TFileReaderTest::waitsForALeaseHolderToLetGo()
{
    QTemporaryDir folder;
    const QByteArray pattern = Pattern(1000);
    const QByteArray path = QFile::encodeName(WriteFile(folder, pattern));
    // The holder is this test: it is told of the reader's open by SIGIO, and answers below.
    const auto oldHandler = std::signal(SIGIO, SIG_IGN);
    const int holder = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    if (::fcntl(holder, F_SETLEASE, F_WRLCK) != 0) {
        ::close(holder);
        std::signal(SIGIO, oldHandler);
        QSKIP("file leases are not available here");
    }

    std::future<QByteArray> read = std::async(std::launch::async, [&path] {
        try {
            TFileReader file(path.toStdString());
            QByteArray bytes(2000, '\0');
            bytes.resize(static_cast<qsizetype>(file.Read(bytes.data(), 2000)));
            return bytes;
        } catch (const TReadError& error) {
            return QByteArray(error.what());
        }
    });
    // Until the holder lets go of the lease it was asked to give up, the reader waits.
    QTRY_VERIFY(::fcntl(holder, F_GETLEASE) != F_WRLCK);
    const bool waiting = read.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    QVERIFY(::fcntl(holder, F_SETLEASE, F_UNLCK) == 0);
    ::close(holder);
    std::signal(SIGIO, oldHandler);

    QCOMPARE(read.get(), pattern);
    QVERIFY(waiting);
}

void TFileReaderTest::readsThroughItsBufferAtFilePositions()
{
    QTemporaryDir folder;
    const QByteArray pattern = Pattern(300'000);
    TFileReader file(WriteFile(folder, pattern).toStdString());

    struct TRead { qint64 at; int count; };
    // Small reads, one across the buffer's end, one larger than the buffer, one
    // backwards, and one that meets the end of the file.
    const TRead reads[] = {{0, 10}, {10, 1}, {65'530, 20}, {1'000, 150'000}, {500, 3}, {299'990, 100}};
    for (const TRead& read : reads) {
        QCOMPARE(file.Seek(read.at, TSeekOrigin::Begin), read.at);
        std::vector<char> buffer(static_cast<std::size_t>(read.count));
        const std::size_t got = file.Read(buffer.data(), buffer.size());
        const qint64 expected = std::min<qint64>(read.count, pattern.size() - read.at);
        QCOMPARE(static_cast<qint64>(got), expected);
        QCOMPARE(QByteArray(buffer.data(), static_cast<qsizetype>(got)), pattern.mid(read.at, expected));
        QCOMPARE(file.GetPosition(), read.at + expected);
    }
    char byte;
    QCOMPARE(file.Read(&byte, 1), std::size_t{0});
}

// What the system gave, buffer fills included: not what the caller asked for.
void TFileReaderTest::countsTheBytesItReads()
{
    QTemporaryDir folder;
    TFileReader file(WriteFile(folder, Pattern(200'000)).toStdString());
    struct TRead { qint64 at; int count; std::uint64_t counted; };
    // A buffer fill, a read within it, one larger than the buffer, a fill at the end.
    const TRead reads[] = {{0, 10, 65'536}, {20, 5, 65'536}, {70'000, 100'000, 165'536}, {199'999, 1, 165'537}};
    for (const TRead& read : reads) {
        QCOMPARE(file.Seek(read.at, TSeekOrigin::Begin), read.at);
        std::vector<char> buffer(static_cast<std::size_t>(read.count));
        QCOMPARE(file.Read(buffer.data(), buffer.size()), buffer.size());
        QCOMPARE(file.BytesRead(), read.counted);
    }
}

void TFileReaderTest::seeksFromEachOrigin()
{
    QTemporaryDir folder;
    TFileReader file(WriteFile(folder, Pattern(100)).toStdString());
    QCOMPARE(file.GetSize(), 100);
    QCOMPARE(file.Seek(40, TSeekOrigin::Begin), 40);
    QCOMPARE(file.Seek(-15, TSeekOrigin::Current), 25);
    QCOMPARE(file.Seek(-10, TSeekOrigin::End), 90);
    QCOMPARE(file.Seek(-1, TSeekOrigin::Begin), -1);
    QCOMPARE(file.Seek(INT64_MAX, TSeekOrigin::Current), -1);
    QCOMPARE(file.GetPosition(), 90);
    // Beyond the end is allowed; reading there gives nothing.
    QCOMPARE(file.Seek(50, TSeekOrigin::End), 150);
    char byte;
    QCOMPARE(file.Read(&byte, 1), std::size_t{0});
    QCOMPARE(file.GetPosition(), 150);
}

void TFileReaderTest::reachesBeyondFourGigabytes()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("sparse.bin");
    const qint64 markAt = (qint64{5} << 30) + 3;
    {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(markAt));
        QVERIFY(sparse.seek(markAt));
        QCOMPARE(sparse.write("MARK"), 4);
    }
    TFileReader file(path.toStdString());
    QCOMPARE(file.GetSize(), markAt + 4);
    QCOMPARE(file.Seek(-4, TSeekOrigin::End), markAt);
    char mark[4];
    QCOMPARE(file.Read(mark, 4), std::size_t{4});
    QCOMPARE(QByteArray(mark, 4), QByteArray("MARK"));
    QCOMPARE(file.GetPosition(), markAt + 4);
}
