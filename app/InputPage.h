#pragma once

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeView;
class TInfoTreeModel;

// Page 1's controls: the input file, the output folder and the information tree with
// its pop-up menu, one root per file of the queue. The main window handles their
// events.
class TInputPage : public QWidget
{
    Q_OBJECT

public:
    explicit TInputPage(QWidget* parent);

    QLineEdit* const edInput;
    QToolButton* const ImgInput;
    QLineEdit* const edOutput;
    QToolButton* const ImgOutput;
    QGroupBox* const gbInfo;
    // What the tree shows: one root per read file.
    TInfoTreeModel* const InfoTree;
    QTreeView* const InfoTreeView;
    // Under the tree: the files that could not be read, hidden while there are none.
    QLabel* const lbNotRead;
    QMenu* const PopupMenu1;
    QMenu* const SaveInfosas1;
    QAction* const xtFile1;
    QAction* const XMLFile1;
    QAction* const AddFiles1;
    QAction* const AddFolder1;
    QAction* const RemoveFile1;
};
