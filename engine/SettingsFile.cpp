#include "SettingsFile.h"

#include "PathText.h"
#include "ToolPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace
{

const QString KSettingsFileName = QStringLiteral("QORVEXWizard.cfg");
// Not the running program's name: qorvex-extract reads the wizard's file.
const QString KUserFolderName = QStringLiteral("qorvex-wizard");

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

QString SettingsFileOf(const QString& programFolder, const QStringList& installFolders)
{
    const QString beside = JoinPath(QDir::toNativeSeparators(programFolder), KSettingsFileName);
    if (!IsInstalled(programFolder, installFolders) && CanWrite(beside))
        return beside;
    const QString userFolder =
        JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), KUserFolderName);
    return JoinPath(QDir::toNativeSeparators(userFolder), KSettingsFileName);
}

std::optional<QByteArray> SettingsText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (!IsSettingsText(text))
        return std::nullopt;
    return text;
}

QString FoundToolFolder(const QString& programFolder, const QString& value)
{
    if (QFileInfo(MkvextractPath(programFolder)).isFile())
        return FolderWithSeparator(programFolder);
    const QString folder = value.trimmed();
    if (!folder.isEmpty())
        return folder;
    const QString tool = QStandardPaths::findExecutable(MkvextractName);
    return tool.isEmpty() ? QString() : FolderWithSeparator(QFileInfo(tool).absolutePath());
}

QString ToolFolderSetting(const QString& programFolder)
{
    const QString fileName = SettingsFileOf(programFolder);
    QString value;
    if (SettingsText(fileName))
        value = QSettings(fileName, QSettings::IniFormat).value(QLatin1String(ToolFolderKey)).toString();
    return FoundToolFolder(programFolder, value);
}
