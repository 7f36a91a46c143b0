/*
 * Feeds TLineSplitter chosen pieces of output and checks what comes back: entire lines, ended by
 * LF, CR or CR LF or cut at MaxLineLength, and beginnings of a line that has not ended yet. The
 * splitter carries state from one Feed to the next, so the way bytes are divided into reads
 * matters and each test starts with a splitter of its own. Finish hands over an unfinished line
 * and Reset forgets it. The last test bounds how much is delivered when no line end ever comes.
 */
#include "LineSplitter.h"

#include <QTest>

using TReads = QList<QByteArray>;
using TLines = QList<TOutputLine>;

namespace
{

TOutputLine Entire(const QByteArray& text)
{
    return {text, otEntireLine};
}

TOutputLine Beginning(const QByteArray& text)
{
    return {text, otBeginningOfLine};
}

} // namespace

namespace QTest
{
// Used by QTest to print lines that differ. Percent-encoding makes control bytes visible: a line
// holding byte 1 prints as "entire %01".
template <>
char* toString(const TOutputLine& line)
{
    return toString((line.Type == otEntireLine ? "entire " : "beginning ") + line.Text.toPercentEncoding());
}
} // namespace QTest

class TLineSplitterTest : public QObject
{
    Q_OBJECT

private slots:
    void Lines_data();
    void Lines();
    void ResetForgetsWhatWasLeft();
    void FinishGivesWhatIsLeftOnce();
    void HugeOutputWithoutLineEnds_data();
    void HugeOutputWithoutLineEnds();
};

void TLineSplitterTest::Lines_data()
{
    QTest::addColumn<TReads>("reads");
    QTest::addColumn<TLines>("lines");

    QTest::newRow("LF") << TReads{"one\ntwo\n"} << TLines{Entire("one"), Entire("two")};
    QTest::newRow("CR LF") << TReads{"one\r\ntwo\r\n"} << TLines{Entire("one"), Entire("two")};
    QTest::newRow("lone CRs in one read") << TReads{"Progress: 45%\rProgress: 46%\r"}
                                          << TLines{Entire("Progress: 45%"), Entire("Progress: 46%")};
    // The CR ends "one" at once, so the LF that opens the next read has to be known as its second
    // half; otherwise an empty line would follow.
    QTest::newRow("CR and LF across reads") << TReads{"one\r", "\ntwo\n"} << TLines{Entire("one"), Entire("two")};
    QTest::newRow("CR CR is an empty line") << TReads{"one\r\rtwo\n"} << TLines{Entire("one"), Entire(""), Entire("two")};
    // Only CR followed by LF is a single line end; the other way round they are two.
    QTest::newRow("LF CR is an empty line") << TReads{"one\n\rtwo\n"} << TLines{Entire("one"), Entire(""), Entire("two")};
    QTest::newRow("empty lines") << TReads{"\n\n"} << TLines{Entire(""), Entire("")};
    // The length is given because a plain literal would end at the NUL.
    QTest::newRow("NUL dropped") << TReads{QByteArray("o\0ne\n", 5)} << TLines{Entire("one")};
    // Ten bytes, the NUL included. It is dropped before CR and LF are paired, so they still make
    // one line end.
    QTest::newRow("NUL between CR and LF") << TReads{QByteArray("one\r\0\ntwo\n", 10)} << TLines{Entire("one"), Entire("two")};
    // The first beginning has 4 bytes, so the next is due at 8; the second read brings the line to
    // 11 and it is sent again.
    QTest::newRow("line across reads") << TReads{"Prog", "ress: 4", "5%\n"}
                                       << TLines{Beginning("Prog"), Beginning("Progress: 4"), Entire("Progress: 45%")};
    QTest::newRow("rest of a read") << TReads{"one\ntw"} << TLines{Entire("one"), Beginning("tw")};
    QTest::newRow("bytes unchanged") << TReads{"\xc3\xa9\t \x01\n"} << TLines{Entire("\xc3\xa9\t \x01")};
    QTest::newRow("empty read") << TReads{"", "a\n"} << TLines{Entire("a")};
    // The beginning of a line comes again only once it has doubled.
    QTest::newRow("beginning grown too little") << TReads{"abcd", "e", "fgh", "\n"}
                                                << TLines{Beginning("abcd"), Beginning("abcdefgh"), Entire("abcdefgh")};

    const QByteArray full(MaxLineLength, 'x');
    // A line of exactly the longest length is not cut, so no empty line comes after it.
    QTest::newRow("longest line") << TReads{full + "\n"} << TLines{Entire(full)};
    QTest::newRow("longest line, CR LF across reads") << TReads{full + "\r", "\ny\n"} << TLines{Entire(full), Entire("y")};
    QTest::newRow("one byte too long") << TReads{full + "y\n"} << TLines{Entire(full), Entire("y")};
    // After the first read the line is full but may still end there, so it comes only as a
    // beginning. The "y" proves it longer, and only then is it cut.
    QTest::newRow("cut across reads") << TReads{full, "yz\n"} << TLines{Beginning(full), Entire(full), Entire("yz")};
}

void TLineSplitterTest::Lines()
{
    QFETCH(TReads, reads);
    QFETCH(TLines, lines);
    TLineSplitter splitter;
    TLines actual;
    for (const QByteArray& read : reads)
        for (const TOutputLine& line : splitter.Feed(read))
            actual.append(line);
    QCOMPARE(actual, lines);
}

void TLineSplitterTest::ResetForgetsWhatWasLeft()
{
    TLineSplitter splitter;
    splitter.Feed("one\rtw");
    splitter.Reset();
    // Without the Reset this LF would end "tw"; after it, it ends an empty line.
    const std::vector<TOutputLine> lines = splitter.Feed("\nthree\n");
    QCOMPARE(TLines(lines.begin(), lines.end()), (TLines{Entire(""), Entire("three")}));
}

void TLineSplitterTest::FinishGivesWhatIsLeftOnce()
{
    TLineSplitter splitter;
    splitter.Feed("abcd");
    splitter.Feed("e");
    // The last beginning given was "abcd", as 5 bytes are short of the doubled 8; Finish still has
    // to give all five.
    QCOMPARE(splitter.Finish(), std::optional(Entire("abcde")));
    QVERIFY(!splitter.Finish());
    // The LF ends an empty line within Feed, which leaves nothing for Finish.
    splitter.Feed("\n");
    QVERIFY(!splitter.Finish());
}

void TLineSplitterTest::HugeOutputWithoutLineEnds_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("readSize");

    QTest::newRow("30 MB in pipe-sized reads") << qsizetype(30'000'000) << qsizetype(65536);
    QTest::newRow("3 MB in reads of 1000 bytes") << qsizetype(3'000'000) << qsizetype(1000);
    // The hardest case for the beginnings: they come at 1, 2, 4, 8 bytes and so on, and such a sum
    // stays below twice its last term, as 1 + 2 + 4 + 8 = 15 is below 16.
    QTest::newRow("200 kB byte by byte") << qsizetype(200'000) << qsizetype(1);
}

// Whatever the reads, the lines come cut at the longest length and everything
// delivered stays within three times the output: each byte once in its entire line,
// and less than twice in the beginnings of it.
void TLineSplitterTest::HugeOutputWithoutLineEnds()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, readSize);
    QByteArray output(size, 'a');
    // Marks among the equal bytes, so that a piece lost, doubled or out of order shows when the
    // lines are joined.
    for (qsizetype i = 0; i < size; i += 7919)
        output[i] = 'b';

    TLineSplitter splitter;
    QByteArray joined;
    qsizetype delivered = 0;
    qsizetype entireLines = 0;
    for (qsizetype at = 0; at < size; at += readSize) {
        // The last read may be shorter: 30,000,000 bytes in reads of 65,536 end with one of
        // 50,048.
        for (const TOutputLine& line : splitter.Feed(QByteArrayView(output).sliced(at, std::min(readSize, size - at)))) {
            delivered += line.Text.size();
            if (line.Type == otEntireLine) {
                // The output holds no line end, so an entire line can only come from a cut.
                QCOMPARE(line.Text.size(), MaxLineLength);
                joined += line.Text;
                ++entireLines;
            }
        }
    }
    // A cut needs one byte beyond a full line, hence the minus one. With a limit of 10, 20 bytes
    // would give one cut and leave a full line waiting, and 21 would give two.
    QCOMPARE(entireLines, (size - 1) / MaxLineLength);
    // Ends the rest, which is never empty, since a cut is made only when a further byte has come.
    const std::vector<TOutputLine> end = splitter.Feed("\n");
    joined += end.back().Text;
    QCOMPARE(joined, output);
    QVERIFY2(delivered < 3 * size, qPrintable(QString::number(delivered)));
}

QTEST_GUILESS_MAIN(TLineSplitterTest)
#include "tst_linesplitter.moc"
