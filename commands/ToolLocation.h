#pragma once

#include <QString>

// Which mkvextract qorvex-extract runs.

struct TToolLocation
{
    QString Path;  // absolute; empty when none was found
    QString Error; // why none is usable
};

// given: --mkvextract's value, a path or a name looked up on the PATH. Without it,
// the mkvextract of the wizard's MKVToolNix folder (ToolFolderSetting of
// programFolder, as the wizard reads it), then the one on the PATH.
TToolLocation LocateMkvextract(const QString& given, const QString& programFolder);
