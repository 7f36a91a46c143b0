#pragma once

#include "FilePlacement.h"
#include "NativeWriter.h"

// Copies size bytes of the input from position into a new file at target (a name in
// a folder held open), within the kernel where the file systems allow
// (copy_file_range), else by reads and writes. An input that ends before the range
// does gives way: the file is damaged there.
TNativeResult CopyByteRange(const QString& inputPath, qint64 position, qint64 size, const TPlaceAt& target,
                            const std::atomic<bool>& stop);

// Writes bytes to a new file at target. Failed carries the system's reason.
TNativeResult WriteNewFile(const TPlaceAt& target, const char* data, qint64 size);

// Our writer of an attachment (a row of the writer table): its data copied from the
// input.
TNativeResult CopyAttachment(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                             const std::atomic<bool>& stop);
