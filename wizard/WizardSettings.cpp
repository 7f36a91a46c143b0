#include "WizardSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <stdexcept>
#include <type_traits>

namespace
{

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
    Key<&TWizardSettings::ToolFolder>(ToolFolderKey),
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
    QFile copy(scratch.filePath(QFileInfo(fileName).fileName()));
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

} // namespace

TSettingsFile::TSettingsFile(QString programFolder, const QStringList& installFolders)
    : ProgramFolder(std::move(programFolder))
    , SettingsFile(SettingsFileOf(ProgramFolder, installFolders))
{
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
    settings.ToolFolder = FoundToolFolder(ProgramFolder, settings.ToolFolder);
    return settings;
}

void TSettingsFile::Write(const TWizardSettings& settings) const
{
    const std::optional<QByteArray> text = SettingsText(SettingsFile);
    if (!text)
        return;
    const QByteArray merged = MergedText(SettingsFile, *text, settings, WithFoundToolFolder({}));
    // A folder that cannot be made shows in the file's own error.
    QDir().mkpath(QFileInfo(SettingsFile).absolutePath());
    QSaveFile file(SettingsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(merged) != merged.size() || !file.commit())
        FailToWrite(SettingsFile, file.errorString());
}

bool TSettingsFile::FileIsReadable() const
{
    return SettingsText(SettingsFile).has_value();
}

QString TSettingsFile::UnreadableFileNote() const
{
    if (FileIsReadable())
        return {};
    return QStringLiteral("%1 cannot be read as settings: it is left as it is, and the MKVToolNix folder "
                          "is not saved in it").arg(SettingsFile);
}
