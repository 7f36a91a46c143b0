#pragma once

#include <QString>

// The text formats our own writers produce, byte-equal to what mkvextract writes for
// the same track.
enum class TNativeFormat
{
    None, // only mkvextract writes the codec
    Srt,
    Ass,  // ASS and SSA: the header from CodecPrivate, then the events
    WebVtt,
};

// Which native writer a codec ID has.
TNativeFormat NativeFormatOf(const QString& codecId);
