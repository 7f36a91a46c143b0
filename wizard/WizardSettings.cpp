#include "WizardSettings.h"

#include "PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <stdexcept>

namespace
{

const QString KSettingsFileName = QStringLiteral("QORVEXWizard.cfg");
// Not the running program's name: qorvex-extract reads the wizard's file.
const QString KUserFolderName = QStringLiteral("qorvex-wizard");
const QString KToolFolderKey = QStringLiteral("Main/MKVToolnix_path");
const QString KTrackNamesKey = QStringLiteral("Names/Tracks");
const QString KToolName = QStringLiteral("mkvextract");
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

// INI text as QSettings reads it back unchanged: UTF-8 without control characters
// other than tabs and line ends, each line blank, a comment, a section or a key with
// "=". QSettings reads anything, and what it writes back of other bytes is no longer
// the user's file.
bool IsSettingsText(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r';
    });
    if (control)
        return false;
    const QStringList lines = text.split(u'\n');
    return std::all_of(lines.begin(), lines.end(), [](const QString& line) {
        const QString trimmed = line.trimmed();
        return trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')
            || (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) || trimmed.contains(u'=');
    });
}

// The folder as the file system names it, links resolved, when it exists.
QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

bool IsInstalled(const QString& programFolder, const QStringList& installFolders)
{
    const QString folder = CanonicalFolder(programFolder);
    return std::any_of(installFolders.begin(), installFolders.end(),
                       [&](const QString& installed) { return CanonicalFolder(installed) == folder; });
}

} // namespace

QStringList InstalledProgramFolders()
{
    return {QStringLiteral(QORVEX_INSTALL_BINDIR), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"),
            QStringLiteral("/bin")};
}

TWizardSettings::TWizardSettings(QString programFolder, const QStringList& installFolders)
    : ProgramFolder(std::move(programFolder))
{
    SettingsFile = JoinPath(QDir::toNativeSeparators(ProgramFolder), KSettingsFileName);
    if (IsInstalled(ProgramFolder, installFolders) || !CanWrite(SettingsFile)) {
        const QString userFolder = JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), KUserFolderName);
        SettingsFile = JoinPath(QDir::toNativeSeparators(userFolder), KSettingsFileName);
    }
}

QString TWizardSettings::ReadToolFolder() const
{
    if (QFileInfo(JoinPath(ProgramFolder, KToolFileName)).isFile())
        return FolderWithSeparator(ProgramFolder);

    const QString folder = !FileIsReadable() ? QString() : QSettings(SettingsFile, QSettings::IniFormat).value(KToolFolderKey).toString().trimmed();
    if (!folder.isEmpty())
        return folder;

    const QString tool = QStandardPaths::findExecutable(KToolName);
    return tool.isEmpty() ? QString() : FolderWithSeparator(QFileInfo(tool).absolutePath());
}

void TWizardSettings::WriteToolFolder(const QString& folder) const
{
    WriteValue(KToolFolderKey, folder);
}

QString TWizardSettings::ReadTrackNamePattern() const
{
    return !FileIsReadable() ? QString() : QSettings(SettingsFile, QSettings::IniFormat).value(KTrackNamesKey).toString();
}

void TWizardSettings::WriteTrackNamePattern(const QString& pattern) const
{
    WriteValue(KTrackNamesKey, pattern);
}

void TWizardSettings::WriteValue(const QString& key, const QString& value) const
{
    if (!FileIsReadable())
        return;
    QDir().mkpath(QFileInfo(SettingsFile).absolutePath());
    QSettings file(SettingsFile, QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
    // A format error is about what was read, not about the write.
    if (file.status() == QSettings::AccessError)
        throw std::runtime_error(QStringLiteral("Unable to write to %1").arg(SettingsFile).toStdString());
}

bool TWizardSettings::FileIsReadable() const
{
    QFile file(SettingsFile);
    if (!file.exists())
        return true;
    return file.open(QIODevice::ReadOnly) && IsSettingsText(file.readAll());
}

QString TWizardSettings::UnreadableFileNote() const
{
    if (FileIsReadable())
        return {};
    return QStringLiteral("%1 cannot be read as settings: it is left as it is, and the MKVToolNix folder "
                          "is not saved in it").arg(SettingsFile);
}
