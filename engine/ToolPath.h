#pragma once

#include <QString>

// The name of the tool the plans run, as it is looked for on the PATH.
inline const QString MkvextractName = QStringLiteral("mkvextract");

// mkvextract in a folder (the MKVToolNix folder): "<folder>/mkvextract", with ".exe"
// on Windows.
QString MkvextractPath(const QString& folder);
