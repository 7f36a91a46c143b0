#pragma once

#include <QString>

// What stands at a path, the path's last component not followed when it is a
// symbolic link.
enum class TDiskState
{
    Missing, // also a path that cannot be examined
    File,
    Folder,
    Link,  // a symbolic link, whether or not it leads anywhere
    Other, // a device, a pipe or a socket
};

TDiskState StateOnDisk(const QString& path);
