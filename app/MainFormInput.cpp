// The main window's input side: the input file and output folder of page 1, the
// information tree and its exports.
#include "MainForm.h"

#include "Formatting.h"
#include "InfoTreeView.h"
#include "InputPage.h"
#include "MatroskaInfo.h"
#include "PathText.h"
#include "SelectionPage.h"
#include "TreeExport.h"
#include "UserDialogs.h"
#include "Wizard.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace
{

// Qt separates the masks of a file type by blanks. Any file may be dropped on the
// window, so the dialogs end with every file as well.
const QStringList KInputFileTypes = {
    QStringLiteral("Matroska Files (*.mkv *.mka *.mks *.webm)"),
    QStringLiteral("MKV Video Files (*.mkv)"),
    QStringLiteral("MKA Audio Files (*.mka)"),
    QStringLiteral("WebM Files (*.webm)"),
    QStringLiteral("All Files (*)"),
};
const QStringList KClassicInputFileTypes = {
    QStringLiteral("Matroska Files (*.mkv *.mka *.mks *.webm)"),
    QStringLiteral("MKV Files (*.mkv)"),
    QStringLiteral("MKA Files (*.mka)"),
    QStringLiteral("MKS Files (*.mks)"),
    QStringLiteral("WebM Files (*.webm)"),
    QStringLiteral("All Files (*)"),
};

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

} // namespace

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
    // Opened once the drop is over, so that an error box does not keep the source waiting.
    QMetaObject::invokeMethod(this, [this, paths] { scFileDropDrop(paths); }, Qt::QueuedConnection);
}

void TMainForm::scFileDropDrop(const QStringList& paths)
{
    RunUserAction(Dialogs, this, [this, &paths] {
        for (const QString& path : paths)
            OpenInputFile(path);
    });
}

void TMainForm::ImgInputClick()
{
    RunUserAction(Dialogs, this, [this] {
        const QString path = Dialogs.OpenFileName(this, FolderPart(Page1->edInput->text()),
                                                  IsVistaOrLater() ? KInputFileTypes : KClassicInputFileTypes);
        if (!path.isEmpty())
            OpenInputFile(path);
    });
}

void TMainForm::ImgOutputClick()
{
    const QString folder = Dialogs.ExistingFolder(this, Page1->edOutput->text());
    if (!folder.isEmpty())
        Page1->edOutput->setText(FolderWithSeparator(folder));
}

void TMainForm::OpenInputFile(const QString& path)
{
    const QString input = QDir::toNativeSeparators(path);
    Page1->edInput->setText(input);
    Page1->edOutput->setText(FolderPart(input));
    Wizard->SetButtonEnabled(KPage1, TWizardButton::Next, true);
    Page1->SaveInfosas1->menuAction()->setEnabled(true);
    LogEvent(QStringLiteral("%1 opened...").arg(FileNamePart(input)), 0);
    ProcessMatroskaInfo(input);
}

void TMainForm::ProcessMatroskaInfo(const QString& path)
{
    QTreeWidget& tree = *Page1->InfoTreeView;
    // Only a shown tree takes the focus: a file dropped on another page leaves it alone.
    if (tree.isVisible())
        tree.setFocus();
    Page2->StreamsCheckListBox->clear();
    StreamsCheckListBoxClick(); // nothing of the new file is ticked
    ShowInfoTree(tree, {FileNamePart(path), {}});

    const TMatroskaInfo info = ReadMatroskaInfo(path, CodecNames);
    ShowInfoTree(tree, info.Root);
    for (const QString& text : info.StreamItemTexts()) {
        // Made whole before it joins the list, so that it reports no tick change.
        auto* item = new QListWidgetItem(text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        Page2->StreamsCheckListBox->addItem(item);
    }
    if (info.Outcome == TInfoOutcome::Read)
        for (QWidget* control : std::initializer_list<QWidget*>{Page2->lbSavingChap, Page2->rbOGM, Page2->rbXML})
            control->setEnabled(info.HasEditions());
    if (info.Outcome != TInfoOutcome::ReadFailed) {
        QTreeWidgetItem& root = *tree.topLevelItem(0);
        root.setExpanded(true);
        tree.setCurrentItem(&root);
        tree.horizontalScrollBar()->setValue(0);
    }
}

void TMainForm::xtFile1Click()
{
    RunUserAction(Dialogs, this, [this] {
        const QString input = Page1->edInput->text();
        const QString name = Dialogs.SaveFileName(this, JoinPath(FolderPart(input), DefaultTextExportName(input)),
                                                  QStringLiteral("Txt Files (*.txt)"));
        if (!name.isEmpty())
            SaveTreeAsText(InfoTreeNodes(*Page1->InfoTreeView), name);
    });
}

void TMainForm::XMLFile1Click()
{
    RunUserAction(Dialogs, this, [this] {
        const QString input = Page1->edInput->text();
        const QString name = Dialogs.SaveFileName(this, JoinPath(FolderPart(input), DefaultXmlExportName(input)),
                                                  QStringLiteral("XML Files (*.xml)"));
        if (!name.isEmpty())
            SaveTreeAsXml(InfoTreeNodes(*Page1->InfoTreeView), name,
                          QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    });
}
