/*
 * Builds the page where the user ticks what to extract and picks the chapter format. The
 * constructor creates the controls, joins the list and its options in one group, and then adds the
 * header and the work area. Its one connection opens the context menu; the main window fills the
 * list, keeps the ticks and handles the actions and buttons. Controls that depend on outside state
 * start hidden until the main window shows them.
 */
#include "SelectionPage.h"

#include "HeaderPanel.h"
#include "SelectionChoices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Members are initialised in declaration order, so PopupMenu2 has to be declared before the two
// actions it creates.
TSelectionPage::TSelectionPage(QWidget* parent)
    : QWidget(parent),
      StreamsCheckListBox(new QListWidget(this)),
      PopupMenu2(new QMenu(this)),
      CheckAll1(PopupMenu2->addAction(tr("Check All"))),
      CheckNone1(PopupMenu2->addAction(tr("Check None"))),
      lbSavingChap(new QLabel(tr("Save Chapters as :"), this)),
      rbOGM(new QRadioButton(tr("OGM &Text Format"), this)),
      rbXML(new QRadioButton(tr("&XML Format"), this)),
      chUncat(new QCheckBox(tr("&Use Uncat Tool"), this)),
      btCheckAll(new QPushButton(tr("Check &All"), this)),
      // Not "&None": Alt+N is Next.
      btCheckNone(new QPushButton(tr("Check N&one"), this)),
      lbReading(new QLabel(this))
{
    StreamsCheckListBox->setObjectName(QStringLiteral("StreamsCheckListBox"));
    StreamsCheckListBox->setAccessibleName(tr("Streams"));
    StreamsCheckListBox->setAccessibleDescription(
        tr("Tick what to extract; Space ticks the current row"));
    // With this policy the list emits customContextMenuRequested instead of handling the menu
    // itself.
    StreamsCheckListBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StreamsCheckListBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A scroll area reports the position in its viewport's coordinates, so the viewport does
        // the mapping; mapping from the list would be off by its frame.
        PopupMenu2->popup(StreamsCheckListBox->viewport()->mapToGlobal(at));
    });
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    CheckAll1->setObjectName(QStringLiteral("CheckAll1"));
    CheckNone1->setObjectName(QStringLiteral("CheckNone1"));
    btCheckAll->setObjectName(QStringLiteral("btCheckAll"));
    btCheckAll->setAccessibleName(tr("Check All"));
    btCheckNone->setObjectName(QStringLiteral("btCheckNone"));
    btCheckNone->setAccessibleName(tr("Check None"));
    lbSavingChap->setObjectName(QStringLiteral("lbSavingChap"));
    lbSavingChap->setBuddy(rbOGM);
    rbOGM->setObjectName(QStringLiteral("rbOGM"));
    rbOGM->setAccessibleName(tr("Save chapters as OGM text"));
    // The format at start: the main window reads rbXML when it connects, finds it unchecked and
    // takes the simple format.
    rbOGM->setChecked(true);
    rbXML->setObjectName(QStringLiteral("rbXML"));
    rbXML->setAccessibleName(tr("Save chapters as XML"));
    chUncat->setObjectName(QStringLiteral("chUncat"));
    chUncat->setAccessibleName(tr("Use Uncat Tool"));
    // Offered once an uncat program is found.
    chUncat->setVisible(false);
    lbReading->setObjectName(QStringLiteral("lbReading"));
    lbReading->setAccessibleName(tr("Files being read"));
    lbReading->hide();

    auto* options = new QVBoxLayout;
    options->addWidget(btCheckAll);
    options->addWidget(btCheckNone);
    options->addSpacing(12);
    options->addWidget(lbSavingChap);
    options->addWidget(rbOGM);
    options->addWidget(rbXML);
    options->addSpacing(12);
    options->addWidget(chUncat);
    // Takes up the spare height, so the options stay together at the top.
    options->addStretch();

    // Alt+M moves to the list, the group's first control.
    auto* gbStreams = new QGroupBox(tr("Strea&ms"), this);
    gbStreams->setObjectName(QStringLiteral("gbStreams"));
    gbStreams->setAccessibleName(tr("Streams"));
    auto* streams = new QHBoxLayout(gbStreams);
    streams->addWidget(StreamsCheckListBox, 1);
    streams->addLayout(options);

    // Tab follows the page as it reads: the list, the buttons beside it, the options below them.
    setTabOrder(StreamsCheckListBox, btCheckAll);
    // Each call puts its second widget right after its first, so the calls must run from front to
    // back for the chain to hold.
    setTabOrder(btCheckAll, btCheckNone);
    setTabOrder(btCheckNone, rbOGM);
    setTabOrder(rbOGM, rbXML);
    setTabOrder(rbXML, chUncat);

    // The wording for one file stands until the main window fills the list and sets the comment
    // for the real number.
    QVBoxLayout* work = AddHeaderAndWorkArea(this, tr("Selection for Extraction"), StreamListComment(1),
                                             QStringLiteral(":/pictures/page-selection.svg"));
    Header = findChild<THeaderPanel*>();
    work->addWidget(gbStreams, 1);
    // A hidden widget takes no room in the layout, so the group fills the page until files are
    // being read.
    work->addWidget(lbReading);
}
