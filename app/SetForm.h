#pragma once

#include "StreamEntries.h"
#include "WizardSettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TUserDialogs;
struct TMatroskaInfo;

// The settings window: the MKVToolNix folder and the pattern of the tracks' output
// names or a media server's preset in its place, with an example of the name it
// gives, and the window's language from the next start. It edits a copy of the settings; OK
// accepts the copy unless its pattern cannot be used, which a message box says;
// Cancel drops it. Closing the window by its title bar does what OK does.
class TSetForm : public QDialog
{
    Q_OBJECT

public:
    TSetForm(TUserDialogs& dialogs, QWidget* parent);

    // The settings to edit: a copy, shown in the edits.
    void Load(const TWizardSettings& settings);

    // The copy as edited; whoever shows the window applies it once it is accepted.
    const TWizardSettings& Edited() const { return Settings; }

    // The file whose name and first track the example is made from; a sample when
    // there is none (or it has no track).
    void SetExampleFile(const TMatroskaInfo* file);

    QLineEdit* const edQORVEXSettings;
    QToolButton* const ImgSettings;
    QComboBox* const cbNamePreset;
    QLineEdit* const edTrackNames;
    QLabel* const lbNameExample;
    QComboBox* const cbLanguage;
    QPushButton* const btOk;
    QPushButton* const btCancel;

    // Closing by the title bar or Escape: what OK does.
    void reject() override;

private:
    void btOkClick();
    void ImgSettingsClick();
    void ShowNameExample();
    void NamePresetChange();

    TUserDialogs& Dialogs;
    TWizardSettings Settings;
    QString ExamplePath;
    QString ExampleTitle;
    TTrackInfo ExampleTrack;
};
