#include "WizardSettings.h"

#include "PathText.h"
#include "ToolPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace
{

const QString KSettingsFileName = QStringLiteral("QORVEXWizard.cfg");
// Not the running program's name: qorvex-extract reads the wizard's file.
const QString KUserFolderName = QStringLiteral("qorvex-wizard");

// One setting in the file: its key ("Section/Name") and the member it fills.
struct TSettingKey
{
    QString Key;
    QVariant (*Get)(const TWizardSettings& settings);
    void (*Set)(TWizardSettings& settings, const QVariant& value);
};

template <auto Field>
TSettingKey Key(const char* key)
{
    using TValue = std::remove_cvref_t<decltype(TWizardSettings().*Field)>;
    return {QString::fromLatin1(key),
            [](const TWizardSettings& settings) { return QVariant::fromValue(settings.*Field); },
            [](TWizardSettings& settings, const QVariant& value) { settings.*Field = value.value<TValue>(); }};
}

const TSettingKey KKeys[] = {
    Key<&TWizardSettings::ToolFolder>("Main/MKVToolnix_path"),
    Key<&TWizardSettings::Language>("Main/Language"),
    Key<&TWizardSettings::TrackNamePattern>("Names/Tracks"),
    Key<&TWizardSettings::NamePreset>("Names/Preset"),
    Key<&TWizardSettings::WindowGeometry>("Window/Geometry"),
    Key<&TWizardSettings::WindowMaximized>("Window/Maximized"),
    Key<&TWizardSettings::ConflictDialogSize>("Window/ConflictDialogSize"),
    Key<&TWizardSettings::XmlChapters>("Window/XmlChapters"),
    Key<&TWizardSettings::InputFolder>("Window/InputFolder"),
    Key<&TWizardSettings::OutputFolder>("Window/OutputFolder"),
};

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

[[noreturn]] void FailToWrite(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(QCoreApplication::translate("WizardSettings", "Unable to write to %1 (%2)")
                                 .arg(fileName, reason)
                                 .toStdString());
}

// The file's text with the settings set in it: QSettings merges them into the text,
// other sections and keys kept, in a scratch copy of the file. A key goes in when the
// file holds it already or its value is not what the program finds without it, so
// that a new file holds what the user chose and the window's real state, not the
// program's own choices of the moment.
QByteArray MergedText(const QString& fileName, const QByteArray& text, const TWizardSettings& settings,
                      const TWizardSettings& found)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        FailToWrite(fileName, scratch.errorString());
    QFile copy(scratch.filePath(KSettingsFileName));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() || !copy.flush())
        FailToWrite(fileName, copy.errorString());
    copy.close();
    {
        QSettings merged(copy.fileName(), QSettings::IniFormat);
        for (const TSettingKey& key : KKeys)
            if (merged.contains(key.Key) || key.Get(settings) != key.Get(found))
                merged.setValue(key.Key, key.Get(settings));
        merged.sync();
        // A format error is about what was read, not about the write.
        if (merged.status() == QSettings::AccessError)
            FailToWrite(fileName, QCoreApplication::translate("WizardSettings", "its new text could not be made in %1")
                                      .arg(scratch.path()));
    }
    if (!copy.open(QIODevice::ReadOnly))
        FailToWrite(fileName, copy.errorString());
    return copy.readAll();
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

TSettingsFile::TSettingsFile(QString programFolder, const QStringList& installFolders)
    : ProgramFolder(std::move(programFolder))
{
    SettingsFile = JoinPath(QDir::toNativeSeparators(ProgramFolder), KSettingsFileName);
    if (IsInstalled(ProgramFolder, installFolders) || !CanWrite(SettingsFile)) {
        const QString userFolder = JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), KUserFolderName);
        SettingsFile = JoinPath(QDir::toNativeSeparators(userFolder), KSettingsFileName);
    }
}

TWizardSettings TSettingsFile::Read() const
{
    TWizardSettings settings;
    if (FileIsReadable()) {
        const QSettings file(SettingsFile, QSettings::IniFormat);
        for (const TSettingKey& key : KKeys)
            if (file.contains(key.Key))
                key.Set(settings, file.value(key.Key));
    }
    return WithFoundToolFolder(std::move(settings));
}

TWizardSettings TSettingsFile::WithFoundToolFolder(TWizardSettings settings) const
{
    settings.ToolFolder = settings.ToolFolder.trimmed();
    if (QFileInfo(MkvextractPath(ProgramFolder)).isFile()) {
        settings.ToolFolder = FolderWithSeparator(ProgramFolder);
    } else if (settings.ToolFolder.isEmpty()) {
        const QString tool = QStandardPaths::findExecutable(MkvextractName);
        if (!tool.isEmpty())
            settings.ToolFolder = FolderWithSeparator(QFileInfo(tool).absolutePath());
    }
    return settings;
}

void TSettingsFile::Write(const TWizardSettings& settings) const
{
    const std::optional<QByteArray> text = SettingsText();
    if (!text)
        return;
    const QByteArray merged = MergedText(SettingsFile, *text, settings, WithFoundToolFolder({}));
    // A folder that cannot be made shows in the file's own error.
    QDir().mkpath(QFileInfo(SettingsFile).absolutePath());
    QSaveFile file(SettingsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(merged) != merged.size() || !file.commit())
        FailToWrite(SettingsFile, file.errorString());
}

std::optional<QByteArray> TSettingsFile::SettingsText() const
{
    QFile file(SettingsFile);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (!IsSettingsText(text))
        return std::nullopt;
    return text;
}

bool TSettingsFile::FileIsReadable() const
{
    return SettingsText().has_value();
}

QString TSettingsFile::UnreadableFileNote() const
{
    if (FileIsReadable())
        return {};
    return QStringLiteral("%1 cannot be read as settings: it is left as it is, and the MKVToolNix folder "
                          "is not saved in it").arg(SettingsFile);
}
