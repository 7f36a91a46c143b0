#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a file whole through a temporary file beside it, which takes the earlier
// file's place only once every write and the sync to disk succeeded: a failed save
// leaves the earlier file as it was and nothing half-written. `write` raises
// std::runtime_error when the device refuses a write (QIODevice::write gives less
// than asked); every failure raises "Can't write file <name> (<the system's reason>)".
void SaveWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write);
