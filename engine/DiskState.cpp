#include "DiskState.h"

#include "NativePath.h"

TDiskState StateOnDisk(const QString& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(NativePath(path), error);
    switch (status.type()) {
    // A path that cannot be examined (a folder without search permission) is left
    // to the run, which then reports the system's reason.
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::not_found:
        return TDiskState::Missing;
    case std::filesystem::file_type::regular:
        return TDiskState::File;
    case std::filesystem::file_type::directory:
        return TDiskState::Folder;
    case std::filesystem::file_type::symlink:
        return TDiskState::Link;
    default:
        return TDiskState::Other;
    }
}
