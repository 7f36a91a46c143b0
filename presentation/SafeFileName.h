#pragma once

#include <QString>

// File names made from data (a track name, an attachment's stored name, a pattern's
// text) so that each is exactly one usable component of a path.

// The longest file name the file systems take, in bytes of UTF-8 (NAME_MAX on Linux).
inline constexpr qsizetype MaxFileNameBytes = 255;

// The text as one file name: characters no file name can hold become "_" (NUL, "/"
// and control characters; on Windows also \ : * ? " < > |), a name longer than
// MaxFileNameBytes is cut before its extension, and "", "." and ".." become "_".
// Bidirectional controls (U+202E and its kin), which make a name show as another,
// are removed.
QString SafeFileName(const QString& text);

// The name with its extension replaced by another (added when it has none), cut so
// that the whole still fits ("Movie.idx", "sub" → "Movie.sub"): a file written beside
// another under the same name.
QString SiblingFileName(const QString& name, const QString& extension);

// The name's choice number n in a conflict: " (n)" before its extension, the name
// cut so that the whole still fits ("Movie.ac3", 2 → "Movie (2).ac3").
QString NumberedFileName(const QString& name, int number);
