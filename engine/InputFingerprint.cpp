/*
 * Takes an input's size and times from a single stat call, for comparing two moments.
 */
#include "InputFingerprint.h"

#include "PathText.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

std::optional<TInputFingerprint> FingerprintOf(const QString& path, QString* error)
{
    struct stat status {};
    // stat follows symbolic links, so the target's values count.
    if (::stat(PathBytes(path).constData(), &status) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return TInputFingerprint{status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                             status.st_ctim.tv_nsec};
}
