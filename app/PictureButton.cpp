/*
 * Builds a flat, icon-only tool button that its parent owns and deletes.
 */
#include "PictureButton.h"

#include <QIcon>
#include <QToolButton>

QToolButton* MakePictureButton(const QIcon& picture, const QString& name, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    // Without text on the button, a screen reader needs this name.
    button->setAccessibleName(toolTip);
    return button;
}
