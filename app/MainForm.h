#pragma once

#include "CodecNames.h"
#include "RunMessages.h"
#include "SelectionChoices.h"
#include "StreamChoiceList.h"
#include "WizardSettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class QModelIndex;
class TInputPage;
class TInputQueue;
class TProcessPage;
class TReadingWait;
class TSelectionPage;
class TSetForm;
class TStreamListUpdate;
class TUncatRun;
class TUserDialogs;
class TWizard;
class TWizardRun;
struct TInfoNode;
struct TMessageBox;
struct TSettledInput;
struct TWizardRequest;

// The wizard's main window "QORVEX Wizard": three pages and the settings window. It
// holds the controls and handles their events; the work is done by the libraries.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    // Loads the codec names (FormCreate), reads the settings and creates the hidden
    // settings window. programFolder is where the program's own files are looked for:
    // the codec names file, mkvextract and the settings file.
    TMainForm(TUserDialogs& dialogs, const QString& programFolder);
    // Writes the settings back; an error box tells when that failed.
    ~TMainForm() override;

    // Tells whether a process of the wizard's runners is running; the window refuses
    // to close while it is. The window's own run answers until another query is given.
    void SetProcessRunningQuery(std::function<bool()> query);

    // Appends a row to the event log of page 3.
    void LogEvent(const QString& message, TLogIcon icon);

    // Files and folders to open, as a drop or the command line gives them: they
    // replace the queue. Relative paths are taken from the working folder.
    void OpenInputs(const QStringList& paths);

signals:
    // Cancel, or Yes to the Finish question: the program is to end at once.
    void ProgramEndRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum TPage
    {
        KPage1,
        KPage2,
        KPage3
    };

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void Page1NextButtonClick();
    void WizardHelpButtonClick();
    void WizardCancelButtonClick();
    void Page3FinishButtonClick();

    // Page 1 and the queue of input files (MainFormInput.cpp).
    void ConnectInput();
    QString InputDialogFolder() const;
    QStringList AskInputFiles();
    void ImgInputClick();
    void ImgOutputClick();
    void AddFiles1Click();
    void AddFolder1Click();
    void RemoveFile1Click();
    void AddInputs(const QStringList& paths);
    void SetOutputFolder(const QString& folder);
    QString ShownPath() const;
    void ShowSettledInputs(const std::vector<TSettledInput>& batch);
    void ShowQueueProgress();
    void ShowNotReadFiles();
    void ShowQueueState();
    void ShowSelectedFile(const QModelIndex& current);
    void RequestStreamList();
    void FillStreamList(const std::vector<TSelectionChoice>& choices, int files);
    void ExportShownTree(QString (*defaultName)(const QString& inputPath), const QString& filter,
                         void (*save)(const TInfoNode& root, const QString& fileName));
    void xtFile1Click();
    void XMLFile1Click();

    // Page 2 and the run of page 3 (MainFormRun.cpp).
    void ConnectRun();
    TWizardRequest ExtractionRequest() const;
    void ShowStreamChoices();
    void ShowTicks();
    void StreamsCheckListBoxClick();
    void CheckAll1Click();
    void CheckNone1Click();
    void TickEveryItem(bool ticked);
    void Page2NextButtonClick();
    void StartExtraction();
    void ShowReading();
    void ShowRunEnd(TRunEnd end);
    void btAbortClick();
    void ShowUncatChoice();
    void ShowRunMessage(const TMessageBox& box);
    void ShowProgress(int position, const QString& label);
    void SetPage3Buttons(bool running);

    TUserDialogs& Dialogs;
    const QString ProgramFolder;
    const TSettingsFile SettingsFile;
    // Read at start, changed by the settings window's OK, written back at the end.
    TWizardSettings Settings;
    // Page 1's output folder: the one proposed or browsed, or the text typed.
    QString OutputFolder;
    TCodecNames CodecNames;
    std::function<bool()> ProcessRunning;
    bool Shown = false;

    TWizard* const Wizard;
    TInputPage* const Page1;
    TSelectionPage* const Page2;
    TProcessPage* const Page3;
    // The files of the queue; made once the codec names are loaded.
    std::unique_ptr<TInputQueue> Inputs;
    // Page 2's choices for the queue's read files, made on a worker.
    std::unique_ptr<TStreamListUpdate> StreamList;
    // Next on page 2 while the queue still reads or its choices are made.
    std::unique_ptr<TReadingWait> ReadingWait;
    // The file whose root is selected: edInput names it.
    quint64 ShownFile = 0;
    // Page 2's choices and ticks: the rows of the one file's stream list, or the rules
    // for several files. The list shows it.
    TStreamChoiceList StreamChoices;
    // The queue changed since page 2's choices were asked for.
    bool StreamListStale = false;
    // They kill their tools when they go, at the latest when the program ends.
    std::unique_ptr<TWizardRun> Run;
    std::unique_ptr<TUncatRun> Uncat;
    std::unique_ptr<TSetForm> SetForm;
};
