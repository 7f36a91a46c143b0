#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <span>

class QCoreApplication;

// A language the program is translated into: its code as the translation files and
// locale names carry it, and its name in itself, as a choice shows it.
struct TTranslationRow
{
    const char* Code;
    const char* OwnName;
};

// Every translation the program carries; English is the program's own text.
std::span<const TTranslationRow> TranslationRows();

// The language the user asks for, as gettext and Qt read the environment: the locale
// is the first set of LC_ALL, LC_MESSAGES and LANG ("de_DE.UTF-8", "pt_BR",
// "sr@latin"); LANGUAGE's list, when set, is read in its place. The first entry that
// names a translation wins ("de_AT" gives "de", "pt_BR" only "pt_BR"); the empty text
// (English) when English comes first, when the locale is "C" or "POSIX" (LANGUAGE is
// then not read) or when none matches.
QString LanguageFromEnvironment(const QProcessEnvironment& environment);

// The language to show: `choice` when it is a translation's code, English for "en",
// else the environment's.
QString ChosenLanguage(const QString& choice, const QProcessEnvironment& environment);

// Installs in the application the program's translation into `language` and Qt's own
// (qtbase, from Qt's translations folder), above English's plural forms, which are
// installed for every language (English is the empty text). A missing file is no
// error, nor is a translation with no text translated yet. Returns true when the
// program's translation into `language` (for English, its plural forms) was installed.
bool InstallTranslations(QCoreApplication& application, const QString& language);
