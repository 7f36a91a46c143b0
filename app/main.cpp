// qorvex-wizard: the wizard's start-up, in its order.

#include "MainForm.h"
#include "Picture.h"
#include "QtUserDialogs.h"
#include "Translations.h"
#include "WizardSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("qorvex-wizard"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QORVEX_VERSION));

    QCommandLineParser parser;
    {
        // --help and --version answer before the window system starts, so that they
        // need no display. Mistakes are told below, once the window system has taken
        // its own options ("-platform", "-style"). Like the commands, the help speaks
        // the terminal's language.
        QCoreApplication options(argc, argv);
        InstallTranslations(options, LanguageFromEnvironment(QProcessEnvironment::systemEnvironment()));
        parser.setApplicationDescription(QCoreApplication::translate(
            "WizardHelp",
            "Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more."));
        const QCommandLineOption helpOption = parser.addHelpOption();
        const QCommandLineOption versionOption(
            {QStringLiteral("V"), QStringLiteral("version")},
            QCoreApplication::translate("WizardHelp", "Displays version information."));
        parser.addOption(versionOption);
        parser.addPositionalArgument(
            QStringLiteral("FILE|FOLDER"),
            QCoreApplication::translate("WizardHelp", "Matroska files or folders to open, as a drop would."),
            QStringLiteral("[FILE|FOLDER...]"));
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(helpOption))
            parser.showHelp();
        if (parser.isSet(versionOption))
            parser.showVersion();
    }

    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("qorvex-wizard"));
    parser.process(application);
    // The language is chosen once, before the first window: a change in the settings
    // window takes effect at the next start.
    const QString languageChoice = TSettingsFile(QCoreApplication::applicationDirPath()).Read().Language;
    InstallTranslations(application, ChosenLanguage(languageChoice, QProcessEnvironment::systemEnvironment()));
    QApplication::setWindowIcon(QIcon(DrawPicture(QStringLiteral(":/pictures/qorvex-wizard.svg"), 64)));

    TQtUserDialogs dialogs;
    // Loads the codec names, reads the settings and creates the hidden settings window.
    TMainForm mainForm(dialogs, QCoreApplication::applicationDirPath());
    QObject::connect(&mainForm, &TMainForm::ProgramEndRequested, &application, &QCoreApplication::quit);
    mainForm.show();
    // Files and folders on the command line open as a drop of them would.
    mainForm.OpenInputs(parser.positionalArguments());
    return QApplication::exec();
    // Leaving destroys the windows; the main window writes the settings file.
}
