#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// The one table of Matroska codec IDs: the name shown for each, and what extracting
// a track of it with mkvextract writes (which writer of ours writes it is the engine's
// writer table). Only the shown name may be replaced (by the codec-names file
// beside the program); the files written follow the codec ID alone.

// A file mkvextract writes beside a track's main file, under the same name with its
// own extension.
struct TExtraFile
{
    QStringView Extension; // without a dot; empty: no such file
    // Written only for a track that declares block additions (MaxBlockAdditionID
    // above 0): WavPack's correction data.
    bool OnlyWithBlockAdditions = false;
};

struct TCodecRow
{
    QStringView Id;
    // The row also answers every codec ID that begins with Id and has no row of its own.
    bool Prefix = false;
    QStringView Name;      // the built-in friendly name; empty: none
    QStringView Extension; // of the main file mkvextract writes, without a dot; empty: "bin"
    bool ToolWrites = false; // mkvextract's tracks mode writes it (it refuses the whole call otherwise)
    TExtraFile Extra;
};

std::span<const TCodecRow> CodecTable();

// The row for a codec ID, compared case-sensitively as mkvextract does: the ID's own
// row, else the row of its longest listed prefix; nullptr when none answers.
const TCodecRow* FindCodec(QStringView codecId);

// The built-in friendly name of a codec ID, matched ignoring case; empty when none.
QString BuiltInCodecName(QStringView codecId);

// The extension of the main file mkvextract writes for a track of the codec, without
// a dot: "idx", "ac3", ...; "bin" when the table knows none.
QString CodecExtension(QStringView codecId);

// Whether mkvextract's tracks mode can write a track of the codec.
bool ToolExtractsCodec(QStringView codecId);

// The extensions of the files mkvextract writes for the track beside its main file:
// "sub" for VobSub, "wvc" for WavPack with block additions.
QStringList ExtraExtensions(QStringView codecId, bool hasBlockAdditions);
