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
    parser.setApplicationDescription(QStringLiteral(
        "Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption({QStringLiteral("V"), QStringLiteral("version")},
                                           QStringLiteral("Displays version information."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("FILE|FOLDER"),
                                 QStringLiteral("Matroska files or folders to open, as a drop would."),
                                 QStringLiteral("[FILE|FOLDER...]"));
    {
        // --help and --version answer before the window system starts, so that they
        // need no display. Mistakes are told below, once the window system has taken
        // its own options ("-platform", "-style").
        QCoreApplication options(argc, argv);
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
