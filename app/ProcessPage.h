#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class THeaderPanel;

// Page 3's controls: the event log and the run's progress with its abort button.
class TProcessPage : public QWidget
{
    Q_OBJECT

public:
    explicit TProcessPage(QWidget* parent);

    QTreeWidget* const ETAListView;
    QLabel* const lbPercent;
    QProgressBar* const ProgressBar;
    QPushButton* const btAbort;
    // Says whether a run goes on or how it ended.
    THeaderPanel* Header = nullptr;

    // The header of a run that goes on.
    void ShowRunning();
};
