#pragma once

#include <QString>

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

// A folder text and a name joined with exactly one separator; an empty folder gives
// the name alone.
QString JoinPath(const QString& folder, const QString& name);

// The file name of an outside tool: "mkvextract", or "mkvextract.exe" on Windows.
QString ExecutableFileName(const QString& toolName);

// A chosen folder as the folder edits hold it: with a trailing separator, unless it
// is a root that already ends with one.
QString FolderWithSeparator(const QString& folder);
