#pragma once

#include <QString>

class QIcon;
class QToolButton;
class QWidget;

// A 16 x 16 picture that acts as a button, with a hand cursor.
QToolButton* MakePictureButton(const QIcon& picture, const QString& name, const QString& toolTip, QWidget* parent);
