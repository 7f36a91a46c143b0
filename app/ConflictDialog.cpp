/*
 * Builds a modal dialog on the stack, runs it and turns the button pressed into an optional
 * policy. The three policy buttons share one lambda whose click handler writes the local answer
 * and then accepts the dialog. Cancelling or closing writes nothing, so the empty optional is what
 * the caller gets. The child widgets belong to the dialog and go with it on return.
 */
#include "ConflictDialog.h"

#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

std::optional<TConflictPolicy> ShowConflictDialog(QWidget* parent, const TConflictList& conflicts, QSize& size)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ConflictDialog"));
    dialog.setWindowTitle(QStringLiteral("QORVEX Wizard"));
    // A default-constructed QSize is invalid, so a caller with no remembered size gets half the
    // screen within the two limits.
    dialog.resize(size.isValid() ? size
                                 : ShareOfScreen(dialog.screen()->availableSize(), 0.5, QSize(640, 400), QSize(1100, 800)));

    auto* question = new QLabel(conflicts.Summary, &dialog);
    question->setObjectName(QStringLiteral("lbConflicts"));
    question->setWordWrap(true);
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("ConflictList"));
    list->setAccessibleName(QCoreApplication::translate("TConflictDialog", "Outputs in conflict"));
    list->setAccessibleDescription(conflicts.Summary);
    list->setHeaderHidden(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // The column grows to its longest line, so long paths scroll sideways instead of being cut
    // off.
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    for (const TConflictGroup& group : conflicts.Groups) {
        auto* input = new QTreeWidgetItem(list, {ConflictGroupTitle(group)});
        for (const QString& line : group.Lines)
            new QTreeWidgetItem(input, {line});
    }
    // Expands only what is in the tree by now, so it has to follow the loop.
    list->expandAll();
    auto* choices = new QLabel(QCoreApplication::translate("TConflictDialog",
        "Overwrite replaces the existing files (the outputs of this run never replace one another). "
        "Keep both gives the new files a number: \"movie_Track2 (2).ac3\". Skip leaves those outputs out."), &dialog);
    choices->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(&dialog);
    std::optional<TConflictPolicy> answer;
    const auto addButton = [&](const QString& caption, const QString& name, TConflictPolicy policy) {
        QPushButton* button = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
        button->setObjectName(name);
        button->setAccessibleName(QString(caption).remove(u'&'));
        // The policy is captured by value because the parameter is gone once addButton returns;
        // answer and dialog outlive exec().
        QObject::connect(button, &QPushButton::clicked, &dialog, [&answer, &dialog, policy] {
            answer = policy;
            dialog.accept();
        });
    };
    addButton(QCoreApplication::translate("TConflictDialog", "&Overwrite"), QStringLiteral("btOverwrite"), TConflictPolicy::Overwrite);
    addButton(QCoreApplication::translate("TConflictDialog", "&Keep both"), QStringLiteral("btKeepBoth"), TConflictPolicy::Rename);
    addButton(QCoreApplication::translate("TConflictDialog", "&Skip"), QStringLiteral("btSkip"), TConflictPolicy::Skip);
    // A plain caption like the other three: the standard button alone carried an icon.
    QPushButton* cancel = buttons->addButton(QCoreApplication::translate("TConflictDialog", "&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btCancel"));
    cancel->setAccessibleName(QCoreApplication::translate("TConflictDialog", "Cancel"));
    // Without an explicit default the button box would make its first accept button, Overwrite,
    // the one that Enter presses.
    cancel->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(list, 1);
    layout->addWidget(choices);
    layout->addWidget(buttons);
    dialog.exec();
    // Read after exec(), so a size changed before cancelling is kept too.
    size = dialog.size();
    return answer;
}
