/*
 * Pins how four helpers round and format numbers: a frame rate from a frame duration in
 * nanoseconds, a plain number without grouping, and two conversions to a 32-bit count of
 * milliseconds. Qt Test fills the table from a slot ending in _data, then runs the slot of the
 * same name once per row, so a new case is just a new row.
 */
#include "NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>

// The test runs under an English locale (set by CTest): point and comma.
class TNumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The rate is 1,000,000,000 / duration, rounded to eight significant digits and then shown
    // with four decimals. For 7 the quotient 142857142.86 becomes 142,857,140; for 81 the quotient
    // 12345679.01 loses its fraction.
    void frameRate_data()
    {
        QTest::addColumn<quint32>("defaultDuration");
        QTest::addColumn<QString>("text");
        QTest::newRow("23.976") << 41708333u << "23.9760";
        QTest::newRow("25") << 40000000u << "25.0000";
        QTest::newRow("29.97") << 33366667u << "29.9700";
        QTest::newRow("59.94") << 16683333u << "59.9401";
        QTest::newRow("thousands separator") << 1000000u << "1,000.0000";
        QTest::newRow("eight significant digits") << 81u << "12,345,679.0000";
        QTest::newRow("largest rate") << 1u << "1,000,000,000.0000";
        QTest::newRow("smallest rate") << 4294967295u << "0.2328";
        QTest::newRow("eight digits drop a whole digit") << 7u << "142,857,140.0000";
        QTest::newRow("just below 1000") << 1000001u << "999.9990";
    }

    void frameRate()
    {
        QFETCH(quint32, defaultDuration);
        QFETCH(QString, text);
        QCOMPARE(FrameRateText(defaultDuration), text);
    }

    void generalNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 48000.0 << "48000";
        QTest::newRow("no grouping") << 192000.0 << "192000";
        QTest::newRow("fraction") << 22050.5 << "22050.5";
        // As a double the sum is 0.30000000000000004; fifteen significant digits drop the tail.
        QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("zero") << 0.0 << "0";
    }

    void generalNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(GeneralNumberText(value), text);
    }

    void durationMilliseconds_data()
    {
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<quint32>("rounded");
        QTest::newRow("half down to even") << 5400000.5 << 5400000u;
        QTest::newRow("half up to even") << 5400001.5 << 5400002u;
        QTest::newRow("below half") << 2.49 << 2u;
        QTest::newRow("low 32 bits") << 4294967297.0 << 1u;
        QTest::newRow("negative wraps") << -1.0 << 4294967295u;
        // A double near 1e30 is a multiple of 2^47, so its remainder modulo 2^32 is exactly 0.
        QTest::newRow("beyond 64 bits") << 1e30 << static_cast<quint32>(std::fmod(1e30, 4294967296.0));
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0u;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0u;
    }

    void durationMilliseconds()
    {
        QFETCH(double, milliseconds);
        QFETCH(quint32, rounded);
        QCOMPARE(DurationMilliseconds(milliseconds), rounded);
    }

    void chapterStartTruncates()
    {
        QCOMPARE(ChapterStartMilliseconds(1999999), 1u);
        // This is 2^32 + 5 milliseconds, of which the low 32 bits are 5.
        QCOMPARE(ChapterStartMilliseconds(4294967296000000ull + 5000000), 5u);
    }
};

QTEST_GUILESS_MAIN(TNumberTextTest)
#include "tst_numbertext.moc"
