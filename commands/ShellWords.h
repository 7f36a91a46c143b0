#pragma once

#include <QString>
#include <QStringList>

// Command lines printed for the user to read and to paste: a POSIX shell reads each
// back into exactly the words it was made of.

// The word as it stands when a shell would take it so ("track1.ac3",
// "0:/out/a.ac3"), else in single quotes, each "'" in it written as '\''.
QString ShellQuoted(const QString& word);

// The program and its arguments, each quoted as needed, joined by spaces.
QString ShellCommandLine(const QString& program, const QStringList& arguments);
