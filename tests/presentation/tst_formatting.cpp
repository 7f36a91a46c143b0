/*
 * Pins the exact text that the formatting functions give for track types, dates, times, sizes and
 * UTF-8 bytes. Each function has a table of inputs and expected texts and a short slot that runs
 * one row through it. The rows sit mostly at the edges: the limits of the integer types, the steps
 * between units, leap years and malformed bytes. Nothing is shared between tests, so they can run
 * in any order.
 */
#include "Formatting.h"

#include <QTest>

#include <limits>

// The slots bear the names of the functions they test. The calls therefore need the leading "::";
// without it the name would mean the slot, which takes no arguments.
class TFormattingTest : public QObject
{
    Q_OBJECT

private slots:
    void TrackTypeName_data();
    void TrackTypeName();
    void DateToText_data();
    void DateToText();
    void TimeToText_data();
    void TimeToText();
    void SizeToText_data();
    void SizeToText();
    void SizeToTextUsesSystemLocaleByDefault();
    void Utf8ToText_data();
    void Utf8ToText();
};

void TFormattingTest::TrackTypeName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("video") << 1 << "Video";
    QTest::newRow("audio") << 2 << "Audio";
    QTest::newRow("complex") << 3 << "Complex";
    QTest::newRow("logo") << 0x10 << "Logo";
    QTest::newRow("subtitles") << 0x11 << "Subtitles";
    QTest::newRow("control") << 0x20 << "Control";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("buttons") << 0x12 << "";
    QTest::newRow("unknown") << 4 << "";
    // The top bit is ignored: 0x81 is read as 1 and 0x91 as 0x11. With nothing but that bit set,
    // as in 0x80, the type is 0 and has no name.
    QTest::newRow("high bit video") << 0x81 << "Video";
    QTest::newRow("high bit subtitles") << 0x91 << "Subtitles";
    QTest::newRow("high bit alone") << 0x80 << "";
}

void TFormattingTest::TrackTypeName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(::TrackTypeName(std::uint8_t(type)), name);
}

// Counts nanoseconds from the start of 2001, negative for earlier dates. Digits below the
// millisecond are cut off, not rounded.
void TFormattingTest::DateToText_data()
{
    QTest::addColumn<qint64>("nanoseconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("epoch") << qint64(0) << "2001-01-01 00:00:00.000";
    QTest::newRow("one second") << qint64(1'000'000'000) << "2001-01-01 00:00:01.000";
    QTest::newRow("sub-millisecond dropped") << qint64(203'603'696'789'999'999) << "2007-06-15 12:34:56.789";
    QTest::newRow("leap day") << qint64(99'748'800'000'000'000) << "2004-02-29 12:00:00.000";
    // From the start of 2001 to 1 March 2100 it is 36218 days: 99 years with 24 leap days, then 31
    // and 28 days. One nanosecond less must still be 28 February.
    QTest::newRow("2100 is no leap year") << qint64(3'129'235'199'999'999'999) << "2100-02-28 23:59:59.999";
    QTest::newRow("2100-03-01") << qint64(3'129'235'200'000'000'000) << "2100-03-01 00:00:00.000";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "2293-04-11 23:47:16.854";
    // Before 2001 the instant's own millisecond is shown (floor), after the
    // truncation toward zero to whole 100 ns ticks.
    QTest::newRow("under one tick before") << qint64(-99) << "2001-01-01 00:00:00.000";
    // -100 ns is one tick, and the millisecond it falls in began at .999. The -99 ns of the row
    // before is cut to zero ticks and stays on the epoch.
    QTest::newRow("one tick before") << qint64(-100) << "2000-12-31 23:59:59.999";
    QTest::newRow("one millisecond before") << qint64(-1'000'000) << "2000-12-31 23:59:59.999";
    // That is -10001 ticks, just past one whole millisecond, so rounding down gives -2 ms. The row
    // before is exactly -10000 ticks and gives -1 ms.
    QTest::newRow("just over one millisecond before") << qint64(-1'000'100) << "2000-12-31 23:59:59.998";
    QTest::newRow("2000 is a leap year") << qint64(-26'438'400'001'000'000) << "2000-02-29 23:59:59.999";
    // 36890 days before 2001: 101 years with 25 leap days, as 1900 itself has none.
    QTest::newRow("1900") << qint64(-3'187'296'000'000'000'000) << "1900-01-01 00:00:00.000";
    // The fraction is -.8547758 s, which rounds down to -.855 and shows as .145; cutting toward
    // zero would show .146.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "1708-09-22 00:12:43.145";
}

void TFormattingTest::DateToText()
{
    QFETCH(qint64, nanoseconds);
    QFETCH(QString, text);
    QCOMPARE(::DateToText(nanoseconds), text);
}

// Hours are not folded into days and take as many digits as they need, two at least. The largest
// 32-bit value is 1193 hours and 167.295 seconds, hence 02:47.295 at the end.
void TFormattingTest::TimeToText_data()
{
    QTest::addColumn<quint32>("milliseconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << quint32(0) << "00:00:00.000";
    QTest::newRow("fields") << quint32(3'723'004) << "01:02:03.004";
    QTest::newRow("below a second") << quint32(999) << "00:00:00.999";
    QTest::newRow("last of a day") << quint32(86'399'999) << "23:59:59.999";
    QTest::newRow("a day, not wrapped") << quint32(86'400'000) << "24:00:00.000";
    QTest::newRow("three-digit hours") << quint32(360'000'000) << "100:00:00.000";
    QTest::newRow("32-bit limit") << quint32(4'294'967'295) << "1193:02:47.295";
}

void TFormattingTest::TimeToText()
{
    QFETCH(quint32, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(::TimeToText(milliseconds), text);
}

// Units are steps of 1024 and GB is the largest. Negative sizes stay in bytes, however large.
void TFormattingTest::SizeToText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("zero") << qint64(0) << english << "0 bytes";
    QTest::newRow("negative") << qint64(-1) << english << "-1 bytes";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << english << "-9223372036854775808 bytes";
    QTest::newRow("below KB") << qint64(1023) << english << "1023 bytes";
    QTest::newRow("KB") << qint64(1024) << english << "1.00 KB";
    QTest::newRow("KB and a half") << qint64(1536) << english << "1.50 KB";
    // 1030 / 1024 is 1.0059, which rounds to 1.01.
    QTest::newRow("rounded up") << qint64(1030) << english << "1.01 KB";
    // The unit is picked from the byte count before rounding, so one byte short of a MB is still
    // shown in KB although it rounds to 1024.00.
    QTest::newRow("below MB, no thousands separator") << qint64(1'048'575) << english << "1024.00 KB";
    QTest::newRow("MB") << qint64(1'048'576) << english << "1.00 MB";
    QTest::newRow("below GB") << qint64(1'073'741'823) << english << "1024.00 MB";
    QTest::newRow("GB") << qint64(1'073'741'824) << english << "1.00 GB";
    QTest::newRow("five billion") << qint64(5'000'000'000) << english << "4.66 GB";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << english << "8589934592.00 GB";
    // The locale changes the decimal sign alone: no thousands separator appears, neither here nor
    // in whole bytes.
    QTest::newRow("decimal comma") << qint64(1536) << german << "1,50 KB";
    QTest::newRow("decimal comma, no thousands separator") << qint64(1'048'575) << german << "1024,00 KB";
    QTest::newRow("bytes without separator") << qint64(1023) << german << "1023 bytes";
}

void TFormattingTest::SizeToText()
{
    QFETCH(qint64, bytes);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(::SizeToText(bytes, locale), text);
}

void TFormattingTest::SizeToTextUsesSystemLocaleByDefault()
{
    // Builds the expected text with the decimal sign of the machine, so the test holds under any
    // system locale.
    QCOMPARE(::SizeToText(1536), QStringLiteral("1") + QLocale::system().decimalPoint() + QStringLiteral("50 KB"));
}

void TFormattingTest::Utf8ToText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("ASCII") << QByteArray("Title 1") << "Title 1";
    // The length is given because the literal would otherwise be taken to end at the NUL.
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QStringLiteral("a") + QChar(0) + QChar(u'b');
    QTest::newRow("two-byte") << QByteArray("\x43\x61\x66\xC3\xA9") << QStringLiteral("Caf\u00E9");
    QTest::newRow("three-byte") << QByteArray("\xE2\x82\xAC") << QStringLiteral("\u20AC");
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("\U0001F600");
    QTest::newRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF") << QStringLiteral("\U0010FFFF");
    const QByteArray mixed("Gr\xC3\xBC\xC3\x9F \xE6\x97\xA5\xE6\x9C\xAC \xF0\xA0\x80\x8B \xF0\x9F\x8E\xAC!");
    QTest::newRow("mixed, as Qt decodes it") << mixed << QString::fromUtf8(mixed);

    // Decoding stops where a continuation byte is missing; the rest is dropped.
    QTest::newRow("three-byte broken after two") << QByteArray("\x41\xE2\x82\x42") << "A";
    QTest::newRow("three-byte broken after one") << QByteArray("\x41\xE2\x42\x43") << "A";
    QTest::newRow("three-byte cut short") << QByteArray("\x41\xE2\x82") << "A";
    QTest::newRow("lead byte last") << QByteArray("\x41\xC3") << "A";
    QTest::newRow("two-byte broken") << QByteArray("\x41\xC3\x41\x42") << "A";
    QTest::newRow("four-byte broken") << QByteArray("\x41\xF0\x9F\x41\x42") << "A";
    QTest::newRow("four-byte cut short") << QByteArray("\x41\xF0\x9F\x98") << "A";

    // Leniencies: a stray continuation byte leads a two-byte form, overlong forms and
    // surrogate code points pass, a code point past U+10FFFF becomes U+FFFD.
    QTest::newRow("stray continuation byte") << QByteArray("\x82\xA9") << QStringLiteral("\u00A9");
    // C1 81 carries the bits 1 and 1, so (1 << 6) + 1 = 0x41. The stray 82 A9 of the row before is
    // read in the same way: (2 << 6) + 0x29 = 0xA9.
    QTest::newRow("overlong") << QByteArray("\xC1\x81") << "A";
    // The three bytes add up to 0xD800, half of a surrogate pair, which is kept as a single QChar.
    QTest::newRow("surrogate code point") << QByteArray("\xED\xA0\x80") << QString(QChar(0xD800));
    // The bytes make 0x110000, one past the limit. Unlike a missing continuation byte this does
    // not stop the decoding, and the A behind it is kept.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80\x41") << QStringLiteral("\uFFFDA");
}

void TFormattingTest::Utf8ToText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Passes the length along with the pointer, so a NUL inside the bytes does not end the text.
    QCOMPARE(::Utf8ToText(std::string_view(bytes.constData(), std::size_t(bytes.size()))), text);
}

// Runs without an application object, so a test added here must not need an event loop.
QTEST_APPLESS_MAIN(TFormattingTest)
#include "tst_formatting.moc"
