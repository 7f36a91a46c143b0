/*
 * Picks the mkvextract to run and returns either its path or a translated reason, not both. A
 * given value is final: when it fails, neither the settings nor the PATH is tried in its place.
 * Without one, a settings folder that holds no runnable mkvextract is passed over, and is
 * mentioned only if the PATH has none either.
 */
#include "ToolLocation.h"

#include "PathText.h"
#include "SettingsFile.h"
#include "ToolPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

bool IsProgram(const QString& path)
{
    // QFileInfo follows links, so a link to a program counts; a folder does not, though its
    // execute bit may be set.
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

TToolLocation LocateMkvextract(const QString& given, const QString& programFolder)
{
    if (!given.isEmpty()) {
        // A value without a separator is a name for the PATH: a program in the current folder has
        // to be given as "./mkvextract".
        if (!given.contains(u'/') && !given.contains(QDir::separator())) {
            const QString found = QStandardPaths::findExecutable(given);
            if (found.isEmpty())
                return {{},
                        QCoreApplication::translate("ToolLocation", "mkvextract \"%1\" is not on the PATH").arg(given)};
            return {found, {}};
        }
        if (!IsProgram(given))
            return {{},
                    QCoreApplication::translate("ToolLocation", "mkvextract \"%1\" is not a program that can be run")
                        .arg(QDir::toNativeSeparators(given))};
        return {AbsolutePath(given), {}};
    }
    const QString folder = ToolFolderSetting(programFolder);
    if (!folder.isEmpty() && IsProgram(MkvextractPath(folder)))
        return {AbsolutePath(MkvextractPath(folder)), {}};
    const QString onPath = QStandardPaths::findExecutable(MkvextractName);
    if (!onPath.isEmpty())
        return {onPath, {}};
    if (!folder.isEmpty())
        return {{},
                QCoreApplication::translate(
                    "ToolLocation",
                    "mkvextract is neither in the MKVToolNix folder %1 of the wizard's settings nor on the "
                    "PATH; give --mkvextract")
                    .arg(QDir::toNativeSeparators(folder))};
    return {{},
            QCoreApplication::translate(
                "ToolLocation", "mkvextract is not on the PATH, and the wizard's settings name no MKVToolNix folder; "
                                "give --mkvextract")};
}
