/*
 * Decides where the settings file lies and reads and writes the MKVToolNix folder in it. The
 * constructor fixes the path once, and both the reading and the writing method then use that same
 * file.
 */
#include "WizardSettings.h"

#include "PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>

namespace
{

const QString KSettingsFileName = QStringLiteral("QORVEXWizard.cfg");
const QString KToolFolderKey = QStringLiteral("Main/MKVToolnix_path");
const QString KToolName = QStringLiteral("mkvextract");
// Built from KToolName, which must stay above it: objects in one file are initialized in the order
// of their definitions.
const QString KToolFileName = ExecutableFileName(KToolName);

// True when the file can be replaced, or created in an existing folder.
bool CanWrite(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (file.exists())
        return file.isFile() && file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

TWizardSettings::TWizardSettings(QString programFolder)
    : ProgramFolder(std::move(programFolder))
{
    SettingsFile = JoinPath(QDir::toNativeSeparators(ProgramFolder), KSettingsFileName);
    // A file beside the program is preferred; the user's configuration folder is used when that
    // one can be neither replaced nor created.
    if (!CanWrite(SettingsFile)) {
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        SettingsFile = JoinPath(QDir::toNativeSeparators(userFolder), KSettingsFileName);
    }
}

QString TWizardSettings::ReadToolFolder() const
{
    // A tool beside the program wins over the stored folder, and the search path comes last. A
    // stored value of blanks counts as none.
    if (QFileInfo(JoinPath(ProgramFolder, KToolFileName)).isFile())
        return FolderWithSeparator(ProgramFolder);

    const QString folder = QSettings(SettingsFile, QSettings::IniFormat).value(KToolFolderKey).toString().trimmed();
    if (!folder.isEmpty())
        return folder;

    const QString tool = QStandardPaths::findExecutable(KToolName);
    return tool.isEmpty() ? QString() : FolderWithSeparator(QFileInfo(tool).absolutePath());
}

void TWizardSettings::WriteToolFolder(const QString& folder) const
{
    // The user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(SettingsFile).absolutePath());
    QSettings file(SettingsFile, QSettings::IniFormat);
    file.setValue(KToolFolderKey, folder);
    // setValue only changes the value in memory; sync writes it out, so that status() can report a
    // failed write.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("Unable to write to %1").arg(SettingsFile).toStdString());
}
