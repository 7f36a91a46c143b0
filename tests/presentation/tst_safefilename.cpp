/*
 * Checks, by tables of inputs and expected results, how a text becomes a file name, how a number
 * is put into such a name and how a second name with another extension is made from it. Each _data
 * slot fills the rows that the slot of the same name fetches by column. Beside the exact result,
 * the three checks measure the name in UTF-8 bytes, because the limit counts bytes and not
 * characters.
 */
#include "SafeFileName.h"

#include <QTest>

namespace
{

// True when each surrogate stands in a pair, high before low; shortening a name could split one.
// Empty text passes.
bool WholeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The end of the text is tested first, so that text[i + 1] is not read past it.
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return false;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

} // namespace

class TSafeFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void SafeName_data();
    void SafeName();
    void NumberedName_data();
    void NumberedName();
    void SiblingName_data();
    void SiblingName();
};

void TSafeFileNameTest::SafeName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two UTF-16 units
    const QString eAcute = QString::fromUtf8("\xC3\xA9");        // two bytes

    QTest::newRow("ordinary") << "Movie_Track2.ac3" << "Movie_Track2.ac3";
    QTest::newRow("separator") << "../../etc/passwd" << ".._.._etc_passwd";
    // The NUL is joined as a QChar because a string literal would end at it.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "a_b";
    QTest::newRow("newline and tab") << "line\none\ttab" << "line_one_tab";
    // Each bad character gets an underscore of its own: two in, two out.
    QTest::newRow("DEL and C1 control") << QString("a\x7f") + QChar(0x85) + "b" << "a__b";
    // Bidirectional controls vanish without an underscore, unlike the control characters above.
    QTest::newRow("right-to-left override") << QChar(0x202E) + QString("gnp.exe") << "gnp.exe";
    QTest::newRow("every bidirectional control") << QString("a") + QChar(0x061C) + QChar(0x200E) + QChar(0x200F) + QChar(0x202A)
                                                        + QChar(0x202B) + QChar(0x202C) + QChar(0x202D) + QChar(0x2066)
                                                        + QChar(0x2067) + QChar(0x2068) + QChar(0x2069) + "b"
                                                 << "ab";
    // Removing characters can leave nothing, so the rule for an empty name must hold after the
    // removal too.
    QTest::newRow("only a bidirectional control") << QString(QChar(0x202E)) << "_";
    QTest::newRow("empty") << "" << "_";
    QTest::newRow("dot") << "." << "_";
    QTest::newRow("dot dot") << ".." << "_";
    QTest::newRow("three dots are a name") << "..." << "...";
    QTest::newRow("hidden file") << ".notes" << ".notes";
#ifndef Q_OS_WIN
    QTest::newRow("colon and backslash are ordinary") << "a:b\\c" << "a:b\\c";
#endif
    QTest::newRow("255 bytes stay") << QString("a").repeated(251) + ".mkv" << QString("a").repeated(251) + ".mkv";
    QTest::newRow("long, extension kept") << QString("a").repeated(300) + ".mkv" << QString("a").repeated(251) + ".mkv";
    // 125 characters of 2 bytes and 4 bytes of extension make 254; one more character would make
    // 256.
    QTest::newRow("long two-byte characters") << eAcute.repeated(200) + ".srt" << eAcute.repeated(125) + ".srt";
    // 62 characters of 4 bytes and the extension make 252 bytes; a 63rd would make 256, so the
    // name stays short of 255 rather than end in half a character.
    QTest::newRow("long four-byte characters") << emoji.repeated(100) + ".txt" << emoji.repeated(62) + ".txt";
    // An extension too long to keep is cut like the rest of the name: 2 + 253 = 255 bytes.
    QTest::newRow("long extension is name") << "a." + QString("b").repeated(300) << "a." + QString("b").repeated(253);
    QTest::newRow("long and bad characters") << QString("/").repeated(300) << QString("_").repeated(255);
}

void TSafeFileNameTest::SafeName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    const QString safe = SafeFileName(text);
    QCOMPARE(safe, name);
    QVERIFY(safe.toUtf8().size() <= MaxFileNameBytes);
    QVERIFY(WholeCharacters(safe));
}

void TSafeFileNameTest::NumberedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numbered");

    QTest::newRow("before the extension") << "Movie_Track2.ac3" << 2 << "Movie_Track2 (2).ac3";
    QTest::newRow("no extension") << "Movie" << 3 << "Movie (3)";
    QTest::newRow("last extension") << "archive.tar.gz" << 2 << "archive.tar (2).gz";
    QTest::newRow("hidden file") << ".notes" << 2 << ".notes (2)";
    // The number takes 5 bytes with its space and brackets, the extension 4, so 246 letters fit
    // into 255.
    QTest::newRow("full length") << QString("a").repeated(251) + ".mkv" << 12 << QString("a").repeated(246) + " (12).mkv";
    // 61 * 4 + 4 + 4 = 252 bytes; keeping the 62nd character would make 256.
    QTest::newRow("full length, four-byte characters")
        << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(62) + ".txt" << 2
        << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(61) + " (2).txt";
}

void TSafeFileNameTest::NumberedName()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, numbered);
    QCOMPARE(NumberedFileName(name, number), numbered);
    QVERIFY(NumberedFileName(name, number).toUtf8().size() <= MaxFileNameBytes);
}

void TSafeFileNameTest::SiblingName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("sibling");

    QTest::newRow("extension replaced") << "Movie_Track4.idx" << "sub" << "Movie_Track4.sub";
    QTest::newRow("numbered name") << "Movie_Track4 (2).idx" << "sub" << "Movie_Track4 (2).sub";
    QTest::newRow("last extension only") << "a.b.idx" << "sub" << "a.b.sub";
    QTest::newRow("no extension") << "Movie" << "sub" << "Movie.sub";
    // A leading dot starts no extension, so the new one is appended instead of replacing the whole
    // name.
    QTest::newRow("hidden file") << ".idx" << "sub" << ".idx.sub";
    // The new extension is one byte longer, so the name before it gives up one letter to stay at
    // 255.
    QTest::newRow("longer extension, full length") << QString("a").repeated(252) + ".wv" << "wvc"
                                                    << QString("a").repeated(251) + ".wvc";
}

void TSafeFileNameTest::SiblingName()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, sibling);
    QCOMPARE(SiblingFileName(name, extension), sibling);
    QVERIFY(SiblingFileName(name, extension).toUtf8().size() <= MaxFileNameBytes);
}

QTEST_APPLESS_MAIN(TSafeFileNameTest)
#include "tst_safefilename.moc"
