#pragma once

#include "SettingsFile.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The wizard's settings: read once at start, edited as a copy by the settings window
// (OK applies the copy), read by the runs, written back at the end. A new setting is
// a member here and one line in the table of keys (WizardSettings.cpp); a member
// missing from the file keeps the value it is given here.
struct TWizardSettings
{
    QString ToolFolder;       // the MKVToolNix folder, as browsed or typed
    QString TrackNamePattern; // the tracks' output names; empty: the default
    QString NamePreset{};     // a word of NamePresetRows ("jellyfin") naming them instead; empty: none
    // What the window remembers; empty or invalid: the window's own choice.
    QRect WindowGeometry{};   // the main window's, when not maximized
    bool WindowMaximized = false;
    QSize ConflictDialogSize{};
    bool XmlChapters = false; // page 2's chapter format: XML, else simple text
    QString InputFolder{};    // where the last input files were chosen
    QString OutputFolder{};   // the last output folder browsed
    // The window's language from the next start: a translation's code ("de"), "en"
    // for English; empty: the desktop's.
    QString Language{};

    bool operator==(const TWizardSettings& other) const = default;
};

// The settings file "QORVEXWizard.cfg" in INI form, chosen as SettingsFile.h says: the
// MKVToolNix folder as key "MKVToolnix_path" of section "Main", the window's language
// as key "Language" of section "Main", the tracks' name pattern and preset as keys
// "Tracks" and "Preset" of section "Names", what the window remembers in section "Window" (Geometry,
// Maximized, ConflictDialogSize, XmlChapters, InputFolder, OutputFolder). Other
// sections and keys of the file are kept when it is written. The choice of the file
// is made once, when the object is created, and the same file is read and written.
class TSettingsFile
{
public:
    explicit TSettingsFile(QString programFolder, const QStringList& installFolders = InstalledProgramFolders());

    // The settings file in use.
    const QString& FileName() const { return SettingsFile; }

    // The settings at start; the MKVToolNix folder as FoundToolFolder gives it.
    TWizardSettings Read() const;

    // Writes the settings in one go: each one the file holds already, and each one
    // whose value is not what Read() would give without the file (a new file gets no
    // empty or default keys). A file that cannot be read as settings is left as it is
    // and nothing is written. Raises std::runtime_error
    // "Unable to write to <file> (<the system's reason>)" when writing failed; the
    // file is then as it was.
    void Write(const TWizardSettings& settings) const;

    // False when the file exists but is not settings text (binary data, a file of
    // another kind, one that cannot be read): it is neither read nor written, so
    // that the user keeps it as it is.
    bool FileIsReadable() const;

    // What the event log says once at start when the file cannot be read as
    // settings; empty when it can.
    QString UnreadableFileNote() const;

private:
    // The settings with the MKVToolNix folder that Read() describes.
    TWizardSettings WithFoundToolFolder(TWizardSettings settings) const;

    QString ProgramFolder;
    QString SettingsFile;
};
