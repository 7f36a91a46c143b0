#pragma once

#include "ConflictList.h"
#include "MessageKinds.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSize;
class QWidget;

enum class TMessageAnswer { Ok, Yes, No };

// Every message box and every file or folder dialog of the program goes through this
// one interface, so that the window tests answer them by script and never block.
class TUserDialogs
{
public:
    virtual ~TUserDialogs() = default;

    // A modal message box; closing a Yes/No box without choosing answers No.
    virtual TMessageAnswer ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                                       TMessageButtons buttons) = 0;

    // The chosen files' paths, one or more; none when cancelled. The first filter is
    // selected.
    virtual QStringList OpenFileNames(QWidget* parent, const QString& folder, const QStringList& filters) = 0;

    // The confirmed name, exactly as confirmed; empty when cancelled. The dialog asks
    // before replacing an existing file.
    virtual QString SaveFileName(QWidget* parent, const QString& defaultName, const QString& filter) = 0;

    // The chosen folder without a trailing separator (a root keeps its own); empty
    // when cancelled.
    virtual QString ExistingFolder(QWidget* parent, const QString& folder) = 0;

    // What to do with outputs that exist already or collide, listed by input file:
    // Overwrite, Rename (keep both), Skip; nothing when cancelled. The dialog opens at
    // size, when valid, and leaves its last size there.
    virtual std::optional<TConflictPolicy> AskConflicts(QWidget* parent, const TConflictList& conflicts, QSize& size) = 0;

    // The standard error box: an error box with the text and an OK button.
    void ShowError(QWidget* parent, const QString& text);
};

// Runs one user action; an error that leaves it is shown in the standard error box
// and the program goes on.
void RunUserAction(TUserDialogs& dialogs, QWidget* parent, const std::function<void()>& action);
