#pragma once

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class THeaderPanel;

// Page 2's controls: the stream list with its pop-up menu and the buttons that tick
// or untick every row, the chapter format and the Uncat choice.
class TSelectionPage : public QWidget
{
    Q_OBJECT

public:
    explicit TSelectionPage(QWidget* parent);

    QListWidget* const StreamsCheckListBox;
    QMenu* const PopupMenu2;
    QAction* const CheckAll1;
    QAction* const CheckNone1;
    QLabel* const lbSavingChap;
    QRadioButton* const rbOGM;
    QRadioButton* const rbXML;
    QCheckBox* const chUncat;
    QPushButton* const btCheckAll;
    QPushButton* const btCheckNone;
    THeaderPanel* Header = nullptr;
};
