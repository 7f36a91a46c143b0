/*
 * Checks that LanguageKey brings two-letter, bibliographic, terminology and withdrawn spellings of
 * a language to one key, and that LanguageMatches compares a wanted language with a present one.
 * These two tests take their samples from the slot of the same name plus "_data", which Qt Test
 * calls first. The other tests walk the tables themselves, so a bad row is caught even where no
 * sample names it. They also hold LanguageCodeTable against LanguageTable, because the two carry
 * the same codes separately.
 */
#include "LanguageCodes.h"
#include "LanguageTable.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace
{

// The size is passed along because a string_view need not end in a NUL.
QString Text(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
}

// all_of is true for an empty range, so the length test is what refuses an empty code.
bool LowerLetters(std::string_view code, std::size_t length)
{
    return code.size() == length && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

class TLanguageCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void Key_data();
    void Key();
    void Matches_data();
    void Matches();
    void TableShape();
    void AgreesWithLanguageTable();
    void WithdrawnCodesHaveKnownSuccessors();
};

void TLanguageCodesTest::Key_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");

    QTest::newRow("two letters") << "pt" << "por";
    QTest::newRow("bibliographic") << "por" << "por";
    QTest::newRow("upper case") << "PT" << "por";
    QTest::newRow("German two letters") << "de" << "ger";
    QTest::newRow("German terminology") << "deu" << "ger";
    QTest::newRow("German bibliographic") << "GER" << "ger";
    QTest::newRow("Chinese terminology") << "zho" << "chi";
    // "aa" and "zu" sit at the two ends of the table, where a search with a wrong bound would miss
    // them.
    QTest::newRow("first row") << "aa" << "aar";
    QTest::newRow("last row") << "zu" << "zul";
    QTest::newRow("withdrawn Hebrew") << "iw" << "heb";
    QTest::newRow("withdrawn Croatian") << "scr" << "hrv";
    QTest::newRow("withdrawn Moldavian") << "mo" << "rum";
    QTest::newRow("undetermined") << "und" << "und";
    QTest::newRow("no two-letter code") << "Yue" << "yue";
    // A code no table knows comes back as it is, so it can still equal itself; nothing is reported
    // as an error.
    QTest::newRow("unknown") << "xx" << "xx";
    QTest::newRow("empty") << "" << "";
}

void TLanguageCodesTest::Key()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QCOMPARE(LanguageKey(code), key);
}

void TLanguageCodesTest::Matches_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("matches");

    QTest::newRow("pt, por") << "pt" << "por" << true;
    QTest::newRow("pt, pt") << "pt" << "pt" << true;
    QTest::newRow("pt, pt-BR") << "pt" << "pt-BR" << true;
    QTest::newRow("pt, pt-PT") << "pt" << "pt-PT" << true;
    QTest::newRow("por, pt-BR") << "por" << "pt-BR" << true;
    QTest::newRow("pt-BR, pt-BR") << "pt-BR" << "pt-BR" << true;
    QTest::newRow("pt-br, PT-BR") << "pt-br" << "PT-BR" << true;
    // A wanted tag with a region is narrower than a bare language: "pt" accepts "pt-BR", but
    // "pt-BR" accepts neither "pt" nor "por" nor a longer tag that starts with it. Only letter
    // case is ignored.
    QTest::newRow("pt-BR, pt-PT") << "pt-BR" << "pt-PT" << false;
    QTest::newRow("pt-BR, pt") << "pt-BR" << "pt" << false;
    QTest::newRow("pt-BR, por") << "pt-BR" << "por" << false;
    QTest::newRow("pt-BR, pt-BR-x-private") << "pt-BR" << "pt-BR-x-private" << false;
    QTest::newRow("ger, de-AT") << "ger" << "de-AT" << true;
    QTest::newRow("deu, ger") << "deu" << "ger" << true;
    QTest::newRow("de, deu") << "de" << "deu" << true;
    QTest::newRow("eng, en-US") << "eng" << "en-US" << true;
    // "enm" starts with "en" yet is another language, so the codes cannot be compared as prefixes.
    QTest::newRow("en, enm (Middle English)") << "en" << "enm" << false;
    QTest::newRow("zh, zh-Hant") << "zh" << "zh-Hant" << true;
    QTest::newRow("zh-Hant, zh-hant") << "zh-Hant" << "zh-hant" << true;
    QTest::newRow("zh, yue") << "zh" << "yue" << false;
    QTest::newRow("he, iw") << "he" << "iw" << true;
    QTest::newRow("und, und") << "und" << "und" << true;
    QTest::newRow("und, eng") << "und" << "eng" << false;
    QTest::newRow("eng, und") << "eng" << "und" << false;
    QTest::newRow("a prefix is no language") << "p" << "por" << false;
}

void TLanguageCodesTest::Matches()
{
    QFETCH(QString, wanted);
    QFETCH(QString, language);
    QFETCH(bool, matches);
    QCOMPARE(LanguageMatches(wanted, language), matches);
}

void TLanguageCodesTest::TableShape()
{
    QSet<QString> bibliographic;
    QSet<QString> terminology;
    for (std::size_t i = 0; i < LanguageCodeTable.size(); ++i) {
        const TLanguageCodeRow& row = LanguageCodeTable[i];
        QVERIFY2(LowerLetters(row.Alpha2, 2), row.Alpha2.data());
        QVERIFY2(LowerLetters(row.Bibliographic, 3), row.Bibliographic.data());
        QVERIFY2(row.Terminology.empty() || LowerLetters(row.Terminology, 3), row.Alpha2.data());
        // An empty terminology code passes, since the bibliographic one has three letters. A row
        // whose two codes are equal must leave the second empty.
        QVERIFY2(row.Terminology != row.Bibliographic, row.Alpha2.data());
        // Strictly ascending, so this also rules out two rows with the same two-letter code.
        if (i > 0)
            QVERIFY2(LanguageCodeTable[i - 1].Alpha2 < row.Alpha2, row.Alpha2.data());
        QVERIFY2(!bibliographic.contains(Text(row.Bibliographic)), row.Bibliographic.data());
        bibliographic.insert(Text(row.Bibliographic));
        if (!row.Terminology.empty())
            terminology.insert(Text(row.Terminology));
    }
    // Were a code bibliographic in one row and terminology in another, a three-letter code would
    // point to two languages.
    QVERIFY(!bibliographic.intersects(terminology));
}

// The ISO 639-2 table of language names predates three codes; everything else must
// agree with it, both ways.
void TLanguageCodesTest::AgreesWithLanguageTable()
{
    const QSet<QString> newerCodes{"hat", "hrv", "srp"};
    QHash<QString, QString> names;
    for (const TLanguageRow& row : LanguageTable)
        names.insert(Text(row.Code), Text(row.SecondCode));
    // From here each row must be found in the other table with the same second code; an empty one
    // must be empty in both.
    for (const TLanguageCodeRow& row : LanguageCodeTable) {
        const QString code = Text(row.Bibliographic);
        if (newerCodes.contains(code))
            continue;
        QVERIFY2(names.contains(code), row.Bibliographic.data());
        QCOMPARE(names.value(code), Text(row.Terminology));
    }
    // The other way round, a second code must lead to the first, as "deu" does to "ger". "qaa" is
    // left out because its second code ends a range, and "scr" because it is withdrawn itself and
    // its key is "hrv".
    for (const TLanguageRow& row : LanguageTable)
        if (!row.SecondCode.empty() && row.Code != "qaa" && row.Code != "scc" && row.Code != "scr")
            QCOMPARE(LanguageKey(Text(row.SecondCode)), Text(row.Code));
}

void TLanguageCodesTest::WithdrawnCodesHaveKnownSuccessors()
{
    for (const TWithdrawnLanguageCode& withdrawn : WithdrawnLanguageCodes) {
        const QString key = LanguageKey(Text(withdrawn.Code));
        // LanguageKey returns an unknown code unchanged, so a withdrawn code that was not replaced
        // would show up here as itself.
        QVERIFY2(key.size() == 3 && key != Text(withdrawn.Code), withdrawn.Code.data());
        // The successor goes through LanguageKey too, so the table may give it in any spelling
        // that function knows.
        QCOMPARE(key, LanguageKey(Text(withdrawn.Successor)));
    }
}

QTEST_APPLESS_MAIN(TLanguageCodesTest)
#include "tst_languagecodes.moc"
