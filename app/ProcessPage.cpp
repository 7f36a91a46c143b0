/*
 * Builds the page that shows a run: the event log on top, the progress line, bar and cancel button
 * below. The constructor makes and lays out the widgets but connects no signals; the main window
 * wires btAbort and moves the bar and its label. ShowRunning puts the running texts back once the
 * end of an earlier run has replaced them.
 */
#include "ProcessPage.h"

#include "EventLog.h"
#include "HeaderPanel.h"
#include "RunMessages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TProcessPage::TProcessPage(QWidget* parent)
    : QWidget(parent),
      ETAListView(new QTreeWidget(this)),
      lbPercent(new QLabel(QStringLiteral("0 %"), this)),
      ProgressBar(new QProgressBar(this)),
      btAbort(new QPushButton(tr("&Cancel"), this))
{
    ETAListView->setObjectName(QStringLiteral("ETAListView"));
    SetUpEventLog(*ETAListView);
    ETAListView->setAccessibleName(tr("Event log"));
    lbPercent->setObjectName(QStringLiteral("lbPercent"));
    lbPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    // The bar draws no text of its own, since lbPercent above it carries the figure.
    ProgressBar->setTextVisible(false);
    ProgressBar->setAccessibleName(tr("Progress"));
    btAbort->setObjectName(QStringLiteral("btAbort"));
    btAbort->setAutoDefault(false);
    btAbort->setAccessibleName(tr("Cancel the run"));

    auto* gbEvents = new QGroupBox(this);
    gbEvents->setObjectName(QStringLiteral("gbEvents"));
    auto* events = new QVBoxLayout(gbEvents);
    events->addWidget(ETAListView);

    auto* progressLine = new QHBoxLayout;
    auto* lbProgress = new QLabel(tr("Progress"), this);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    progressLine->addWidget(lbProgress);
    progressLine->addStretch();
    progressLine->addWidget(lbPercent);

    auto* runLine = new QHBoxLayout;
    runLine->addWidget(ProgressBar, 1);
    runLine->addWidget(btAbort);

    QVBoxLayout* work = AddHeaderAndWorkArea(
        this, RunningCaption(), RunningComment(), QStringLiteral(":/pictures/page-process.svg"));
    // AddHeaderAndWorkArea puts the panel on this page, so the lookup has to follow that call;
    // ShowRunning relies on its result.
    Header = findChild<THeaderPanel*>();
    work->addWidget(gbEvents, 1);
    work->addLayout(progressLine);
    work->addLayout(runLine);
}

void TProcessPage::ShowRunning()
{
    Header->SetTexts(RunningCaption(), RunningComment());
}
