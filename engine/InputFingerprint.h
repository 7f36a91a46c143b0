#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What tells whether an input changed while the tool read it: its size and its
// modification time, to the nanosecond where the file system keeps them.
struct TInputFingerprint
{
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const TInputFingerprint& other) const = default;
};

// Nothing when the file cannot be examined; then error (when given) holds the
// system's reason.
std::optional<TInputFingerprint> FingerprintOf(const QString& path, QString* error = nullptr);
