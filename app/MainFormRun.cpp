// The main window's run side: page 2's choices and the extraction or Uncat run that
// Next starts on page 3. The runs themselves are the library's TWizardRun and
// TUncatRun; the window forwards its events there and shows what they report.
#include "MainForm.h"

#include "InputPage.h"
#include "InputQueue.h"
#include "HeaderPanel.h"
#include "QueueTexts.h"
#include "ReadingWait.h"
#include "ProcessPage.h"
#include "SelectionPage.h"
#include "StreamListUpdate.h"
#include "UncatRun.h"
#include "UserDialogs.h"
#include "Wizard.h"
#include "WizardRun.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

void TMainForm::ConnectRun()
{
    QListWidget& list = *Page2->StreamsCheckListBox;
    // Every change of a tick, by mouse or keyboard.
    connect(&list, &QListWidget::itemChanged, this, [this, &list](QListWidgetItem* item) {
        StreamChoices.SetTicked(list.row(item), item->checkState() == Qt::Checked);
        StreamsCheckListBoxClick();
    });
    StreamChoices.SetChapterFormat(Page2->rbXML->isChecked() ? TChapterFormat::Xml : TChapterFormat::Simple);
    connect(Page2->rbXML, &QRadioButton::toggled, this, [this](bool xml) {
        StreamChoices.SetChapterFormat(xml ? TChapterFormat::Xml : TChapterFormat::Simple);
    });
    connect(Page2->CheckAll1, &QAction::triggered, this, &TMainForm::CheckAll1Click);
    connect(Page2->CheckNone1, &QAction::triggered, this, &TMainForm::CheckNone1Click);
    connect(Page2->btCheckAll, &QPushButton::clicked, this, &TMainForm::CheckAll1Click);
    connect(Page2->btCheckNone, &QPushButton::clicked, this, &TMainForm::CheckNone1Click);
    connect(Page3->btAbort, &QPushButton::clicked, this, &TMainForm::btAbortClick);
    Page3->btAbort->setEnabled(false);

    const auto connectRun = [this](auto* run) {
        using TRun = std::remove_pointer_t<decltype(run)>;
        connect(run, &TRun::EventLogged, this, &TMainForm::LogEvent);
        connect(run, &TRun::ProgressChanged, this, &TMainForm::ShowProgress);
        connect(run, &TRun::MessageBoxRequested, this, &TMainForm::ShowRunMessage);
        connect(run, &TRun::RunStarted, this, [this] {
            Page3->ShowRunning();
            SetPage3Buttons(true);
        });
        connect(run, &TRun::RunFinished, this, [this](TRunEnd end) {
            ShowRunEnd(end);
            SetPage3Buttons(false);
        });
    };
    connectRun(Run.get());
    connectRun(Uncat.get());
    SetProcessRunningQuery([this] { return Run->IsRunning() || Uncat->IsRunning(); });
}

TWizardRequest TMainForm::ExtractionRequest() const
{
    TWizardRequest request;
    request.Settings = Settings;
    request.OutputFolder = OutputFolder;
    request.Files = RunFiles(*Inputs);
    request.Selection = StreamChoices.Selection();
    return request;
}

void TMainForm::StreamsCheckListBoxClick()
{
    Wizard->SetButtonEnabled(KPage2, TWizardButton::Next, !ReadingWait->IsWaiting() && !StreamList->IsPending()
                                                              && StreamChoices.Selection().SelectsAnything());
}

// Page 2 says when files are still read, and that Next waits for them.
void TMainForm::ShowReading()
{
    const QString reading = ReadingText(*Inputs);
    QLabel& label = *Page2->lbReading;
    const QString text =
        ReadingWait->IsWaiting() ? reading + tr(" The extraction starts once every file is read.") : reading;
    label.setText(text);
    // Its accessible name says what the label is; a screen reader reads the text here.
    label.setAccessibleDescription(text);
    label.setVisible(!reading.isEmpty());
    StreamsCheckListBoxClick();
}

void TMainForm::CheckAll1Click()
{
    TickEveryItem(true);
}

void TMainForm::CheckNone1Click()
{
    TickEveryItem(false);
}

void TMainForm::TickEveryItem(bool ticked)
{
    StreamChoices.TickAll(ticked);
    ShowTicks();
    StreamsCheckListBoxClick();
}

// The list anew, a row per choice, ticked as the choices are.
void TMainForm::ShowStreamChoices()
{
    QListWidget& list = *Page2->StreamsCheckListBox;
    // One update at the end rather than one per item.
    const QSignalBlocker blocker(list);
    list.clear();
    for (const TSelectionChoice& choice : StreamChoices.Choices()) {
        auto* item = new QListWidgetItem(choice.Text);
        item->setToolTip(choice.ToolTip);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(StreamChoices.IsTicked(list.count()) ? Qt::Checked : Qt::Unchecked);
        list.addItem(item);
    }
}

void TMainForm::ShowTicks()
{
    QListWidget& list = *Page2->StreamsCheckListBox;
    // One update at the end rather than one per item.
    const QSignalBlocker blocker(list);
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setCheckState(StreamChoices.IsTicked(row) ? Qt::Checked : Qt::Unchecked);
}

void TMainForm::Page2NextButtonClick()
{
    RunUserAction(Dialogs, this, [this] {
        if (Page2->chUncat->isChecked()) {
            if (Uncat->Start(Settings.ToolFolder, ShownPath()))
                Wizard->ShowPage(KPage3);
            return;
        }
        // Every file of the queue is in the run: while some are still read, or their
        // choices made, it waits.
        if (ReadingWait->Ask())
            StartExtraction();
    });
}

void TMainForm::StartExtraction()
{
    RunUserAction(Dialogs, this, [this] {
        // The wait has seen every file read and page 2's choices made for them.
        if (!Run->Plan(ExtractionRequest()))
            return;
        // Nothing is written over without the user's answer.
        TConflictPolicy policy = TConflictPolicy::Refuse;
        if (!Run->Conflicts().IsEmpty()) {
            const std::optional<TConflictPolicy> answer =
                Dialogs.AskConflicts(this, Run->Conflicts(), Settings.ConflictDialogSize);
            if (!answer)
                return;
            policy = *answer;
        }
        Run->Start(policy);
        Wizard->ShowPage(KPage3);
    });
}

void TMainForm::btAbortClick()
{
    Run->Abort();
    Uncat->Abort();
}

// Uncat is offered only while an uncat program is found; a tick cannot stay hidden.
void TMainForm::ShowUncatChoice()
{
    const bool found = Uncat->ToolFound(Settings.ToolFolder);
    if (!found)
        Page2->chUncat->setChecked(false);
    Page2->chUncat->setVisible(found);
}

void TMainForm::ShowRunMessage(const TMessageBox& box)
{
    Dialogs.ShowMessage(this, box.Icon, box.Text, box.Button);
}

void TMainForm::ShowProgress(int position, const QString& label)
{
    // The label first: whoever follows the bar finds the label already matching.
    Page3->lbPercent->setText(label);
    Page3->ProgressBar->setValue(position);
}

void TMainForm::ShowRunEnd(TRunEnd end)
{
    const TRunEndTexts texts = RunEndTexts(end);
    Page3->Header->SetTexts(texts.Caption, texts.Comment);
}

void TMainForm::SetPage3Buttons(bool running)
{
    Wizard->SetButtonEnabled(KPage3, TWizardButton::Back, !running);
    Wizard->SetButtonEnabled(KPage3, TWizardButton::Finish, !running);
    Page3->btAbort->setEnabled(running);
}
