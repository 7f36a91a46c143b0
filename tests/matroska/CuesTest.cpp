/*
 * Checks which track numbers the reader lists as having cue points, using mkvextract as the
 * reference. One test parses files built in memory and compares CueTrackNumbers with the expected
 * text and, where the row allows it, with what mkvextract accepts. The other does the same
 * comparison on media files. Both sides are turned into numbers joined by spaces, so they can be
 * compared as text.
 */
#include "CuesTest.h"

#include "Fixture.h"
#include "MatroskaBytes.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace ebml;
using namespace mkv;

namespace
{

QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Sets both the number of tracks written and the number of track ids tried with mkvextract, which
// must match.
constexpr int TrackCount = 4;

Bytes FourTracks()
{
    Bytes entries;
    for (std::uint64_t number = 1; number <= TrackCount; ++number)
        entries = Cat({entries, TrackEntry({UInt(0xD7, number), UInt(0x73C5, number), UInt(0x83, 0x11),
                                            String(0x86, "S_TEXT/UTF8")})});
    return Element(0x1654AE6B, entries);
}

// A Cluster with one block of track 1, as mkvextract expects.
Bytes ClusterWithBlock()
{
    return Master(0x1F43B675, {UInt(0xE7, 0), Binary(0xA3, {0x81, 0, 0, 0x80, 'h', 'i'})});
}

Bytes CueTrack(std::uint64_t number) { return UInt(0xF7, number); }
// The value is 0 throughout; the rows vary whether a time is there and where it stands.
Bytes Time() { return UInt(0xB3, 0); }
Bytes Positions(Children tracks) { return Master(0xB7, tracks); }
Bytes Point(Children children) { return Master(0xBB, children); }
Bytes CuesOf(Children points) { return Master(0x1C53BB6B, points); }

// The given elements are joined between the tracks and the Cluster, so a row can pass none, one or
// two Cues elements.
Bytes FileWith(Children beforeCluster)
{
    return MatroskaFile({Info({UInt(0x2AD7B1, 1'000'000)}), FourTracks(), Cat(beforeCluster), ClusterWithBlock()});
}

QString Numbers(const std::vector<std::uint32_t>& numbers)
{
    QStringList texts;
    for (std::uint32_t number : numbers)
        texts << QString::number(number);
    return texts.join(' ');
}

// The track numbers (from 1, as the tracks are numbered) that mkvextract's cues mode
// accepts; it fails for a track without cue points.
QString MkvextractCueTracks(const QString& path, int trackCount)
{
    QStringList accepted;
    const QTemporaryDir folder;
    // mkvextract's ids start at 0, so id 0 is reported as track 1. Success of the tool is the test
    // for cue points; the file it writes isn't read and goes away with the temporary folder.
    for (int id = 0; id < trackCount; ++id)
        if (RunTool("mkvextract", {path, "cues", QString("%1:%2").arg(id).arg(folder.filePath("cues.txt"))}))
            accepted << QString::number(id + 1);
    return accepted.join(' ');
}

} // namespace

// Which tracks have cue points, as mkvextract counts them: a cue point with a time,
// every CueTrack of its first CueTrackPositions.
void TCuesTest::readsCueTracks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<bool>("sameAsMkvextract");
    // Rows are compared with mkvextract unless the last argument is false.
    const auto row = [](const char* name, const Bytes& file, const char* numbers, bool same = true) {
        QTest::newRow(name) << ToQBytes(file) << numbers << same;
    };
    row("a point", FileWith({CuesOf({Point({Time(), Positions({CueTrack(1), UInt(0xF1, 0)})})})}), "1");
    row("time after the positions", FileWith({CuesOf({Point({Positions({CueTrack(2)}), Time()})})}), "2");
    // Track 3 counts and track 2 doesn't, though both belong to the same point.
    row("only the first positions count",
        FileWith({CuesOf({Point({Time(), Positions({CueTrack(3)}), Positions({CueTrack(2)})})})}), "3");
    row("every track of the first positions", FileWith({CuesOf({Point({Time(), Positions({CueTrack(1), CueTrack(2)})})})}),
        "1 2");
    row("a point without time", FileWith({CuesOf({Point({Positions({CueTrack(1)})})})}), "");
    row("positions without a track", FileWith({CuesOf({Point({Time(), Positions({UInt(0xF1, 0)})})})}), "");
    row("track 0", FileWith({CuesOf({Point({Time(), Positions({CueTrack(0)})})})}), "");
    // Points for tracks 4, 1 and 4 give "1 4". The binary search in the media test relies on this
    // ascending order.
    row("ascending, once each",
        FileWith({CuesOf({Point({Time(), Positions({CueTrack(4)})}), Point({Time(), Positions({CueTrack(1)})}),
                          Point({Time(), Positions({CueTrack(4)})})})}),
        "1 4");
    row("two Cues elements", FileWith({CuesOf({Point({Time(), Positions({CueTrack(1)})})}),
                                       CuesOf({Point({Time(), Positions({CueTrack(3)})})})}),
        "1 3");
    row("no Cues", FileWith({}), "");

    const Bytes info = Info({UInt(0x2AD7B1, 1'000'000)});
    const Bytes cues = CuesOf({Point({Time(), Positions({CueTrack(2)})})});
    // The {3} enters the Cues, at index 3, in the seek head; the row after it has the same
    // elements and no such entry.
    row("after the Cluster, through the seek head", SeekableFile({info, FourTracks(), ClusterWithBlock(), cues}, {3}),
        "2");
    // mkvextract finds these by walking every Cluster, which this reader never does.
    row("after the Cluster, without a seek entry", SeekableFile({info, FourTracks(), ClusterWithBlock(), cues}, {}), "",
        false);
}

void TCuesTest::readsCueTracks()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, numbers);
    QFETCH(bool, sameAsMkvextract);
    const TParseOutcome outcome = ParseBytes(Bytes(file.begin(), file.end()));
    // Compared before Result so that a failed parse prints its error text.
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    QCOMPARE(Numbers(outcome.Reader->CueTrackNumbers), numbers);
    // The tool needs a file on disk, so it opens the one belonging to the outcome's Fixture.
    if (sameAsMkvextract)
        QCOMPARE(MkvextractCueTracks(outcome.Fixture->Path(), TrackCount), numbers);
}

void TCuesTest::agreesWithMkvextractOnTheMedia_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"movie.mkv", "vfw.mkv", "audio.mka", "subtitles.mks", "ffmpeg.mkv", "ffmpeg.webm",
                             "ffmpeg-pipe.mkv"})
        QTest::newRow(name) << name;
}

// mkvmerge gives cue points to video and subtitles, and to audio only without video;
// FFmpeg to the video; a pipe gets none.
void TCuesTest::agreesWithMkvextractOnTheMedia()
{
    QFETCH(QString, name);
    const TParseOutcome outcome = ParsePath(MediaPath(name));
    QVERIFY(outcome.Result);
    QStringList numbers;
    // Goes through the tracks in the reader's order and keeps those listed in CueTrackNumbers. As
    // the mkvextract side reports id + 1, the texts agree only if the tracks with cues are
    // numbered by their place in the file, from 1.
    for (const TMatroskaTrackEntry& track : outcome.Reader->Tracks)
        if (std::binary_search(outcome.Reader->CueTrackNumbers.begin(), outcome.Reader->CueTrackNumbers.end(),
                               track.TrackNumber))
            numbers << QString::number(track.TrackNumber);
    QCOMPARE(numbers.join(' '), MkvextractCueTracks(MediaPath(name), static_cast<int>(outcome.Reader->Tracks.size())));
}
