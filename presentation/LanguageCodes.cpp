/*
 * Resolves language codes and tags to one key per language, the ISO 639-2/B code, so that
 * different spellings compare equal. The tables below feed two hash indexes, built on first use:
 * KeyIndex leads from a listed code to its key, Alpha2Index from a key back to the two-letter
 * code. The tag functions first split off the primary subtag, turn it into a key with LanguageKey,
 * and then compare, shorten or return it. Codes that the tables do not list pass through in lower
 * case, so they still compare with themselves.
 */
#include "LanguageCodes.h"

#include <QHash>

// ISO 639-1 codes with their ISO 639-2 codes, ordered by the two-letter code.
constexpr std::array<TLanguageCodeRow, 184> LanguageCodeTable = {{
    {"aa", "aar", ""},
    {"ab", "abk", ""},
    {"ae", "ave", ""},
    {"af", "afr", ""},
    {"ak", "aka", ""},
    {"am", "amh", ""},
    {"an", "arg", ""},
    {"ar", "ara", ""},
    {"as", "asm", ""},
    {"av", "ava", ""},
    {"ay", "aym", ""},
    {"az", "aze", ""},
    {"ba", "bak", ""},
    {"be", "bel", ""},
    {"bg", "bul", ""},
    {"bh", "bih", ""},
    {"bi", "bis", ""},
    {"bm", "bam", ""},
    {"bn", "ben", ""},
    {"bo", "tib", "bod"},
    {"br", "bre", ""},
    {"bs", "bos", ""},
    {"ca", "cat", ""},
    {"ce", "che", ""},
    {"ch", "cha", ""},
    {"co", "cos", ""},
    {"cr", "cre", ""},
    {"cs", "cze", "ces"},
    {"cu", "chu", ""},
    {"cv", "chv", ""},
    {"cy", "wel", "cym"},
    {"da", "dan", ""},
    {"de", "ger", "deu"},
    {"dv", "div", ""},
    {"dz", "dzo", ""},
    {"ee", "ewe", ""},
    {"el", "gre", "ell"},
    {"en", "eng", ""},
    {"eo", "epo", ""},
    {"es", "spa", ""},
    {"et", "est", ""},
    {"eu", "baq", "eus"},
    {"fa", "per", "fas"},
    {"ff", "ful", ""},
    {"fi", "fin", ""},
    {"fj", "fij", ""},
    {"fo", "fao", ""},
    {"fr", "fre", "fra"},
    {"fy", "fry", ""},
    {"ga", "gle", ""},
    {"gd", "gla", ""},
    {"gl", "glg", ""},
    {"gn", "grn", ""},
    {"gu", "guj", ""},
    {"gv", "glv", ""},
    {"ha", "hau", ""},
    {"he", "heb", ""},
    {"hi", "hin", ""},
    {"ho", "hmo", ""},
    {"hr", "hrv", ""},
    {"ht", "hat", ""},
    {"hu", "hun", ""},
    {"hy", "arm", "hye"},
    {"hz", "her", ""},
    {"ia", "ina", ""},
    {"id", "ind", ""},
    {"ie", "ile", ""},
    {"ig", "ibo", ""},
    {"ii", "iii", ""},
    {"ik", "ipk", ""},
    {"io", "ido", ""},
    {"is", "ice", "isl"},
    {"it", "ita", ""},
    {"iu", "iku", ""},
    {"ja", "jpn", ""},
    {"jv", "jav", ""},
    {"ka", "geo", "kat"},
    {"kg", "kon", ""},
    {"ki", "kik", ""},
    {"kj", "kua", ""},
    {"kk", "kaz", ""},
    {"kl", "kal", ""},
    {"km", "khm", ""},
    {"kn", "kan", ""},
    {"ko", "kor", ""},
    {"kr", "kau", ""},
    {"ks", "kas", ""},
    {"ku", "kur", ""},
    {"kv", "kom", ""},
    {"kw", "cor", ""},
    {"ky", "kir", ""},
    {"la", "lat", ""},
    {"lb", "ltz", ""},
    {"lg", "lug", ""},
    {"li", "lim", ""},
    {"ln", "lin", ""},
    {"lo", "lao", ""},
    {"lt", "lit", ""},
    {"lu", "lub", ""},
    {"lv", "lav", ""},
    {"mg", "mlg", ""},
    {"mh", "mah", ""},
    {"mi", "mao", "mri"},
    {"mk", "mac", "mkd"},
    {"ml", "mal", ""},
    {"mn", "mon", ""},
    {"mr", "mar", ""},
    {"ms", "may", "msa"},
    {"mt", "mlt", ""},
    {"my", "bur", "mya"},
    {"na", "nau", ""},
    {"nb", "nob", ""},
    {"nd", "nde", ""},
    {"ne", "nep", ""},
    {"ng", "ndo", ""},
    {"nl", "dut", "nld"},
    {"nn", "nno", ""},
    {"no", "nor", ""},
    {"nr", "nbl", ""},
    {"nv", "nav", ""},
    {"ny", "nya", ""},
    {"oc", "oci", ""},
    {"oj", "oji", ""},
    {"om", "orm", ""},
    {"or", "ori", ""},
    {"os", "oss", ""},
    {"pa", "pan", ""},
    {"pi", "pli", ""},
    {"pl", "pol", ""},
    {"ps", "pus", ""},
    {"pt", "por", ""},
    {"qu", "que", ""},
    {"rm", "roh", ""},
    {"rn", "run", ""},
    {"ro", "rum", "ron"},
    {"ru", "rus", ""},
    {"rw", "kin", ""},
    {"sa", "san", ""},
    {"sc", "srd", ""},
    {"sd", "snd", ""},
    {"se", "sme", ""},
    {"sg", "sag", ""},
    {"si", "sin", ""},
    {"sk", "slo", "slk"},
    {"sl", "slv", ""},
    {"sm", "smo", ""},
    {"sn", "sna", ""},
    {"so", "som", ""},
    {"sq", "alb", "sqi"},
    {"sr", "srp", ""},
    {"ss", "ssw", ""},
    {"st", "sot", ""},
    {"su", "sun", ""},
    {"sv", "swe", ""},
    {"sw", "swa", ""},
    {"ta", "tam", ""},
    {"te", "tel", ""},
    {"tg", "tgk", ""},
    {"th", "tha", ""},
    {"ti", "tir", ""},
    {"tk", "tuk", ""},
    {"tl", "tgl", ""},
    {"tn", "tsn", ""},
    {"to", "ton", ""},
    {"tr", "tur", ""},
    {"ts", "tso", ""},
    {"tt", "tat", ""},
    {"tw", "twi", ""},
    {"ty", "tah", ""},
    {"ug", "uig", ""},
    {"uk", "ukr", ""},
    {"ur", "urd", ""},
    {"uz", "uzb", ""},
    {"ve", "ven", ""},
    {"vi", "vie", ""},
    {"vo", "vol", ""},
    {"wa", "wln", ""},
    {"wo", "wol", ""},
    {"xh", "xho", ""},
    {"yi", "yid", ""},
    {"yo", "yor", ""},
    {"za", "zha", ""},
    {"zh", "chi", "zho"},
    {"zu", "zul", ""},
}};

// A successor may be a two-letter or a three-letter code, since KeyIndex looks it up among the
// codes of the language table. The extern declaration in the header gives this constexpr array
// external linkage, and its size must agree with the one here.
constexpr std::array<TWithdrawnLanguageCode, 8> WithdrawnLanguageCodes = {{
    {"in", "id"},
    {"iw", "he"},
    {"ji", "yi"},
    {"jw", "jv"},
    {"mo", "ro"},
    {"mol", "rum"},
    {"scc", "srp"},
    {"scr", "hrv"},
}};

namespace
{

QString Text(std::string_view ascii)
{
    // The size is passed along because a string_view need not end with a NUL.
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// Every code of the tables, withdrawn ones too, in lower case, with its key; made once,
// so that a lookup does not walk the tables.
const QHash<QString, QString>& KeyIndex()
{
    // A function-local static is initialized once, even when several threads call at the same
    // time, and is only read afterwards.
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> keys;
        // A row gives up to three entries with the same value: "de", "ger" and "deu" all lead to
        // "ger". An empty terminology code is skipped, so the empty text never becomes a key.
        for (const TLanguageCodeRow& row : LanguageCodeTable)
            for (std::string_view code : {row.Alpha2, row.Bibliographic, row.Terminology})
                if (!code.empty())
                    keys.insert(Text(code), Text(row.Bibliographic));
        // This must run after the loop above, because each successor is resolved through the
        // entries made there: "iw" → "he" → "heb", and "mol" → "rum" → "rum". A successor without
        // an entry would serve as the key itself.
        for (const TWithdrawnLanguageCode& withdrawn : WithdrawnLanguageCodes)
            keys.insert(Text(withdrawn.Code), keys.value(Text(withdrawn.Successor), Text(withdrawn.Successor)));
        return keys;
    }();
    return index;
}

// The two-letter code of each language that has one, by its key.
const QHash<QString, QString>& Alpha2Index()
{
    // Only bibliographic codes are keys here, so a code has to go through LanguageKey first: "deu"
    // finds nothing, while its key "ger" finds "de".
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> codes;
        for (const TLanguageCodeRow& row : LanguageCodeTable)
            codes.insert(Text(row.Bibliographic), Text(row.Alpha2));
        return codes;
    }();
    return index;
}

// The primary language subtag of a tag and the rest from its first "-" on.
std::pair<QStringView, QStringView> SplitTag(QStringView tag)
{
    // Both parts are views into the tag's text and are valid only as long as that text is.
    const qsizetype dash = tag.indexOf(u'-');
    if (dash < 0)
        return {tag, {}};
    // The rest keeps its "-", so that primary and rest put together give the tag again: "pt-BR"
    // splits into "pt" and "-BR".
    return {tag.left(dash), tag.mid(dash)};
}

} // namespace

QString LanguageKey(QStringView code)
{
    // The index holds lower-case codes only, so the case is folded before the lookup. The code
    // must come without subtags: "pt-BR" as a whole is not in the index and would come back as
    // "pt-br".
    const QString key = code.toString().toLower();
    return KeyIndex().value(key, key);
}

bool LanguageMatches(QStringView wanted, QStringView language)
{
    const auto [wantedPrimary, wantedSubtags] = SplitTag(wanted);
    const auto [primary, subtags] = SplitTag(language);
    // Comparing keys instead of texts lets "de" match "deu", and the withdrawn "iw" match "heb".
    if (LanguageKey(wantedPrimary) != LanguageKey(primary))
        return false;
    // The language's own subtags count only when the wanted code has some. Wanted "por-br" matches
    // "pt-BR", as the keys are equal and "-br" equals "-BR" without regard to case; wanted "pt-BR"
    // fails against "pt", as "-BR" is not equal to the empty rest.
    return wantedSubtags.isEmpty() || wantedSubtags.compare(subtags, Qt::CaseInsensitive) == 0;
}

QString ShortLanguageTag(QStringView tag)
{
    const auto [primary, subtags] = SplitTag(tag);
    const QString key = LanguageKey(primary);
    // "iw-IL" has the key "heb", which gives "he" and so "he-IL". A key without a two-letter code
    // stands for itself, as "yue" does.
    return Alpha2Index().value(key, key) + subtags.toString();
}

QString LanguageKeyOfTag(QStringView tag)
{
    return LanguageKey(SplitTag(tag).first);
}
