/*
 * Checks the EBML reading layer on handmade bytes, from single IDs and sizes through typed values
 * and parent bounds to the whole EBML header. The tests write their bytes to a fixture file, open
 * a reader over it and read through a TEbmlElement. The element, the EBML reader and the test
 * share one file position, so each read starts where the last one or a seek left it. IDs and sizes
 * are also scanned from memory with ScanElement, and both parsers must agree. A header that can't
 * be read shows as 0 or false, a damaged value or EBML header as a TReadError.
 */
#include "EbmlLayerTest.h"

#include "EbmlNumbers.h"
#include "EbmlReader.h"
#include "Fixture.h"
#include "ReadError.h"
#include "ReadLimits.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <span>

using namespace ebml;

namespace
{

// The span only points into the array, so the array must outlive it; the callers keep theirs in a
// named local.
std::span<const std::uint8_t> AsBytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// QByteArray copies the data here, so a temporary Bytes may be passed.
QByteArray ToQBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A file, its reader and an EBML reader over it, positioned at `at`.
struct TOpenFixture
{
    // The members are built in the order they are declared, not the order listed here: the fixture
    // file must exist before File opens it, and File before Ebml reads from it.
    explicit TOpenFixture(const QByteArray& bytes, qint64 at = 0)
        : Fixture(bytes), File(Fixture.Path().toStdString()), Ebml(File)
    {
        File.Seek(at, TSeekOrigin::Begin);
    }
    TFixtureFile Fixture;
    TFileReader File;
    TEbmlReader Ebml;
};

} // namespace

void TEbmlLayerTest::readsIds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("length");
    // The zero bits before the first 1 give the length: 0x1A is 0001 1010, three zeros, so four
    // bytes. The length bit stays part of the ID, which is why the expected values equal the
    // bytes.
    QTest::newRow("EBML, four bytes") << QByteArray::fromHex("1A45DFA3") << 0x1A45DFA3u << 4;
    QTest::newRow("TrackEntry, one byte") << QByteArray::fromHex("AE") << 0xAEu << 1;
    QTest::newRow("DocType, two bytes") << QByteArray::fromHex("4282") << 0x4282u << 2;
    QTest::newRow("TimecodeScale, three bytes") << QByteArray::fromHex("2AD7B1") << 0x2AD7B1u << 3;
    QTest::newRow("ChapterDisplay, data bits all 0") << QByteArray::fromHex("80") << 0x80u << 1;
    // An ID with all data bits set is still read as an ID; only in a size does that pattern have a
    // special meaning.
    QTest::newRow("reserved, data bits all 1") << QByteArray::fromHex("1FFFFFFF") << 0x1FFFFFFFu << 4;
    // Without a length bit in four bytes the ID is not valid: it must not pass for the
    // TimecodeScale that its last three bytes spell.
    QTest::newRow("no length bit in four bytes") << QByteArray::fromHex("002AD7B1") << 0u << 0;
    QTest::newRow("zeros") << QByteArray::fromHex("00000000") << 0u << 0;
    // 0x0F starts with four zero bits, which would mean five bytes, one more than an ID may have
    // here.
    QTest::newRow("no length bit, first byte 0x0F") << QByteArray::fromHex("0F000000") << 0u << 0;
    QTest::newRow("empty") << QByteArray() << 0u << 0;
    // 0x1A promises four bytes and only two are there, so nothing is read.
    QTest::newRow("cut short") << QByteArray::fromHex("1A45") << 0u << 0;
}

void TEbmlLayerTest::readsIds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, id);
    QFETCH(int, length);
    // The two bytes in front make the element start at 2, so a position counted from anywhere but
    // the start of the file would show.
    TOpenFixture fixture(QByteArray("xy") + bytes, 2);
    TEbmlElement element(fixture.Ebml);
    QCOMPARE(element.ReadID(), length);
    // Position is expected to be set even when no valid ID follows.
    QCOMPARE(element.Position, 2);
    if (length > 0) {
        QCOMPARE(element.ID, id);
        QCOMPARE(element.IDLength, length);
        QCOMPARE(fixture.File.GetPosition(), 2 + length);
    }
    // The native writers, reading the same bytes from memory, read the same ID.
    const QByteArray header = bytes + QByteArray::fromHex("80");
    // ScanElement needs a whole header, so the 0x80 appended above serves as a size of 0. In the
    // "empty" row that byte is taken for the ID instead and no size follows, so the scan still
    // finds nothing.
    const std::optional<TElementHeader> scanned = ScanElement(AsBytes(header), 0);
    QCOMPARE(scanned.has_value(), length > 0);
    if (scanned) {
        QCOMPARE(scanned->Id, id);
        QCOMPARE(scanned->IdLength, length);
    }
}

void TEbmlLayerTest::readsSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<int>("length");
    // Unlike in an ID, the length bit is dropped from a size: 0x84 is 1000 0100, which leaves 4.
    QTest::newRow("one byte") << QByteArray::fromHex("84") << quint64{4} << 1;
    QTest::newRow("two bytes") << QByteArray::fromHex("4002") << quint64{2} << 2;
    QTest::newRow("unknown, one byte") << QByteArray::fromHex("FF") << quint64{127} << 1;
    QTest::newRow("unknown, eight bytes") << QByteArray::fromHex("01FFFFFFFFFFFFFF") << (quint64{1} << 56) - 1 << 8;
    QTest::newRow("eight bytes") << QByteArray::fromHex("0100000000000102") << quint64{258} << 8;
    // 0x10 has three leading zero bits, so the size takes four bytes although 10 would fit in one.
    QTest::newRow("longer than needed") << QByteArray::fromHex("1000000A") << quint64{10} << 4;
    // A first byte of 0 would make a size longer than eight bytes.
    QTest::newRow("invalid") << QByteArray::fromHex("00FFFFFFFFFFFFFF") << quint64{0} << 0;
    QTest::newRow("cut short") << QByteArray::fromHex("40") << quint64{0} << 0;
}

void TEbmlLayerTest::readsSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint64, size);
    QFETCH(int, length);
    // A two-byte ID comes first because the size is read as part of the header; the expected
    // lengths below therefore start from 2.
    TOpenFixture fixture(QByteArray::fromHex("4286") + bytes);
    TEbmlElement element(fixture.Ebml);
    // A size that can't be read makes the whole header fail with 0, even though the ID before it
    // is valid.
    QCOMPARE(element.ReadHeader(), length == 0 ? 0 : 2 + length);
    if (length > 0) {
        QCOMPARE(element.DataSize, size);
        QCOMPARE(element.SizeLength, length);
        QCOMPARE(element.TotalLength, static_cast<qint64>(2 + length + size));
        // A size of n bytes has 7 * n data bits, and all of them set means unknown: 127 for one
        // byte, 2^56 - 1 for eight.
        QCOMPARE(element.SizeUnknown, size == (quint64{1} << (7 * length)) - 1);
        QCOMPARE(fixture.File.GetPosition(), 2 + length);
    }
    // The native writers, reading the same bytes from memory, read the same header.
    const QByteArray header = QByteArray::fromHex("4286") + bytes;
    const std::optional<TElementHeader> scanned = ScanElement(AsBytes(header), 0);
    QCOMPARE(scanned.has_value(), length > 0);
    if (scanned) {
        QCOMPARE(scanned->Size, element.DataSize);
        QCOMPARE(scanned->SizeUnknown, element.SizeUnknown);
        QCOMPARE(scanned->Length(), std::size_t(2 + length));
    }
}

// Each row: an element (placed at position 3), the value reader, and either the
// value read (as text) or the error's message.
void TEbmlLayerTest::readsValues_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("expected");

    // Expected values are given as text so that one column can hold numbers, strings, hex and
    // error messages alike.
    const auto row = [](const char* name, const Bytes& element, const char* reader, const QString& expected) {
        QTest::newRow(name) << ToQBytes(element) << reader << expected;
    };
    row("uint", UInt(0xD7, 0x0102), "uint", "258");
    // An integer without data reads as 0, whereas a float without data, further down, is an error.
    row("uint of size 0", Element(0xD7, {}), "uint", "0");
    // The top bit is set, 2^63 + 5, so a value passing through a signed type would come out
    // negative.
    row("uint of 8 bytes", Element(0xD7, {0x80, 0, 0, 0, 0, 0, 0, 5}), "uint", "9223372036854775813");
    row("uint of 9 bytes is passed over", Element(0xD7, {0, 0, 0, 0, 0, 0, 0, 0, 5}), "uint", "none");
    // The size promises four bytes and two follow. The message names the element's start, byte 3,
    // not the place where the data ran out.
    row("uint cut short", Cat({Id(0xD7), Size(4), {1, 2}}), "uint",
        "the file ends inside the TrackNumber element at byte 3");
    // Too long and cut short at once: the missing data must win and raise the error, rather than
    // the value being passed over.
    row("uint of 9 bytes cut short", Cat({Id(0xD7), Size(9), {1, 2, 3}}), "uint",
        "the file ends inside the TrackNumber element at byte 3");
    row("string trimmed of NULs", Element(0xD7, {'a', 'b', 'c', 0, 0}), "string", "abc");
    // Only the ends are trimmed; the space between a and b stays.
    row("string trimmed of spaces and line breaks", String(0xD7, " \r\n a b\t\n "), "string", "a b");
    row("string keeps bytes above 0x7F", String(0xD7, "\xC3\xA9t\xC3\xA9 "), "string", "été");
    row("string cut short", Cat({Id(0xD7), Size(10), {'a'}}), "string",
        "the file ends inside the TrackNumber element at byte 3");
    // The size field has all data bits set, which amounts to 2^56 - 1 bytes; the reader must
    // report the cut rather than try to hold that much.
    row("string larger than any file", Cat({Id(0xD7), UnknownSize(8), {'a'}}), "string",
        "the file ends inside the TrackNumber element at byte 3");
    // The limit is inclusive: exactly ReadLimit::TextBytes are read, one byte more gives no value.
    row("string of 1 MiB", String(0xD7, std::string(ReadLimit::TextBytes, 'x')), "string", "1048576 bytes");
    row("string beyond 1 MiB is passed over", String(0xD7, std::string(ReadLimit::TextBytes + 1, 'x')), "string",
        "none");
    // 48000.5 and 0.25 are exact in binary, so printing 17 digits gives the short text expected.
    row("float of 8 bytes", Float(0xD7, 48000.5), "float", "48000.5");
    row("float of 4 bytes", Float32(0xD7, 0.25f), "float", "0.25");
    row("float of size 0", Element(0xD7, {}), "float",
        "the TrackNumber element at byte 3 holds 0 bytes, not a number of 4 or 8");
    row("float of size 5", Element(0xD7, Bytes(5)), "float",
        "the TrackNumber element at byte 3 holds 5 bytes, not a number of 4 or 8");
    row("float cut short", Cat({Id(0xD7), Size(8), {0x40, 0}}), "float",
        "the file ends inside the TrackNumber element at byte 3");
    // Ten bytes are passed over without an error, while lengths of 0 and 5 above raise one.
    row("float of 10 bytes is passed over", Element(0xD7, Bytes(10)), "float", "none");
    row("binary", Element(0xD7, {0, 0xFF, 0x20}), "binary", "00ff20");
    row("binary cut short", Cat({Id(0xD7), Size(3), {1}}), "binary",
        "the file ends inside the TrackNumber element at byte 3");
    Bytes large(1000, 0xAB);
    // Index 63 is the last byte kept, so the mark shows that the cut falls after 64 bytes and not
    // one earlier.
    large[63] = 0xCD;
    row("binary keeps its first 64 bytes", Element(0xD7, large), "binary",
        QByteArray(63, '\xAB').toHex() + "cd");
    row("binary larger than any file", Cat({Id(0xD7), UnknownSize(8)}), "binary",
        "the file ends inside the TrackNumber element at byte 3");
}

void TEbmlLayerTest::readsValues()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, reader);
    QFETCH(QString, expected);
    // Three bytes of padding put the element at byte 3, the position the error messages name.
    TOpenFixture fixture("pad" + element, 3);
    TEbmlElement scratch(fixture.Ebml);
    QVERIFY(scratch.ReadHeader() > 0);
    // A value passed over reads as "none"; a long text shows its length.
    const auto show = [](const auto& value, const auto& text) { return value ? text(*value) : QString("none"); };
    QString read;
    try {
        // A reader that throws leaves this block before the position check, so that check covers
        // values read and values passed over, such as the binary of 1000 bytes of which 64 are
        // kept.
        if (reader == "uint")
            read = show(scratch.ReadValueUINT("TrackNumber"), [](std::uint64_t value) { return QString::number(value); });
        else if (reader == "string")
            read = show(scratch.ReadValueString("TrackNumber"), [](const std::string& text) {
                return text.size() > 100 ? QString("%1 bytes").arg(text.size()) : QString::fromStdString(text);
            });
        else if (reader == "float")
            read = show(scratch.ReadValueFloat("TrackNumber"), [](double value) { return QString::number(value, 'g', 17); });
        else {
            // Binary data comes as a plain vector, so there is no "none" for it.
            const std::vector<std::uint8_t> data = scratch.ReadValueBinary("TrackNumber");
            read = QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())).toHex();
        }
        // A value read leaves the position just after its data.
        QCOMPARE(fixture.File.GetPosition(), element.size() + 3);
    } catch (const TReadError& error) {
        // The message takes the place of the value, so the one comparison below serves both
        // outcomes.
        read = QString::fromStdString(error.what());
    }
    QCOMPARE(read, expected);
}

void TEbmlLayerTest::skipsByItsSize()
{
    // The size 300 needs two bytes, so the first header takes three and the second element starts
    // at 303.
    TOpenFixture fixture(ToQBytes(Cat({Element(0xEC, Bytes(300)), UInt(0xD7, 9)})));
    TEbmlElement element(fixture.Ebml);
    QVERIFY(element.ReadHeader() > 0);
    element.Skip();
    QVERIFY(element.ReadHeader() > 0);
    QCOMPARE(element.ID, 0xD7u);
    QCOMPARE(element.ReadValueUINT("TrackNumber"), 9u);
    // Past the end: the skip succeeds, the next header does not.
    QVERIFY(fixture.File.Seek(0, TSeekOrigin::Begin) == 0);
    QVERIFY(element.ReadHeader() > 0);
    // Skip has to go by DataSize as it stands now: from the end of the header at 3 it lands at
    // 1,000,003, far beyond the 306 bytes of the file.
    element.DataSize = 1'000'000;
    element.Skip();
    QCOMPARE(fixture.File.GetPosition(), 1'000'000 + 3);
    QCOMPARE(element.ReadHeader(), 0);
}

void TEbmlLayerTest::knowsWhetherInsideItsParent()
{
    // The master takes bytes 0 to 5, a header of two and a child of three; the second D7 lies
    // outside it.
    TOpenFixture fixture(ToQBytes(Cat({Master(0xAE, {UInt(0xD7, 1)}), UInt(0xD7, 2)})));
    QVERIFY(!fixture.Ebml.InsideParent());
    TEbmlElement element(fixture.Ebml);
    QVERIFY(element.ReadHeader() > 0);
    // The same element is read into again below, so the parent's end must hold in the reader
    // whatever happens to the element afterwards.
    fixture.Ebml.Push(element);
    QCOMPARE(fixture.Ebml.Depth(), 1);
    QVERIFY(fixture.Ebml.InsideParent());
    QVERIFY(element.ReadHeader() > 0);
    element.Skip();
    // Exactly at the parent's end is outside.
    QCOMPARE(fixture.File.GetPosition(), 5);
    QVERIFY(!fixture.Ebml.InsideParent());
    // No open element has this ID, so unwinding closes them all.
    fixture.Ebml.UnwindTo(0x18538067);
    QCOMPARE(fixture.Ebml.Depth(), 0);
    // Pop with nothing open must leave the depth at 0.
    fixture.Ebml.Pop();
    QCOMPARE(fixture.Ebml.Depth(), 0);
}

// A master with 10 data bytes (2 to 12) holds the child, read at position 2.
void TEbmlLayerTest::readsChildrenWithinTheirParent_data()
{
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<bool>("read");
    QTest::addColumn<quint64>("dataSize");
    // One ID byte, one size byte and 8 of data end at 12, exactly the parent's end, which is still
    // inside.
    QTest::newRow("ends with the parent") << ToQBytes(Cat({Id(0xD7), Size(8)})) << true << quint64{8};
    QTest::newRow("ends before the parent") << ToQBytes(Cat({Id(0xD7), Size(1)})) << true << quint64{1};
    QTest::newRow("one byte beyond the parent") << ToQBytes(Cat({Id(0xD7), Size(9)})) << false << quint64{9};
    QTest::newRow("far beyond the parent") << ToQBytes(Cat({Id(0xD7), Size(std::uint64_t{1} << 40)})) << false
                                           << (quint64{1} << 40);
    // The size field takes eight bytes here, so the header ends at 11 and the child is given the
    // one byte left up to 12.
    QTest::newRow("unknown size ends with the parent") << ToQBytes(Cat({Id(0xD7), UnknownSize()})) << true
                                                       << quint64{1};
    QTest::newRow("unknown size of one byte ends with the parent") << ToQBytes(Cat({Id(0xD7), UnknownSize(1)}))
                                                                   << true << quint64{8};
    // Four ID bytes and eight size bytes end at 14, already past the parent, so no data size could
    // fit and the unknown size is left as read.
    QTest::newRow("header reaching beyond the parent")
        << ToQBytes(Cat({Id(0x1A45DFA3), UnknownSize()})) << false << (quint64{1} << 56) - 1;
}

void TEbmlLayerTest::readsChildrenWithinTheirParent()
{
    QFETCH(QByteArray, child);
    QFETCH(bool, read);
    QFETCH(quint64, dataSize);
    // The zeros after the child keep the file from ending early, so a refusal can come only from
    // the parent's bounds.
    TOpenFixture fixture(ToQBytes(Cat({Id(0xAE), Size(10)})) + child + QByteArray(20, '\0'));
    TEbmlElement element(fixture.Ebml);
    QVERIFY(fixture.Ebml.ReadChildHeader(element)); // no element open: any size
    fixture.Ebml.Push(element);
    QCOMPARE(fixture.Ebml.ReadChildHeader(element), read);
    // Position and DataSize are filled in for a refused child too, so a caller can still tell what
    // was found and where.
    QCOMPARE(element.Position, 2);
    QCOMPARE(element.DataSize, dataSize);
    // When an unknown size is replaced by what the parent has left, TotalLength must follow it.
    if (read)
        QCOMPARE(element.TotalLength, element.IDLength + element.SizeLength + static_cast<qint64>(dataSize));
}

void TEbmlLayerTest::endsAnUnknownSizeAtTheEndOfTheFile()
{
    // A parent of unknown size ends where the file ends between two children, not
    // inside one; a parent of known size never ends early.
    for (const bool unknown : {true, false}) {
        // The known size claims 100 bytes while only the three of the child follow.
        const Bytes parent = Cat({Id(0xAE), unknown ? UnknownSize() : Size(100), UInt(0xD7, 1)});
        TOpenFixture fixture(ToQBytes(parent));
        TEbmlElement element(fixture.Ebml);
        QVERIFY(fixture.Ebml.ReadChildHeader(element));
        fixture.Ebml.Push(element);
        QVERIFY(fixture.Ebml.ReadChildHeader(element));
        element.Skip();
        QVERIFY(!fixture.Ebml.ReadChildHeader(element));
        // Both parents fail to give a second child at the same place, the end of the file; only
        // the unknown size makes that a proper end.
        QCOMPARE(fixture.Ebml.EndsAtFileEnd(element), unknown);
    }
    // The file ends after the child's ID, before its size, so the failed read started before the
    // end of the file and isn't a clean end.
    TOpenFixture cut(ToQBytes(Cat({Id(0xAE), UnknownSize(), Id(0x4286)})));
    TEbmlElement element(cut.Ebml);
    QVERIFY(cut.Ebml.ReadChildHeader(element));
    cut.Ebml.Push(element);
    QVERIFY(!cut.Ebml.ReadChildHeader(element));
    QVERIFY(!cut.Ebml.EndsAtFileEnd(element));
}

void TEbmlLayerTest::readsTheEbmlHeader()
{
    // An unknown child (Void) is skipped and the children after it are still read.
    const Bytes header = Master(0x1A45DFA3, {UInt(0x4286, 1), Element(0xEC, Bytes(5)), UInt(0x42F7, 0x100000001),
                                             String(0x4282, std::string_view("matroska\0\0", 10)), UInt(0x4287, 4), UInt(0x4285, 2)});
    // The ID after the header gives the reader something to run into: it must stop at the header's
    // end.
    TOpenFixture fixture(ToQBytes(Cat({header, Id(0x18538067)})));
    QVERIFY(fixture.Ebml.ReaderHeader());
    const TEbmlHeader& read = fixture.Ebml.Header;
    QCOMPARE(read.EBMLVersion, 1u);
    QCOMPARE(read.EBMLReadVersion, 1u); // the low 32 bits
    // This element isn't in the header above, so 4 is the default.
    QCOMPARE(read.EBMLMaxIDLength, 4u);
    // The two NULs written after the name are trimmed.
    QCOMPARE(read.DocType, std::string("matroska"));
    QCOMPARE(read.DocTypeVersion, 4u);
    QCOMPARE(read.DocTypeReadVersion, 2u);
    QCOMPARE(fixture.File.GetPosition(), static_cast<qint64>(header.size()));
    QCOMPARE(fixture.Ebml.Depth(), 0);
}

void TEbmlLayerTest::refusesMalformedHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "the file is empty";
    // The length is given because the literal holds NULs, which would otherwise end it early.
    QTest::newRow("RIFF") << QByteArray("RIFF\x10\0\0\0AVI ", 12) << "the file does not start with an EBML header";
    QTest::newRow("no ID") << QByteArray("\0\0\0\0", 4) << "the file does not start with an EBML header";
    QTest::newRow("no size") << QByteArray::fromHex("1A45DFA3") << "the file ends inside its EBML header";
    // The header's ID and size take five bytes and its first child four, so the child without a
    // size starts at byte 9.
    QTest::newRow("child cut short")
        << ToQBytes(Cat({Id(0x1A45DFA3), Size(20), UInt(0x4286, 1), Id(0x4282)}))
        << "the EBML header is damaged at byte 9";
    QTest::newRow("value cut short") << ToQBytes(Cat({Id(0x1A45DFA3), Size(20), Id(0x4282), Size(8), {'m'}}))
                                     << "the file ends inside the DocType element at byte 5";
}

void TEbmlLayerTest::refusesMalformedHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TOpenFixture fixture(bytes);
    try {
        fixture.Ebml.ReaderHeader();
        QFAIL("no error");
    } catch (const TReadError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
    // The error must not leave the EBML element open in the reader.
    QCOMPARE(fixture.Ebml.Depth(), 0);
}
