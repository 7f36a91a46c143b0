#pragma once

#include <QString>

// The extension of a track's output file: the extension table's answer for the
// codec's friendly name (which holds its codec ID), or for a codec the table does not
// list, the format that mkvextract writes for it ("opus", "ivf", "vtt", ...); "bin"
// when the tool has no format for it.
QString TrackExtension(const QString& codecId, const QString& codecName);
