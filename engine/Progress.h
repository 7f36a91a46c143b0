#pragma once

#include <QString>

#include <optional>

struct TProgress
{
    int Position = 0;
    QString Label; // the number as it stood in the line, then " %"

    bool operator==(const TProgress& other) const = default;
};

// The progress that a tool's output line reports: the whole number that stands
// between "progress: " (in any ASCII letter case) and the line's first "%". Nothing
// for a line that reports none or whose number does not convert.
std::optional<TProgress> ParseProgress(const QString& line);
