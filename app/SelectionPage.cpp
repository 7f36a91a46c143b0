#include "SelectionPage.h"

#include "HeaderPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectionPage::TSelectionPage(QWidget* parent)
    : QWidget(parent),
      StreamsCheckListBox(new QListWidget(this)),
      PopupMenu2(new QMenu(this)),
      CheckAll1(PopupMenu2->addAction(QStringLiteral("Check All"))),
      CheckNone1(PopupMenu2->addAction(QStringLiteral("Check None"))),
      lbSavingChap(new QLabel(QStringLiteral("Save Chapters as :"), this)),
      rbOGM(new QRadioButton(QStringLiteral("OGM Text Format"), this)),
      rbXML(new QRadioButton(QStringLiteral("XML Format"), this)),
      chUncat(new QCheckBox(QStringLiteral("Use Uncat Tool"), this)),
      lbReading(new QLabel(this))
{
    StreamsCheckListBox->setObjectName(QStringLiteral("StreamsCheckListBox"));
    StreamsCheckListBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StreamsCheckListBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu2->popup(StreamsCheckListBox->viewport()->mapToGlobal(at));
    });
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    CheckAll1->setObjectName(QStringLiteral("CheckAll1"));
    CheckAll1->setCheckable(true);
    CheckNone1->setObjectName(QStringLiteral("CheckNone1"));
    CheckNone1->setCheckable(true);
    lbSavingChap->setObjectName(QStringLiteral("lbSavingChap"));
    rbOGM->setObjectName(QStringLiteral("rbOGM"));
    rbOGM->setChecked(true);
    rbXML->setObjectName(QStringLiteral("rbXML"));
    chUncat->setObjectName(QStringLiteral("chUncat"));
    lbReading->setObjectName(QStringLiteral("lbReading"));
    lbReading->setAccessibleName(QStringLiteral("Files being read"));
    lbReading->hide();

    auto* options = new QVBoxLayout;
    options->addWidget(lbSavingChap);
    options->addWidget(rbOGM);
    options->addWidget(rbXML);
    options->addSpacing(12);
    options->addWidget(chUncat);
    options->addStretch();

    auto* gbStreams = new QGroupBox(QStringLiteral("Streams"), this);
    gbStreams->setObjectName(QStringLiteral("gbStreams"));
    auto* streams = new QHBoxLayout(gbStreams);
    streams->addWidget(StreamsCheckListBox, 1);
    streams->addLayout(options);

    QVBoxLayout* work = AddHeaderAndWorkArea(
        this, QStringLiteral("Selection for Extraction"),
        QStringLiteral("Select tracks, chapters and attached streams from your input file..."),
        QStringLiteral(":/pictures/page-selection.svg"));
    work->addWidget(gbStreams, 1);
    work->addWidget(lbReading);
}
