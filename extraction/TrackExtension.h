#pragma once

#include <QString>

// The extension of a track's output file, from the track's item text: the extension
// table's answer, or for a codec the table does not list, the format that mkvextract
// writes for it ("opus", "ivf", "vtt", ...); "bin" when the tool has no format for it.
QString TrackExtension(const QString& itemText);
