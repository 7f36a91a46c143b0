/*
 * Turns one output into the list of its files, the main one first and then one per extra extension
 * in their order; placement pairs such lists by index.
 */
#include "Plan.h"

#include "PathText.h"
#include "SafeFileName.h"

std::vector<TOutputFile> OutputFiles(const TPlannedOutput& output)
{
    return OutputFiles(output, output.Path);
}

std::vector<TOutputFile> OutputFiles(const TPlannedOutput& output, const QString& path)
{
    std::vector<TOutputFile> files{{path, output.PrivateName}};
    const QString folder = FolderPart(path);
    const QString name = FileNamePart(path);
    for (const QString& extension : output.ExtraExtensions)
        files.push_back({folder + SiblingFileName(name, extension), SiblingFileName(output.PrivateName, extension)});
    return files;
}
