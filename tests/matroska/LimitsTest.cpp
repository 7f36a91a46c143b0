#include "LimitsTest.h"

#include "ElementTable.h"
#include "Fixture.h"
#include "MatroskaBytes.h"

#include <QTest>

using namespace ebml;
using namespace mkv;

namespace
{

QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A file whose Segment (of unknown size) holds the elements, with its last
// `dropped` bytes missing: the file ends inside the innermost open element.
Bytes CutFile(Children level1, const Bytes& dropped)
{
    Bytes file = Cat({Header(), Id(0x18538067), UnknownSize(), Cat(level1)});
    file.resize(file.size() - dropped.size());
    return file;
}

QString Summary(const TMatroskaReader& reader)
{
    return QString("title=%1 seeks=%2 tracks=%3 attachments=%4 editions=%5 tags=%6")
        .arg(QString::fromStdString(reader.SegmentInfo.Title))
        .arg(reader.SeekEntries.size())
        .arg(reader.Tracks.size())
        .arg(reader.Attachments.size())
        .arg(reader.Editions.size())
        .arg(reader.Tags.size());
}

} // namespace

// Each row ends the file inside one kind of master element, after a complete record
// of the same kind: that record stays, the one cut short is gone, Parse says false.
void TLimitsTest::keepsOnlyRecordsReadToTheirEnd_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("summary");
    const Bytes last = UInt(0xD7, 1); // a child that the cut removes
    const auto row = [&](const char* name, Children level1, const char* summary) {
        QTest::newRow(name) << ToQBytes(CutFile(level1, last)) << summary;
    };
    row("Info", {Info({String(0x7BA9, "kept"), last})}, "title=kept seeks=0 tracks=0 attachments=0 editions=0 tags=0");
    row("Seek", {SeekHead({Seek(0x1254C367, 9), Master(0x4DBB, {UInt(0x53AC, 4), last})})},
        "title= seeks=1 tracks=0 attachments=0 editions=0 tags=0");
    row("TrackEntry", {Tracks({TrackEntry({}), TrackEntry({UInt(0x83, 1), last})})},
        "title= seeks=0 tracks=1 attachments=0 editions=0 tags=0");
    row("Video", {Tracks({TrackEntry({}), TrackEntry({Video({UInt(0xB0, 1), last})})})},
        "title= seeks=0 tracks=1 attachments=0 editions=0 tags=0");
    row("Audio", {Tracks({TrackEntry({}), TrackEntry({Audio({UInt(0x9F, 1), last})})})},
        "title= seeks=0 tracks=1 attachments=0 editions=0 tags=0");
    row("AttachedFile", {Attachments({AttachedFile({}), AttachedFile({String(0x466E, "a"), last})})},
        "title= seeks=0 tracks=0 attachments=1 editions=0 tags=0");
    row("EditionEntry", {Chapters({EditionEntry({}), EditionEntry({UInt(0x45BC, 1), last})})},
        "title= seeks=0 tracks=0 attachments=0 editions=1 tags=0");
    row("ChapterAtom", {Chapters({EditionEntry({}), EditionEntry({Atom(1, 0), Atom(2, 0, {Atom(3, 0, {last})})})})},
        "title= seeks=0 tracks=0 attachments=0 editions=1 tags=0");
    row("ChapterDisplay", {Chapters({EditionEntry({}), EditionEntry({Atom(1, 0, {ChapterDisplay({last})})})})},
        "title= seeks=0 tracks=0 attachments=0 editions=1 tags=0");
    row("ChapterTrack", {Chapters({EditionEntry({}), EditionEntry({Atom(1, 0, {Master(0x8F, {last})})})})},
        "title= seeks=0 tracks=0 attachments=0 editions=1 tags=0");
    row("Tag", {Tags({Tag({}), Tag({SimpleTag({Name("A")}), last})})},
        "title= seeks=0 tracks=0 attachments=0 editions=0 tags=1");
    row("Targets", {Tags({Tag({}), Tag({Targets({UInt(0x68CA, 50), last})})})},
        "title= seeks=0 tracks=0 attachments=0 editions=0 tags=1");
    row("SimpleTag", {Tags({Tag({}), Tag({SimpleTag({Name("A"), SimpleTag({Name("B"), last})})})})},
        "title= seeks=0 tracks=0 attachments=0 editions=0 tags=1");
}

void TLimitsTest::keepsOnlyRecordsReadToTheirEnd()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, summary);
    const TParseOutcome outcome = ParseBytes(Bytes(file.begin(), file.end()));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(!outcome.Result);
    QCOMPARE(Summary(*outcome.Reader), summary);
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), 1);
}

// A value cut short, or with a size beyond the file, leaves Parse with the value
// reader's error; a crafted size allocates nothing.
void TLimitsTest::raisesValueErrorsBeforeTheCluster_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("message");
    const Bytes segmentStart = Cat({Header(), Id(0x18538067), UnknownSize()});
    const auto row = [&](const char* name, const Bytes& before, const Bytes& element, const char* message) {
        QTest::newRow(name) << ToQBytes(Cat({segmentStart, before})) << ToQBytes(element)
                            << message;
    };
    row("title larger than any file", Cat({Id(0x1549A966), UnknownSize()}),
        Cat({Id(0x7BA9), UnknownSize(8), {'a', 'b'}}), "ReadValueString Title : read error at position %1");
    row("CodecPrivate larger than any file", Cat({Id(0x1654AE6B), UnknownSize(), Id(0xAE), UnknownSize()}),
        Cat({Id(0x63A2), Size(std::uint64_t{1} << 40), {1, 2, 3}}),
        "ReadValueBinary CodecPrivate : read error at position %1.");
    row("track number cut short", Cat({Id(0x1654AE6B), Size(10), Id(0xAE), Size(8)}), Cat({Id(0xD7), Size(4), {0}}),
        "ReadValueUINT TrackNumber : read error at position %1");
    row("duration of 2 bytes", Cat({Id(0x1549A966), UnknownSize()}), Element(0x4489, {0x40, 0x40}),
        "ReadValueFloat Duration : Float wrong length (2) at position %1 (length must be 4 or 8).");
    row("tag string larger than any file",
        Cat({Id(0x1254C367), UnknownSize(), Id(0x7373), UnknownSize(), Id(0x67C8), UnknownSize()}),
        Cat({Id(0x4487), UnknownSize(8)}), "ReadValueString TagString : read error at position %1");
}

void TLimitsTest::raisesValueErrorsBeforeTheCluster()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, element);
    QFETCH(QString, message);
    const QByteArray file = before + element;
    const TParseOutcome outcome = ParseBytes(Bytes(file.begin(), file.end()));
    QCOMPARE(outcome.Error, message.arg(before.size()));
}

void TLimitsTest::boundsTheNesting_data()
{
    QTest::addColumn<bool>("chapters");
    QTest::addColumn<int>("levels");
    QTest::newRow("chapter atoms, within the bound") << true << MaxElementDepth - 3;
    QTest::newRow("chapter atoms, 2000 deep") << true << 2000;
    QTest::newRow("simple tags, 2000 deep") << false << 2000;
}

// Elements deeper than the bound are skipped like unknown ones: the read ends
// normally, and the model is no deeper than the bound.
void TLimitsTest::boundsTheNesting()
{
    QFETCH(bool, chapters);
    QFETCH(int, levels);
    Bytes nested = chapters ? Atom(0, 0) : SimpleTag({Name("0")});
    for (int level = 1; level < levels; ++level)
        nested = chapters ? ChapterAtom({nested}) : SimpleTag({nested});
    const Bytes level1 = chapters ? Chapters({EditionEntry({nested})}) : Tags({Tag({nested})});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({level1, Cluster()}));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);

    // Segment, Chapters and EditionEntry (or Tags and Tag) are open above the first level.
    const int bound = MaxElementDepth - 3;
    int depth = 0;
    if (chapters) {
        const std::vector<TMatroskaChapterAtom>* atoms = &outcome.Reader->Editions.at(0).Chapters;
        for (; !atoms->empty(); atoms = &atoms->front().SubChapters)
            ++depth;
    } else {
        const std::vector<TMatroskaSimpleTag>* simpleTags = &outcome.Reader->Tags.at(0).SimpleTags;
        for (; !simpleTags->empty(); simpleTags = &simpleTags->front().SubTags)
            ++depth;
    }
    QCOMPARE(depth, std::min(levels, bound));
}
