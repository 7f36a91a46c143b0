#pragma once

#include <QString>

// Whether mkvextract's tracks mode can write a track of the codec. It refuses the
// whole call when one asked-for track has another codec, so the plan leaves such
// tracks out and says why.
bool ToolExtractsCodec(const QString& codecId);
