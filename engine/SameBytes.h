#pragma once

#include <QString>

#include <optional>

// Whether an output's bytes already stand somewhere: for outputs whose bytes are known
// before the run (an attachment's are a range of its input) when planning, for the
// others once written. A file of a season's fonts or subtitles that is in place
// already is left as it is, not written again.

struct TPlaceAt;

// A range of bytes of a file.
struct TByteRange
{
    QString Path;
    qint64 Position = 0;
    qint64 Size = 0;

    bool operator==(const TByteRange& other) const = default;
};

// The whole regular file at the path; nothing when there is none (a link, a folder,
// nothing at all).
std::optional<TByteRange> WholeFile(const QString& path);

// Whether the two ranges hold the same bytes: the sizes first, then the bytes. A range
// that cannot be read is not the same as anything.
bool SameBytes(const TByteRange& first, const TByteRange& second);

// Whether regular files stand at both places (a link is not followed) and hold the
// same bytes: the sizes first, then the bytes.
bool SameFiles(const TPlaceAt& first, const TPlaceAt& second);
