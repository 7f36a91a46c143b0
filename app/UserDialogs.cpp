/*
 * Turns an exception that leaves a user action into an error box, shown through the virtual
 * ShowMessage that each implementation supplies.
 */
#include "UserDialogs.h"

#include <exception>

void TUserDialogs::ShowError(QWidget* parent, const QString& text)
{
    ShowMessage(parent, TMessageKind::Error, text, TMessageButtons::Ok);
}

void RunUserAction(TUserDialogs& dialogs, QWidget* parent, const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        // The text is read as UTF-8, which is what toStdString gives a thrower.
        dialogs.ShowError(parent, QString::fromUtf8(error.what()));
    }
}
