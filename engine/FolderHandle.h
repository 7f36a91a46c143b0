#pragma once

#include "FileId.h"

#include <QByteArray>
#include <QString>

// A folder held open. Whatever is later renamed, removed or swapped for a link at
// its path, names made or moved relative to the handle stay inside this very folder.
class TFolderHandle
{
public:
    TFolderHandle() = default;
    ~TFolderHandle();
    TFolderHandle(TFolderHandle&& other) noexcept;
    TFolderHandle& operator=(TFolderHandle&& other) noexcept;
    TFolderHandle(const TFolderHandle&) = delete;
    TFolderHandle& operator=(const TFolderHandle&) = delete;

    // The folder at the path, symbolic links on the way followed: a folder a person
    // named. On failure not open, with the system's error number.
    static TFolderHandle Open(const QString& path);
    // The folder of that name inside the folder open as `folder`, never through a
    // symbolic link.
    static TFolderHandle OpenAt(int folder, const QByteArray& name);

    bool IsOpen() const { return Descriptor >= 0; }
    int Fd() const { return Descriptor; }
    const TFileId& Id() const { return FileId; }
    int Error() const { return OpenError; } // when not open

private:
    static TFolderHandle Adopt(int descriptor);
    void Close();

    int Descriptor = -1;
    TFileId FileId;
    int OpenError = 0;
};

// What stands at the name inside the folder, not followed when it is a link.
std::optional<TFileId> FileIdAt(int folder, const QByteArray& name);
