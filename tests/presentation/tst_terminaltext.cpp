/*
 * Checks that TerminalText turns control characters into visible escapes, so that a file name
 * cannot command the terminal, while tabs and printable text stay as they are.
 */
#include "PathText.h"
#include "TerminalText.h"

#include <QTest>

class TTerminalTextTest : public QObject
{
    Q_OBJECT

private slots:
    void Escaped_data();
    void Escaped();
};

void TTerminalTextTest::Escaped_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ordinary") << QString::fromUtf8("/v/\xC3\xA9t\xC3\xA9.mkv (31.50 KB)") << QString::fromUtf8("/v/\xC3\xA9t\xC3\xA9.mkv (31.50 KB)");
    QTest::newRow("tab stays") << "\tTrack 1" << "\tTrack 1";
    QTest::newRow("line break") << "a\nb\rc" << "a\\x0ab\\x0dc";
    QTest::newRow("escape sequence") << "\x1b]0;title\x07name" << "\\x1b]0;title\\x07name";
    QTest::newRow("NUL and DEL") << QString("a") + QChar(0) + "b\x7f" << "a\\x00b\\x7f";
    QTest::newRow("C1 control") << QString("a") + QChar(0x9B) + "2J" << "a\\u009b2J";
    QTest::newRow("a byte that is not UTF-8") << PathFromBytes("ep\xFF.mkv") << QString("ep") + QChar::ReplacementCharacter + ".mkv";
    // A backslash is not doubled, so this text comes out as it went in.
    QTest::newRow("already escaped") << "a\\x1bb" << "a\\x1bb";
}

void TTerminalTextTest::Escaped()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(TerminalText(line), shown);
}

QTEST_APPLESS_MAIN(TTerminalTextTest)
#include "tst_terminaltext.moc"
