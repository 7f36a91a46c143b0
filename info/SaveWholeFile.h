#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a file whole through a temporary file, so that a failed save leaves no
// half-written file. `write` raises std::runtime_error when it cannot write; every
// failure raises "Can't write file <name> (<reason>)".
void SaveWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write);
