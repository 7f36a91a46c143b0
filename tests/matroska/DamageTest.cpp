#include "DamageTest.h"

#include "Fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <bit>

namespace
{

// What holds after any pass that raised no error: once the Segment was found, the
// file is at the first Cluster with the Segment alone open.
bool LeftInOrder(const TParseOutcome& outcome)
{
    const TMatroskaReader& reader = *outcome.Reader;
    if (reader.EbmlReader.Depth() == 0)
        return !outcome.Result;
    return reader.EbmlReader.Depth() == 1 && outcome.File->GetPosition() == reader.SegmentInfo.FirstClusterPosition;
}

// Where the level-1 elements before the first Cluster begin, and the Cluster itself.
QList<qint64> LevelOneStarts(const TParseOutcome& full)
{
    const TMatroskaSegmentInfo& segment = full.Reader->SegmentInfo;
    TEbmlReader ebml(*full.File);
    TEbmlElement element(ebml);
    QList<qint64> starts;
    full.File->Seek(segment.SegmentDataStart, TSeekOrigin::Begin);
    while (full.File->GetPosition() < segment.FirstClusterPosition && element.ReadHeader() > 0) {
        starts << element.Position;
        element.Skip();
    }
    return starts << segment.FirstClusterPosition;
}

} // namespace

void TDamageTest::survivesEveryPrefix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unknownSize");
    QTest::newRow("mkvmerge") << "movie.mkv" << false;
    QTest::newRow("FFmpeg to a pipe") << "ffmpeg-pipe.mkv" << true;
}

// Every prefix within the first 64 KiB and a sample beyond: a prefix that holds the
// first Cluster's header reads like the whole file; so does one that ends between
// level-1 elements of a Segment of unknown size, which cannot be told from a whole
// file without clusters; any other is refused or raises a reading error.
void TDamageTest::survivesEveryPrefix()
{
    QFETCH(QString, name);
    QFETCH(bool, unknownSize);
    const QByteArray whole = ReadFile(MediaPath(name));
    const TParseOutcome full = ParsePath(MediaPath(name));
    QVERIFY(full.Result);
    QCOMPARE(full.Reader->EbmlReader.Top()->SizeUnknown, unknownSize);
    // The Cluster's four ID bytes, then a size field as long as its first byte says.
    const qint64 sizeAt = full.Reader->SegmentInfo.FirstClusterPosition + 4;
    const qint64 clusterHeaderEnd = sizeAt + std::countl_zero(static_cast<std::uint8_t>(whole[sizeAt])) + 1;
    const QList<qint64> boundaries = unknownSize ? LevelOneStarts(full) : QList<qint64>();

    TFixtureFile fixture(whole);
    QList<qint64> lengths;
    for (qint64 length = whole.size() - 1; length > 65'536; length -= 997)
        lengths << length;
    for (qint64 length = std::min<qint64>(65'536, whole.size() - 1); length >= 0; --length)
        lengths << length;
    for (qint64 length : lengths) {
        fixture.Truncate(length);
        const TParseOutcome outcome = ParsePath(fixture.Path());
        const bool holdsClusterHeader = length >= clusterHeaderEnd;
        const bool complete = holdsClusterHeader || boundaries.contains(length);
        const bool expected = outcome.Error.isEmpty() ? outcome.Result == complete && LeftInOrder(outcome)
                                                      : !complete;
        if (!expected)
            QFAIL(qPrintable(QString("prefix of %1 bytes: result %2, error \"%3\"")
                                 .arg(length).arg(outcome.Result).arg(outcome.Error)));
        if (holdsClusterHeader && outcome.Reader->Tracks.size() != full.Reader->Tracks.size())
            QFAIL(qPrintable(QString("prefix of %1 bytes lost tracks").arg(length)));
    }
}

void TDamageTest::survivesChangedHeaderBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("mkvmerge") << "movie.mkv" << 1u;
    QTest::newRow("FFmpeg") << "ffmpeg.mkv" << 2u;
    QTest::newRow("FFmpeg to a pipe") << "ffmpeg-pipe.mkv" << 3u;
    QTest::newRow("WebM") << "ffmpeg.webm" << 4u;
}

// Random bytes changed before the first Cluster (one to four at a time, each kept for
// one pass): every pass ends in a result or a reading error and leaves the reader in
// order.
void TDamageTest::survivesChangedHeaderBytes()
{
    QFETCH(QString, name);
    QFETCH(quint32, seed);
    const QByteArray whole = ReadFile(MediaPath(name));
    const TParseOutcome full = ParsePath(MediaPath(name));
    QVERIFY(full.Result);
    const qint64 region = full.Reader->SegmentInfo.FirstClusterPosition + 16;

    TFixtureFile fixture(whole);
    QFile file(fixture.Path());
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QRandomGenerator random(seed);
    int errors = 0;
    for (int pass = 0; pass < 3000; ++pass) {
        QList<qint64> changed;
        for (int count = random.bounded(1, 5); count > 0; --count) {
            const qint64 at = random.bounded(region);
            const char byte = random.bounded(3) == 0 ? static_cast<char>(whole[at] ^ (1 << random.bounded(8)))
                                                     : static_cast<char>(random.bounded(256));
            QVERIFY(file.seek(at) && file.putChar(byte));
            changed << at;
        }
        const TParseOutcome outcome = ParsePath(fixture.Path());
        if (!outcome.Error.isEmpty())
            ++errors;
        else if (!LeftInOrder(outcome))
            QFAIL(qPrintable(QString("pass %1: reader left out of order").arg(pass)));
        for (qint64 at : changed)
            QVERIFY(file.seek(at) && file.putChar(whole[at]));
    }
    qInfo("%d of 3000 passes raised a reading error", errors);
}
