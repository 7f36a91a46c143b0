#include "ConflictDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<TConflictPolicy> ShowConflictDialog(QWidget* parent, const QStringList& conflicts)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ConflictDialog"));
    dialog.setWindowTitle(QStringLiteral("QORVEX Wizard"));
    dialog.resize(560, 320);

    auto* question = new QLabel(
        conflicts.size() == 1 ? QStringLiteral("An output of this extraction exists already or has the name of another:")
                              : QStringLiteral("%1 outputs of this extraction exist already or have the name of another:")
                                    .arg(conflicts.size()),
        &dialog);
    question->setWordWrap(true);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("ConflictList"));
    list->addItems(conflicts);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    auto* choices = new QLabel(QStringLiteral(
        "Overwrite replaces the existing files (the outputs of this run never replace one another). "
        "Keep both gives the new files a number: \"movie_Track2 (2).ac3\". Skip leaves those outputs out."), &dialog);
    choices->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(&dialog);
    std::optional<TConflictPolicy> answer;
    const auto addButton = [&](const QString& caption, const QString& name, TConflictPolicy policy) {
        QPushButton* button = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
        button->setObjectName(name);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&answer, &dialog, policy] {
            answer = policy;
            dialog.accept();
        });
    };
    addButton(QStringLiteral("&Overwrite"), QStringLiteral("btOverwrite"), TConflictPolicy::Overwrite);
    addButton(QStringLiteral("&Keep both"), QStringLiteral("btKeepBoth"), TConflictPolicy::Rename);
    addButton(QStringLiteral("&Skip"), QStringLiteral("btSkip"), TConflictPolicy::Skip);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(list, 1);
    layout->addWidget(choices);
    layout->addWidget(buttons);
    dialog.exec();
    return answer;
}
