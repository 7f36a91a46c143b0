#pragma once

#include <QString>
#include <QStringList>

// The folders of installed programs: the install prefix's (QORVEX_INSTALL_BINDIR, from
// the build), /usr/bin, /usr/local/bin and /bin.
QStringList InstalledProgramFolders();

// The settings file "QORVEXWizard.cfg": the MKVToolNix folder as key
// "MKVToolnix_path" of section "Main" and the pattern of the tracks' output names as
// key "Tracks" of section "Names", in INI form. Other sections and keys of the file
// are kept when it is written.
//
// Which file: the one in the program's folder while that folder can be written and is
// not one of installed programs (a build or a copy the user owns); otherwise the one
// in the folder "qorvex-wizard" of the user's configuration folder, whichever program
// reads it (the wizard or qorvex-extract). An installed program run by root could
// write /usr/bin, but its settings are the user's, not the system's. The choice is
// made once, when the settings are created, and the same file is read and written.
class TWizardSettings
{
public:
    explicit TWizardSettings(QString programFolder, const QStringList& installFolders = InstalledProgramFolders());

    // The settings file in use.
    const QString& FileName() const { return SettingsFile; }

    // The folder the settings window shows at start: the program's folder when
    // mkvextract is beside the program (the file is not read then); else the file's
    // value; else, when that is empty, the folder of the mkvextract found on the
    // PATH; else the empty text. Folders found by the program end with a separator.
    QString ReadToolFolder() const;

    // Writes the folder text as it stands; a file that cannot be read as settings is
    // left as it is and nothing is written. Raises std::runtime_error
    // "Unable to write to <file>" when writing the file failed.
    void WriteToolFolder(const QString& folder) const;

    // The pattern of the tracks' output names as the file holds it; empty when it
    // holds none.
    QString ReadTrackNamePattern() const;

    // Writes the pattern, as WriteToolFolder writes the folder.
    void WriteTrackNamePattern(const QString& pattern) const;

    // False when the file exists but is not settings text (binary data, a file of
    // another kind, one that cannot be read): it is neither read nor written, so
    // that the user keeps it as it is.
    bool FileIsReadable() const;

    // What the event log says once at start when the file cannot be read as
    // settings; empty when it can.
    QString UnreadableFileNote() const;

private:
    void WriteValue(const QString& key, const QString& value) const;

    QString ProgramFolder;
    QString SettingsFile;
};
