// qorvex-wizard: the wizard's start-up, in its order.

#include "MainForm.h"
#include "Picture.h"
#include "QtUserDialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorvex-wizard"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setDesktopFileName(QStringLiteral("qorvex-wizard"));
    QApplication::setWindowIcon(QIcon(DrawPicture(QStringLiteral(":/pictures/qorvex-wizard.svg"), 64)));

    TQtUserDialogs dialogs;
    // Loads the codec names, then creates the hidden settings window, which reads the
    // MKVToolNix folder.
    TMainForm mainForm(dialogs, QCoreApplication::applicationDirPath());
    QObject::connect(&mainForm, &TMainForm::ProgramEndRequested, &application, &QCoreApplication::quit);
    mainForm.show();
    return QApplication::exec();
    // Leaving destroys the windows; the settings window writes the settings file.
}
