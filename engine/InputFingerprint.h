#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What tells whether an input changed while the tool read it: its size, its
// modification time and its change time (which no one can set back: a file rewritten
// with its size and modification time restored still shows), to the nanosecond where
// the file system keeps them.
struct TInputFingerprint
{
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t ChangedSeconds = 0;
    std::int64_t ChangedNanoseconds = 0;

    bool operator==(const TInputFingerprint& other) const = default;
};

// Nothing when the file cannot be examined; then error (when given) holds the
// system's reason.
std::optional<TInputFingerprint> FingerprintOf(const QString& path, QString* error = nullptr);
