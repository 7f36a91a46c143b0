/*
 * Translates the program's own dialog requests into Qt's modal boxes and file dialogs, and Qt's
 * results back into the program's types. The two helpers map icon and buttons for ShowMessage; the
 * other methods pass their arguments on and return what the dialog gives. An empty title leaves
 * the caption to Qt.
 */
#include "QtUserDialogs.h"

#include "ConflictDialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace
{

QMessageBox::Icon BoxIcon(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information: return QMessageBox::Information;
    case TMessageKind::Warning: return QMessageBox::Warning;
    case TMessageKind::Error: return QMessageBox::Critical;
    case TMessageKind::Confirmation: return QMessageBox::Question;
    }
    // A kind not listed above still gets a box, just without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::Ok: return QMessageBox::Ok;
    case TMessageButtons::Yes: return QMessageBox::Yes;
    case TMessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

TMessageAnswer TQtUserDialogs::ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                                           TMessageButtons buttons)
{
    QMessageBox box(BoxIcon(kind), QStringLiteral("QORVEX Wizard"), text, BoxButtons(buttons), parent);
    // Escape or closing the box thus counts as No, so a question is never confirmed by dismissing
    // it.
    if (buttons == TMessageButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return TMessageAnswer::Yes;
    case QMessageBox::No: return TMessageAnswer::No;
    default: return buttons == TMessageButtons::YesNo ? TMessageAnswer::No : TMessageAnswer::Ok;
    }
}

QStringList TQtUserDialogs::OpenFileNames(QWidget* parent, const QString& folder, const QStringList& filters)
{
    // The first filter is preselected; value(0) gives an empty string for an empty list. Qt
    // expects one string, so "A (*.a)" and "B (*.b)" are joined as "A (*.a);;B (*.b)".
    QString selected = filters.value(0);
    return QFileDialog::getOpenFileNames(parent, QString(), folder, filters.join(QStringLiteral(";;")), &selected);
}

QString TQtUserDialogs::SaveFileName(QWidget* parent, const QString& defaultName, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), defaultName, filter);
}

QString TQtUserDialogs::ExistingFolder(QWidget* parent, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, QString(), folder);
}

std::optional<TConflictPolicy> TQtUserDialogs::AskConflicts(QWidget* parent, const TConflictList& conflicts, QSize& size)
{
    return ShowConflictDialog(parent, conflicts, size);
}
