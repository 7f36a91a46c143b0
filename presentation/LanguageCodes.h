#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

// Language codes as files and users write them: ISO 639-1 ("pt"), ISO 639-2 in its
// bibliographic ("ger") or terminology ("deu") form, and BCP 47 tags built on either
// ("pt-BR", "yue-Hant").

struct TLanguageCodeRow
{
    std::string_view Alpha2;        // ISO 639-1
    std::string_view Bibliographic; // ISO 639-2/B
    std::string_view Terminology;   // ISO 639-2/T where it differs; empty otherwise
};

// Ordered by the two-letter code.
extern const std::array<TLanguageCodeRow, 184> LanguageCodeTable;

// Codes withdrawn from the standards that older files still carry, with the code
// that replaced them.
struct TWithdrawnLanguageCode
{
    std::string_view Code;
    std::string_view Successor;
};

extern const std::array<TWithdrawnLanguageCode, 8> WithdrawnLanguageCodes;

// The language a code names, as one key: its ISO 639-2/B code when the tables know
// it ("pt", "por" → "por"; "de", "ger", "deu" → "ger"), otherwise the code in lower
// case.
QString LanguageKey(QStringView code);

// The language of a tag, written as BCP 47 writes it: its primary subtag made the
// language's ISO 639-1 code where it has one, else its ISO 639-2/B code, in lower
// case; the other subtags as they stand ("por", "pt" → "pt"; "pt-BR" → "pt-BR";
// "ger-AT" → "de-AT"; "yue-Hant" → "yue-Hant"; "und" → "und").
QString ShortLanguageTag(QStringView tag);

// The language of a tag as its ISO 639-2/B code alone: LanguageKey of its primary
// subtag ("pt-BR" → "por", "de" → "ger").
QString LanguageKeyOfTag(QStringView tag);

// Whether a language (ISO 639-2 code or BCP 47 tag) is one a user asked for. A code
// without subtags names the whole language: "pt" and "por" match "por", "pt",
// "pt-BR" and "pt-PT". A code with subtags matches only that tag, in any case:
// "pt-BR" matches "pt-br" but neither "pt" nor "por".
bool LanguageMatches(QStringView wanted, QStringView language);
