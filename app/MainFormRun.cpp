// The main window's run side: page 2's choices and the extraction or Uncat run that
// Next starts on page 3. The run itself is the library's TExtractionRun; the window
// forwards its events there and shows what it reports.
#include "MainForm.h"

#include "ExtractionRun.h"
#include "InputPage.h"
#include "ProcessPage.h"
#include "SelectionPage.h"
#include "SetForm.h"
#include "UserDialogs.h"
#include "Wizard.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace
{

TMessageKind MessageKind(TMessageBox::TIcon icon)
{
    switch (icon) {
    case TMessageBox::Information: return TMessageKind::Information;
    case TMessageBox::Warning: return TMessageKind::Warning;
    case TMessageBox::Error: return TMessageKind::Error;
    }
    return TMessageKind::Information;
}

} // namespace

void TMainForm::ConnectRun()
{
    QListWidget& list = *Page2->StreamsCheckListBox;
    // Every change of a tick, by mouse or keyboard.
    connect(&list, &QListWidget::itemChanged, this, &TMainForm::StreamsCheckListBoxClick);
    connect(Page2->CheckAll1, &QAction::triggered, this, &TMainForm::CheckAll1Click);
    connect(Page2->CheckNone1, &QAction::triggered, this, &TMainForm::CheckNone1Click);
    // Only the user's clicks: a radio button set by the program starts no capture.
    connect(Page2->rbOGM, &QRadioButton::clicked, this, &TMainForm::rbChaptersClick);
    connect(Page2->rbXML, &QRadioButton::clicked, this, &TMainForm::rbChaptersClick);
    connect(Page3->btAbort, &QPushButton::clicked, this, &TMainForm::btAbortClick);

    connect(Run.get(), &TExtractionRun::EventLogged, this, &TMainForm::LogEvent);
    connect(Run.get(), &TExtractionRun::ProgressChanged, this, &TMainForm::ShowProgress);
    connect(Run.get(), &TExtractionRun::MessageBoxRequested, this, &TMainForm::ShowRunMessage);
    connect(Run.get(), &TExtractionRun::RunStarted, this, [this] { SetPage3Buttons(false); });
    connect(Run.get(), &TExtractionRun::RunFinished, this, [this] { SetPage3Buttons(true); });
    SetProcessRunningQuery([this] { return Run->IsProcessRunning(); });
}

TExtractionInput TMainForm::ExtractionInput() const
{
    TExtractionInput input;
    input.ToolFolder = SetForm->edQORVEXSettings->text();
    input.InputPath = Page1->edInput->text();
    input.OutputFolder = Page1->edOutput->text();
    input.Ogm = Page2->rbOGM->isChecked();
    const QListWidget& list = *Page2->StreamsCheckListBox;
    input.Items.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem& item = *list.item(row);
        input.Items.push_back({item.text(), item.checkState() == Qt::Checked});
    }
    return input;
}

void TMainForm::StreamsCheckListBoxClick()
{
    // The commands are built from the ticks when Next is pressed.
    Wizard->SetButtonEnabled(KPage2, TWizardButton::Next, AnyItemTicked(ExtractionInput().Items));
}

void TMainForm::CheckAll1Click()
{
    Page2->CheckAll1->setChecked(true);
    Page2->CheckNone1->setChecked(false);
    TickEveryItem(true);
}

void TMainForm::CheckNone1Click()
{
    Page2->CheckAll1->setChecked(false);
    Page2->CheckNone1->setChecked(true);
    TickEveryItem(false);
}

void TMainForm::TickEveryItem(bool ticked)
{
    QListWidget& list = *Page2->StreamsCheckListBox;
    {
        // One update at the end rather than one per item.
        const QSignalBlocker blocker(list);
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    StreamsCheckListBoxClick();
}

void TMainForm::rbChaptersClick()
{
    RunUserAction(Dialogs, this, [this] { Run->StartChaptersCapture(ExtractionInput()); });
}

void TMainForm::Page2NextButtonClick()
{
    RunUserAction(Dialogs, this, [this] {
        if (Run->Page2Next(ExtractionInput(), Page2->chUncat->isChecked()))
            Wizard->ShowPage(KPage3);
    });
}

void TMainForm::btAbortClick()
{
    Run->Abort();
}

void TMainForm::ShowRunMessage(const TMessageBox& box)
{
    Dialogs.ShowMessage(this, MessageKind(box.Icon), box.Text,
                        box.Button == TMessageBox::Yes ? TMessageButtons::Yes : TMessageButtons::Ok);
}

void TMainForm::ShowProgress(int position, const QString& label)
{
    // The label first: whoever follows the bar finds the label already matching.
    Page3->lbPercent->setText(label);
    Page3->ProgressBar->setValue(position);
}

void TMainForm::SetPage3Buttons(bool enabled)
{
    Wizard->SetButtonEnabled(KPage3, TWizardButton::Back, enabled);
    Wizard->SetButtonEnabled(KPage3, TWizardButton::Finish, enabled);
}
