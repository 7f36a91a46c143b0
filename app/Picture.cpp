/*
 * Renders an SVG into a square pixmap, cleared first because new pixmaps hold uninitialised
 * pixels.
 */
#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap DrawPicture(const QString& svgFile, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(svgFile).render(&painter);
    return picture;
}
