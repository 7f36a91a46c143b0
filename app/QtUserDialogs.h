/*
 * Implements the dialog interface with modal Qt calls, so the caller gets the answer as a return
 * value.
 */
#pragma once

#include "UserDialogs.h"

// The dialogs of the running program: Qt's message boxes and file dialogs.
class TQtUserDialogs : public TUserDialogs
{
public:
    TMessageAnswer ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                               TMessageButtons buttons) override;
    // Cancelling gives an empty list here and an empty string from the next two.
    QStringList OpenFileNames(QWidget* parent, const QString& folder, const QStringList& filters) override;
    QString SaveFileName(QWidget* parent, const QString& defaultName, const QString& filter) override;
    QString ExistingFolder(QWidget* parent, const QString& folder) override;
    std::optional<TConflictPolicy> AskConflicts(QWidget* parent, const TConflictList& conflicts, QSize& size) override;
};
