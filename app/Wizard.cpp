/*
 * Stacks pages over one shared row of buttons and redraws that row from the current page's record.
 * PageButtons runs parallel to the page stack, so a page's index serves for both. AddPage,
 * ShowPage and SetButtonEnabled change the records or the current page and then call ShowButtons,
 * which alone sets the buttons' state.
 */
#include "Wizard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{

constexpr int KButtonBarHeight = 42;
constexpr int KButtonWidth = 75;

QPushButton* MakeButton(const QString& caption, const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without the arrows and the mnemonic's "&" of the caption.
    button->setAccessibleName(accessibleName);
    // At least the usual width, and as wide as a longer translated caption needs.
    button->setMinimumWidth(KButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TWizard::TWizard(QWidget* parent)
    : QWidget(parent),
      Pages(new QStackedWidget(this)),
      HelpButton(MakeButton(tr("&Settings"), QStringLiteral("HelpButton"), tr("Settings"), this)),
      BackButton(MakeButton(tr("< &Back"), QStringLiteral("BackButton"), tr("Back"), this)),
      NextButton(MakeButton(tr("&Next >"), QStringLiteral("NextButton"), tr("Next"), this)),
      FinishButton(MakeButton(tr("&Finish"), QStringLiteral("FinishButton"), tr("Finish"), this)),
      CancelButton(MakeButton(tr("&Cancel"), QStringLiteral("CancelButton"), tr("Cancel"), this))
{
    auto* buttonBar = new QWidget(this);
    buttonBar->setFixedHeight(KButtonBarHeight);
    auto* buttons = new QHBoxLayout(buttonBar);
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->addWidget(HelpButton);
    buttons->addStretch();
    for (QPushButton* button : {BackButton, NextButton, FinishButton, CancelButton})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Pages, 1);
    layout->addWidget(buttonBar);

    connect(BackButton, &QPushButton::clicked, this, &TWizard::BackButtonClick);
    // The page is read at the moment of the click, so the receiver learns which page is being
    // left.
    connect(NextButton, &QPushButton::clicked, this, [this] { emit NextClicked(CurrentPage()); });
    connect(FinishButton, &QPushButton::clicked, this, &TWizard::FinishClicked);
    connect(CancelButton, &QPushButton::clicked, this, &TWizard::CancelClicked);
    connect(HelpButton, &QPushButton::clicked, this, &TWizard::HelpClicked);
}

int TWizard::AddPage(QWidget* page, TWizardButtons visible, TWizardButtons enabled)
{
    // The record must exist before ShowButtons looks it up, and one is added per page to keep the
    // indexes equal.
    PageButtons.push_back({visible, enabled});
    const int index = Pages->addWidget(page);
    if (index == 0)
        ShowButtons();
    return index;
}

void TWizard::ShowPage(int index)
{
    // QStackedWidget ignores an index that is out of range; the buttons are then drawn again for
    // the page that stayed.
    Pages->setCurrentIndex(index);
    ShowButtons();
}

int TWizard::CurrentPage() const
{
    return Pages->currentIndex();
}

void TWizard::SetButtonEnabled(int page, TWizardButton button, bool enabled)
{
    // An unknown page makes at() throw std::out_of_range. For a page that is not shown the flag is
    // just stored, and ShowPage applies it later.
    PageButtons.at(page).Enabled.setFlag(button, enabled);
    if (page == CurrentPage())
        ShowButtons();
}

QPushButton& TWizard::Button(TWizardButton button) const
{
    switch (button) {
    case TWizardButton::Back: return *BackButton;
    case TWizardButton::Next: return *NextButton;
    case TWizardButton::Finish: return *FinishButton;
    case TWizardButton::Cancel: return *CancelButton;
    case TWizardButton::Help: return *HelpButton;
    }
    // Reached only by a value that is no single enumerator, such as a cast one.
    return *HelpButton;
}

void TWizard::ShowButtons()
{
    // Needs at least one page: with none the current index is -1 and at() throws. As an example,
    // Visible of Next | Cancel is 0x2 | 0x8 = 0xA, so Back (0x1) is hidden and Next is shown.
    const TPageButtons& page = PageButtons.at(CurrentPage());
    for (TWizardButton button : {TWizardButton::Back, TWizardButton::Next, TWizardButton::Finish,
                                 TWizardButton::Cancel, TWizardButton::Help})
    {
        Button(button).setVisible(page.Visible.testFlag(button));
        Button(button).setEnabled(page.Enabled.testFlag(button));
    }
}

void TWizard::BackButtonClick()
{
    // On the first page Back does nothing.
    if (CurrentPage() > 0)
        ShowPage(CurrentPage() - 1);
}
