// The main window's input side: the queue of input files and the output folder of
// page 1, the information tree with one root per read file, and its exports.
#include "MainForm.h"

#include "Formatting.h"
#include "HeaderPanel.h"
#include "InfoTreeModel.h"
#include "InputPage.h"
#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "PathText.h"
#include "QueueTexts.h"
#include "ReadingWait.h"
#include "SelectionPage.h"
#include "SetForm.h"
#include "StreamListUpdate.h"
#include "TreeExport.h"
#include "UserDialogs.h"
#include "Wizard.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace
{

// Qt separates the masks of a file type by blanks. Any file may be dropped on the
// window, so the dialogs end with every file as well.
const char* const KInputFileTypes[] = {
    QT_TRANSLATE_NOOP("TMainForm", "Matroska Files (*.mkv *.mka *.mks *.webm)"),
    QT_TRANSLATE_NOOP("TMainForm", "MKV Video Files (*.mkv)"),
    QT_TRANSLATE_NOOP("TMainForm", "MKA Audio Files (*.mka)"),
    QT_TRANSLATE_NOOP("TMainForm", "WebM Files (*.webm)"),
    QT_TRANSLATE_NOOP("TMainForm", "All Files (*)"),
};

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

QStringList AbsolutePaths(const QStringList& paths)
{
    QStringList absolute;
    for (const QString& path : paths)
        absolute.append(AbsolutePath(path));
    return absolute;
}

// The output folder that opening a path proposes: the folder itself, or the file's.
QString OutputFolderFor(const QString& path)
{
    return QFileInfo(path).isDir() ? FolderWithSeparator(path) : FolderPart(path);
}

} // namespace

void TMainForm::ConnectInput()
{
    Inputs = std::make_unique<TInputQueue>(CodecNames, this);
    Inputs->setObjectName(QStringLiteral("InputQueue"));
    connect(Inputs.get(), &TInputQueue::InputsSettled, this, &TMainForm::ShowSettledInputs);
    connect(Inputs.get(), &TInputQueue::ProgressChanged, this, &TMainForm::ShowQueueProgress);
    StreamList = std::make_unique<TStreamListUpdate>(*Inputs, this);
    StreamList->setObjectName(QStringLiteral("StreamListUpdate"));
    connect(StreamList.get(), &TStreamListUpdate::Ready, this, &TMainForm::FillStreamList);
    ReadingWait = std::make_unique<TReadingWait>(*Inputs, *StreamList);
    connect(ReadingWait.get(), &TReadingWait::Changed, this, &TMainForm::ShowReading);
    connect(ReadingWait.get(), &TReadingWait::Ready, this, [this] {
        // Back meanwhile: the run is no longer wanted.
        if (Wizard->CurrentPage() == KPage2)
            StartExtraction();
    });
    connect(Page1->InfoTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::ShowSelectedFile);
    connect(Page1->ImgInput, &QToolButton::clicked, this, &TMainForm::ImgInputClick);
    connect(Page1->ImgOutput, &QToolButton::clicked, this, &TMainForm::ImgOutputClick);
    // What the user types is the folder; the window's own changes come through SetOutputFolder.
    connect(Page1->edOutput, &QLineEdit::textChanged, this, [this](const QString& text) { OutputFolder = text; });
    connect(Page1->AddFiles1, &QAction::triggered, this, &TMainForm::AddFiles1Click);
    connect(Page1->AddFolder1, &QAction::triggered, this, &TMainForm::AddFolder1Click);
    connect(Page1->RemoveFile1, &QAction::triggered, this, &TMainForm::RemoveFile1Click);
    connect(Page1->xtFile1, &QAction::triggered, this, &TMainForm::xtFile1Click);
    connect(Page1->XMLFile1, &QAction::triggered, this, &TMainForm::XMLFile1Click);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedFiles(*event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the source is not kept waiting.
    QMetaObject::invokeMethod(this, [this, paths] { OpenInputs(paths); }, Qt::QueuedConnection);
}

void TMainForm::OpenInputs(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QTreeView& tree = *Page1->InfoTreeView;
    // Only a shown tree takes the focus: a file dropped on another page leaves it alone.
    if (tree.isVisible())
        tree.setFocus();
    Page1->InfoTree->Clear();
    ShowSelectedFile({});
    // A run asked for the files before is not one for these.
    ReadingWait->Cancel();
    Inputs->Replace({});
    ShowNotReadFiles();
    // Empty at once, nothing of the earlier files ticked, until the new ones are read;
    // choices still made for the earlier files are not shown.
    RequestStreamList();
    FillStreamList({}, 0);
    AddInputs(paths);
}

void TMainForm::AddInputs(const QStringList& paths)
{
    const bool emptyQueue = Inputs->ReadCount() == 0 && !Inputs->IsBusy();
    const QStringList absolute = AbsolutePaths(paths);
    if (emptyQueue)
        SetOutputFolder(OutputFolderFor(absolute.first()));
    Inputs->Add(absolute);
    ShowQueueState();
}

void TMainForm::SetOutputFolder(const QString& folder)
{
    OutputFolder = folder;
    const QSignalBlocker blocker(Page1->edOutput);
    Page1->edOutput->setText(QDir::toNativeSeparators(folder));
}

// The file whose root is selected; empty when none is.
QString TMainForm::ShownPath() const
{
    const TMatroskaInfo* info = Inputs->Find(ShownFile);
    return info ? info->Path : QString();
}

// Where the input dialogs start: the shown file's folder, else the last one chosen.
QString TMainForm::InputDialogFolder() const
{
    const QString shown = ShownPath();
    return shown.isEmpty() ? Settings.InputFolder : FolderPart(shown);
}

// The input dialogs remember the folder of what was chosen.
QStringList TMainForm::AskInputFiles()
{
    QStringList fileTypes;
    for (const char* fileType : KInputFileTypes)
        fileTypes.append(tr(fileType));
    const QStringList paths = Dialogs.OpenFileNames(this, InputDialogFolder(), fileTypes);
    if (!paths.isEmpty())
        Settings.InputFolder = FolderPart(AbsolutePaths(paths).first());
    return paths;
}

void TMainForm::ImgInputClick()
{
    OpenInputs(AskInputFiles());
}

void TMainForm::ImgOutputClick()
{
    const QString folder = Dialogs.ExistingFolder(this, OutputFolder.isEmpty() ? Settings.OutputFolder : OutputFolder);
    if (folder.isEmpty())
        return;
    Settings.OutputFolder = FolderWithSeparator(folder);
    SetOutputFolder(Settings.OutputFolder);
}

void TMainForm::AddFiles1Click()
{
    const QStringList paths = AskInputFiles();
    if (!paths.isEmpty())
        AddInputs(paths);
}

void TMainForm::AddFolder1Click()
{
    const QString folder = Dialogs.ExistingFolder(this, InputDialogFolder());
    if (folder.isEmpty())
        return;
    Settings.InputFolder = FolderWithSeparator(folder);
    AddInputs({folder});
}

void TMainForm::RemoveFile1Click()
{
    const quint64 id = Page1->InfoTree->FileId(Page1->InfoTreeView->currentIndex());
    if (id == 0)
        return;
    Inputs->Remove(id);
    Page1->InfoTree->RemoveFile(id); // the selection moves to a neighbour, which edInput follows
    ShowSelectedFile(Page1->InfoTreeView->currentIndex());
    StreamListStale = true;
    ShowQueueState();
}

void TMainForm::ShowSettledInputs(const std::vector<TSettledInput>& batch)
{
    std::vector<TInfoTreeFile> files;
    for (const TSettledInput& input : batch) {
        if (!input.Info) {
            LogEvent(input.Refusal, liWarning);
            continue;
        }
        LogEvent(tr("%1 opened...").arg(FileNamePart(input.Path)), liInformation);
        files.push_back({input.Id, input.Info});
    }
    TInfoTreeModel& model = *Page1->InfoTree;
    const int first = model.rowCount();
    const bool added = !files.empty();
    model.AddFiles(std::move(files));
    ShowNotReadFiles();
    StreamListStale = StreamListStale || added;
    QTreeView& tree = *Page1->InfoTreeView;
    if (added && !tree.currentIndex().isValid()) {
        const QModelIndex root = model.index(first, 0);
        tree.expand(root);
        tree.setCurrentIndex(root);
        tree.horizontalScrollBar()->setValue(0);
    }
    ShowQueueState();
}

void TMainForm::ShowQueueProgress()
{
    Page1->gbInfo->setTitle(QueueCaption(*Inputs));
    ShowReading();
}

void TMainForm::ShowNotReadFiles()
{
    const TNotReadNotice notice = NotReadNotice(Inputs->NotReadFiles(), Inputs->ReadFiles());
    QLabel& label = *Page1->lbNotRead;
    label.setText(notice.Text);
    label.setToolTip(notice.Details);
    label.setAccessibleDescription(notice.Details);
    label.setVisible(!notice.Text.isEmpty());
}

void TMainForm::ShowQueueState()
{
    // Once the queue is read: the list is made from all of it at once.
    if (StreamListStale && !Inputs->IsBusy())
        RequestStreamList();
    const auto& files = Inputs->ReadFiles();
    Wizard->SetButtonEnabled(KPage1, TWizardButton::Next, !files.empty());
    const bool chapters = std::any_of(files.begin(), files.end(), [](const auto& file) { return file->HasEditions(); });
    for (QWidget* control : std::initializer_list<QWidget*>{Page2->lbSavingChap, Page2->rbOGM, Page2->rbXML})
        control->setEnabled(chapters);
    Page1->SaveInfosas1->menuAction()->setEnabled(ShownFile != 0);
    Page1->RemoveFile1->setEnabled(ShownFile != 0);
}

void TMainForm::ShowSelectedFile(const QModelIndex& current)
{
    const quint64 id = Page1->InfoTree->FileId(current);
    if (id == ShownFile)
        return;
    ShownFile = id;
    const TMatroskaInfo* info = Inputs->Find(id);
    Page1->edInput->setText(info ? QDir::toNativeSeparators(info->Path) : QString());
    SetForm->SetExampleFile(info);
    ShowQueueState();
}

// Until the choices of the files as they are now come, Next waits for them.
void TMainForm::RequestStreamList()
{
    StreamListStale = false;
    StreamList->Request();
    StreamsCheckListBoxClick();
}

// One file: its streams; several: the rules that apply to all of them.
void TMainForm::FillStreamList(const std::vector<TSelectionChoice>& choices, int files)
{
    StreamChoices.Refill(choices);
    ShowStreamChoices();
    Page2->Header->SetComment(StreamListComment(files));
    StreamsCheckListBoxClick();
}

// The exports write the selected file's tree, under a name the user chooses in a
// dialog that starts in the file's folder.
void TMainForm::ExportShownTree(QString (*defaultName)(const QString& inputPath), const QString& filter,
                                void (*save)(const TInfoNode& root, const QString& fileName))
{
    const TMatroskaInfo* info = Inputs->Find(ShownFile);
    if (!info)
        return;
    RunUserAction(Dialogs, this, [this, root = info->Root, path = info->Path, defaultName, filter, save] {
        const QString name = Dialogs.SaveFileName(this, JoinPath(FolderPart(path), defaultName(path)), filter);
        if (!name.isEmpty())
            save(root, name);
    });
}

void TMainForm::xtFile1Click()
{
    ExportShownTree(DefaultTextExportName, tr("Txt Files (*.txt)"),
                    [](const TInfoNode& root, const QString& fileName) { SaveTreeAsText({root}, fileName); });
}

void TMainForm::XMLFile1Click()
{
    ExportShownTree(DefaultXmlExportName, tr("XML Files (*.xml)"),
                    [](const TInfoNode& root, const QString& fileName) {
                        SaveTreeAsXml({root}, fileName,
                                      QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
                    });
}
