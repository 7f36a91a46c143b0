/*
 * Feeds Matroska files built element by element in code to the reader and checks what it keeps,
 * refuses or passes over. A data method puts the bytes into a QTest table as QByteArray beside the
 * expected values; the test method of the same name fetches one row, turns the bytes back into
 * Bytes and hands them to ParseBytes. The outcome is then checked in separate parts: the Error
 * text, the Result of the read, and the Reader with its fields, its Refusal and the elements it
 * still has open. Tests without a table build their bytes in place.
 */
#include "MatroskaReaderTest.h"

#include "Fixture.h"
#include "MatroskaBytes.h"

#include <QTest>

using namespace ebml;
using namespace mkv;

namespace
{

// Copies the bytes into a type that a QTest column can hold. The size is passed along because the
// data contain zero bytes, at which a plain C string would end.
QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The way back from a table row. It copies by iterators, so zero bytes and an empty array come
// through unchanged.
Bytes ToBytes(const QByteArray& bytes)
{
    return Bytes(bytes.begin(), bytes.end());
}

// Builds an EBML header from freely chosen children, for rows that leave out the DocType or the
// read version or add an element that Header() takes no argument for.
Bytes HeaderWith(Children children)
{
    return Master(0x1A45DFA3, children);
}

// A Tracks element with a single entry that has a number, a type and a codec ID, the three
// elements that MissingTrackElements looks for. Tests tell entries apart by the number.
Bytes OneTrack(std::uint64_t number)
{
    return Tracks({TrackEntry({UInt(0xD7, number), UInt(0x83, 1), String(0x86, "V_TEST")})});
}

} // namespace

// Each row: the EBML header, and why the file is refused (empty: it is accepted).
void TMatroskaReaderTest::acceptsHeaders_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("refusal");
    // The refusal is compared as a whole sentence, so a change of wording in the reader has to be
    // made here as well.
    const QString newer = "a Matroska file of version 5, newer than this program reads";
    const auto otherType = [](const char* docType) {
        return QString("not a Matroska file: its EBML header names the document type \"%1\"").arg(docType);
    };
    QTest::newRow("read version 1") << ToQBytes(Header("matroska", 1)) << "";
    QTest::newRow("read version 2, as mkvmerge and FFmpeg write") << ToQBytes(Header("matroska", 2)) << "";
    QTest::newRow("read version 4") << ToQBytes(Header("matroska", 4)) << "";
    QTest::newRow("read version 5") << ToQBytes(Header("matroska", 5)) << newer;
    // 0x100000002 is 2^32 + 2. Cut to 32 bits it is 2, which is not above 4, so the file is
    // accepted although the stored number is far larger than 5.
    QTest::newRow("read version beyond 32 bits keeps its low bits")
        << ToQBytes(Header("matroska", 0x100000002)) << "";
    QTest::newRow("webm") << ToQBytes(Header("webm", 2)) << "";
    // A header without a read version is not refused, unlike one without a DocType further down.
    QTest::newRow("no read version") << ToQBytes(HeaderWith({String(0x4282, "matroska")})) << "";
    // Only the read version counts. The 99 in the other version element would be far too new if it
    // were compared, but the 2 that follows lets the file in.
    QTest::newRow("any DocTypeVersion")
        << ToQBytes(HeaderWith({String(0x4282, "matroska"), UInt(0x4287, 99), UInt(0x4285, 2)})) << "";
    QTest::newRow("DocType differs in case") << ToQBytes(Header("Matroska", 2)) << otherType("Matroska");
    QTest::newRow("other DocType") << ToQBytes(Header("mkv", 2)) << otherType("mkv");
    // A missing DocType is not taken for "matroska": the file is refused, and the message names an
    // empty type.
    QTest::newRow("no DocType") << ToQBytes(HeaderWith({UInt(0x4285, 1)})) << otherType("");
}

// A refusal is not an error: Error stays empty in every row, and a refused file shows only in
// Result and in the words of Refusal.
void TMatroskaReaderTest::acceptsHeaders()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, refusal);
    const bool accepted = refusal.isEmpty();
    // The same sound Segment follows each header, so the header alone decides the row. When it is
    // refused, that Segment must stay unread, which the empty track list shows.
    const TParseOutcome outcome = ParseBytes(Cat({ToBytes(header), Master(0x18538067, {OneTrack(1), Cluster()})}));
    QCOMPARE(outcome.Error, QString());
    QCOMPARE(outcome.Result, accepted);
    QCOMPARE(QString::fromStdString(outcome.Reader->Refusal.English()), refusal);
    QCOMPARE(outcome.Reader->Tracks.size(), accepted ? 1u : 0u);
    // After an accepted file the Segment is still open, hence depth 1. After a refusal no element
    // is left open.
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), accepted ? 1 : 0);
}

void TMatroskaReaderTest::needsTheSegmentAfterTheHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Cluster instead of Segment") << ToQBytes(Cat({Header(), Cluster()}));
    // The Tracks element with number 2 stands where the Segment is required. The reader neither
    // keeps it nor goes on to the Segment behind it, so no track at all is expected.
    QTest::newRow("Tracks before the Segment")
        << ToQBytes(Cat({Header(), OneTrack(2), Master(0x18538067, {OneTrack(1), Cluster()})}));
    QTest::newRow("nothing after the header") << ToQBytes(Header());
    QTest::newRow("only a Void after the header") << ToQBytes(Cat({Header(), Void(5)}));
    // The Void claims 1000 bytes, more than the rest of the file holds. The Segment written behind
    // it lies inside that claim and must not be found.
    QTest::newRow("Void reaching beyond the file")
        << ToQBytes(Cat({Header(), Id(0xEC), Size(1000), Master(0x18538067, {OneTrack(1), Cluster()})}));
    // Two of the four bytes of the Segment ID 0x18538067, after which the file ends.
    QTest::newRow("Segment ID cut short") << ToQBytes(Cat({Header(), {0x18, 0x53}}));
}

// All rows end in the same refusal, whether the next element is a wrong one, cut short or absent.
// The file ending early is no Error here either.
void TMatroskaReaderTest::needsTheSegmentAfterTheHeader()
{
    QFETCH(QByteArray, bytes);
    const TParseOutcome outcome = ParseBytes(ToBytes(bytes));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(!outcome.Result);
    QCOMPARE(outcome.Reader->Refusal.English(), "no Segment follows the EBML header");
    QVERIFY(outcome.Reader->Tracks.empty());
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), 0);
}

// Void and CRC-32 may stand anywhere: between the EBML header and the Segment, as
// the first child of a master, between level-1 elements.
void TMatroskaReaderTest::readsPastGlobalElements_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The same four bytes stand as checksum before quite different contents, so they cannot match
    // them all. The rows pass because the element is skipped and its value is not compared.
    const Bytes crc = Binary(0xBF, {0x12, 0x34, 0x56, 0x78});
    const Bytes segment = Master(0x18538067, {OneTrack(1), Cluster()});
    QTest::newRow("Void between header and Segment") << ToQBytes(Cat({Header(), Void(2), segment}));
    // A Void with no payload is the smallest case: the next element starts directly behind its
    // header.
    QTest::newRow("empty Void between header and Segment") << ToQBytes(Cat({Header(), Void(0), segment}));
    QTest::newRow("CRC-32 and Voids between header and Segment")
        << ToQBytes(Cat({Header(), crc, Void(100), Void(1), segment}));
    QTest::newRow("CRC-32 first in the EBML header")
        << ToQBytes(Cat({Master(0x1A45DFA3, {crc, String(0x4282, "matroska"), UInt(0x4285, 2)}), segment}));
    // Puts the checksum first at three nested levels, Tracks, TrackEntry and Video, so passing
    // over it has to work in each of these masters and not just in the Segment.
    QTest::newRow("CRC-32 first in every master")
        << ToQBytes(MatroskaFile({Master(0x1654AE6B, {crc, TrackEntry({crc, UInt(0xD7, 1), Video({crc, UInt(0xB0, 1)})})}),
                                  Cluster()}));
    QTest::newRow("CRC-32 first in the Segment, Voids between level-1 elements")
        << ToQBytes(MatroskaFile({crc, Void(20), OneTrack(1), Void(3), Cluster()}));
}

// Besides the track, the position of the first Cluster must be set, which shows that the reader
// got past the skipped elements to the end of the part it reads.
void TMatroskaReaderTest::readsPastGlobalElements()
{
    QFETCH(QByteArray, bytes);
    const TParseOutcome outcome = ParseBytes(ToBytes(bytes));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Reader->Tracks.size(), 1u);
    QCOMPARE(outcome.Reader->Tracks[0].TrackNumber, 1u);
    QVERIFY(outcome.Reader->SegmentInfo.FirstClusterPosition > 0);
}

void TMatroskaReaderTest::readsTheUsualLayout()
{
    // The title is stored with a space before it and a line break after it, and is expected
    // without them below: the reader trims it.
    const Bytes info = Info({UInt(0x2AD7B1, 1'000'000), Float(0x4489, 2500.0), String(0x7BA9, " My title\n"),
                             String(0x4D80, "muxer"), String(0x5741, "writer"), UInt(0x4461, 123456789),
                             String(0x7384, "this.mkv"), String(0x3C83AB, "prev.mkv"), String(0x3E83BB, "next.mkv")});
    const Bytes chapters = Chapters({EditionEntry({Atom(1, 0)})});
    const Bytes tags = Tags({Tag({SimpleTag({Name("TITLE"), Value("At the end")})})});
    const std::vector<Bytes> elements = {Void(10), info, OneTrack(1), chapters, Cluster(), Cues(), tags};
    // The numbers are indexes into elements: Info, Tracks, Chapters, Cues and Tags get a seek
    // entry, while the Void at 0 and the Cluster at 4 do not. The Tags stand behind the Cluster,
    // so they can be reached only by way of such an entry.
    const Bytes file = SeekableFile(elements, {1, 2, 3, 5, 6});
    const TParseOutcome outcome = ParseBytes(file);
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    const TMatroskaReader& reader = *outcome.Reader;

    // The Segment follows the header directly, so the header's size is the offset of the Segment's
    // own ID.
    const std::int64_t segmentStart = static_cast<std::int64_t>(Header().size());
    const TMatroskaSegmentInfo& segment = reader.SegmentInfo;
    QCOMPARE(segment.SegmentStart, segmentStart);
    // The length counts from the Segment's ID to the end of the file, so it includes the ID and
    // the size field as well as the contents.
    QCOMPARE(segment.SegmentLength, static_cast<std::int64_t>(file.size()) - segmentStart);
    QVERIFY(segment.SegmentComplete);
    QCOMPARE(segment.TimecodeScale, 1'000'000u);
    // 2500 ticks of 1,000,000 ns each are 2500 ms, so at this scale the stored number and the
    // result are equal. convertsTheDuration has a row where they differ.
    QCOMPARE(segment.Duration, 2500.0);
    QCOMPARE(segment.Title, std::string("My title"));
    QCOMPARE(segment.MuxingApp, std::string("muxer"));
    QCOMPARE(segment.WritingApp, std::string("writer"));
    QCOMPARE(segment.DateUTC, 123456789);
    QCOMPARE(segment.SegmentFilename, std::string("this.mkv"));
    QCOMPARE(segment.PrevFilename, std::string("prev.mkv"));
    QCOMPARE(segment.NextFilename, std::string("next.mkv"));

    QCOMPARE(reader.SeekEntries.size(), 5u);
    // The Cluster has no seek entry, but the Cues stand directly behind it. Their position less
    // the size of the Cluster is therefore where the Cluster starts, counted like all seek
    // positions from the start of the Segment's data.
    const std::int64_t clusterOffset = reader.FindSeekPosition(0x1C53BB6B) - static_cast<std::int64_t>(Cluster().size());
    QCOMPARE(segment.FirstClusterPosition, segment.SegmentDataStart + clusterOffset);
    // An ID without a seek entry, here that of the Cluster, gives -1 and not 0, since 0 is a valid
    // position: the first byte of the Segment's data.
    QCOMPARE(reader.FindSeekPosition(0x1F43B675), -1);

    QCOMPARE(reader.Tracks.size(), 1u);
    QCOMPARE(reader.Editions.size(), 1u);
    QCOMPARE(reader.Tags.size(), 1u);
    // This text stands behind the Cluster, so it shows that the seek pass ran and that the reader
    // came back afterwards to the position checked below.
    QCOMPARE(reader.Tags[0].SimpleTags[0].TagString, std::string("At the end"));

    // The file is left at the first Cluster with the Segment alone open.
    QCOMPARE(outcome.File->GetPosition(), segment.FirstClusterPosition);
    QCOMPARE(reader.EbmlReader.Depth(), 1);
    // Unwinding to the Segment closes nothing: it is the element left open.
    outcome.Reader->EbmlReader.UnwindTo(0x18538067);
    QCOMPARE(reader.EbmlReader.Depth(), 1);
}

// The columns tracks and tags hold the expected track numbers and tag names, joined by spaces in
// the order they were read. An empty string means that none are kept.
void TMatroskaReaderTest::readsLevelOneElements_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("tracks");
    QTest::addColumn<QString>("tags");

    const Bytes early = Tags({Tag({SimpleTag({Name("EARLY")})})});
    const Bytes late = Tags({Tag({SimpleTag({Name("LATE")})})});
    // The seek head names the late Tags, index 3, but Tags were already read before the Cluster.
    // The seek pass then leaves them out, so only EARLY is expected.
    QTest::newRow("tags before the Cluster and at the end")
        << ToQBytes(SeekableFile({early, OneTrack(1), Cluster(), late}, {3})) << true << "1" << "EARLY";
    QTest::newRow("tags only at the end")
        << ToQBytes(SeekableFile({OneTrack(1), Cluster(), late}, {2})) << true << "1" << "LATE";
    // The seek pass does not fetch Tracks. The read succeeds without a track, even though the seek
    // head says where they are.
    QTest::newRow("tracks after the Cluster, named by the seek head")
        << ToQBytes(SeekableFile({Cluster(), OneTrack(1)}, {1})) << true << "" << "";
    // A second Tracks element adds its entries to those of the first and does not replace them.
    QTest::newRow("two Tracks elements") << ToQBytes(MatroskaFile({OneTrack(1), OneTrack(2), Cluster()})) << true
                                         << "1 2" << "";
    // A Segment read to its end is complete without any Cluster: a file of chapters
    // or tags, or a recording stopped before its first Cluster.
    QTest::newRow("no Cluster") << ToQBytes(MatroskaFile({OneTrack(1), early})) << true << "1" << "EARLY";
    QTest::newRow("empty Segment") << ToQBytes(MatroskaFile({})) << true << "" << "";
    QTest::newRow("Segment of unknown size, the file ends between level-1 elements")
        << ToQBytes(Cat({Header(), Id(0x18538067), UnknownSize(), OneTrack(1), early})) << true << "1" << "EARLY";
    QTest::newRow("Segment of unknown size and nothing in it")
        << ToQBytes(Cat({Header(), Id(0x18538067), UnknownSize()})) << true << "" << "";
    // The same elements as in the row of unknown size with tags above, but here the Segment
    // promises 500 bytes. The file ends before that, so the read fails, while the elements read so
    // far are kept.
    QTest::newRow("Segment larger than the file, the file ends between level-1 elements")
        << ToQBytes(Cat({Header(), Id(0x18538067), Size(500), OneTrack(1), early})) << false << "1" << "EARLY";
    // The Segment ends 5 bytes after the Tracks, but the Tags element claims 100 bytes of payload.
    // Those bytes are present in the file, so it is the end of the Segment that stops the read and
    // not the end of the file.
    QTest::newRow("level-1 element beyond the Segment's end")
        << ToQBytes(Cat({Header(), Id(0x18538067), Size(OneTrack(1).size() + 5), OneTrack(1), Id(0x1254C367),
                         Size(100), Bytes(100)}))
        << false << "1" << "";
    // With an unknown size the end of the file counts as the end of the Segment only between
    // elements. Here an ID stands without its size, so the file is taken as cut short.
    QTest::newRow("Segment of unknown size, the file ends in a level-1 header")
        << ToQBytes(Cat({Header(), Id(0x18538067), UnknownSize(), OneTrack(1), Id(0x1254C367)})) << false << "1"
        << "";
    QTest::newRow("Segment of unknown size, the file ends in a level-1 element")
        << ToQBytes(Cat({Header(), Id(0x18538067), UnknownSize(), OneTrack(1), Id(0x1254C367), Size(30)})) << false
        << "1" << "";
    // Reading stops at the start of the first Cluster, so it does not matter that the Cluster
    // claims 100 bytes and has hardly any, or that the Segment claims 500.
    QTest::newRow("cut short in the first Cluster")
        << ToQBytes(Cat({Header(), Id(0x18538067), Size(500), OneTrack(1), Id(0x1F43B675), Size(100), {0xE7}}))
        << true << "1" << "";
    // The second Tracks holds a whole entry, number 2, and one that claims 20 bytes but ends after
    // its number 3. The whole entry stays and the unfinished one is dropped, which gives "1 2".
    QTest::newRow("cut short inside a TrackEntry")
        << ToQBytes(Cat({Header(), Id(0x18538067), Size(500), OneTrack(1), Id(0x1654AE6B), Size(100),
                         TrackEntry({UInt(0xD7, 2)}), Id(0xAE), Size(20), UInt(0xD7, 3)}))
        << false << "1 2" << "";
}

void TMatroskaReaderTest::readsLevelOneElements()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QFETCH(QString, tracks);
    QFETCH(QString, tags);
    const TParseOutcome outcome = ParseBytes(ToBytes(bytes));
    QCOMPARE(outcome.Error, QString());
    QCOMPARE(outcome.Result, result);
    // Refusal is filled exactly when Result is false, here with one wording for a short file, an
    // oversized element and a broken header alike.
    QCOMPARE(outcome.Reader->Refusal.English(), result ? "" : "the file is cut short or damaged before its first Cluster");
    QStringList numbers;
    for (const TMatroskaTrackEntry& track : outcome.Reader->Tracks)
        numbers << QString::number(track.TrackNumber);
    QCOMPARE(numbers.join(' '), tracks);
    QStringList names;
    for (const TMatroskaTag& tag : outcome.Reader->Tags)
        for (const TMatroskaSimpleTag& simple : tag.SimpleTags)
            names << QString::fromStdString(simple.TagName);
    QCOMPARE(names.join(' '), tags);
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), 1);
    // The two must agree in the rows without a Cluster too, so FirstClusterPosition alone does not
    // prove that there is one.
    QCOMPARE(outcome.File->GetPosition(), outcome.Reader->SegmentInfo.FirstClusterPosition);
}

// Segment and Cluster both have an unknown size, as in a live recording. The read succeeds, but
// the Segment is not reported as complete.
void TMatroskaReaderTest::readsASegmentOfUnknownSize()
{
    const Bytes file = Cat({Header(), Id(0x18538067), UnknownSize(), OneTrack(7),
                            Id(0x1F43B675), UnknownSize(), UInt(0xE7, 0)});
    const TParseOutcome outcome = ParseBytes(file);
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Reader->Tracks.size(), 1u);
    QCOMPARE(outcome.Reader->Tracks[0].TrackNumber, 7u);
    QVERIFY(!outcome.Reader->SegmentInfo.SegmentComplete);
    // The length is the 4 bytes of the ID, the 8 of the size field and the payload value 2^56 - 1,
    // that is 72,057,594,037,927,947. An unknown size is thus seen as a huge length, and code that
    // uses it must look at SegmentComplete as well.
    QCOMPARE(outcome.Reader->SegmentInfo.SegmentLength, 4 + 8 + (std::int64_t{1} << 56) - 1);
}

void TMatroskaReaderTest::usesTheFirstSeekEntryOfEveryHead()
{
    // Two seek heads before the Cluster: both add their entries, and the first entry
    // for an ID wins.
    const Bytes tags = Tags({Tag({SimpleTag({Name("FOUND")})})});
    // Both entries give made-up positions for the Tags ID. If either were used in place of the
    // right one, no Tags would be found.
    const Bytes second = SeekHead({Seek(0x1254C367, 1), Seek(0x1254C367, 2)});
    // SeekableFile's own head names the Tags at index 3 and is read first. The entries are then
    // the right position, 1 and 2, in that order, which the checks below rely on.
    const Bytes file = SeekableFile({Void(4), second, Cluster(), tags}, {3});
    const TParseOutcome outcome = ParseBytes(file);
    QVERIFY(outcome.Result);
    const TMatroskaReader& reader = *outcome.Reader;
    QCOMPARE(reader.SeekEntries.size(), 3u);
    QCOMPARE(reader.SeekEntries[1].SeekPosition, 1);
    QCOMPARE(reader.FindSeekPosition(0x1254C367), reader.SeekEntries[0].SeekPosition);
    QCOMPARE(reader.Tags.size(), 1u);

    // An entry whose target has another ID (here the seek head itself) is passed over.
    const TParseOutcome wrongTarget = ParseBytes(MatroskaFile({SeekHead({Seek(0x1254C367, 0)}), Cluster(), tags}));
    // A wrong seek entry does not fail the read. The Tags do stand behind the Cluster, but they
    // are not searched for in any other way, so the list stays empty.
    QVERIFY(wrongTarget.Result);
    QVERIFY(wrongTarget.Reader->Tags.empty());
}

void TMatroskaReaderTest::stopsTheSeekPassAtAnError()
{
    // Chapters come first in the pass; a value cut short there drops the attachments
    // and the tags, but the read still succeeds.
    const Bytes tags = Tags({Tag({SimpleTag({Name("DROPPED")})})});
    const Bytes attachments = Attachments({AttachedFile({String(0x466E, "a.txt")})});
    // The third argument makes the value 1 eight bytes wide. Cutting seven bytes off the file then
    // leaves one byte of it, so the header is whole and only the value is short.
    const Bytes chapters = Chapters({EditionEntry({Atom(1, 0)}), EditionEntry({ChapterAtom({UInt(0x73C4, 1, 8)})})});
    // In the file the chapters stand last, so the cut touches nothing but them. The tags and
    // attachments are whole and are lost only because the pass has stopped.
    Bytes file = SeekableFile({Cluster(), tags, attachments, chapters}, {1, 2, 3});
    file.resize(file.size() - 7); // the file ends in the last ChapterUID
    const TParseOutcome outcome = ParseBytes(file);
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    // The edition read to its end stays, and the one with the cut value is not added.
    QCOMPARE(outcome.Reader->Editions.size(), 1u);
    QVERIFY(outcome.Reader->Attachments.empty());
    QVERIFY(outcome.Reader->Tags.empty());
    // The failure happened several levels down, inside an atom of an edition. The reader must
    // still close all of that and return to the first Cluster, so that a caller can go on from
    // there as after any other read.
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), 1);
    QCOMPARE(outcome.File->GetPosition(), outcome.Reader->SegmentInfo.FirstClusterPosition);
}

// Duration is stored in ticks of the timecode scale, which is in nanoseconds, and the reader hands
// it out in milliseconds.
void TMatroskaReaderTest::convertsTheDuration_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<quint64>("scale");
    QTest::addColumn<double>("milliseconds");
    QTest::newRow("usual scale") << ToQBytes(Info({UInt(0x2AD7B1, 1'000'000), Float(0x4489, 5000.0)}))
                                 << quint64{1'000'000} << 5000.0;
    // 50000 ticks of 100,000 ns are 5,000,000,000 ns, which is 5000 ms.
    QTest::newRow("finer scale") << ToQBytes(Info({UInt(0x2AD7B1, 100'000), Float(0x4489, 50000.0)}))
                                 << quint64{100'000} << 5000.0;
    // Without a timecode scale 1,000,000 ns applies. The value is written as a four-byte float,
    // and 1500 is exact in that form, so the comparison needs no tolerance.
    QTest::newRow("default scale, single float") << ToQBytes(Info({Float32(0x4489, 1500.0f)}))
                                                 << quint64{1'000'000} << 1500.0;
    QTest::newRow("no Duration") << ToQBytes(Info({String(0x7BA9, "t")})) << quint64{1'000'000} << 0.0;
    // The default scale comes only with an Info element. Without one the scale stays 0, so code
    // that divides by it has to expect that.
    QTest::newRow("no Info") << QByteArray() << quint64{0} << 0.0;
}

void TMatroskaReaderTest::convertsTheDuration()
{
    QFETCH(QByteArray, info);
    QFETCH(quint64, scale);
    QFETCH(double, milliseconds);
    // An empty info adds no bytes, so that row's Segment holds just the Cluster.
    const TParseOutcome outcome = ParseBytes(MatroskaFile({ToBytes(info), Cluster()}));
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Reader->SegmentInfo.TimecodeScale, scale);
    QCOMPARE(outcome.Reader->SegmentInfo.Duration, milliseconds);
}

void TMatroskaReaderTest::readsTrackEntries()
{
    // The number 2 at the start is replaced by the 3 further on, and 0x6FAB is given twice as
    // well. The elements behind the nested master 0x6D80 must still arrive, so the reader has to
    // leave that master at its right end.
    const Bytes full = TrackEntry({UInt(0xD7, 2), UInt(0x73C5, 0x1234567890ABCDEF), UInt(0x83, 0x111), UInt(0xB9, 0),
                                   UInt(0x88, 0), UInt(0x55AA, 1), UInt(0x9C, 0), UInt(0x6DE7, 3), UInt(0x6DF8, 4),
                                   UInt(0x23E383, 40'000'000), Float(0x23314F, 0.5), UInt(0x55EE, 5),
                                   String(0x536E, "Name"), String(0x22B59C, "ger"), String(0x86, "A_AC3"),
                                   Binary(0x63A2, {1, 2, 3}), String(0x258688, "codec"), String(0x3A9697, "settings"),
                                   String(0x3B4040, "info url"), String(0x26B240, "download url"), UInt(0xAA, 0),
                                   UInt(0x6FAB, 7), UInt(0x6FAB, 8), Master(0x6D80, {UInt(0xD7, 9)}), UInt(0xD7, 3),
                                   String(0x22B59D, "de-CH"), UInt(0x55AB, 1), UInt(0x55AC, 2), UInt(0x55AD, 3),
                                   UInt(0x55AE, 4), UInt(0x55AF, 5), UInt(0x56AA, 6'500'000),
                                   UInt(0x56BB, 80'000'000'000)});
    // The empty entry comes first to show the default values, and the full one second, so a value
    // that leaked from one entry into the next would not be hidden by the order.
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Tracks({TrackEntry({}), full}), Cluster()}));
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Reader->Tracks.size(), 2u);

    const TMatroskaTrackEntry& defaults = outcome.Reader->Tracks[0];
    // These four flags are 1 when the file does not give them. The full entry sets each of them to
    // 0, so that a stored 0 can be told from the default.
    QCOMPARE(defaults.FlagEnabled, 1u);
    QCOMPARE(defaults.FlagDefault, 1u);
    QCOMPARE(defaults.FlagLacing, 1u);
    QCOMPARE(defaults.CodecDecodeAll, 1u);
    QCOMPARE(defaults.TrackTimecodeScale, 1.0);
    QCOMPARE(defaults.Language, std::string("eng"));
    QCOMPARE(defaults.LanguageBCP47, std::string());
    // The flags are added up so that one comparison covers them: a single flag set to 1 would
    // already make the sum differ from 0.
    QCOMPARE(defaults.FlagHearingImpaired + defaults.FlagVisualImpaired + defaults.FlagTextDescriptions
                 + defaults.FlagOriginal + defaults.FlagCommentary,
             0u);
    QCOMPARE(defaults.CodecDelay + defaults.SeekPreRoll, 0u);
    QVERIFY(defaults.CodecPrivate.empty());
    QCOMPARE(defaults.SamplingFrequency, 0.0);

    const TMatroskaTrackEntry& track = outcome.Reader->Tracks[1];
    QCOMPARE(track.TrackNumber, 3u); // the later of two values
    QCOMPARE(track.TrackUID, 0x1234567890ABCDEFu);
    // 0x111 was written, and only its low eight bits are kept: 0x11.
    QCOMPARE(track.TrackType, 0x11);
    QCOMPARE(track.FlagEnabled, 0u);
    QCOMPARE(track.FlagDefault, 0u);
    QCOMPARE(track.FlagForced, 1u);
    QCOMPARE(track.FlagLacing, 0u);
    QCOMPARE(track.MinCache, 3u);
    QCOMPARE(track.MaxCache, 4u);
    QCOMPARE(track.DefaultDuration, std::uint64_t{40'000'000});
    QCOMPARE(track.TrackTimecodeScale, 0.5);
    QCOMPARE(track.MaxBlockAdditionID, 5u);
    QCOMPARE(track.Name, std::string("Name"));
    QCOMPARE(track.Language, std::string("ger"));
    QCOMPARE(track.CodecID, std::string("A_AC3"));
    // The extra parentheses keep the commas of the list from being taken as further arguments of
    // the macro.
    QCOMPARE(track.CodecPrivate, (std::vector<std::uint8_t>{1, 2, 3}));
    QCOMPARE(track.CodecPrivateSize, 3u);
    QCOMPARE(track.CodecName, std::string("codec"));
    QCOMPARE(track.CodecSettings, std::string("settings"));
    QCOMPARE(track.CodecInfoURL, std::string("info url"));
    QCOMPARE(track.CodecDownloadURL, std::string("download url"));
    QCOMPARE(track.CodecDecodeAll, 0u);
    // The element occurs twice, with 7 and then 8, and the field holds one value: the later one.
    QCOMPARE(track.TrackOverlay, 8u);
    QCOMPARE(track.LanguageBCP47, std::string("de-CH"));
    QCOMPARE(track.Language, std::string("ger")); // both kept
    // The five flags were written as 1 to 5, so two fields mixed up would show. It also means that
    // the reader keeps the stored number and does not reduce it to 0 or 1.
    QCOMPARE(track.FlagHearingImpaired, 1u);
    QCOMPARE(track.FlagVisualImpaired, 2u);
    QCOMPARE(track.FlagTextDescriptions, 3u);
    QCOMPARE(track.FlagOriginal, 4u);
    QCOMPARE(track.FlagCommentary, 5u);
    QCOMPARE(track.CodecDelay, 6'500'000u);
    QCOMPARE(track.SeekPreRoll, 80'000'000'000u); // beyond 32 bits
}

// Every UID in all its 64 bits, the highest set.
void TMatroskaReaderTest::namesMissingTrackElements_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QStringList>("missing");
    const Bytes number = UInt(0xD7, 1);
    const Bytes type = UInt(0x83, 2);
    const Bytes codec = String(0x86, "A_AC3");
    QTest::newRow("sound") << ToQBytes(TrackEntry({number, type, codec})) << QStringList();
    QTest::newRow("sound, the usual order") << ToQBytes(TrackEntry({codec, type, number})) << QStringList();
    // The names come in a fixed order, number, type, codec, whatever order the children have in
    // the file. The test compares the lists in that order.
    QTest::newRow("empty") << ToQBytes(TrackEntry({})) << QStringList{"TrackNumber", "TrackType", "CodecID"};
    // One bit changed in a child's ID: the child is unknown and passed over.
    QTest::newRow("CodecID's ID damaged") << ToQBytes(TrackEntry({number, type, String(0x87, "A_AC3")}))
                                          << QStringList{"CodecID"};
    QTest::newRow("TrackType's ID damaged") << ToQBytes(TrackEntry({number, UInt(0x93, 2), codec}))
                                            << QStringList{"TrackType"};
    // A stored 0 counts as missing, just like an element that is not there.
    QTest::newRow("zeros") << ToQBytes(TrackEntry({UInt(0xD7, 0), UInt(0x83, 0), codec}))
                           << QStringList{"TrackNumber", "TrackType"};
    // A codec ID of one space is no usable name and counts as missing too.
    QTest::newRow("blank CodecID") << ToQBytes(TrackEntry({number, type, String(0x86, " ")})) << QStringList{"CodecID"};
}

// An entry with missing elements does not make the read fail, and the track is still in the list.
// Whoever needs a complete entry has to call MissingTrackElements.
void TMatroskaReaderTest::namesMissingTrackElements()
{
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, missing);
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Tracks({ToBytes(entry)}), Cluster()}));
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Reader->Tracks.size(), 1u);
    QStringList names;
    // The length is passed because a string_view need not end in a zero byte.
    for (const std::string_view name : MissingTrackElements(outcome.Reader->Tracks[0]))
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    QCOMPARE(names, missing);
}

void TMatroskaReaderTest::readsUidsInAllBits()
{
    // The highest bit is set, so the value would turn negative as a signed number, and a double
    // could not hold its low digits. Each element gets its own offset, so a UID stored in the
    // wrong field shows up too.
    constexpr std::uint64_t uid = 0xFEDCBA9876543210;
    const Bytes file = MatroskaFile(
        {Tracks({TrackEntry({UInt(0x73C5, uid)})}), Attachments({AttachedFile({UInt(0x46AE, uid + 1)})}),
         Chapters({EditionEntry({UInt(0x45BC, uid + 2), ChapterAtom({UInt(0x73C4, uid + 3)})})}),
         Tags({Tag({Targets({UInt(0x63C5, uid + 4), UInt(0x63C9, uid + 5), UInt(0x63C4, uid + 6), UInt(0x63C6, uid + 7)})})}),
         Cluster()});
    const TParseOutcome outcome = ParseBytes(file);
    QVERIFY(outcome.Result);
    const TMatroskaReader& reader = *outcome.Reader;
    const TMatroskaTagTarget& targets = reader.Tags.at(0).Targets;
    // Lists in braces are evaluated from left to right, so the at(0) on Editions has checked that
    // an edition exists before Editions[0] is used. The targets take the offsets 4 to 7 in the
    // order track, edition, chapter, attachment.
    QCOMPARE(std::vector<std::uint64_t>({reader.Tracks.at(0).TrackUID, reader.Attachments.at(0).FileUID,
                                         reader.Editions.at(0).EditionUID, reader.Editions[0].Chapters.at(0).ChapterUID,
                                         targets.TrackUID, targets.EditionUID, targets.ChapterUID,
                                         targets.AttachmentUID}),
             std::vector<std::uint64_t>({uid, uid + 1, uid + 2, uid + 3, uid + 4, uid + 5, uid + 6, uid + 7}));
}

void TMatroskaReaderTest::derivesCodecTags_data()
{
    QTest::addColumn<QByteArray>("codecId");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("codecPrivate");
    QTest::addColumn<QByteArray>("fourCC");
    QTest::addColumn<uint>("formatTag");
    // Sixteen filler bytes, the four letters and twenty zeros make 40 bytes, with the FourCC at
    // offset 16.
    const QByteArray bitmapInfo = QByteArray(16, '\x01') + "XVID" + QByteArray(20, '\0');
    QTest::newRow("VFW video") << QByteArray("V_MS/VFW/FOURCC") << 1 << bitmapInfo << QByteArray("XVID") << 0u;
    QTest::newRow("VFW codec on an audio track") << QByteArray("V_MS/VFW/FOURCC") << 2 << bitmapInfo << QByteArray()
                                                 << 0u;
    // The codec ID is compared with case, so "fourcc" is not recognised and gives no FourCC.
    QTest::newRow("VFW codec ID in other case") << QByteArray("V_MS/VFW/fourcc") << 1 << bitmapInfo << QByteArray()
                                                << 0u;
    // The FourCC takes up bytes 16 to 19, so at least 20 bytes are needed. With 19 only "XVI"
    // would be there, and the field stays empty instead of holding a part.
    QTest::newRow("VFW with 19 bytes") << QByteArray("V_MS/VFW/FOURCC") << 1 << bitmapInfo.left(19) << QByteArray()
                                       << 0u;
    QTest::newRow("VFW without CodecPrivate") << QByteArray("V_MS/VFW/FOURCC") << 1 << QByteArray() << QByteArray()
                                              << 0u;
    // The tag is the first two bytes, low byte first: 55 00 is 0x0055. The bytes behind them do
    // not matter here.
    QTest::newRow("ACM audio") << QByteArray("A_MS/ACM") << 2 << QByteArray::fromHex("5500020080bb") << QByteArray()
                               << 0x55u;
    QTest::newRow("ACM with one byte") << QByteArray("A_MS/ACM") << 2 << QByteArray::fromHex("55") << QByteArray()
                                       << 0u;
    // The bytes 01 00 would give the tag 1, but on a video track they are not read as one.
    QTest::newRow("ACM codec on a video track") << QByteArray("A_MS/ACM") << 1 << QByteArray::fromHex("0100")
                                                << QByteArray() << 0u;
}

void TMatroskaReaderTest::derivesCodecTags()
{
    QFETCH(QByteArray, codecId);
    QFETCH(int, type);
    QFETCH(QByteArray, codecPrivate);
    QFETCH(QByteArray, fourCC);
    QFETCH(uint, formatTag);
    // An empty column leaves the CodecPrivate element out altogether; it does not write one of
    // size 0.
    const Bytes privateData = codecPrivate.isEmpty() ? Bytes() : Binary(0x63A2, ToBytes(codecPrivate));
    // The type is written last. When the reader meets CodecPrivate it does not know the type yet,
    // so the tags can be derived only once the type has been read too.
    const Bytes entry = TrackEntry({String(0x86, codecId.toStdString()), privateData, UInt(0x83, type)});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Tracks({entry}), Cluster()}));
    QVERIFY(outcome.Result);
    const TMatroskaTrackEntry& track = outcome.Reader->Tracks.at(0);
    QCOMPARE(QByteArray::fromStdString(track.FourCC), fourCC);
    QCOMPARE(track.wFormatTag, formatTag);
    // The answer depends on codec ID and type alone. A track with a CodecPrivate that is too short
    // is still a VFW track, only with an empty FourCC.
    QCOMPARE(IsVfwTrack(&track), codecId == "V_MS/VFW/FOURCC" && type == 1);
    QCOMPARE(IsAcmTrack(&track), codecId == "A_MS/ACM" && type == 2);
    QVERIFY(!IsVfwTrack(nullptr) && !IsAcmTrack(nullptr));
}

// The column video reads "pixel size, display size", and audio reads "sampling frequency, output
// frequency, channels, bit depth". Fields of the kind that was not read last are expected to be 0.
void TMatroskaReaderTest::keepsTheVideoOrAudioReadLast_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    const auto row = [](const char* name, Children children, const char* video, const char* audio) {
        QTest::newRow(name) << ToQBytes(Cat(children)) << video << audio;
    };
    // With no display size in the file, the pixel size is taken for it.
    row("pixels only", {Video({UInt(0xB0, 720), UInt(0xBA, 576)})}, "720x576 720x576", "0 0 0 0");
    // As soon as one display dimension is given, the other is not filled in from the pixels and
    // stays 0.
    row("one display dimension", {Video({UInt(0xB0, 720), UInt(0xBA, 576), UInt(0x54B0, 1024)})},
        "720x576 1024x0", "0 0 0 0");
    // An Audio element without frequencies means 8000 Hz, and the output frequency follows the
    // sampling frequency unless it is given, as the next two rows show. One channel is the
    // default.
    row("channels only", {Audio({UInt(0x9F, 2)})}, "0x0 0x0", "8000 8000 2 0");
    row("sampling frequency only", {Audio({Float(0xB5, 44100.0), UInt(0x6264, 16)})}, "0x0 0x0",
        "44100 44100 1 16");
    row("both frequencies", {Audio({Float(0xB5, 24000.0), Float(0x78B5, 48000.0)})}, "0x0 0x0", "24000 48000 1 0");
    // The later Audio clears the sizes that Video had set, so an entry describes either a picture
    // or sound.
    row("video, then audio", {Video({UInt(0xB0, 320), UInt(0xBA, 240)}), Audio({UInt(0x9F, 6)})}, "0x0 0x0",
        "8000 8000 6 0");
    row("audio, then video", {Audio({UInt(0x9F, 6), UInt(0x6264, 24)}), Video({UInt(0xB0, 320), UInt(0xBA, 240)})},
        "320x240 320x240", "0 0 0 0");
    // The defaults of 8000 Hz and one channel come with the Audio element. Without it these fields
    // stay 0.
    row("neither", {}, "0x0 0x0", "0 0 0 0");
}

void TMatroskaReaderTest::keepsTheVideoOrAudioReadLast()
{
    QFETCH(QByteArray, children);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    // The row holds the children already joined to bytes, so they are wrapped in a TrackEntry
    // element by its ID instead of being passed as a list.
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Tracks({Element(0xAE, ToBytes(children))}), Cluster()}));
    QVERIFY(outcome.Result);
    const TMatroskaTrackEntry& track = outcome.Reader->Tracks.at(0);
    QCOMPARE(QString("%1x%2 %3x%4").arg(track.PixelWidth).arg(track.PixelHeight).arg(track.DisplayWidth)
                 .arg(track.DisplayHeight),
             video);
    QCOMPARE(QString("%1 %2 %3 %4").arg(track.SamplingFrequency).arg(track.OutputSamplingFrequency)
                 .arg(track.Channels).arg(track.BitDepth),
             audio);
}

// A refusal's words fill their values in one pass: a document type that reads "%2"
// stays as the file has it.
void TMatroskaReaderTest::keepsValuesThatLookLikePlaceholders()
{
    // Filling in one value after the other would first put "%2" in place of %1 and then replace
    // both by x. In one pass only the %2 of the pattern becomes x.
    const TReadWords words{"the document type \"%1\" of %2", {"%2", "x"}};
    QCOMPARE(words.English(), "the document type \"%2\" of x");
}
