/*
 * Supplies the translated texts shown while a run goes on and once it is over, and the refusal
 * when the tool folder is not found. Each call looks its texts up afresh, so they come in the
 * language installed at that moment; a text already handed out does not change with it.
 */
#include "RunMessages.h"

#include <QCoreApplication>

TRunEndTexts RunEndTexts(TRunEnd end)
{
    //: "Back" and "Finish" are the window's buttons.
    const QString again = QCoreApplication::translate(
        "RunMessages", "The event log says what was written. Back to extract more, Finish to quit.");
    // There is no default case, so a compiler that checks switches over enums can point out an end
    // added to TRunEnd without texts here. Each return fills caption, comment and label in that
    // order.
    switch (end) {
    case TRunEnd::Complete:
        return {QCoreApplication::translate("RunMessages", "Process Complete"), again,
                QCoreApplication::translate("RunMessages", "Complete")};
    case TRunEnd::CompleteWithWarnings:
        return {QCoreApplication::translate("RunMessages", "Process Complete with Warnings"),
                QCoreApplication::translate(
                    "RunMessages", "The event log says what went wrong. Back to extract more, Finish to quit."),
                QCoreApplication::translate("RunMessages", "Complete with warnings")};
    case TRunEnd::Failed:
        return {QCoreApplication::translate("RunMessages", "Process Failed"),
                QCoreApplication::translate("RunMessages",
                                            "The event log says why. Back to change settings, Finish to quit."),
                QCoreApplication::translate("RunMessages", "Failed")};
    case TRunEnd::Aborted:
        // Leaves the switch for the return below it, which gives the function a value on every
        // path.
        break;
    }
    return {QCoreApplication::translate("RunMessages", "Process Aborted"),
            QCoreApplication::translate(
                "RunMessages", "Nothing of the files at work was kept. Back to change settings, Finish to quit."),
            QCoreApplication::translate("RunMessages", "Aborted")};
}

QString RunningCaption()
{
    return QCoreApplication::translate("RunMessages", "Process Running");
}

QString RunningComment()
{
    return QCoreApplication::translate(
        "RunMessages", "Wait and Relax...if you want you can abort the process and go back to change settings.");
}

QString MissingToolFolderText()
{
    return QCoreApplication::translate(
        "RunMessages", "The Wizard cannot find the MKVToolnix directory.\r\nClick on Settings Button to browse it...");
}
