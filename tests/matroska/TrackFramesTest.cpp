/*
 * Tests how the frames of a Matroska track are read, from the bytes of one block up to whole
 * files. The lower tests hand small made-up inputs to ParseBlockFrames, DecodeContent and
 * TReadWindow; the upper ones run ReadTrackFrames or a shared TFramesSource on sample media and
 * compare the way taken, the bytes read and the frames. An empty GiveWay marks a read that
 * succeeded. Tests that damage a file work on a TFixtureFile copy, so the sample stays intact and
 * can serve as the reference.
 */
#include "TrackFramesTest.h"

#include "BlockFrames.h"
#include "ContentDecoding.h"
#include "RawFile.h"
#include "ReadWindow.h"
#include "Fixture.h"
#include "TrackFrames.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace
{

using Sizes = std::vector<std::size_t>;

std::filesystem::path FsPath(const QString& path)
{
    // encodeName yields the bytes Qt itself passes to the file system, so this path and a QFile on
    // the same QString name the same file.
    return QFile::encodeName(path).toStdString();
}

// The subtitle track's number in a file, or 0.
std::uint32_t SubtitleTrack(const QString& path)
{
    const TParseOutcome outcome = ParsePath(path);
    for (const TMatroskaTrackEntry& track : outcome.Reader->Tracks)
        if (track.CodecID == "S_TEXT/UTF8")
            return track.TrackNumber;
    // 0 can stand for "none" because Matroska track numbers start at 1.
    return 0;
}

} // namespace

void TTrackFramesTest::parsesLacing_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("sizes");
    // Track 1, timestamp 0, then the flags.
    QTest::newRow("no lacing") << QByteArray("\x81\x00\x00\x80" "abc", 7) << true << QList<int>{3};
    // Flag bits 0x06 choose the lacing: 0x82 is Xiph, 0x84 fixed, 0x86 EBML. The next byte is the
    // frame count less one, and the last frame's size is not stored: 13 bytes less 7 of header, 1
    // and 2 leave 3. Explicit lengths keep the zero bytes; the split literals stop \x from taking
    // the letters a to f as hex digits.
    QTest::newRow("xiph") << QByteArray("\x81\x00\x00\x82\x02\x01\x02" "abbccc", 13) << true << QList<int>{1, 2, 3};
    // A Xiph size goes on for as long as its bytes are 255: 0xFF 0x01 is 255 + 1 = 256.
    QTest::newRow("xiph, a size of 255 and more") << QByteArray("\x81\x00\x00\x82\x01\xFF\x01", 7) + QByteArray(256, 'x') + "yz"
                                                  << true << QList<int>{256, 2};
    QTest::newRow("xiph beyond the data") << QByteArray("\x81\x00\x00\x82\x01\x09" "ab", 8) << false << QList<int>{};
    // 0xFF calls for another size byte, but the block ends there.
    QTest::newRow("xiph sizes cut short") << QByteArray("\x81\x00\x00\x82\x02\xFF", 6) << false << QList<int>{};
    // The first size is a plain EBML number, 0x83 = 3; the second is a signed difference, 0xC1 =
    // 65 - 63 = +2, hence 5. Of the 9 data bytes 1 is left for the last frame.
    QTest::newRow("ebml") << QByteArray("\x81\x00\x00\x86\x02\x83\xC1" "abcdeffff", 16) << true << QList<int>{3, 5, 1};
    // 0x80 means a difference of 0 - 63, so the second size would be 1 - 63 = -62.
    QTest::newRow("ebml, a negative size") << QByteArray("\x81\x00\x00\x86\x02\x81\x80" "abc", 10) << false << QList<int>{};
    QTest::newRow("fixed") << QByteArray("\x81\x00\x00\x84\x01" "abcd", 9) << true << QList<int>{2, 2};
    QTest::newRow("fixed, uneven") << QByteArray("\x81\x00\x00\x84\x01" "abc", 8) << false << QList<int>{};
    QTest::newRow("no room for the header") << QByteArray("\x81\x00", 2) << false << QList<int>{};
    QTest::newRow("laced without a count") << QByteArray("\x81\x00\x00\x82", 4) << false << QList<int>{};
    // A first byte of 0x00 has no length marker bit, so no track number can be read from it.
    QTest::newRow("track number not valid") << QByteArray("\x00\x00\x00\x80", 4) << false << QList<int>{};
}

void TTrackFramesTest::parsesLacing()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(QList<int>, sizes);
    const std::optional<TBlockFrames> frames = ParseBlockFrames(
        std::span(reinterpret_cast<const std::uint8_t*>(block.constData()), static_cast<std::size_t>(block.size())));
    QCOMPARE(frames.has_value(), valid);
    if (!frames)
        return;
    QList<int> found;
    std::size_t end = 0;
    for (const TBlockFrames::TFrame& frame : frames->Frames) {
        found << static_cast<int>(frame.Size);
        end = frame.Offset + frame.Size;
    }
    QCOMPARE(found, sizes);
    // Offsets count from the start of the block, so the last frame must end exactly at its size,
    // with no byte left over.
    QCOMPARE(end, static_cast<std::size_t>(block.size()));
}

void TTrackFramesTest::refusesDamagedZlib()
{
    // qCompress puts a four-byte length before the zlib stream; DecodeContent expects the stream
    // alone.
    const QByteArray good = qCompress(QByteArray("some text")).mid(4);
    std::vector<std::uint8_t> data(good.begin(), good.end());
    const std::vector<TContentDecoder> zlib{{0, FramesScope, 0, {}}};
    QVERIFY(DecodeContent(zlib, FramesScope, data, 1000));
    QVERIFY(std::string(data.begin(), data.end()) == "some text");
    // The last four bytes of a zlib stream are its checksum, so this cut leaves the compressed
    // text whole and only the check incomplete.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 3);
    QVERIFY(!DecodeContent(zlib, FramesScope, cut, 1000));
    std::vector<std::uint8_t> large(good.begin(), good.end());
    // The text has 9 bytes, more than the limit of 4 on the decoded size.
    QVERIFY(!DecodeContent(zlib, FramesScope, large, 4));
    // These bytes are no zlib stream: success shows that a decoder for frames is not run on
    // content of another scope.
    std::vector<std::uint8_t> other{1, 2};
    QVERIFY(DecodeContent(zlib, CodecPrivateScope, other, 1000));
}

// Reads within the last one cost no call; at the file's end the window gives what
// there is, without asking again.
void TTrackFramesTest::readWindowServesNearReads()
{
    QByteArray bytes(100, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i);
    const TFixtureFile fixture(bytes);
    TRawFile file(FsPath(fixture.Path()));
    TReadWindow window(file);
    const auto read = [&](std::int64_t position, std::size_t count, std::int64_t reach) {
        const std::span<const std::uint8_t> got = window.Read(position, count, reach);
        return QList<int>(got.begin(), got.end());
    };
    // The reach is an end position, not a length: reading from 10 up to 50 costs 40 bytes.
    QCOMPARE(read(10, 3, 50), (QList<int>{10, 11, 12}));
    QCOMPARE(file.BytesRead(), std::uint64_t{40});
    QCOMPARE(read(45, 5, 0), (QList<int>{45, 46, 47, 48, 49}));
    QCOMPARE(file.BytesRead(), std::uint64_t{40});
    // Bytes 50 and 51 lie outside the window, so it is read anew from 48: 4 more bytes, 48 and 49
    // among them again.
    QCOMPARE(read(48, 4, 0), (QList<int>{48, 49, 50, 51}));
    QCOMPARE(file.BytesRead(), std::uint64_t{44});
    // Count and reach both pass the end of the 100 bytes, so only 3 are read.
    QCOMPARE(read(97, 8, 200), (QList<int>{97, 98, 99}));
    QCOMPARE(read(98, 8, 0), (QList<int>{98, 99}));
    QCOMPARE(file.BytesRead(), std::uint64_t{47});
    QCOMPARE(read(120, 4, 0), QList<int>{});
}

// mkvmerge indexes every subtitle block and writes current statistics: the Cues serve,
// and read far less than the file.
void TTrackFramesTest::readsThroughCues()
{
    const QString path = MediaPath("movie.mkv");
    const std::atomic<bool> stop = false;
    const TTrackFrames frames = ReadTrackFrames(FsPath(path), SubtitleTrack(path), stop);
    QVERIFY(frames.GiveWay.empty());
    QCOMPARE(frames.Way, TFramesWay::Cues);
    QCOMPARE(frames.Frames.size(), std::size_t{2});
    QVERIFY(std::string(frames.Frames[1].Data.begin(), frames.Frames[1].Data.end()) == "World \xC3\xA9");
    QCOMPARE(frames.Frames[1].Timestamp, std::int64_t{1'000'000'000});
    QVERIFY(frames.BytesRead < 2000);
}

// Two tracks through one source: the same frames as each read alone, and the second
// read neither reads the Cues again nor the clusters the first one found.
void TTrackFramesTest::readsTracksOfOneSource()
{
    const std::filesystem::path path = FsPath(MediaPath("rules-1.mkv"));
    const std::atomic<bool> stop = false;
    TFramesSource source(path);
    const TTrackFrames first = source.Read(4, stop);
    // Must follow the read of track 4, whose work it is meant to reuse; the byte comparison below
    // depends on this order.
    const TTrackFrames second = source.Read(5, stop);
    for (const auto& [read, track] : {std::pair{&first, 4u}, std::pair{&second, 5u}}) {
        const TTrackFrames alone = ReadTrackFrames(path, track, stop);
        QVERIFY(read->GiveWay.empty());
        QCOMPARE(read->Way, TFramesWay::Cues);
        // A failed QCOMPARE returns from the test, so the loop below never indexes past the
        // shorter list.
        QCOMPARE(read->Frames.size(), alone.Frames.size());
        for (std::size_t i = 0; i < alone.Frames.size(); ++i) {
            QCOMPARE(read->Frames[i].Timestamp, alone.Frames[i].Timestamp);
            QVERIFY(std::ranges::equal(read->Frames[i].Data, alone.Frames[i].Data));
        }
        // Only the second read has to be cheaper than its lone counterpart.
        QVERIFY(read != &second || read->BytesRead < alone.BytesRead);
    }
    // A track that cannot be served must give a reason, not just an empty list of frames.
    QVERIFY(!source.Read(9, stop).GiveWay.empty());
}

void TTrackFramesTest::walksPastDamagedCues_data()
{
    QTest::addColumn<int>("offset"); // of the byte changed, from the last cue's CueTrack
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("throughCues");
    // Writes the CueTrack ID over itself, which leaves the file unchanged as a control.
    QTest::newRow("intact") << 0 << 0xF7 << true;
    // The information pass would read it as ending with its cue point.
    QTest::newRow("a CueTrackPositions of unknown size") << -1 << 0xFF << false;
    // Size byte 0x81 becomes 0x8F: 15 bytes claimed instead of 1.
    QTest::newRow("a CueTrack beyond its CueTrackPositions") << 1 << 0x8F << false;
}

// The native writers trust the Cues only whole: damage anywhere in them makes them
// walk the Clusters instead, to the same frames.
void TTrackFramesTest::walksPastDamagedCues()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(bool, throughCues);
    const QString path = MediaPath("movie.mkv");
    const std::uint32_t track = SubtitleTrack(path);
    QByteArray bytes = ReadFile(path);
    // CueTrackPositions (0xB7, a one-byte size): CueTrack, then CueClusterPosition.
    const qsizetype cue = bytes.lastIndexOf(QByteArray("\xF7\x81", 2) + char(track) + '\xF1');
    // Confirms that the match is a real cue and not chance bytes; the first condition also covers
    // a pattern that was not found (-1).
    QVERIFY(cue >= 2 && bytes[cue - 2] == '\xB7');
    bytes[cue + offset] = static_cast<char>(byte);
    const TFixtureFile fixture(bytes);
    const std::atomic<bool> stop = false;
    const TTrackFrames frames = ReadTrackFrames(FsPath(fixture.Path()), track, stop);
    const TTrackFrames intact = ReadTrackFrames(FsPath(path), track, stop);
    QVERIFY(frames.GiveWay.empty());
    QCOMPARE(frames.Way, throughCues ? TFramesWay::Cues : TFramesWay::Walk);
    QCOMPARE(frames.Frames.size(), intact.Frames.size());
    for (std::size_t i = 0; i < intact.Frames.size(); ++i) {
        QCOMPARE(frames.Frames[i].Timestamp, intact.Frames[i].Timestamp);
        QVERIFY(std::ranges::equal(frames.Frames[i].Data, intact.Frames[i].Data));
    }
}

void TTrackFramesTest::survivesChangedBlockBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("mkvmerge") << "movie.mkv" << 5u;
    QTest::newRow("subtitles only") << "subtitles.mks" << 6u;
}

// Random bytes changed in the clusters and the cues, and the file cut short: every
// read ends in frames or in giving way, never beyond the file.
void TTrackFramesTest::survivesChangedBlockBytes()
{
    QFETCH(QString, name);
    QFETCH(quint32, seed);
    const QByteArray whole = ReadFile(MediaPath(name));
    const qint64 clusters = ParsePath(MediaPath(name)).Reader->SegmentInfo.FirstClusterPosition;
    const std::uint32_t track = SubtitleTrack(MediaPath(name));
    QVERIFY(track != 0 && clusters > 0);

    TFixtureFile fixture(whole);
    QFile file(fixture.Path());
    // Unbuffered, so each changed byte is in the file before ReadTrackFrames opens it by path.
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    // The fixed seed repeats the same changes on every run, so a failure can be reproduced.
    QRandomGenerator random(seed);
    const std::atomic<bool> stop = false;
    int gaveWay = 0;
    for (int pass = 0; pass < 1500; ++pass) {
        QList<qint64> changed;
        // The upper bound is exclusive: one to four bytes change in a pass.
        for (int count = random.bounded(1, 5); count > 0; --count) {
            const qint64 at = random.bounded(clusters, whole.size());
            QVERIFY(file.seek(at) && file.putChar(static_cast<char>(random.bounded(256))));
            changed << at;
        }
        gaveWay += !ReadTrackFrames(FsPath(fixture.Path()), track, stop).GiveWay.empty();
        // Restoring from the whole copy also works when one position was picked twice, and lets
        // every pass start from the intact file.
        for (qint64 at : changed)
            QVERIFY(file.seek(at) && file.putChar(whole[at]));
    }
    // Runs last and from long to short, because a truncated file cannot get its lost bytes back by
    // growing.
    for (qint64 length = whole.size() - 1; length > clusters; length -= 61) {
        fixture.Truncate(length);
        gaveWay += !ReadTrackFrames(FsPath(fixture.Path()), track, stop).GiveWay.empty();
    }
    // Both outcomes are accepted, so the count is only logged.
    qInfo("%d reads gave way", gaveWay);
}
