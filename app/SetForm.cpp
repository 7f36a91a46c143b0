#include "SetForm.h"

#include "HeaderPanel.h"
#include "PathText.h"
#include "PictureButton.h"
#include "UserDialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TSetForm::TSetForm(TUserDialogs& dialogs, TWizardSettings settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      edQORVEXSettings(new QLineEdit(this)),
      ImgSettings(MakePictureButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("ImgSettings"),
                                    QStringLiteral("Choose the MKVToolNix folder"), this)),
      btOk(new QPushButton(QStringLiteral("&Ok"), this)),
      Dialogs(dialogs),
      Settings(std::move(settings))
{
    setObjectName(QStringLiteral("SetForm"));
    setFixedSize(424, 172);
    edQORVEXSettings->setObjectName(QStringLiteral("edQORVEXSettings"));
    btOk->setObjectName(QStringLiteral("btOk"));

    auto* gbSettings = new QGroupBox(this);
    gbSettings->setObjectName(QStringLiteral("gbSettings"));
    auto* folderLine = new QHBoxLayout;
    folderLine->addWidget(edQORVEXSettings, 1);
    folderLine->addWidget(ImgSettings);
    auto* okLine = new QHBoxLayout;
    okLine->addStretch();
    okLine->addWidget(btOk);
    auto* settingsLayout = new QVBoxLayout(gbSettings);
    settingsLayout->addLayout(folderLine);
    settingsLayout->addStretch();
    settingsLayout->addLayout(okLine);

    QVBoxLayout* work = AddHeaderAndWorkArea(this, QStringLiteral("Settings"),
                                             QStringLiteral("Browse MKVToolnix package here..."),
                                             QStringLiteral(":/pictures/settings.svg"), 6);
    work->addWidget(gbSettings, 1);

    connect(ImgSettings, &QToolButton::clicked, this, &TSetForm::ImgSettingsClick);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

TSetForm::~TSetForm()
{
    FormDestroy();
}

void TSetForm::FormCreate()
{
    edQORVEXSettings->setText(Settings.ReadToolFolder());
}

void TSetForm::FormDestroy()
{
    // The main window may already be gone from the screen: the box stands alone.
    RunUserAction(Dialogs, nullptr, [this] { Settings.WriteToolFolder(edQORVEXSettings->text()); });
}

void TSetForm::ImgSettingsClick()
{
    const QString folder = Dialogs.ExistingFolder(this, edQORVEXSettings->text());
    if (!folder.isEmpty())
        edQORVEXSettings->setText(FolderWithSeparator(folder));
}
