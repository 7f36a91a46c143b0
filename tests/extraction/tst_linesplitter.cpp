/*
 * Feeds chunks of bytes to a TLineSplitter and compares the lines it returns, finished or still
 * growing, with a table of expected ones. Each row lists the reads in order and the joined output
 * of their Feed calls, so it also pins what the splitter carries from one read to the next. A
 * separate test checks that Reset drops that carried state.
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
template <>
char* toString(const TOutputLine& line)
{
    // Percent encoding makes bytes such as CR visible in a failure message, for example as %0D.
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
};

void TLineSplitterTest::Lines_data()
{
    QTest::addColumn<TReads>("reads");
    QTest::addColumn<TLines>("lines");

    QTest::newRow("LF") << TReads{"one\ntwo\n"} << TLines{Entire("one"), Entire("two")};
    QTest::newRow("CR LF") << TReads{"one\r\ntwo\r\n"} << TLines{Entire("one"), Entire("two")};
    QTest::newRow("lone CRs in one read") << TReads{"Progress: 45%\rProgress: 46%\r"}
                                          << TLines{Entire("Progress: 45%"), Entire("Progress: 46%")};
    // The CR has already ended "one", so the LF opening the next read must give no empty line of
    // its own.
    QTest::newRow("CR and LF across reads") << TReads{"one\r", "\ntwo\n"} << TLines{Entire("one"), Entire("two")};
    QTest::newRow("CR CR is an empty line") << TReads{"one\r\rtwo\n"} << TLines{Entire("one"), Entire(""), Entire("two")};
    QTest::newRow("LF CR is an empty line") << TReads{"one\n\rtwo\n"} << TLines{Entire("one"), Entire(""), Entire("two")};
    QTest::newRow("empty lines") << TReads{"\n\n"} << TLines{Entire(""), Entire("")};
    QTest::newRow("NUL dropped") << TReads{QByteArray("o\0ne\n", 5)} << TLines{Entire("one")};
    // The length is passed because the text holds a NUL, at which a plain C string would end.
    QTest::newRow("NUL between CR and LF") << TReads{QByteArray("one\r\0\ntwo\n", 10)} << TLines{Entire("one"), Entire("two")};
    // An unfinished line is reported again from its start at each read, not just with the new
    // bytes.
    QTest::newRow("line across reads") << TReads{"Prog", "ress: 4", "5%\n"}
                                       << TLines{Beginning("Prog"), Beginning("Progress: 4"), Entire("Progress: 45%")};
    QTest::newRow("rest of a read") << TReads{"one\ntw"} << TLines{Entire("one"), Beginning("tw")};
    QTest::newRow("bytes unchanged") << TReads{"\xc3\xa9\t \x01\n"} << TLines{Entire("\xc3\xa9\t \x01")};
    QTest::newRow("empty read") << TReads{"", "a\n"} << TLines{Entire("a")};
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
    // Had "tw" survived the Reset, the leading LF would finish it and the first line would be
    // "tw", not an empty one.
    const std::vector<TOutputLine> lines = splitter.Feed("\nthree\n");
    QCOMPARE(TLines(lines.begin(), lines.end()), (TLines{Entire(""), Entire("three")}));
}

QTEST_GUILESS_MAIN(TLineSplitterTest)
#include "tst_linesplitter.moc"
