/*
 * Builds cut, damaged, oversized and deeply nested Matroska files byte by byte, parses them, and
 * checks what the model keeps, what is counted as left out, and whether Parse returns true,
 * returns false or raises a TReadError. A `_data` slot supplies bytes or sizes with the expected
 * result, and Qt Test runs the slot of the same name once per row. Files go through ParseBytes or
 * ParsePieces, except in the header test, which must spend the budget between building the reader
 * and parsing. Many inputs and expectations are computed from the ReadLimit constants, so they
 * follow a changed limit; others are literal.
 */
#include "LimitsTest.h"

#include "ElementTable.h"
#include "Fixture.h"
#include "MatroskaBytes.h"
#include "ReadError.h"
#include "ReadLimits.h"

#include <QTest>

using namespace ebml;
using namespace mkv;

namespace
{

// The length is passed explicitly because EBML data holds zero bytes, which would otherwise end
// the array early.
QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A file whose Segment (of unknown size) holds the elements, with its last
// `dropped` bytes missing: the file ends inside the innermost open element.
Bytes CutFile(Children level1, const Bytes& dropped)
{
    // The Segment's size is unknown, so the cut contradicts only the sizes of the elements inside
    // it, which were written before the cut and still count the missing bytes.
    Bytes file = Cat({Header(), Id(0x18538067), UnknownSize(), Cat(level1)});
    // The file must end with exactly the bytes of `dropped`; otherwise the cut lands inside some
    // other element.
    file.resize(file.size() - dropped.size());
    return file;
}

// Shows one count per top-level list, so a single string comparison also catches a record that
// turned up in the wrong list. The title goes in first, and later arg calls would replace a `%2`
// inside it, so titles used here must hold no such marker.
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
    // `last` must be the final child of the innermost element in each row, since CutFile removes
    // its length from the end of the file.
    const auto row = [&](const char* name, Children level1, const char* summary) {
        QTest::newRow(name) << ToQBytes(CutFile(level1, last)) << summary;
    };
    // Info is a single record with no complete one before it, so this row shows that values read
    // before the cut stay in SegmentInfo.
    row("Info", {Info({String(0x7BA9, "kept"), last})}, "title=kept seeks=0 tracks=0 attachments=0 editions=0 tags=0");
    row("Seek", {SeekHead({Seek(0x1254C367, 9), Master(0x4DBB, {UInt(0x53AC, 4), last})})},
        "title= seeks=1 tracks=0 attachments=0 editions=0 tags=0");
    row("TrackEntry", {Tracks({TrackEntry({}), TrackEntry({UInt(0x83, 1), last})})},
        "title= seeks=0 tracks=1 attachments=0 editions=0 tags=0");
    // The cut is inside Video, yet the whole second TrackEntry is expected to go: a record counts
    // as read only when its nested elements are complete too.
    row("Video", {Tracks({TrackEntry({}), TrackEntry({Video({UInt(0xB0, 1), last})})})},
        "title= seeks=0 tracks=1 attachments=0 editions=0 tags=0");
    row("Audio", {Tracks({TrackEntry({}), TrackEntry({Audio({UInt(0x9F, 1), last})})})},
        "title= seeks=0 tracks=1 attachments=0 editions=0 tags=0");
    row("AttachedFile", {Attachments({AttachedFile({}), AttachedFile({String(0x466E, "a"), last})})},
        "title= seeks=0 tracks=0 attachments=1 editions=0 tags=0");
    row("EditionEntry", {Chapters({EditionEntry({}), EditionEntry({UInt(0x45BC, 1), last})})},
        "title= seeks=0 tracks=0 attachments=0 editions=1 tags=0");
    // Atom 1 is complete and atom 3 is cut inside atom 2, but all three belong to the second
    // edition, which is dropped whole, leaving the one empty edition.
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
    // Running out of file between elements is not an error: it shows only in the false result,
    // unlike a value cut short, which raises one.
    QCOMPARE(outcome.Error, QString());
    QVERIFY(!outcome.Result);
    QCOMPARE(Summary(*outcome.Reader), summary);
    // The Segment alone is still open, so the walk closed each level below it on the way out of
    // the cut.
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), 1);
}

// A value cut short, or with a size beyond the file, leaves Parse with the value
// reader's error; a crafted size allocates nothing.
void TLimitsTest::raisesValueErrorsBeforeTheCluster_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("message");
    // The rows' parents mostly have unknown sizes too, so an oversized value collides with the end
    // of the file and not with the end of its parent.
    const Bytes segmentStart = Cat({Header(), Id(0x18538067), UnknownSize()});
    const auto row = [&](const char* name, const Bytes& before, const Bytes& element, const char* message) {
        QTest::newRow(name) << ToQBytes(Cat({segmentStart, before})) << ToQBytes(element)
                            << message;
    };
    row("title larger than any file", Cat({Id(0x1549A966), UnknownSize()}),
        Cat({Id(0x7BA9), UnknownSize(8), {'a', 'b'}}), "the file ends inside the Title element at byte %1");
    row("CodecPrivate larger than any file", Cat({Id(0x1654AE6B), UnknownSize(), Id(0xAE), UnknownSize()}),
        Cat({Id(0x63A2), Size(std::uint64_t{1} << 40), {1, 2, 3}}),
        "the file ends inside the CodecPrivate element at byte %1");
    // The sizes agree with each other: the TrackEntry's 2 header bytes and 8 data bytes fill the
    // Tracks' 10, and the value needs 6 of those 8. Only the file is short, which raises an error;
    // a value larger than its parent would end the level quietly instead.
    row("track number cut short", Cat({Id(0x1654AE6B), Size(10), Id(0xAE), Size(8)}), Cat({Id(0xD7), Size(4), {0}}),
        "the file ends inside the TrackNumber element at byte %1");
    // This value is complete in the file; it fails because an EBML float here must take 4 or 8
    // bytes.
    row("duration of 2 bytes", Cat({Id(0x1549A966), UnknownSize()}), Element(0x4489, {0x40, 0x40}),
        "the Duration element at byte %1 holds 2 bytes, not a number of 4 or 8");
    row("tag string larger than any file",
        Cat({Id(0x1254C367), UnknownSize(), Id(0x7373), UnknownSize(), Id(0x67C8), UnknownSize()}),
        Cat({Id(0x4487), UnknownSize(8)}), "the file ends inside the TagString element at byte %1");
}

void TLimitsTest::raisesValueErrorsBeforeTheCluster()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, element);
    QFETCH(QString, message);
    const QByteArray file = before + element;
    const TParseOutcome outcome = ParseBytes(Bytes(file.begin(), file.end()));
    // The position in the message is where the element's ID starts, which equals the number of
    // bytes written before it. With 60 bytes before, the message would say byte 60.
    QCOMPARE(outcome.Error, message.arg(before.size()));
}

void TLimitsTest::boundsTheNesting_data()
{
    QTest::addColumn<bool>("chapters");
    QTest::addColumn<int>("levels");
    // This row sits exactly on the bound, so all its levels must be kept; the rows of 2000 must be
    // cut back to it.
    QTest::newRow("chapter atoms, within the bound") << true << ReadLimit::ElementDepth - 3;
    QTest::newRow("chapter atoms, 2000 deep") << true << 2000;
    QTest::newRow("simple tags, 2000 deep") << false << 2000;
}

// Elements deeper than the bound are skipped like unknown ones: the read ends
// normally, and the model is no deeper than the bound.
void TLimitsTest::boundsTheNesting()
{
    QFETCH(bool, chapters);
    QFETCH(int, levels);
    // The nest is built from the inside out: the innermost element first, then one wrapper per
    // remaining level, so 2000 levels take 1999 rounds.
    Bytes nested = chapters ? Atom(0, 0) : SimpleTag({Name("0")});
    for (int level = 1; level < levels; ++level)
        nested = chapters ? ChapterAtom({nested}) : SimpleTag({nested});
    const Bytes level1 = chapters ? Chapters({EditionEntry({nested})}) : Tags({Tag({nested})});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({level1, Cluster()}));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);

    // Segment, Chapters and EditionEntry (or Tags and Tag) are open above the first level.
    const int bound = ReadLimit::ElementDepth - 3;
    int depth = 0;
    if (chapters) {
        // Each level was written with one child, so following the first entry until a list is
        // empty measures the whole depth.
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

namespace
{

// The records of each kind of list, counted in the model.
std::size_t ListSize(const TMatroskaReader& reader, const QString& list)
{
    // The names compared here are the row names of capsRecordsPerList_data and must match them
    // exactly.
    if (list == "tracks")
        return reader.Tracks.size();
    // Inner lists are looked up in the first outer record, which each such row writes once; `at`
    // throws if the reader dropped it.
    if (list == "content encodings")
        return reader.Tracks.at(0).ContentEncodings.size();
    if (list == "seek entries")
        return reader.SeekEntries.size();
    if (list == "attachments")
        return reader.Attachments.size();
    if (list == "editions")
        return reader.Editions.size();
    if (list == "chapters")
        return reader.Editions.at(0).Chapters.size();
    if (list == "sub-chapters")
        return reader.Editions.at(0).Chapters.at(0).SubChapters.size();
    if (list == "displays")
        return reader.Editions.at(0).Chapters.at(0).Displays.size();
    if (list == "tags")
        return reader.Tags.size();
    if (list == "simple tags")
        return reader.Tags.at(0).SimpleTags.size();
    // Reached by "nested simple tags", and by any name not listed above.
    return reader.Tags.at(0).SimpleTags.at(0).SubTags.size();
}

// The records of that kind of list the reader passed over.
std::uint64_t LeftOutOf(const TMatroskaReader& reader, const QString& list)
{
    const TLeftOutRecords& leftOut = reader.EbmlReader.Budget.LeftOut;
    if (list == "tracks")
        return leftOut.Tracks;
    if (list == "content encodings")
        return leftOut.ContentEncodings;
    if (list == "seek entries")
        return leftOut.SeekEntries;
    if (list == "attachments")
        return leftOut.Attachments;
    if (list == "editions")
        return leftOut.Editions;
    // Atoms share one counter whatever their level, so both chapter rows read the same field.
    if (list == "chapters" || list == "sub-chapters")
        return leftOut.Chapters;
    if (list == "displays")
        return leftOut.ChapterDisplays;
    if (list == "tags")
        return leftOut.Tags;
    // Serves the top-level and the nested simple tags, which are counted together.
    return leftOut.SimpleTags;
}

} // namespace

// One record more than the list's limit: the last is skipped and counted, and what
// follows the list is still read.
void TLimitsTest::capsRecordsPerList_data()
{
    QTest::addColumn<QByteArray>("level1");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("limit");
    const auto row = [](const char* list, std::size_t limit, const Bytes& level1) {
        // The list name is used twice: as the row's name and as the key that ListSize and
        // LeftOutOf look up.
        QTest::newRow(list) << ToQBytes(level1) << list << static_cast<int>(limit);
    };
    const auto more = [](const Bytes& element, std::size_t limit) { return Repeated(element, limit + 1); };
    // The repeated records are already one run of bytes, so the parent is made with Element; the
    // Tracks helper takes a list of separate children.
    row("tracks", ReadLimit::Tracks, Element(0x1654AE6B, more(TrackEntry({}), ReadLimit::Tracks)));
    row("content encodings", ReadLimit::ContentEncodings,
        Element(0x1654AE6B, TrackEntry({Element(0x6D80, more(Master(0x6240, {}), ReadLimit::ContentEncodings))})));
    // The entries are identical, and the expected count is the full limit, so duplicates are kept
    // as separate records.
    row("seek entries", ReadLimit::SeekEntries,
        Element(0x114D9B74, more(Seek(0x1254C367, 1), ReadLimit::SeekEntries)));
    row("attachments", ReadLimit::Attachments,
        Element(0x1941A469, more(AttachedFile({}), ReadLimit::Attachments)));
    row("editions", ReadLimit::Editions, Element(0x1043A770, more(EditionEntry({}), ReadLimit::Editions)));
    row("chapters", ReadLimit::ChaptersPerLevel,
        Chapters({Element(0x45B9, more(ChapterAtom({}), ReadLimit::ChaptersPerLevel))}));
    // The repeated atoms sit inside one outer atom, so the outer list holds a single record and
    // only the inner one reaches its limit.
    row("sub-chapters", ReadLimit::ChaptersPerLevel,
        Chapters({EditionEntry({Element(0xB6, more(ChapterAtom({}), ReadLimit::ChaptersPerLevel))})}));
    row("displays", ReadLimit::ChapterDisplays,
        Chapters({EditionEntry({Element(0xB6, more(ChapterDisplay({}), ReadLimit::ChapterDisplays))})}));
    row("tags", ReadLimit::Tags, Element(0x1254C367, more(Tag({}), ReadLimit::Tags)));
    row("simple tags", ReadLimit::SimpleTagsPerLevel,
        Tags({Element(0x7373, more(SimpleTag({}), ReadLimit::SimpleTagsPerLevel))}));
    row("nested simple tags", ReadLimit::SimpleTagsPerLevel,
        Tags({Tag({Element(0x67C8, more(SimpleTag({}), ReadLimit::SimpleTagsPerLevel))})}));
}

void TLimitsTest::capsRecordsPerList()
{
    QFETCH(QByteArray, level1);
    QFETCH(QString, list);
    QFETCH(int, limit);
    // The scale differs from the 1,000,000 the model holds when no valid one is read, so finding
    // 12345 proves that Info was parsed after the overfull list.
    const Bytes after = Info({UInt(0x2AD7B1, 12345)});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Bytes(level1.begin(), level1.end()), after, Cluster()}));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    QCOMPARE(ListSize(*outcome.Reader, list), static_cast<std::size_t>(limit));
    // That one, and nothing of any other list.
    QCOMPARE(LeftOutOf(*outcome.Reader, list), 1u);
    const TLeftOutRecords& all = outcome.Reader->EbmlReader.Budget.LeftOut;
    // With the list's own counter known to be 1, a sum of 1 means that the other counters are
    // zero.
    QCOMPARE(all.Tracks + all.ContentEncodings + all.SeekEntries + all.Attachments + all.Editions + all.Chapters
                 + all.ChapterDisplays + all.Tags + all.SimpleTags,
             1u);
    QCOMPARE(outcome.Reader->SegmentInfo.TimecodeScale, 12345u);
}

// Records and texts count against the model's memory budget: past it, records and
// texts are skipped, numbers still read.
void TLimitsTest::boundsTheModelMemory()
{
    // Each edition holds exactly as many atoms as one list may, so the list limit refuses none of
    // them and any loss comes from the memory budget.
    const std::size_t atoms = ReadLimit::ChaptersPerLevel;
    const Bytes edition = Element(0x45B9, Repeated(ChapterAtom({}), atoms));
    const Bytes after = Info({UInt(0x2AD7B1, 12345), String(0x7BA9, std::string(1000, 'x'))});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Chapters({edition, edition, edition}), after, Cluster()}));
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    std::size_t read = 0;
    for (const TMatroskaEdition& each : outcome.Reader->Editions)
        read += each.Chapters.size();
    // The budget charges an atom twice its size in memory, so this factor must stay equal to the
    // one the reader uses.
    const std::uint64_t atomCost = 2 * sizeof(TMatroskaChapterAtom);
    // Makes sure the budget really ran out; if all the atoms fitted, the checks below would say
    // nothing about the bound.
    QVERIFY(read < 3 * atoms);
    QVERIFY(read * atomCost <= ReadLimit::ModelBytes);
    // The reader must not stop too early either. The margin is two atoms and not one because other
    // records, such as the editions, also take from the budget.
    QVERIFY((read + 2) * atomCost > ReadLimit::ModelBytes);
    // Each atom is either in the model or counted as left out, even when it belongs to a later
    // edition.
    QCOMPARE(outcome.Reader->EbmlReader.Budget.LeftOut.Chapters, 3 * atoms - read);
    QCOMPARE(outcome.Reader->SegmentInfo.TimecodeScale, 12345u);
    // The title would cost 3000 bytes, three times its 1000 characters, and no longer fits.
    QCOMPARE(outcome.Reader->SegmentInfo.Title, std::string());

    // A text costs three times its size: ten of 1 MiB fit in 32 MiB, the others not.
    const Bytes tag = Tag({SimpleTag({Name("LONG"), String(0x4487, std::string(ReadLimit::TextBytes, 'x'))})});
    const TParseOutcome texts = ParseBytes(MatroskaFile({Element(0x1254C367, Repeated(tag, 12)), Cluster()}));
    QVERIFY(texts.Result);
    QStringList sizes;
    // The shift turns bytes into MiB. Ten texts cost 30 MiB and an eleventh would bring the total
    // to 33, over the 32 available; the last two tags still have their SimpleTag, with an empty
    // string, because a record needs far less than the 2 MiB left.
    for (const TMatroskaTag& each : texts.Reader->Tags)
        sizes << QString::number(each.SimpleTags.at(0).TagString.size() >> 20);
    QCOMPARE(sizes.join(' '), "1 1 1 1 1 1 1 1 1 1 0 0");
}

// A pass reads at most ReadLimit::ElementHeaders element headers, the EBML header's
// children included: past them the pass ends there, cut short, keeping what it read.
void TLimitsTest::boundsTheElementHeaders_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("outcome");
    // The EBML header's seven children; Segment, Tracks, TrackEntry, its three values,
    // Cluster.
    QTest::newRow("none") << 0 << "the EBML header is damaged at byte 5";
    // The seven children use up the budget, so the Segment's own header is refused: the pass ends
    // without an error and without tracks.
    QTest::newRow("the EBML header's") << 7 << "false, 0 tracks";
    // Seven children and six headers from the Segment to the track's last value make 13. The track
    // is complete, but the missing Cluster header makes the result false.
    QTest::newRow("all but the Cluster's") << 13 << "false, 1 tracks";
    QTest::newRow("all") << 14 << "true, 1 tracks";
    // The file needs only 14, so a surplus must change nothing.
    QTest::newRow("more") << 20 << "true, 1 tracks";
}

void TLimitsTest::boundsTheElementHeaders()
{
    QFETCH(int, left);
    QFETCH(QString, outcome);
    TFixtureFile fixture(MatroskaFile({Tracks({TrackEntry({UInt(0xD7, 1), UInt(0x83, 1), String(0x86, "V_TEST")})}),
                                       Cluster()}));
    // The reader is built by hand because ParseBytes would parse at once, leaving no moment to
    // spend the budget.
    TFileReader file(fixture.Path().toStdString());
    TMatroskaReader reader(file);
    // Spends headers in advance until `left` remain, which avoids writing a file with a huge
    // number of elements. For 13, the loop runs ElementHeaders - 13 times.
    for (std::uint64_t spent = 0; spent < ReadLimit::ElementHeaders - static_cast<std::uint64_t>(left); ++spent)
        reader.EbmlReader.Budget.TakeHeader();
    QString read;
    try {
        // Parse has to run before the tracks are counted. C++17 guarantees it: the object a member
        // function is called on, here the result of the first arg, is evaluated before that call's
        // arguments.
        read = QString("%1, %2 tracks").arg(reader.Parse() ? "true" : "false").arg(reader.Tracks.size());
    } catch (const TReadError& error) {
        read = QString::fromStdString(error.what());
    }
    QCOMPARE(read, outcome);
}

// Values larger than their kind may be are passed over without being read: here
// holes of a gigabyte, which a file system keeps without room on disk.
void TLimitsTest::passesOverLargeValues()
{
    constexpr std::uint64_t gigabyte = std::uint64_t{1} << 30;
    // Only the header is written; the hole of the first piece supplies the gigabyte of data it
    // announces.
    const Bytes titleHead = Cat({Id(0x7BA9), Size(gigabyte)});
    // An EBML integer has at most 8 bytes, so the scale of 9 must be passed over and keep its
    // default. The muxer name after it shows that the reader resumed at the right position.
    const Bytes infoTail = Cat({Element(0x2AD7B1, Bytes(9, 1)), String(0x4D80, "muxer")});
    // A BITMAPINFOHEADER holds its compression code at offset 16, hence 16 zero bytes before the
    // four letters.
    const Bytes bitmapStart = Cat({Bytes(16, 0), {'X', 'V', 'I', 'D'}});
    const Bytes entryHead = Cat({UInt(0x83, 1), String(0x86, "V_MS/VFW/FOURCC"), Id(0x63A2), Size(gigabyte), bitmapStart});
    const Bytes entryTail = UInt(0xD7, 5);
    // The 20 bytes of `bitmapStart` are already in `entryHead` and count towards the
    // CodecPrivate's gigabyte, so the hole is 20 bytes shorter: 1,073,741,804. Leaving out the
    // subtraction would make the entry's size wrong.
    const Bytes entryHeader = Cat({Id(0xAE), Size(entryHead.size() + gigabyte - bitmapStart.size() + entryTail.size())});
    const std::uint64_t tracksSize = entryHeader.size() + entryHead.size() + gigabyte - bitmapStart.size() + entryTail.size();
    // Each hole lies exactly where a large value's data continues, so the pieces' order and the
    // hole sizes must agree with the sizes declared above.
    const TParseOutcome outcome = ParsePieces({
        {Cat({Header(), Id(0x18538067), UnknownSize(), Id(0x1549A966),
              Size(titleHead.size() + gigabyte + infoTail.size()), titleHead}),
         static_cast<qint64>(gigabyte)},
        {Cat({infoTail, Id(0x1654AE6B), Size(tracksSize), entryHeader, entryHead}),
         static_cast<qint64>(gigabyte - bitmapStart.size())},
        {entryTail},
    });
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result); // the Segment, of unknown size, ends with the file
    const TMatroskaReader& reader = *outcome.Reader;
    QCOMPARE(reader.SegmentInfo.Title, std::string());
    QCOMPARE(reader.SegmentInfo.TimecodeScale, 1'000'000u);
    QCOMPARE(reader.SegmentInfo.MuxingApp, std::string("muxer"));
    QCOMPARE(reader.Tracks.size(), 1u);
    const TMatroskaTrackEntry& track = reader.Tracks[0];
    // The number is written after the CodecPrivate, so reading 5 proves that the skip over the
    // second hole ended in the right place.
    QCOMPARE(track.TrackNumber, 5u);
    // The declared size is reported in full although only a prefix of the data is kept, and that
    // prefix is enough to find the FourCC.
    QCOMPARE(track.CodecPrivateSize, gigabyte);
    QCOMPARE(track.CodecPrivate.size(), ReadLimit::BinaryPrefixBytes);
    QCOMPARE(track.FourCC, std::string("XVID"));

    // The limit is inclusive: one byte more is dropped, exactly TextBytes is kept.
    const Bytes tag = Tags({Tag({SimpleTag({Name("LONG"), String(0x4487, std::string(ReadLimit::TextBytes + 1, 'x'))}),
                                 SimpleTag({Name("SHORT"), Value("kept")}),
                                 SimpleTag({Name("LARGE"), Binary(0x4485, Bytes(ReadLimit::TextBytes + 1, 0xAB))}),
                                 SimpleTag({Name("LARGEST KEPT"), Binary(0x4485, Bytes(ReadLimit::TextBytes, 0xCD))})})});
    const TParseOutcome tags = ParseBytes(MatroskaFile({tag, Cluster()}));
    QVERIFY(tags.Result);
    const std::vector<TMatroskaSimpleTag>& simpleTags = tags.Reader->Tags.at(0).SimpleTags;
    QCOMPARE(simpleTags.size(), 4u);
    QCOMPARE(simpleTags[0].TagName, std::string("LONG"));
    QCOMPARE(simpleTags[0].TagString, std::string());
    QCOMPARE(simpleTags[1].TagString, std::string("kept"));
    QVERIFY(simpleTags[2].IsBinary);
    // A binary value that was too large leaves no data, but IsBinary stays set, which tells it
    // apart from a tag with an empty string.
    QCOMPARE(simpleTags[2].TagBinary, std::nullopt);
    QCOMPARE(simpleTags[3].TagBinary, std::optional(std::string(ReadLimit::TextBytes, '\xCD')));
}

// An element that cannot be valid, by its ID or by a size beyond its parent's end,
// ends its parent's walk at once, cut short: the records around it are dropped, no
// error is raised, and nothing is scanned byte by byte. Each row follows a whole
// Tracks element in a Segment of unknown size; its zeros are a hole in the file.
void TLimitsTest::endsALevelAtAnElementThatIsNotValid_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<qint64>("zeros");
    QTest::newRow("a gigabyte of zeros after the level-1 elements") << QByteArray() << (qint64{1} << 30);
    // The entry's 2 header bytes and its 98 zeros fill the 100 bytes of Tracks, so the sizes are
    // right and only the zeros are at fault: no EBML ID starts with a 0 byte.
    QTest::newRow("zeros in a TrackEntry") << ToQBytes(Cat({Id(0x1654AE6B), Size(100), Id(0xAE), Size(98)}))
                                           << qint64{98};
    // A Matroska ID has at most 4 bytes, so one of the top four bits of its first byte must be
    // set; 0x0F has none of them.
    QTest::newRow("ID without a length bit")
        << ToQBytes(Cat({Id(0x1654AE6B), Size(8), Id(0xAE), Size(6), {0x0F, 0xFF, 0xFF, 0xFF, 0x81, 0}})) << qint64{0};
    // The size's first byte must hold a length bit, as sizes take at most 8 bytes; here it is 0.
    QTest::newRow("size with a first byte of 0")
        << ToQBytes(Cat({Id(0x1654AE6B), Size(12), Id(0xAE), Size(10), {0xD7, 0, 0, 0, 0, 0, 0, 0, 0, 1}}))
        << qint64{0};
    // The value declares 2 bytes while its entry has 1 left. The 20 bytes after it keep the end of
    // the file away, so the parent's end alone is what the value breaks.
    QTest::newRow("size beyond the parent")
        << ToQBytes(Cat({Tracks({TrackEntry({Id(0xD7), Size(2), {1}})}), Bytes(20)})) << qint64{0};
}

void TLimitsTest::endsALevelAtAnElementThatIsNotValid()
{
    QFETCH(QByteArray, tail);
    QFETCH(qint64, zeros);
    const Bytes start = Cat({Header(), Id(0x18538067), UnknownSize(),
                             Tracks({TrackEntry({UInt(0xD7, 1)})})});
    const TParseOutcome outcome = ParsePieces({{Cat({start, Bytes(tail.begin(), tail.end())}), zeros}});
    QCOMPARE(outcome.Error, QString());
    QVERIFY(!outcome.Result);
    // The one track is the complete one from `start`; the entry holding the bad element is not
    // added.
    QCOMPARE(outcome.Reader->Tracks.size(), 1u);
    QCOMPARE(outcome.Reader->EbmlReader.Depth(), 1);
}
