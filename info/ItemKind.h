#pragma once

#include <QString>

// The attribute name that the XML export gives a node, recognised from the label at
// the start of its text; the first test that holds wins ("file" before "title", the
// track types before "name"). "text" when none holds.
QString ItemKindAttribute(const QString& nodeText);
