#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <optional>

namespace
{

const TTranslationRow KTranslations[] = {
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"ja", "日本語"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"zh_CN", "简体中文"},
};

// Where the build puts the program's compiled translations (a Qt resource).
const QString KTranslationFolder = QStringLiteral(":/i18n");

bool IsTranslation(const QString& code)
{
    return std::any_of(std::begin(KTranslations), std::end(KTranslations),
                       [&](const TTranslationRow& row) { return code == QLatin1String(row.Code); });
}

// What one locale name asks for: a translation's code, the empty text for English,
// nothing when the program has no translation for it.
std::optional<QString> LanguageOfLocale(QString name)
{
    // "de_DE.UTF-8@euro": the codeset and the modifier say nothing of the language.
    name = name.section(u'@', 0, 0).section(u'.', 0, 0).replace(u'-', u'_');
    const QString language = name.section(u'_', 0, 0).toLower();
    if (language.isEmpty())
        return std::nullopt;
    if (language == u"en" || name == u"C" || name == u"POSIX")
        return QString();
    const QString territory = name.section(u'_', 1, 1).toUpper();
    const QString full = territory.isEmpty() ? language : language + u'_' + territory;
    if (IsTranslation(full))
        return full;
    if (IsTranslation(language))
        return language;
    return std::nullopt;
}

} // namespace

std::span<const TTranslationRow> TranslationRows()
{
    return KTranslations;
}

QString LanguageFromEnvironment(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    // gettext reads LANGUAGE only under a locale other than "C".
    const QString plain = locale.section(u'.', 0, 0);
    if (plain == u"C" || plain == u"POSIX")
        return {};
    // A LANGUAGE list stands for the locale: past its end comes English, not the locale.
    QStringList names = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    if (names.isEmpty())
        names.append(locale);
    for (const QString& name : names)
        if (const std::optional<QString> language = LanguageOfLocale(name))
            return *language;
    return {};
}

QString ChosenLanguage(const QString& choice, const QProcessEnvironment& environment)
{
    if (choice == u"en")
        return {};
    if (IsTranslation(choice))
        return choice;
    return LanguageFromEnvironment(environment);
}

bool InstallTranslations(QCoreApplication& application, const QString& language)
{
    // The translators live as long as the application they are given to. English's
    // plural forms go first, under any translation: a text that one lacks falls back
    // to its English forms ("1 file", not "1 files").
    auto* english = new QTranslator(&application);
    const bool englishInstalled = english->load(QStringLiteral("qorvex_en"), KTranslationFolder)
                                  && QCoreApplication::installTranslator(english);
    if (language.isEmpty())
        return englishInstalled;
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral("qorvex_") + language, KTranslationFolder))
        return false;
    return QCoreApplication::installTranslator(own);
}
