#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The wizard's settings file, as far as both front ends read it: which file it is,
// whether it holds settings, and the MKVToolNix folder it names. The wizard reads and
// writes the rest of it (WizardSettings.h); qorvex-extract reads that folder only.
//
// The file "QORVEXWizard.cfg" in INI form. Which file: the one in the program's folder
// while that folder can be written and is not one of installed programs (a build or a
// copy the user owns); otherwise the one in the folder "qorvex-wizard" of the user's
// configuration folder, whichever program reads it (the wizard or qorvex-extract). An
// installed program run by root could write /usr/bin, but its settings are the
// user's, not the system's.

// The key of the MKVToolNix folder: "MKVToolnix_path" of section "Main".
inline constexpr char ToolFolderKey[] = "Main/MKVToolnix_path";

// The folders of installed programs: the install prefix's (QORVEX_INSTALL_BINDIR, from
// the build), /usr/bin, /usr/local/bin and /bin.
QStringList InstalledProgramFolders();

// The settings file of the program in programFolder.
QString SettingsFileOf(const QString& programFolder, const QStringList& installFolders = InstalledProgramFolders());

// The file's bytes when it is settings text (none when it is missing); nothing when
// it is not: binary data, a file of another kind, one that cannot be read.
std::optional<QByteArray> SettingsText(const QString& fileName);

// The MKVToolNix folder of the program in programFolder, given the file's value: the
// program's folder when mkvextract is beside the program (the value is not used then);
// else the value, blanks around it dropped; else, when that is empty, the folder of
// the mkvextract found on the PATH; else the empty text. Folders found by the program
// end with a separator.
QString FoundToolFolder(const QString& programFolder, const QString& value);

// FoundToolFolder with the value of the settings file of the program in programFolder.
QString ToolFolderSetting(const QString& programFolder);
