/*
 * Cuts a text at the first occurrence of a marker.
 */
#include "TextSearch.h"

QString TextBefore(const QString& marker, const QString& text)
{
    if (marker.isEmpty())
        return {};
    const qsizetype at = text.indexOf(marker);
    return at <= 0 ? QString() : text.left(at);
}
