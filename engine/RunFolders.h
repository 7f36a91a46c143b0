#pragma once

#include "FileId.h"
#include "FolderHandle.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>

// The folders a run puts its outputs in, held open while an input of the run needs
// them, and the files of the run's inputs, which no output replaces.
//
// An output folder is opened by its path, as a person named it (links on the way
// followed); each folder below it is made and opened inside the one above it, never
// through a symbolic link. Inputs running at once share the folders: one is removed
// only when no input of the run holds it any more, and only when the run made it
// and it is empty.
class TRunFolders
{
public:
    TRunFolders() = default;
    explicit TRunFolders(std::set<TFileId> inputs);
    TRunFolders(const TRunFolders&) = delete;
    TRunFolders& operator=(const TRunFolders&) = delete;

    // Opens the folder, an output folder or one below it, making what is missing. A
    // successful Acquire is matched by one Release. Empty on success, else the error.
    QString Acquire(const QString& outputFolder, const QString& folder);
    void Release(const QString& folder);

    // The folder, which must be held.
    const TFolderHandle& Handle(const QString& folder) const;

    // Empty while every folder from the output folder down to this one still stands
    // at its path; else the error, naming the folder that was moved or replaced.
    QString CheckInPlace(const QString& folder) const;

    bool IsInput(const TFileId& file) const { return Inputs.count(file) != 0; }

private:
    struct TEntry
    {
        TFolderHandle Handle;
        QString Parent;          // empty for an output folder, opened by its path
        QByteArray Name;         // inside the parent
        bool Made = false;       // by this run
        QStringList MadeAbove;   // an output folder's missing folders, made by path
        int Users = 0;           // acquires and the entries below it
    };

    QString AcquireBelow(const QString& outputFolder, const QString& folder);
    QString AcquireOutputFolder(const QString& folder);
    void Remove(const QString& folder, TEntry& entry);

    std::map<QString, TEntry> Entries; // by clean absolute path
    std::set<TFileId> Inputs;
};
