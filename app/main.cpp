// qorvex-wizard: the wizard's start-up, in its order.

#include "MainForm.h"
#include "Picture.h"
#include "QtUserDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorvex-wizard"));
    QApplication::setApplicationVersion(QStringLiteral(QORVEX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("qorvex-wizard"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows what Matroska files hold and extracts their tracks, attachments and chapters."));
    parser.addHelpOption();
    const QCommandLineOption versionOption({QStringLiteral("V"), QStringLiteral("version")},
                                           QStringLiteral("Displays version information."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("FILE|FOLDER"),
                                 QStringLiteral("Matroska files or folders to open, as a drop would."),
                                 QStringLiteral("[FILE|FOLDER...]"));
    parser.process(application);
    if (parser.isSet(versionOption))
        parser.showVersion();

    QApplication::setWindowIcon(QIcon(DrawPicture(QStringLiteral(":/pictures/qorvex-wizard.svg"), 64)));

    TQtUserDialogs dialogs;
    // Loads the codec names, then creates the hidden settings window, which reads the
    // MKVToolNix folder.
    TMainForm mainForm(dialogs, QCoreApplication::applicationDirPath());
    QObject::connect(&mainForm, &TMainForm::ProgramEndRequested, &application, &QCoreApplication::quit);
    mainForm.show();
    // Files and folders on the command line open as a drop of them would.
    mainForm.OpenInputs(parser.positionalArguments());
    return QApplication::exec();
    // Leaving destroys the windows; the settings window writes the settings file.
}
