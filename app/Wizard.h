#pragma once

#include <QFlags>
#include <QWidget>

#include <vector>

class QPushButton;
class QStackedWidget;

enum class TWizardButton
{
    Back = 0x1,
    Next = 0x2,
    Finish = 0x4,
    Cancel = 0x8,
    Help = 0x10
};
Q_DECLARE_FLAGS(TWizardButtons, TWizardButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TWizardButtons)

// A stack of pages over a bar of buttons. Each page has its own set of visible and of
// enabled buttons, kept while another page is shown. Back moves to the previous page
// by itself; the other buttons only report their clicks.
class TWizard : public QWidget
{
    Q_OBJECT

public:
    explicit TWizard(QWidget* parent);

    // Adds a page at the end; the first page added is shown.
    int AddPage(QWidget* page, TWizardButtons visible, TWizardButtons enabled);

    void ShowPage(int index);
    int CurrentPage() const;

    // Enables or disables a button of a page, also while another page is shown.
    void SetButtonEnabled(int page, TWizardButton button, bool enabled);

    QPushButton& Button(TWizardButton button) const;

signals:
    void NextClicked(int page);
    void FinishClicked();
    void CancelClicked();
    void HelpClicked();

private:
    struct TPageButtons
    {
        TWizardButtons Visible;
        TWizardButtons Enabled;
    };

    void ShowButtons();
    void BackButtonClick();

    QStackedWidget* Pages;
    std::vector<TPageButtons> PageButtons;
    // Made in the order in which they stand in the bar, which is the order in which
    // the keyboard goes through them.
    QPushButton* HelpButton;
    QPushButton* BackButton;
    QPushButton* NextButton;
    QPushButton* FinishButton;
    QPushButton* CancelButton;
};
