/*
 * Ties the wizard's pages, the settings and the window's lifetime together. The constructor reads
 * the settings, builds the pages and connects the wizard's buttons to the handlers; the start
 * messages wait for the first show, and the destructor writes the settings back. Cancel and a
 * confirmed Finish only emit ProgramEndRequested and leave the ending to its receiver, while
 * closing the window first asks whether a process is running.
 */
#include "MainForm.h"

#include "EventLog.h"
#include "InputPage.h"
#include "InputQueue.h"
#include "ProcessPage.h"
#include "ReadingWait.h"
#include "SelectionPage.h"
#include "SetForm.h"
#include "StreamListUpdate.h"
#include "UncatRun.h"
#include "UserDialogs.h"
#include "WindowPlacement.h"
#include "Wizard.h"
#include "WizardRun.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

// The initializers rely on the declaration order in the class: Settings is read through
// SettingsFile, and the pages take Wizard as their parent.
TMainForm::TMainForm(TUserDialogs& dialogs, const QString& programFolder)
    : Dialogs(dialogs),
      ProgramFolder(programFolder),
      SettingsFile(programFolder),
      Settings(SettingsFile.Read()),
      Wizard(new TWizard(this)),
      Page1(new TInputPage(Wizard)),
      Page2(new TSelectionPage(Wizard)),
      Page3(new TProcessPage(Wizard)),
      Run(std::make_unique<TWizardRun>()),
      Uncat(std::make_unique<TUncatRun>(programFolder))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("QORVEX Wizard"));
    setAcceptDrops(true);

    Wizard->setObjectName(QStringLiteral("Wizard"));
    Page1->setObjectName(QStringLiteral("Page1"));
    Page2->setObjectName(QStringLiteral("Page2"));
    Page3->setObjectName(QStringLiteral("Page3"));
    using enum TWizardButton;
    Wizard->AddPage(Page1, Next | Cancel | Help, Cancel | Help);
    Wizard->AddPage(Page2, Back | Next | Cancel | Help, Back | Cancel | Help);
    Wizard->AddPage(Page3, Back | Finish, {});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(Wizard);
    setAccessibleName(QStringLiteral("QORVEX Wizard"));
    // Set before the maximized state, so that the window has a normal size to return to.
    setGeometry(MainWindowGeometry(Settings.WindowGeometry, screen()->availableGeometry()));
    if (Settings.WindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    (Settings.XmlChapters ? Page2->rbXML : Page2->rbOGM)->setChecked(true);
    Page1->edInput->setFocus();

    // Page 3 is added without a Next button, so two cases are enough.
    connect(Wizard, &TWizard::NextClicked, this, [this](int page) {
        if (page == KPage1)
            Page1NextButtonClick();
        else if (page == KPage2)
            Page2NextButtonClick();
    });
    connect(Wizard, &TWizard::HelpClicked, this, &TMainForm::WizardHelpButtonClick);
    connect(Wizard, &TWizard::CancelClicked, this, &TMainForm::WizardCancelButtonClick);
    connect(Wizard, &TWizard::FinishClicked, this, &TMainForm::Page3FinishButtonClick);
    ConnectRun();

    // The codec names have to be loaded before ConnectInput sets up the queue of input files.
    FormCreate();
    ConnectInput();
    SetForm = std::make_unique<TSetForm>(Dialogs, this);
    SetForm->Load(Settings);
    // Edits reach Settings only through OK; a cancelled window leaves them as they were.
    connect(SetForm.get(), &QDialog::accepted, this, [this] {
        Settings = SetForm->Edited();
        ShowUncatChoice();
    });
    ShowUncatChoice();
}

TMainForm::~TMainForm()
{
    // Only what the window really was: one never shown keeps what was read, and a
    // maximized one without a known normal size keeps the last one.
    if (Shown) {
        // An invalid rectangle would otherwise replace the geometry read at the start.
        if (normalGeometry().isValid())
            Settings.WindowGeometry = normalGeometry();
        Settings.WindowMaximized = isMaximized();
    }
    Settings.XmlChapters = StreamChoices.ChapterFormat() == TChapterFormat::Xml;
    // The main window may already be gone from the screen: the box stands alone.
    RunUserAction(Dialogs, nullptr, [this] { SettingsFile.Write(Settings); });
}

// The query must not be empty: FormCloseQuery calls it without a test, and an empty std::function
// throws.
void TMainForm::SetProcessRunningQuery(std::function<bool()> query)
{
    ProcessRunning = std::move(query);
}

// The leading :: selects the free function; the bare name would find this member, which takes
// other arguments.
void TMainForm::LogEvent(const QString& message, TLogIcon icon)
{
    ::LogEvent(*Page3->ETAListView, message, icon);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once, but the start messages belong in the log once. The
    // destructor reads the same flag.
    if (!Shown) {
        Shown = true;
        FormShow();
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    event->setAccepted(FormCloseQuery());
}

void TMainForm::FormCreate()
{
    // If loading throws, the assignment does not happen and CodecNames stays an empty table.
    RunUserAction(Dialogs, this, [this] { CodecNames = TCodecNames::LoadCodecNames(ProgramFolder); });
}

void TMainForm::FormShow()
{
    LogEvent(tr("QORVEX Wizard %1 loaded...").arg(QStringLiteral(QORVEX_VERSION)), liInformation);
    // The settings were already read in the constructor; a problem with their file is reported
    // here, after the start message.
    if (const QString note = SettingsFile.UnreadableFileNote(); !note.isEmpty())
        LogEvent(note, liWarning);
}

// Returns whether the window may close. The warning offers a single button, so its answer is not
// looked at.
bool TMainForm::FormCloseQuery()
{
    if (!ProcessRunning())
        return true;
    Dialogs.ShowMessage(this, TMessageKind::Warning, tr("Wait...Process is running !!!"),
                        TMessageButtons::Yes);
    return false;
}

void TMainForm::Page1NextButtonClick()
{
    // Back from a page 2 that waited for the files: that run is no longer wanted.
    ReadingWait->Cancel();
    // With an unchanged queue no new list is requested, so going back and forth does not rebuild
    // page 2's choices.
    if (StreamListStale)
        RequestStreamList();
    ShowUncatChoice();
    Wizard->ShowPage(KPage2);
}

void TMainForm::WizardHelpButtonClick()
{
    // The Help button opens the settings window. Loading first discards edits left in it by an
    // earlier Cancel.
    SetForm->Load(Settings);
    SetForm->exec();
}

void TMainForm::WizardCancelButtonClick()
{
    // Unlike Finish, this asks no question.
    emit ProgramEndRequested();
}

void TMainForm::Page3FinishButtonClick()
{
    const TMessageAnswer answer = Dialogs.ShowMessage(
        this, TMessageKind::Confirmation, tr("Are you sure you want to quit the Wizard ?"),
        TMessageButtons::YesNo);
    if (answer == TMessageAnswer::Yes)
        emit ProgramEndRequested();
}
