#pragma once

#include <QString>

// The extension (without a dot) of the last row of the extension table whose key
// occurs in a stream-list item's text; "att" marks an attachment item, "Chapters" a
// chapters item. Empty when no row matches.
QString OutputExtension(const QString& itemText);
