#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Path texts follow the platform: on Windows a file name ends a path after its last
// "\", "/" or ":"; elsewhere after its last "/", and ":" and "\" are ordinary characters.

// The last component of a path: the text after its last separator (the whole path
// when it has none).
QString FileNamePart(const QString& path);

// The folder part of a path: everything up to and including its last separator
// (empty when it has none).
QString FolderPart(const QString& path);

// The extension of a path's file-name part: from its last "." to its end; empty
// when the file name has no ".".
QString ExtensionPart(const QString& path);

// The path without the extension of its file-name part.
QString WithoutExtension(const QString& path);

// A folder text and a name or relative path joined with exactly one separator; an
// empty folder gives the name alone, an empty name the folder.
QString JoinPath(const QString& folder, const QString& name);

// The file name of an outside tool: "mkvextract", or "mkvextract.exe" on Windows.
QString ExecutableFileName(const QString& toolName);

// A chosen folder as the folder edits hold it: with a trailing separator, unless it
// is a root that already ends with one.
QString FolderWithSeparator(const QString& folder);

// File names are bytes; most are UTF-8, but any byte but "/" and NUL may stand in one.
// A path's bytes as a text: valid UTF-8 decoded, and each byte of what is not kept as
// the lone surrogate U+DC80 + byte, which no decoded text holds. So a name is never
// taken for another, and goes back to its very bytes.
QString PathFromBytes(QByteArrayView bytes);
QByteArray PathBytes(const QString& path);

// The path made absolute against the current folder and cleaned ("." and ".." and
// doubled separators gone), by its text alone: bytes that are not UTF-8 stay as they
// were, in the path and in the current folder.
QString AbsolutePath(const QString& path);

// Whether the path holds bytes that are not UTF-8.
bool HoldsRawBytes(const QString& path);

// The path as shown: each byte that is not UTF-8 as U+FFFD.
QString ShownPath(const QString& path);

// A program's arguments (argv) as PathFromBytes gives them, so that a path named on the
// command line keeps its bytes.
QStringList ArgumentsFromBytes(int argc, const char* const* argv);

// A path in JSON is its shown text (`path`) and, beside it, its bytes in base64 when
// they are not UTF-8 (`path_bytes`); null when they are.
QJsonValue PathBytesJson(const QString& path);
