#pragma once

#include <QPixmap>

// One of the program's own pictures (an SVG drawing among the resources) drawn at the
// given size in pixels.
QPixmap DrawPicture(const QString& svgFile, int size);
