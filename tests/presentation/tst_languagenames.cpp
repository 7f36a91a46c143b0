/*
 * Checks the English names that LanguageName gives for three-letter codes, and the rows of
 * LanguageTable. Samples cover ordinary, repeated and later codes, while one test runs mkvmerge
 * and demands a name for each ISO 639-2 code it lists. The remaining tests pin the table's
 * contents: its size, the form of its rows, the codes that repeat, the second codes and the names
 * outside ASCII. Changing one row can therefore mean changing several expected lists here.
 */
#include "LanguageCodes.h"
#include "LanguageNames.h"
#include "LanguageTable.h"

#include <QMap>
#include <QProcess>
#include <QTest>

namespace
{

// Decodes UTF-8 because the names hold characters such as U+00E5, which takes two bytes there.
QString ToText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

// Qt Test runs the private slots in the order they are declared and treats a slot ending in
// "_data" as the source of rows for its namesake, so the two names must be kept in step.
class TLanguageNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void LanguageName_data();
    void LanguageName();
    void NamesOfLaterCodes_data();
    void NamesOfLaterCodes();
    void EveryCodeOfMkvmergeNamed();
    void CodesInSeveralRows_data();
    void CodesInSeveralRows();
    void OnlyThoseCodesRepeat();
    void TableShape();
    void SecondCodes();
    void NamesOutsideAscii();
};

void TLanguageNamesTest::LanguageName_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("first row") << QByteArray("abk") << "Abkhazian";
    QTest::newRow("last row") << QByteArray("zun") << "Zuni";
    QTest::newRow("eng") << QByteArray("eng") << "English";
    QTest::newRow("bibliographic ger") << QByteArray("ger") << "German";
    QTest::newRow("terminology deu") << QByteArray("deu") << "German";
    QTest::newRow("bibliographic chi") << QByteArray("chi") << "Chinese";
    QTest::newRow("terminology zho") << QByteArray("zho") << "Chinese";
    QTest::newRow("terminology nld") << QByteArray("nld") << "Dutch; Flemish";
    // The lookup is case-sensitive, unlike LanguageKey: a caller with "ENG" gets an empty name.
    QTest::newRow("upper case") << QByteArray("ENG") << "";
    QTest::newRow("mixed case") << QByteArray("Eng") << "";
    QTest::newRow("too short") << QByteArray("en") << "";
    QTest::newRow("one letter") << QByteArray("e") << "";
    // Only the first three letters count, so "english" is looked up as "eng" and "gerx" as "ger".
    // Fewer than three letters find nothing.
    QTest::newRow("longer code") << QByteArray("english") << "English";
    QTest::newRow("four letters") << QByteArray("gerx") << "German";
    QTest::newRow("range start") << QByteArray("qaa") << "Reserved for local use";
    QTest::newRow("range end") << QByteArray("qtz") << "Reserved for local use";
    // "qab" has no name of its own; it falls between "qaa" and "qtz" in letter order. "qua" does
    // not, because its second letter already comes after "t".
    QTest::newRow("inside the range") << QByteArray("qab") << "Reserved for local use";
    QTest::newRow("past the range") << QByteArray("qua") << "";
    QTest::newRow("undetermined") << QByteArray("und") << "Undetermined";
    QTest::newRow("multiple") << QByteArray("mul") << "Multiple languages";
    QTest::newRow("miscellaneous") << QByteArray("mis") << "Miscellaneous languages";
    QTest::newRow("no linguistic content") << QByteArray("zxx") << "No linguistic content; Not applicable";
    QTest::newRow("empty") << QByteArray() << "";
    // The length is given because the constructor would otherwise stop at the NUL and test plain
    // "en". With it the first three bytes are "e", "n" and NUL, which must match no code.
    QTest::newRow("nul inside") << QByteArray("en\0g", 4) << "";
    QTest::newRow("non-ASCII name") << QByteArray("vol") << QStringLiteral("Volap\u00FCk");
    QTest::newRow("non-ASCII punctuation") << QByteArray("gwi") << QStringLiteral("Gwich\u00B4in");
}

void TLanguageNamesTest::LanguageName()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, name);
    // The leading "::" is needed: inside the class the bare name means the test slot, not the
    // function under test. The view is built with a size so that a NUL inside the code reaches the
    // lookup.
    QCOMPARE(::LanguageName(std::string_view(code.constData(), std::size_t(code.size()))), name);
}

// Codes that files of today carry and the first table lacked.
void TLanguageNamesTest::NamesOfLaterCodes_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("name");
    const std::initializer_list<std::pair<const char*, const char*>> rows = {
        {"ady", "Adyghe; Adygei"},
        {"ain", "Ainu"},
        {"alt", "Southern Altai"},
        {"anp", "Angika"},
        {"byn", "Blin; Bilin"},
        {"cnr", "Montenegrin"},
        {"crh", "Crimean Tatar; Crimean Turkish"},
        {"csb", "Kashubian"},
        {"dsb", "Lower Sorbian"},
        {"fil", "Filipino; Pilipino"},
        {"frr", "Northern Frisian"},
        {"frs", "Eastern Frisian"},
        {"gsw", "Swiss German; Alemannic; Alsatian"},
        {"hat", "Haitian; Haitian Creole"},
        {"hsb", "Upper Sorbian"},
        {"jbo", "Lojban"},
        {"krc", "Karachay-Balkar"},
        {"krl", "Karelian"},
        {"mdf", "Moksha"},
        {"mwl", "Mirandese"},
        {"myv", "Erzya"},
        {"nog", "Nogai"},
        {"nqo", "N'Ko"},
        {"nwc", "Classical Newari; Old Newari; Classical Nepal Bhasa"},
        {"rup", "Aromanian; Arumanian; Macedo-Romanian"},
        {"scn", "Sicilian"},
        {"srn", "Sranan Tongo"},
        {"syc", "Classical Syriac"},
        {"tlh", "Klingon; tlhIngan-Hol"},
        {"udm", "Udmurt"},
        {"xal", "Kalmyk; Oirat"},
        {"zbl", "Blissymbols; Blissymbolics; Bliss"},
        {"zgh", "Standard Moroccan Tamazight"},
        {"zxx", "No linguistic content; Not applicable"},
        {"zza", "Zaza; Dimili; Dimli; Kirdki; Kirmanjki; Zazaki"},
    };
    // The code is the row's title as well, so a failure names the language at once. Latin-1 is
    // enough because the names above are plain ASCII.
    for (const auto& [code, name] : rows)
        QTest::newRow(code) << QByteArray(code) << QString::fromLatin1(name);
}

void TLanguageNamesTest::NamesOfLaterCodes()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, name);
    // The temporary string lives until the comparison is done, so a view into it stays valid for
    // the call.
    QCOMPARE(::LanguageName(code.toStdString()), name);
}

// Every ISO 639-2 code that mkvmerge offers has a name, reached also through its
// ISO 639-1 code where it has one.
void TLanguageNamesTest::EveryCodeOfMkvmergeNamed()
{
    QProcess mkvmerge;
    mkvmerge.start(QStringLiteral("mkvmerge"), {QStringLiteral("--list-languages")});
    // This is also false when the program could not be started, so the test needs mkvmerge on the
    // search path. The exit code means something only once the process has finished.
    QVERIFY2(mkvmerge.waitForFinished(60000), "mkvmerge did not answer");
    QCOMPARE(mkvmerge.exitCode(), 0);
    // "English language name | ISO 639-3 code | ISO 639-2 code | ISO 639-1 code", a rule, then a row per language.
    const QList<QByteArray> lines = mkvmerge.readAllStandardOutput().split('\n');
    // Splitting gives at least one piece even for empty output; asking for more than two makes
    // sure that a row follows the header and the rule.
    QVERIFY(lines.size() > 2);
    QVERIFY(lines[0].contains("ISO 639-2 code"));
    int codes = 0;
    // Failures are gathered instead of ending the test at the first one, so a single run shows
    // every code that lacks a name.
    QStringList unnamed;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].split('|');
        // The line break at the end of the output leaves an empty last piece, which has one column
        // and is skipped here.
        if (columns.size() != 4)
            continue;
        const QByteArray alpha3 = columns[2].trimmed();
        const QByteArray alpha2 = columns[3].trimmed();
        // A language known only to ISO 639-3 has this column empty and needs no name.
        if (alpha3.isEmpty())
            continue;
        ++codes;
        if (::LanguageName(alpha3.toStdString()).isEmpty())
            unnamed << QString::fromLatin1(alpha3);
        // The two-letter code must give the very three-letter code of the same row, so LanguageKey
        // and mkvmerge have to prefer the same form where a language has two, such as "ger" over
        // "deu".
        if (!alpha2.isEmpty() && LanguageKey(QString::fromLatin1(alpha2)) != QString::fromLatin1(alpha3))
            unnamed << QString::fromLatin1(alpha2);
    }
    // Without this lower bound a changed column layout would skip the rows, leave the list of
    // failures empty and let the test pass.
    QVERIFY2(codes > 450, "too few codes read: has mkvmerge's list changed its form?");
    QCOMPARE(unnamed, QStringList());
}

// "rows" is how often the code stands in LanguageTable, and "name" is the text of its first row
// there. A code that gains or loses a row must be changed here, and in OnlyThoseCodesRepeat when
// it starts or stops repeating.
void TLanguageNamesTest::CodesInSeveralRows_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("name");

    QTest::newRow("ast") << QByteArray("ast") << 2 << "Asturian; Bable";
    QTest::newRow("nob") << QByteArray("nob") << 2 << QStringLiteral("Bokm\u00E5l, Norwegian; Norwegian Bokm\u00E5l");
    QTest::newRow("spa") << QByteArray("spa") << 2 << "Castilian; Spanish";
    QTest::newRow("nya") << QByteArray("nya") << 3 << "Chewa; Chichewa; Nyanja";
    QTest::newRow("zha") << QByteArray("zha") << 2 << "Chuang; Zhuang";
    QTest::newRow("chu") << QByteArray("chu") << 5
                         << "Church Slavic; Slavonic; Church Slavonic; Old Bulgarian; Old Church Slavonic";
    QTest::newRow("dut") << QByteArray("dut") << 2 << "Dutch; Flemish";
    QTest::newRow("gla") << QByteArray("gla") << 2 << "Gaelic; Scottish Gaelic";
    QTest::newRow("nds") << QByteArray("nds") << 4 << "German, Low; Saxon, Low; Low German; Low Saxon";
    QTest::newRow("kik") << QByteArray("kik") << 2 << "Gikuyu; Kikuyu";
    QTest::newRow("kal") << QByteArray("kal") << 2 << "Greenlandic; Kalaallisut";
    QTest::newRow("kua") << QByteArray("kua") << 2 << "Kuanyama; Kwanyama";
    QTest::newRow("ltz") << QByteArray("ltz") << 2 << "Letzeburgesch; Luxembourgish";
    QTest::newRow("lim") << QByteArray("lim") << 3 << "Limburgan; Limburger; Limburgish";
    QTest::newRow("nav") << QByteArray("nav") << 2 << "Navaho, Navajo";
    QTest::newRow("nde") << QByteArray("nde") << 2 << "Ndebele, North";
    QTest::newRow("nbl") << QByteArray("nbl") << 2 << "Ndebele, South";
    QTest::newRow("nno") << QByteArray("nno") << 2 << "Norwegian Nynorsk; Nynorsk, Norwegian";
    QTest::newRow("oci") << QByteArray("oci") << 2 << QStringLiteral("Occitan (post 1500),; Proven\u00E7al");
    QTest::newRow("oss") << QByteArray("oss") << 2 << "Ossetian; Ossetic";
}

// The first of the rows carrying a code is the one shown.
void TLanguageNamesTest::CodesInSeveralRows()
{
    QFETCH(QByteArray, code);
    QFETCH(int, rows);
    QFETCH(QString, name);
    const std::string_view key(code.constData(), std::size_t(code.size()));
    // The rows are counted in the table itself to prove that there was a choice to make. "nob" has
    // one row starting with "Bokmål" and a later one starting with "Norwegian", and the lookup
    // must return the former. Reordering such rows changes what users see.
    const auto count = std::count_if(LanguageTable.begin(), LanguageTable.end(),
                                     [&](const TLanguageRow& row) { return row.Code == key; });
    QCOMPARE(int(count), rows);
    QCOMPARE(::LanguageName(key), name);
}

void TLanguageNamesTest::OnlyThoseCodesRepeat()
{
    // QMap iterates in key order, so the result is alphabetical whatever the order of the table.
    QMap<QString, int> rowsPerCode;
    for (const TLanguageRow& row : LanguageTable)
        ++rowsPerCode[ToText(row.Code)];
    QStringList repeated;
    for (auto it = rowsPerCode.cbegin(); it != rowsPerCode.cend(); ++it)
        if (it.value() > 1)
            repeated << it.key();
    // These are the same twenty codes that CodesInSeveralRows_data lists, which shows that no
    // repeated code goes without a check of its name.
    QCOMPARE(repeated, QStringList({"ast", "chu", "dut", "gla", "kal", "kik", "kua", "lim", "ltz", "nav", "nbl", "nde",
                                    "nds", "nno", "nob", "nya", "oci", "oss", "spa", "zha"}));
}

void TLanguageNamesTest::TableShape()
{
    // An exact count, so a row lost or added by accident is noticed; a deliberate change must
    // update it.
    QCOMPARE(LanguageTable.size(), std::size_t(515));
    const auto isCode = [](std::string_view code) {
        return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    for (const TLanguageRow& row : LanguageTable) {
        const QString name = ToText(row.Name);
        QVERIFY2(isCode(row.Code), row.Name.data());
        QVERIFY2(row.SecondCode.empty() || isCode(row.SecondCode), row.Name.data());
        // The length is counted in UTF-16 units after decoding, not in bytes.
        QVERIFY2(!name.isEmpty() && name.size() <= 80, row.Name.data());
        // This refuses control characters and anything beyond Latin-1. It also catches bytes that
        // are not valid UTF-8, because they decode to U+FFFD, which is above 0xFF.
        QVERIFY2(std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0xFF; }),
                 row.Name.data());
    }
}

void TLanguageNamesTest::SecondCodes()
{
    QStringList pairs;
    for (const TLanguageRow& row : LanguageTable)
        if (!row.SecondCode.empty())
            pairs << ToText(row.Code) + u'/' + ToText(row.SecondCode);
    // The pairs stand in table order, not sorted by code, which is why "scr" comes between "chi"
    // and "cze". "dut/nld" appears twice because that code has two rows, and "qaa/qtz" holds the
    // ends of a range, not two spellings.
    QCOMPARE(pairs, QStringList({"alb/sqi", "arm/hye", "baq/eus", "bur/mya", "chi/zho", "scr/hrv", "cze/ces", "dut/nld",
                                 "dut/nld", "fre/fra", "geo/kat", "ger/deu", "gre/ell", "ice/isl", "mac/mkd", "may/msa",
                                 "mao/mri", "per/fas", "qaa/qtz", "rum/ron", "scc/srp", "slo/slk", "tib/bod",
                                 "wel/cym"}));
}

// Written here with escapes, in the table as real characters: both must agree.
void TLanguageNamesTest::NamesOutsideAscii()
{
    QStringList names;
    for (const TLanguageRow& row : LanguageTable) {
        const QString name = ToText(row.Name);
        // A name that lost its accent would drop out of the list, and one stored in another
        // encoding would decode differently, so either makes the comparison fail.
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0x7F; }))
            names << ToText(row.Code) + u' ' + name;
    }
    QCOMPARE(names, QStringList({
                        QStringLiteral("nob Bokm\u00E5l, Norwegian; Norwegian Bokm\u00E5l"),
                        QStringLiteral("gwi Gwich\u00B4in"),
                        QStringLiteral("nob Norwegian Bokm\u00E5l; Bokm\u00E5l, Norwegian"),
                        QStringLiteral("oci Occitan (post 1500),; Proven\u00E7al"),
                        QStringLiteral("oci Proven\u00E7al; Occitan (post 1500)"),
                        QStringLiteral("pro Proven\u00E7al, Old (to 1500)"),
                        QStringLiteral("vol Volap\u00FCk"),
                    }));
}

QTEST_APPLESS_MAIN(TLanguageNamesTest)
#include "tst_languagenames.moc"
