#pragma once

#include <QString>

#include <compare>
#include <optional>

// Which file a path names, by its device and inode: a second name of a file (a hard
// link) and a symbolic link to it name the same file.
struct TFileId
{
    quint64 Device = 0;
    quint64 Inode = 0;

    auto operator<=>(const TFileId& other) const = default;
};

// The file the path leads to, links followed; nothing when there is none.
std::optional<TFileId> FileIdOf(const QString& path);
