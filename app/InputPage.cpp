/*
 * Creates and lays out the controls of the first page and leaves nearly all their events to its
 * owner; only the tree's context menu is connected here. The page starts in the state of an empty
 * queue: saving and removing are disabled and the label for unread files is hidden. The owner has
 * to switch these as files come and go.
 */
#include "InputPage.h"

#include "HeaderPanel.h"
#include "InfoTreeModel.h"
#include "InfoTreeView.h"
#include "PictureButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// Members are initialized in the order the class declares them, and some depend on earlier ones:
// the submenu is made by PopupMenu1 and its two actions by the submenu. Moving those declarations
// would use pointers that are not set yet.
TInputPage::TInputPage(QWidget* parent)
    : QWidget(parent),
      edInput(new QLineEdit(this)),
      ImgInput(MakePictureButton(style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("ImgInput"),
                                 tr("Open an input file"), this)),
      edOutput(new QLineEdit(this)),
      ImgOutput(MakePictureButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("ImgOutput"),
                                  tr("Choose the output folder"), this)),
      gbInfo(new QGroupBox(tr("Information"), this)),
      InfoTree(new TInfoTreeModel(this)),
      InfoTreeView(new QTreeView(this)),
      lbNotRead(new QLabel(this)),
      PopupMenu1(new QMenu(this)),
      SaveInfosas1(PopupMenu1->addMenu(tr("Save Infos as..."))),
      xtFile1(SaveInfosas1->addAction(tr("Text File"))),
      XMLFile1(SaveInfosas1->addAction(tr("Xml File"))),
      AddFiles1(new QAction(tr("Add Files..."), this)),
      AddFolder1(new QAction(tr("Add Folder..."), this)),
      RemoveFile1(new QAction(tr("Remove File"), this))
{
    edInput->setObjectName(QStringLiteral("edInput"));
    edInput->setReadOnly(true);
    edInput->setAccessibleName(tr("Input file"));
    edInput->setAccessibleDescription(tr("The file whose information is selected below"));
    edOutput->setObjectName(QStringLiteral("edOutput"));
    edOutput->setAccessibleName(tr("Output folder"));
    edOutput->setAccessibleDescription(
        tr("Where the extracted files go; left empty, each file's own folder"));
    // Files dropped on the edit go to the window, which opens them.
    edOutput->setAcceptDrops(false);

    InfoTreeView->setObjectName(QStringLiteral("InfoTreeView"));
    InfoTreeView->setAccessibleName(tr("Information tree"));
    InfoTreeView->setAccessibleDescription(
        tr("One root per input file; the context menu adds, removes and saves files"));
    // Sets the model, which gives the view a new selection model; connections to selectionModel()
    // have to be made after this call.
    SetUpInfoTreeView(*InfoTreeView, *InfoTree);
    InfoTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so it is mapped from the
    // viewport and not from the view, whose frame would shift the menu.
    connect(InfoTreeView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(InfoTreeView->viewport()->mapToGlobal(at));
    });

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    SaveInfosas1->setObjectName(QStringLiteral("SaveInfosas1"));
    // Disabling the submenu's own action greys out its entry, so neither save format can be
    // reached.
    SaveInfosas1->menuAction()->setEnabled(false);
    xtFile1->setObjectName(QStringLiteral("xtFile1"));
    XMLFile1->setObjectName(QStringLiteral("XMLFile1"));
    // The submenu was added in the initializer list and therefore stands first, above this
    // separator.
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(AddFiles1);
    PopupMenu1->addAction(AddFolder1);
    PopupMenu1->addAction(RemoveFile1);
    AddFiles1->setObjectName(QStringLiteral("AddFiles1"));
    AddFolder1->setObjectName(QStringLiteral("AddFolder1"));
    RemoveFile1->setObjectName(QStringLiteral("RemoveFile1"));
    RemoveFile1->setEnabled(false);

    auto* gbFiles = new QGroupBox(this);
    gbFiles->setObjectName(QStringLiteral("gbFiles"));
    gbFiles->setFixedHeight(82);
    auto* files = new QGridLayout(gbFiles);
    auto* lbInput = new QLabel(tr("&Input :"), gbFiles);
    // The buddy receives the focus when the label's mnemonic is pressed, here Alt+I.
    lbInput->setBuddy(edInput);
    files->addWidget(lbInput, 0, 0);
    // The edits and buttons were created as children of the page; adding them to this layout moves
    // them into the group box.
    files->addWidget(edInput, 0, 1);
    files->addWidget(ImgInput, 0, 2);
    auto* lbOutput = new QLabel(tr("&Output :"), gbFiles);
    lbOutput->setBuddy(edOutput);
    files->addWidget(lbOutput, 1, 0);
    files->addWidget(edOutput, 1, 1);
    files->addWidget(ImgOutput, 1, 2);

    gbInfo->setObjectName(QStringLiteral("gbInfo"));
    auto* info = new QVBoxLayout(gbInfo);
    info->addWidget(InfoTreeView);
    lbNotRead->setObjectName(QStringLiteral("lbNotRead"));
    lbNotRead->setAccessibleName(tr("Files not read or damaged"));
    lbNotRead->setWordWrap(true);
    // Lets the user copy the text, with the mouse or the keyboard.
    lbNotRead->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A hidden widget takes no room in the layout, so the tree fills the box until there is
    // something to tell.
    lbNotRead->hide();
    info->addWidget(lbNotRead);

    QVBoxLayout* work = AddHeaderAndWorkArea(this, tr("Input and Output Selection"),
                                             tr("Select your input file and choose an output folder..."),
                                             QStringLiteral(":/pictures/page-input.svg"));
    work->addWidget(gbFiles);
    // The stretch gives spare height to the tree, as the box above has a fixed height.
    work->addWidget(gbInfo, 1);
}
