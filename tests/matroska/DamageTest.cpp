#include "DamageTest.h"

#include "ElementIds.h"
#include "Fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <set>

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

// A level-1 element of the Segment, from its first ID byte to its end.
struct TLevelOne
{
    qint64 Start = 0;
    qint64 End = 0;
    bool Cluster = false;
};

// The Segment's level-1 elements in file order, as far as their sizes are known.
std::vector<TLevelOne> LevelOneElements(const TParseOutcome& full)
{
    TEbmlReader ebml(*full.File);
    TEbmlElement element(ebml);
    std::vector<TLevelOne> elements;
    full.File->Seek(full.Reader->SegmentInfo.SegmentDataStart, TSeekOrigin::Begin);
    while (element.ReadHeader() > 0 && !element.SizeUnknown) {
        elements.push_back({element.Position, element.Position + element.TotalLength, element.ID == ElementId::Cluster});
        element.Skip();
    }
    return elements;
}

// The prefixes tried, longest first: every one up to past the first Cluster's header
// and every one within a later level-1 element other than a Cluster (what the reader
// reaches through the SeekHead); of the others, which end inside clusters whose data
// the reader does not read, a sample drawn with a fixed seed.
QList<qint64> PrefixLengths(const std::vector<TLevelOne>& elements, qint64 clusterHeaderEnd, qint64 size, quint32 seed)
{
    std::set<qint64> lengths;
    const auto addRange = [&](qint64 from, qint64 to) {
        for (qint64 length = from; length <= std::min(to, size - 1); ++length)
            lengths.insert(length);
    };
    addRange(0, clusterHeaderEnd + 16);
    for (const TLevelOne& element : elements)
        if (!element.Cluster && element.Start > clusterHeaderEnd)
            addRange(element.Start, element.End);
    QRandomGenerator random(seed);
    for (int i = 0; i < 500; ++i)
        lengths.insert(random.bounded(size));
    return QList<qint64>(lengths.rbegin(), lengths.rend());
}

} // namespace

void TDamageTest::survivesPrefixes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unknownSize");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("mkvmerge") << "movie.mkv" << false << 5u;
    QTest::newRow("FFmpeg to a pipe") << "ffmpeg-pipe.mkv" << true << 6u;
}

// A prefix that holds the first Cluster's header reads like the whole file; so does
// one that ends between level-1 elements of a Segment of unknown size, which cannot be
// told from a whole file without clusters; any other is refused or raises a reading
// error.
void TDamageTest::survivesPrefixes()
{
    QFETCH(QString, name);
    QFETCH(bool, unknownSize);
    QFETCH(quint32, seed);
    const QByteArray whole = ReadFile(MediaPath(name));
    const TParseOutcome full = ParsePath(MediaPath(name));
    QVERIFY(full.Result);
    // A Segment of unknown size reaches beyond the end of the file.
    QCOMPARE(full.Reader->SegmentInfo.SegmentComplete, !unknownSize);
    const qint64 firstCluster = full.Reader->SegmentInfo.FirstClusterPosition;
    // The Cluster's four ID bytes, then a size field as long as its first byte says.
    const qint64 sizeAt = firstCluster + 4;
    const qint64 clusterHeaderEnd = sizeAt + std::countl_zero(static_cast<std::uint8_t>(whole[sizeAt])) + 1;
    const std::vector<TLevelOne> elements = LevelOneElements(full);
    // Where the level-1 elements before the first Cluster begin, and the Cluster itself.
    QList<qint64> boundaries;
    for (const TLevelOne& element : elements)
        if (unknownSize && element.Start <= firstCluster)
            boundaries << element.Start;
    QVERIFY(!unknownSize || boundaries.contains(firstCluster));

    TFixtureFile fixture(whole);
    for (qint64 length : PrefixLengths(elements, clusterHeaderEnd, whole.size(), seed)) {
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
