#pragma once

#include "StreamEntries.h"
#include "WizardSettings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TUserDialogs;
struct TMatroskaInfo;

// The settings window: the MKVToolNix folder and the pattern of the tracks' output
// names, with an example of the name it gives. Its edits are the only copies of both
// while the program runs; the window reads them from the settings when it is created
// and writes them back when it is destroyed, at the end of the program.
class TSetForm : public QDialog
{
    Q_OBJECT

public:
    TSetForm(TUserDialogs& dialogs, TWizardSettings settings, QWidget* parent);
    ~TSetForm() override;

    // What the event log says at start about the settings file; empty when all is well.
    QString SettingsFileNote() const { return Settings.UnreadableFileNote(); }

    // The file whose name and first track the example is made from; a sample when
    // there is none (or it has no track).
    void SetExampleFile(const TMatroskaInfo* file);

    QLineEdit* const edQORVEXSettings;
    QToolButton* const ImgSettings;
    QLineEdit* const edTrackNames;
    QLabel* const lbNameExample;
    QPushButton* const btOk;

private:
    void FormCreate();
    void FormDestroy();
    void ImgSettingsClick();
    void ShowNameExample();

    TUserDialogs& Dialogs;
    const TWizardSettings Settings;
    QString ExamplePath;
    TTrackInfo ExampleTrack;
};
