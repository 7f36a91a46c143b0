#pragma once

#include <QString>

// The part of text before the first occurrence of marker; empty when the marker does
// not occur, stands at the very start, or is empty. Case-sensitive.
QString TextBefore(const QString& marker, const QString& text);
