#pragma once

#include "WizardSettings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
class TUserDialogs;

// The settings window: the MKVToolNix folder. Its edit is the only copy of the folder
// while the program runs; the window reads it from the settings when it is created
// and writes it back when it is destroyed, at the end of the program.
class TSetForm : public QDialog
{
    Q_OBJECT

public:
    TSetForm(TUserDialogs& dialogs, TWizardSettings settings, QWidget* parent);
    ~TSetForm() override;

    // What the event log says at start about the settings file; empty when all is well.
    QString SettingsFileNote() const { return Settings.UnreadableFileNote(); }

    QLineEdit* const edQORVEXSettings;
    QToolButton* const ImgSettings;
    QPushButton* const btOk;

private:
    void FormCreate();
    void FormDestroy();
    void ImgSettingsClick();

    TUserDialogs& Dialogs;
    const TWizardSettings Settings;
};
