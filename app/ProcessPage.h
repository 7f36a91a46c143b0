#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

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
};
