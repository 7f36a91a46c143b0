/*
 * Checks which language is picked from the environment and from the user's choice, that the
 * offered translations are in the program's resources, and that installing one changes the texts.
 * An empty language code stands for English, the language of the sources. The choice tests pass in
 * an environment of their own, so the machine's settings play no part; the install tests each make
 * a QCoreApplication, which the translators need.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>

class TTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void languageFromEnvironment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
        QTest::newRow("LANG") << "" << "" << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("territory not carried") << "" << "" << "" << "fr_CA.UTF-8" << "fr";
        QTest::newRow("territory carried") << "" << "" << "" << "pt_BR.UTF-8" << "pt_BR";
        // pt_PT does not fall back to pt_BR, whereas fr_CA above falls back to fr.
        QTest::newRow("other territory of pt_BR") << "" << "" << "" << "pt_PT.UTF-8" << "";
        QTest::newRow("modifier") << "" << "" << "" << "ru_RU.UTF-8@euro" << "ru";
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "ja_JP.UTF-8" << "de_DE.UTF-8" << "ja";
        QTest::newRow("LC_ALL before all") << "" << "es_ES.UTF-8" << "ja_JP.UTF-8" << "de_DE.UTF-8" << "es";
        QTest::newRow("LANGUAGE before the locale") << "zh_CN" << "" << "" << "de_DE.UTF-8" << "zh_CN";
        QTest::newRow("LANGUAGE list, first unknown") << "it:fr:de" << "" << "" << "en_US.UTF-8" << "fr";
        // English ends the search although it has no code of its own: the later de is not taken.
        QTest::newRow("LANGUAGE list, English first") << "en_GB:de" << "" << "" << "de_DE.UTF-8" << "";
        // Once LANGUAGE is set, a list without a known language means English; LC_MESSAGES and
        // LANG are not asked for one.
        QTest::newRow("LANGUAGE none known, not the locale") << "it:nl" << "" << "" << "ja_JP.UTF-8" << "";
        // The C locale is tested before LANGUAGE, which would otherwise give de.
        QTest::newRow("C locale ignores LANGUAGE") << "de" << "C" << "" << "" << "";
        QTest::newRow("C.UTF-8 ignores LANGUAGE") << "de" << "" << "" << "C.UTF-8" << "";
        QTest::newRow("POSIX") << "" << "" << "" << "POSIX" << "";
        QTest::newRow("unknown language") << "" << "" << "" << "xx_YY.UTF-8" << "";
        QTest::newRow("lower-case territory") << "" << "" << "" << "zh_cn" << "zh_CN";
    }

    void languageFromEnvironment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        // Starts empty, not as a copy of the process's environment.
        QProcessEnvironment environment;
        const std::pair<const char*, QString> variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        // An empty column means that the variable is not set at all.
        for (const auto& [name, value] : variables)
            if (!value.isEmpty())
                environment.insert(QLatin1String(name), value);
        QCOMPARE(LanguageFromEnvironment(environment), expected);
    }

    void choiceBeforeEnvironment_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system") << "" << "de";
        // English gives the same empty code as no translation, yet it is a choice and must not
        // fall through to LANG.
        QTest::newRow("English") << "en" << "";
        QTest::newRow("a translation") << "ja" << "ja";
        QTest::newRow("not carried") << "it" << "de";
    }

    void choiceBeforeEnvironment()
    {
        QFETCH(QString, choice);
        QFETCH(QString, expected);
        QProcessEnvironment environment;
        // German is what the environment gives, so "de" in a row shows that the choice was passed
        // over.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(ChosenLanguage(choice, environment), expected);
    }

    // Each translation the choice offers is built into the program.
    void everyTranslationIsCarried()
    {
        // The code doubles as the failure message and so names the translation that is absent.
        for (const TTranslationRow& row : TranslationRows())
            QVERIFY2(QFile::exists(QStringLiteral(":/i18n/qorvex_%1.qm").arg(QLatin1String(row.Code))), row.Code);
    }

    // The build compiles the German texts in, and Qt's own come with them.
    void germanTranslatesOursAndQts()
    {
        // QCoreApplication keeps a reference to argc and uses argv while it lives, so these are
        // locals declared before it and outlive it.
        int argc = 1;
        char name[] = "tst_translations";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        // English is already installed by the startup function in EnglishTexts.cpp when the
        // application is made, so German has to win over it.
        QVERIFY(InstallTranslations(application, QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("TSetForm", "Settings"), QStringLiteral("Einstellungen"));
        // Qt's texts come from a file of the Qt installation; the skip stands after the check of
        // our own text, so that one runs regardless.
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's own translations are not installed");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

    // English installs its plural forms alone: the texts stay the sources' own.
    void englishInstallsItsPluralForms()
    {
        // A second application is allowed because the first was destroyed when its test returned;
        // two may not exist at once.
        int argc = 1;
        char name[] = "tst_translations";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        QVERIFY(InstallTranslations(application, QString()));
        QCOMPARE(QCoreApplication::translate("TSetForm", "Settings"), QStringLiteral("Settings"));
        // Without the plural forms the source text would be used and give "1 files".
        QCOMPARE(QCoreApplication::translate("Outcome", "%n files", nullptr, 1), QStringLiteral("1 file"));
        QCOMPARE(QCoreApplication::translate("Outcome", "%n files", nullptr, 2), QStringLiteral("2 files"));
    }
};

// The appless main makes no application of its own, which would clash with those the tests make.
QTEST_APPLESS_MAIN(TTranslationsTest)
#include "tst_translations.moc"
