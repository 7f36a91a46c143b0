#pragma once

#include <QString>

// A line for a terminal, made from data (a file name, a track name, a tool's words):
// control characters, which could split the line or reach the terminal as commands
// (an escape sequence), shown escaped: "\x1b", a line break as "\x0a", C1 controls as "\u009b". A tab
// stays. A byte of a file name that is not UTF-8 shows as U+FFFD.
QString TerminalText(const QString& line);
