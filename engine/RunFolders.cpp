/*
 * Keeps a counted entry for each folder in use, keyed by its cleaned path, with an open handle to
 * it. Acquire opens an output folder by its path and works down to the folder asked for, each one
 * made and opened through the handle of the one above. Each entry holds its parent once, so the
 * chain stays open until the deepest user lets go. Release undoes this from the bottom up, and
 * CheckInPlace climbs the same chain of parents.
 */
#include "RunFolders.h"

#include "FilePlacement.h"
#include "PathText.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString OpenError(const QString& path, int error)
{
    // O_NOFOLLOW's answer to a link says little to a reader.
    const QString reason = error == ELOOP ? QCoreApplication::translate("RunFolders", "a symbolic link stands there")
                                          : QString::fromLocal8Bit(std::strerror(error));
    return QCoreApplication::translate("RunFolders", "Can't open folder \"%1\" (%2).").arg(Shown(path), reason);
}

bool IsBelow(const QString& folder, const QString& outputFolder)
{
    // The slash keeps a sibling out: "/out2/a" starts with "/out" but not with "/out/". The root
    // already ends with one.
    return folder == outputFolder || folder.startsWith(outputFolder.endsWith(u'/') ? outputFolder : outputFolder + u'/');
}

} // namespace

TRunFolders::TRunFolders(std::set<TFileId> inputs)
    : Inputs(std::move(inputs))
{
}

QString TRunFolders::Acquire(const QString& outputFolder, const QString& folder)
{
    const QString top = QDir::cleanPath(outputFolder);
    const QString path = QDir::cleanPath(folder);
    if (const auto held = Entries.find(path); held != Entries.end()) {
        // Only this entry is counted. Its hold on the parent was taken when it was opened and is
        // given back once, when the entry goes.
        ++held->second.Users;
        return {};
    }
    if (path == top)
        return AcquireOutputFolder(path);
    if (!IsBelow(path, top))
        return QCoreApplication::translate("RunFolders", "The folder \"%1\" is outside the output folder \"%2\".")
            .arg(Shown(path), Shown(top));
    return AcquireBelow(top, path);
}

QString TRunFolders::AcquireOutputFolder(const QString& folder)
{
    TEntry entry;
    if (QString error = CreateFolderPath(folder, entry.MadeAbove); !error.isEmpty())
        return error;
    // When the last folder made is the output folder itself, it goes under Made and leaves
    // MadeAbove: [/a/b, /a/b/out] becomes Made and [/a/b]. Remove can then check its identity
    // before removing it.
    entry.Made = !entry.MadeAbove.isEmpty() && entry.MadeAbove.back() == folder;
    if (entry.Made)
        entry.MadeAbove.removeLast();
    entry.Handle = TFolderHandle::Open(folder);
    if (!entry.Handle.IsOpen())
        return OpenError(folder, entry.Handle.Error());
    entry.Users = 1;
    Entries.emplace(folder, std::move(entry));
    return {};
}

// The folder above is held first, and holds on for as long as this one is held.
QString TRunFolders::AcquireBelow(const QString& outputFolder, const QString& folder)
{
    const QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
    // Recursion ends at a folder already held or at the output folder. For /out/a/b under /out,
    // the entries are added in the order /out, /out/a, /out/a/b.
    if (QString error = Acquire(outputFolder, parent); !error.isEmpty())
        return error;
    const int above = Entries.at(parent).Handle.Fd();
    TEntry entry;
    entry.Parent = parent;
    entry.Name = PathBytes(FileNamePart(folder));
    // A name that exists already is no error, but Made stays false, so Remove leaves that folder
    // alone.
    if (::mkdirat(above, entry.Name.constData(), 0777) == 0)
        entry.Made = true;
    else if (errno != EEXIST) {
        // Saved first, because the system calls under Release can change errno.
        const int error = errno;
        Release(parent);
        return QCoreApplication::translate("RunFolders", "Can't create folder \"%1\" (%2).")
            .arg(Shown(folder), QString::fromLocal8Bit(std::strerror(error)));
    }
    entry.Handle = TFolderHandle::OpenAt(above, entry.Name);
    if (!entry.Handle.IsOpen()) {
        const int error = entry.Handle.Error();
        Release(parent);
        return OpenError(folder, error);
    }
    entry.Users = 1;
    Entries.emplace(folder, std::move(entry));
    return {};
}

void TRunFolders::Release(const QString& folder)
{
    const auto held = Entries.find(QDir::cleanPath(folder));
    if (held == Entries.end() || --held->second.Users > 0)
        return;
    // Taken out of the map before anything is removed. The parent is released last: Remove still
    // needs its handle, and it can't be empty while this folder stands in it.
    TEntry entry = std::move(held->second);
    const QString path = held->first;
    Entries.erase(held);
    Remove(path, entry);
    if (!entry.Parent.isEmpty())
        Release(entry.Parent);
}

// A folder the run made goes when it is empty and still stands where it was made.
void TRunFolders::Remove(const QString& folder, TEntry& entry)
{
    // rmdir refuses a folder that isn't empty, so its result needs no check.
    if (entry.Made && entry.Parent.isEmpty() && FileIdOf(folder) == entry.Handle.Id())
        ::rmdir(PathBytes(folder).constData());
    if (entry.Made && !entry.Parent.isEmpty()) {
        const int above = Entries.at(entry.Parent).Handle.Fd();
        if (FileIdAt(above, entry.Name) == entry.Handle.Id())
            ::unlinkat(above, entry.Name.constData(), AT_REMOVEDIR);
    }
    // Deepest first, as a folder can go only after those inside it.
    for (auto made = entry.MadeAbove.crbegin(); made != entry.MadeAbove.crend(); ++made)
        ::rmdir(PathBytes(*made).constData());
}

const TFolderHandle& TRunFolders::Handle(const QString& folder) const
{
    return Entries.at(QDir::cleanPath(folder)).Handle;
}

QString TRunFolders::CheckInPlace(const QString& folder) const
{
    // Each folder is looked up in its parent's handle, not by its full path. If /out/a was moved,
    // /out/a/b still passes inside it, and the error names /out/a.
    for (QString path = QDir::cleanPath(folder);;) {
        const TEntry& entry = Entries.at(path);
        const bool inPlace = entry.Parent.isEmpty() ? FileIdOf(path) == entry.Handle.Id()
                                                    : FileIdAt(Entries.at(entry.Parent).Handle.Fd(), entry.Name) == entry.Handle.Id();
        if (!inPlace)
            return QCoreApplication::translate("RunFolders", "The folder \"%1\" was moved or replaced during the run.")
                .arg(Shown(path));
        if (entry.Parent.isEmpty())
            return {};
        path = entry.Parent;
    }
}
