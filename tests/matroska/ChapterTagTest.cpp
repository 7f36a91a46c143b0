/*
 * Builds small Matroska files as bytes in memory, has ParseBytes read them and compares the
 * Attachments, Editions and Tags left in the resulting Reader with expected values. Element ids
 * are written as raw hex numbers, so a test controls the order, repetition and absence of
 * elements. The chapter end test is split in two: a data function stores files and expected texts
 * as rows, and the test proper parses one row at a time. Results are checked after ParseBytes has
 * returned, which matters for chapter ends because they depend on elements that may come later in
 * the file.
 */
#include "ChapterTagTest.h"

#include "Fixture.h"
#include "MatroskaBytes.h"

#include <QTest>

#include <algorithm>

using namespace ebml;
using namespace mkv;

namespace
{

// The length is passed explicitly because the data contains zero bytes, at which a plain C string
// would end. QByteArray is used since Qt Test can store it in a column without registering a type.
QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Chapter times are in nanoseconds, whatever the timecode scale of the file.
constexpr std::uint64_t Second = 1'000'000'000;

// The duration counts ticks of scale nanoseconds: 180000 ticks of 1'000'000 and 1'800'000 ticks of
// 100'000 both give 180 seconds.
Bytes InfoWithDuration(double ticks, std::uint64_t scale = 1'000'000)
{
    return Info({UInt(0x2AD7B1, scale), Float(0x4489, ticks)});
}

// "start-end" in milliseconds for each atom, nested atoms in brackets.
QString Ends(const std::vector<TMatroskaChapterAtom>& atoms)
{
    QStringList texts;
    for (const TMatroskaChapterAtom& atom : atoms) {
        // Division by 1'000'000 turns nanoseconds into milliseconds and drops any remainder. An
        // end that was never filled in shows as 0.
        QString text = QString("%1-%2").arg(atom.ChapterTimeStart / 1'000'000).arg(atom.ChapterTimeEnd / 1'000'000);
        if (!atom.SubChapters.empty())
            text += "[" + Ends(atom.SubChapters) + "]";
        texts << text;
    }
    return texts.join(' ');
}

} // namespace

void TChapterTagTest::locatesAttachmentData()
{
    // 5000 bytes need an element size of more than one byte, so the position check below also
    // covers a longer element header.
    const Bytes payload(5000, 0x5A);
    const Bytes withData = AttachedFile({String(0x467E, "Front cover"), String(0x466E, "cover.jpg"),
                                         String(0x4660, "image/jpeg"), Binary(0x465C, payload),
                                         UInt(0x46AE, 0xFFFFFFFF00000007)});
    const Bytes withoutData = AttachedFile({String(0x466E, "empty.txt"), String(0x4660, "text/plain")});
    // Repeated FileData: the second one, with three bytes, is expected to win. The MIME type
    // starts with a 0 byte to separate its presence flag from its text.
    const Bytes twice = AttachedFile({Binary(0x465C, {1, 2}), Binary(0x465C, {3, 4, 5}), Binary(0x4660, {0, 'a'})});
    const Bytes emptyData = AttachedFile({Binary(0x465C, {}), String(0x4660, " ")});
    const Bytes file = MatroskaFile({Attachments({withData, withoutData, twice, emptyData}), Cluster()});
    const TParseOutcome outcome = ParseBytes(file);
    QVERIFY(outcome.Result);
    const std::vector<TMatroskaAttachedFile>& files = outcome.Reader->Attachments;
    QCOMPARE(files.size(), std::size_t{4});

    // Positions count from the start of the whole file, so they index the built bytes directly.
    const auto dataAt = [&](std::int64_t position, std::int64_t size) {
        return Bytes(file.begin() + position, file.begin() + position + size);
    };
    QCOMPARE(files[0].FileDescription, std::string("Front cover"));
    QCOMPARE(files[0].FileName, std::string("cover.jpg"));
    QCOMPARE(files[0].FileMimeType, std::string("image/jpeg"));
    QCOMPARE(files[0].FileUID, 0xFFFFFFFF00000007u); // all 64 bits
    QCOMPARE(files[0].FileDataSize, std::int64_t{5000});
    // Takes one byte more on either side to catch a position that is off by one. 5000 is 0x1388,
    // so the last size byte before the data is 0x88; the byte after it is 0x46, the start of the
    // next id, 0x46AE.
    QVERIFY(dataAt(files[0].FileDataPosition - 1, 5002) == Cat({{0x88}, payload, {0x46}}));
    // Without FileData both position and size stay 0. A size of 0 alone doesn't prove absence, as
    // the fourth file has an empty FileData; HasFileData tells them apart.
    QCOMPARE(files[1].FileDataPosition, std::int64_t{0});
    QCOMPARE(files[1].FileDataSize, std::int64_t{0});
    QVERIFY(dataAt(files[2].FileDataPosition, files[2].FileDataSize) == Bytes({3, 4, 5}));

    // What mkvextract's count of attachments goes by: FileData, even empty, and a MIME
    // type whose stored bytes are not empty and do not begin with 0.
    QCOMPARE(files[0].HasFileData && files[0].HasMimeType, true);
    // False only if HasFileData is false and HasMimeType is true, so one comparison checks both
    // flags.
    QCOMPARE(files[1].HasFileData || !files[1].HasMimeType, false);
    QCOMPARE(files[2].HasFileData && !files[2].HasMimeType, true);
    // The text is still read as "a" although HasMimeType is false: flag and text follow different
    // rules.
    QCOMPARE(files[2].FileMimeType, std::string("a"));
    QCOMPARE(files[3].HasFileData && files[3].HasMimeType, true);
    QCOMPARE(files[3].FileDataSize, std::int64_t{0});
    // The stored MIME type is a single space. It counts as present, yet its text comes out empty,
    // so an empty FileMimeType must not be taken to mean that the element is missing.
    QCOMPARE(files[3].FileMimeType, std::string());
}

// Each row pairs a file with the text that Ends should give. An atom without an end gets the start
// of the next atom on its level; the last one gets the end of its parent or, at the top level, the
// duration.
void TChapterTagTest::fillsChapterEnds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("ends");

    // Starts at 0, 60 and 120 seconds without ends, so with 180 seconds of duration the ends must
    // be 60, 120 and 180.
    const Bytes three = Chapters({EditionEntry({Atom(1, 0), Atom(2, 60 * Second), Atom(3, 120 * Second)})});
    QTest::newRow("three chapters") << ToQBytes(MatroskaFile({InfoWithDuration(180000), three, Cluster()}))
                                    << "0-60000 60000-120000 120000-180000";
    QTest::newRow("finer timecode scale")
        << ToQBytes(MatroskaFile({InfoWithDuration(1'800'000, 100'000), three, Cluster()}))
        << "0-60000 60000-120000 120000-180000";
    QTest::newRow("chapters before the segment information")
        << ToQBytes(MatroskaFile({three, InfoWithDuration(180000), Cluster()}))
        << "0-60000 60000-120000 120000-180000";
    // The {2} selects the element at index 2, the chapters behind the Cluster, for the seek head.
    QTest::newRow("chapters through the seek head")
        << ToQBytes(SeekableFile({InfoWithDuration(180000), Cluster(), three}, {2}))
        << "0-60000 60000-120000 120000-180000";

    // Atom 12 starts at 20 seconds and is the last child of atom 1, so it ends at 60 seconds with
    // its parent. Atom 22 ends at 180 seconds, because atom 2 itself takes its end from the
    // duration.
    const Bytes nested = Chapters({EditionEntry(
        {Atom(1, 0, {Atom(11, 0), Atom(12, 20 * Second)}), Atom(2, 60 * Second, {Atom(21, 60 * Second), Atom(22, 90 * Second)})})});
    QTest::newRow("nested chapters") << ToQBytes(MatroskaFile({InfoWithDuration(180000), nested, Cluster()}))
                                     << "0-60000[0-20000 20000-60000] 60000-180000[60000-90000 90000-180000]";

    // The first end, 100 seconds, overlaps the second chapter's start at 60 and must still be
    // kept. A stored 0 is treated like a missing end.
    const Bytes explicitEnds = Chapters({EditionEntry({Atom(1, 0, {UInt(0x92, 100 * Second)}),
                                                       Atom(2, 60 * Second, {UInt(0x92, 0)})})});
    QTest::newRow("an end given is kept, an end of 0 is filled")
        << ToQBytes(MatroskaFile({InfoWithDuration(180000), explicitEnds, Cluster()})) << "0-100000 60000-180000";

    // The ends are filled in once the read has ended, over the editions of every
    // Chapters element, with the duration wherever it stood.
    const Bytes later = Chapters({EditionEntry({Atom(5, 10 * Second)})});
    // The third chapter ends at 180000 and not at the other edition's start of 10000: neighbours
    // are looked up within one edition.
    QTest::newRow("two Chapters elements")
        << ToQBytes(MatroskaFile({three, InfoWithDuration(180000), later, Cluster()}))
        << "0-60000 60000-120000 120000-180000 | 10000-180000";
    // With no duration to draw on, the last end remains 0 while the others still come from the
    // next start.
    QTest::newRow("no duration") << ToQBytes(MatroskaFile({three, Cluster()})) << "0-60000 60000-120000 120000-0";
}

void TChapterTagTest::fillsChapterEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, ends);
    const TParseOutcome outcome = ParseBytes(Bytes(file.begin(), file.end()));
    QVERIFY(outcome.Result);
    QStringList editions;
    // Editions of several Chapters elements lie in one list, in file order; " | " marks the border
    // between them.
    for (const TMatroskaEdition& edition : outcome.Reader->Editions)
        editions << Ends(edition.Chapters);
    QCOMPARE(editions.join(" | "), ends);
}

void TChapterTagTest::keepsChapterDetails()
{
    // Thirty numbers go into the first 0x8F element and four into a second one, 34 in total, to go
    // past the limit of 32 in the middle of the second element.
    Bytes trackNumbers;
    for (std::uint64_t number = 1; number <= 30; ++number)
        trackNumbers = Cat({trackNumbers, UInt(0x89, number)});
    const Bytes moreNumbers = Master(0x8F, {UInt(0x89, 31), UInt(0x89, 32), UInt(0x89, 33), UInt(0x89, 34)});
    // The UID and the physical equivalent both exceed 32 bits, so a narrowing conversion would
    // show.
    const Bytes atom = ChapterAtom({UInt(0x73C4, 0x100000009), UInt(0x91, 5), UInt(0x98, 1), UInt(0x63C3, 0x1234567890),
                                    ChapterDisplay({String(0x85, "Titel"), String(0x437C, "ger"), String(0x437E, "de")}),
                                    ChapterDisplay({String(0x85, "Title")}), Element(0x8F, trackNumbers), moreNumbers,
                                    Master(0x6944, {UInt(0x6955, 1)})});
    // The second atom stores the enabled flag as 0, to tell a stored 0 from the default of 1 that
    // the first atom gets.
    const Bytes edition = EditionEntry({UInt(0x45BC, 77), UInt(0x45BD, 1), UInt(0x45DB, 1), UInt(0x45DD, 1), atom,
                                        ChapterAtom({UInt(0x4598, 0)})});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Chapters({edition, EditionEntry({})}), Cluster()}));
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Reader->Editions.size(), std::size_t{2});
    const TMatroskaEdition& read = outcome.Reader->Editions[0];
    QCOMPARE(read.EditionUID, 77u);
    QCOMPARE(read.EditionFlagHidden, 1u);
    QCOMPARE(read.EditionFlagDefault, 1u);
    QCOMPARE(read.EditionManaged, 1u);
    QCOMPARE(read.Chapters.size(), std::size_t{2});

    const TMatroskaChapterAtom& first = read.Chapters[0];
    QCOMPARE(first.ChapterUID, 0x100000009u);
    QCOMPARE(first.ChapterFlagHidden, 1u);
    QCOMPARE(first.ChapterFlagEnabled, 1u); // Matroska's default
    QCOMPARE(first.ChapterPhysicalEquiv, std::uint64_t{0x1234567890});
    QCOMPARE(first.Displays.size(), std::size_t{2});
    QCOMPARE(first.Displays[0].ChapString, std::string("Titel"));
    QCOMPARE(first.Displays[0].ChapLanguage, std::string("ger"));
    QCOMPARE(first.Displays[0].ChapCountry, std::string("de"));
    // A missing language is left empty, with no default put in its place, unlike the enabled flag.
    QCOMPARE(first.Displays[1].ChapLanguage, std::string());
    // Numbers 33 and 34 are dropped without failing the parse; 31 and 32 follow the first thirty,
    // so both elements fill the same array.
    QCOMPARE(first.TrackNumberCount, 32);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(first.TrackNumbers[static_cast<std::size_t>(i)], static_cast<std::uint64_t>(i + 1));
    QCOMPARE(read.Chapters[1].ChapterFlagEnabled, 0u);
    QVERIFY(read.Chapters[1].Displays.empty());
    // An edition without atoms is still kept as an entry.
    QVERIFY(outcome.Reader->Editions[1].Chapters.empty());
}

void TChapterTagTest::readsTags()
{
    // The repeated track UID checks that the last value wins, the spaces around the title that
    // text is trimmed, and the three levels under ARTIST that nesting goes deeper than one.
    const Bytes first = Tag({Targets({UInt(0x68CA, 50), UInt(0x63C5, 1), UInt(0x63C5, 0x100000002)}),
                             SimpleTag({Name("TITLE"), Value(" A title "), String(0x447A, "eng"), UInt(0x44B4, 1)}),
                             SimpleTag({Name("ARTIST"), Value("Someone"),
                                        SimpleTag({Name("SORT_WITH"), SimpleTag({Name("DEEP"), Value("three")})})}),
                             SimpleTag({Name("COVER"), Binary(0x4485, {1, 2, 3})})});
    // Two Targets elements write into one record; later values replace earlier ones.
    const Bytes second = Tag({Targets({UInt(0x63C9, 3), String(0x63CA, "ALBUM")}), Targets({UInt(0x63C4, 4),
                              UInt(0x63C6, 5), String(0x63CA, "MOVIE")})});
    // Neither tag has a value and the Tag has no Targets, which leaves the defaults to be checked.
    const Bytes third = Tag({SimpleTag({Name("NOTE")}), SimpleTag({Name("HIDDEN"), UInt(0x4484, 0)})});
    const TParseOutcome outcome = ParseBytes(MatroskaFile({Tags({first, second, third}), Cluster()}));
    QVERIFY(outcome.Result);
    const std::vector<TMatroskaTag>& tags = outcome.Reader->Tags;
    QCOMPARE(tags.size(), std::size_t{3});

    QCOMPARE(tags[0].Targets.TargetTypeValue, 50u);
    QCOMPARE(tags[0].Targets.TrackUID, 0x100000002u);
    QCOMPARE(tags[0].SimpleTags.size(), std::size_t{3});
    const TMatroskaSimpleTag& title = tags[0].SimpleTags[0];
    QCOMPARE(title.TagName, std::string("TITLE"));
    QCOMPARE(title.TagString, std::string("A title"));
    QCOMPARE(title.TagLanguage, std::string("eng"));
    QCOMPARE(title.TagDefault, 1u);
    const TMatroskaSimpleTag& artist = tags[0].SimpleTags[1];
    QCOMPARE(artist.SubTags.size(), std::size_t{1});
    QCOMPARE(artist.SubTags[0].TagName, std::string("SORT_WITH"));
    // The size of this inner list isn't checked first, so at() is used: it throws on an empty list
    // where [] would be undefined.
    QCOMPARE(artist.SubTags[0].SubTags.at(0).TagString, std::string("three"));
    const TMatroskaSimpleTag& cover = tags[0].SimpleTags[2];
    QCOMPARE(cover.TagString, std::string());
    QVERIFY(cover.IsBinary);
    // Binary content goes to TagBinary and leaves TagString empty. For a text tag the optional has
    // no value, which differs from binary data of length 0.
    QCOMPARE(cover.TagBinary, std::optional<std::string>("\x01\x02\x03"));
    QVERIFY(!title.IsBinary);
    QCOMPARE(title.TagBinary, std::nullopt);

    QCOMPARE(tags[1].Targets.TargetType, std::string("MOVIE"));
    // The edition UID comes from the first Targets element and survives the second, which doesn't
    // mention it; "ALBUM" is replaced by "MOVIE".
    QCOMPARE(tags[1].Targets.EditionUID, 3u);
    QCOMPARE(tags[1].Targets.ChapterUID, 4u);
    QCOMPARE(tags[1].Targets.AttachmentUID, 5u);
    QVERIFY(tags[1].SimpleTags.empty());

    const TMatroskaTagTarget& none = tags[2].Targets;
    // Without Targets all five numbers are 0, so their sum is too.
    QCOMPARE(none.TargetTypeValue + none.TrackUID + none.EditionUID + none.ChapterUID + none.AttachmentUID, 0u);
    QCOMPARE(none.TargetType, std::string());
    QCOMPARE(tags[2].SimpleTags.at(0).TagLanguage, std::string());
    QCOMPARE(tags[2].SimpleTags.at(0).TagDefault, 1u); // Matroska's default
    QCOMPARE(tags[2].SimpleTags.at(1).TagDefault, 0u);
}
