/*
 * Checks TSettingsFile against real files: which tool folder Read gives, what Write puts on disk,
 * where the file lives and which files are left untouched. Tests commonly write through one
 * instance and read through a new one, so what they compare has been through the disk. Before each
 * test or data row, init makes a new Root and points the user's configuration into it; cleanup
 * puts back PATH, which some rows replace. Markers such as "<program>" and "<found>" in the rows
 * stand for folders known only when the test runs, and the test bodies replace them.
 */
#include "WizardSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <stdexcept>

// Lets the meta-type system carry a whole TWizardSettings, so that it can be a column type for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(TWizardSettings)

class TWizardSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readToolFolder_data();
    void readToolFolder();
    void writtenFileHoldsWhatWasChosen_data();
    void writtenFileHoldsWhatWasChosen();
    void windowStateReadsBackUnchanged();
    void writeKeepsOtherSectionsAndKeys();
    void trackNamePatternReadsBackUnchanged_data();
    void trackNamePatternReadsBackUnchanged();
    void writtenTextReadsBackUnchanged_data();
    void writtenTextReadsBackUnchanged();
    void fileLivesBesideWritableProgram();
    void unwritableProgramFolderUsesUserConfigFolder();
    void installedProgramUsesUserConfigFolder_data();
    void installedProgramUsesUserConfigFolder();
    void unwritableEverywhereRaisesUnableToWriteWithReason();
    void fileThatIsNotSettingsIsKept_data();
    void fileThatIsNotSettingsIsKept();
    void settingsTextIsWritten_data();
    void settingsTextIsWritten();

private:
    // Has no separator at its end, so callers add "/QORVEXWizard.cfg" and expected tool folders
    // are spelled "<program>/".
    QString ProgramFolder() const { return Root->filePath(QStringLiteral("program")); }
    QString UserConfigFile() const;
    static void WriteText(const QString& fileName, const QByteArray& text);
    // Reads the file's settings, changes the folder and writes them back.
    static void WriteToolFolder(const TSettingsFile& file, const QString& folder);

    // Held by pointer so that init can make a new folder for each data row and cleanup can delete
    // it with all the files in it.
    std::unique_ptr<QTemporaryDir> Root;
    QByteArray SavedPath;
};

// Qt Test calls this before each test function, and before each row of one with data. The _data
// functions run earlier, when Root is not yet there, so they must not call ProgramFolder().
void TWizardSettingsTest::init()
{
    Root = std::make_unique<QTemporaryDir>();
    QVERIFY(Root->isValid());
    // The folder must exist and be writable: that is the case in which the settings file lives
    // beside the program.
    QVERIFY(QDir().mkpath(ProgramFolder()));
    // Never the real user's configuration.
    qputenv("XDG_CONFIG_HOME", Root->filePath(QStringLiteral("config")).toUtf8());
    SavedPath = qgetenv("PATH");
}

void TWizardSettingsTest::cleanup()
{
    qputenv("PATH", SavedPath);
    Root.reset();
}

// Works out the path at each call, so it follows XDG_CONFIG_HOME as it stands then. A test that
// changes the variable must do so before it compares with this.
QString TWizardSettingsTest::UserConfigFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qorvex-wizard/QORVEXWizard.cfg");
}

// The file is closed, and so flushed, when the function returns; a TSettingsFile made afterwards
// sees the whole text. A failed QVERIFY leaves only this helper: the test is marked failed, but
// its body goes on.
void TWizardSettingsTest::WriteText(const QString& fileName, const QByteArray& text)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Starting from Read keeps the other fields as the file had them. An exception from Write passes
// through to the caller, which unwritableEverywhereRaisesUnableToWriteWithReason needs.
void TWizardSettingsTest::WriteToolFolder(const TSettingsFile& file, const QString& folder)
{
    TWizardSettings settings = file.Read();
    settings.ToolFolder = folder;
    file.Write(settings);
}

// The rows follow the order of the search: the tool beside the program, the file's folder, PATH,
// then an empty string. A folder found by searching ends with a separator, while one from the file
// comes back as it was typed, such as "/opt/mkv".
void TWizardSettingsTest::readToolFolder_data()
{
    QTest::addColumn<bool>("toolBesideProgram");
    QTest::addColumn<QByteArray>("fileText"); // empty: no settings file
    QTest::addColumn<QString>("path");        // "<empty>": a folder without mkvextract
    QTest::addColumn<QString>("expected");    // "<program>": the program's folder

    const QByteArray named = "[Main]\nMKVToolnix_path=/opt/mkvtoolnix/\n";
    QTest::newRow("tool beside the program wins over the file")
        << true << named << "<empty>" << "<program>/";
    QTest::newRow("the file's folder") << false << named << "/usr/bin" << "/opt/mkvtoolnix/";
    QTest::newRow("blanks around the value dropped")
        << false << QByteArray("[Main]\nMKVToolnix_path =   /opt/mkv  \n") << "<empty>" << "/opt/mkv";
    // The key counts only in [Main]; under another section it is as if absent.
    QTest::newRow("other keys only: PATH") << false << QByteArray("[Other]\nMKVToolnix_path=/x/\n") << "/usr/bin"
                                           << "/usr/bin/";
    QTest::newRow("empty value: PATH") << false << QByteArray("[Main]\nMKVToolnix_path=\n") << "/usr/bin"
                                       << "/usr/bin/";
    QTest::newRow("no file: PATH") << false << QByteArray() << "/usr/bin" << "/usr/bin/";
    QTest::newRow("nothing anywhere") << false << QByteArray() << "<empty>" << "";
}

void TWizardSettingsTest::readToolFolder()
{
    QFETCH(bool, toolBesideProgram);
    QFETCH(QByteArray, fileText);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    // Both the link below and the rows expecting "/usr/bin/" need the real tool there. Without
    // this check its absence would look like a wrong search result.
    QVERIFY2(QFile::exists(QStringLiteral("/usr/bin/mkvextract")), "MKVToolNix is installed in /usr/bin");
    if (toolBesideProgram)
        QVERIFY(QFile::link(QStringLiteral("/usr/bin/mkvextract"), ProgramFolder() + QStringLiteral("/mkvextract")));
    if (!fileText.isEmpty())
        WriteText(ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg"), fileText);
    const QString emptyFolder = Root->filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(emptyFolder));
    // Replaces PATH as a whole, so that a tool in some other folder of the machine cannot be
    // found.
    qputenv("PATH", (path == QStringLiteral("<empty>") ? emptyFolder : path).toUtf8());

    expected.replace(QStringLiteral("<program>"), ProgramFolder());
    QCOMPARE(TSettingsFile(ProgramFolder()).Read().ToolFolder, expected);
}

void TWizardSettingsTest::writtenFileHoldsWhatWasChosen_data()
{
    QTest::addColumn<QByteArray>("fileText"); // empty: no settings file
    // The rows fill the struct by position: tool folder, track name pattern, preset. A member
    // added between these would shift the values.
    QTest::addColumn<TWizardSettings>("settings"); // "<found>" as folder: what Read() finds
    QTest::addColumn<QStringList>("lines");

    const QString found = QStringLiteral("<found>");
    QTest::newRow("nothing chosen: no key") << QByteArray() << TWizardSettings{found, QString()} << QStringList();
    QTest::newRow("the chosen folder and pattern")
        << QByteArray() << TWizardSettings{QStringLiteral("/opt/mkvtoolnix/"), QStringLiteral("{file}/{number}.{ext}")}
        << QStringList({"[Main]", "MKVToolnix_path=/opt/mkvtoolnix/", "[Names]", "Tracks={file}/{number}.{ext}"});
    QTest::newRow("a preset")
        << QByteArray() << TWizardSettings{found, QString(), QStringLiteral("jellyfin")}
        << QStringList({"[Names]", "Preset=jellyfin"});
    TWizardSettings german{found, QString()};
    german.Language = QStringLiteral("de");
    QTest::newRow("a language") << QByteArray() << german << QStringList({"[Main]", "Language=de"});
    TWizardSettings window{found, QString()};
    window.WindowGeometry = QRect(10, 20, 800, 600);
    window.XmlChapters = true;
    QTest::newRow("the window's state")
        << QByteArray() << window << QStringList({"[Window]", "Geometry=@Rect(10 20 800 600)", "XmlChapters=true"});
    // A setting at its default gets no line in a new file, but here the file already says true.
    // Leaving the key alone would bring the old state back at the next read, so false has to be
    // written.
    QTest::newRow("a key the file holds follows a change back")
        << QByteArray("[Window]\nMaximized=true\n") << TWizardSettings{found, QString()}
        << QStringList({"[Window]", "Maximized=false"});
}

// A new file holds what the user chose and the window's real state, never the
// program's defaults or the folder it found by itself.
void TWizardSettingsTest::writtenFileHoldsWhatWasChosen()
{
    QFETCH(QByteArray, fileText);
    QFETCH(TWizardSettings, settings);
    QFETCH(QStringList, lines);

    const QString fileName = ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg");
    if (!fileText.isEmpty())
        WriteText(fileName, fileText);
    const TSettingsFile file(ProgramFolder());
    // "elsewhere" has no settings file, so Read gives the folder found by searching. Writing that
    // same folder must leave MKVToolnix_path out, whatever the machine's PATH holds.
    if (settings.ToolFolder == QStringLiteral("<found>"))
        settings.ToolFolder = TSettingsFile(Root->filePath(QStringLiteral("elsewhere"))).Read().ToolFolder;
    file.Write(settings);

    QFile written(fileName);
    QVERIFY(written.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty parts are dropped, so blank lines between sections do not matter, but the order of the
    // lines does. With nothing chosen the file must still exist, as the open above requires, and
    // hold no line.
    QCOMPARE(QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts), lines);
}

// What the window remembers comes back as it was written.
void TWizardSettingsTest::windowStateReadsBackUnchanged()
{
    TWizardSettings settings{QStringLiteral("/opt/"), QString()};
    settings.WindowGeometry = QRect(40, 30, 900, 640);
    settings.WindowMaximized = true;
    settings.ConflictDialogSize = QSize(700, 450);
    settings.XmlChapters = true;
    settings.InputFolder = QStringLiteral("/home/user/Видео/");
    // QSettings reads an unquoted comma in an INI value as a list separator, so this folder comes
    // back whole only if it was written quoted.
    settings.OutputFolder = QStringLiteral("/media/out, 2/");
    TSettingsFile(ProgramFolder()).Write(settings);
    QCOMPARE(TSettingsFile(ProgramFolder()).Read(), settings);
}

void TWizardSettingsTest::writeKeepsOtherSectionsAndKeys()
{
    const QString fileName = ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg");
    // Left is in another section and Language beside the changed key, so losing either the rest of
    // the file or the rest of the section would show.
    WriteText(fileName, "[Window]\nLeft=10\n\n[Main]\nLanguage=fr\nMKVToolnix_path=/old/\n");

    WriteToolFolder(TSettingsFile(ProgramFolder()), QStringLiteral("/new/"));

    // Read with QSettings itself, so the check does not lean on the class under test.
    QSettings file(fileName, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Window/Left")).toString(), QStringLiteral("10"));
    QCOMPARE(file.value(QStringLiteral("Main/Language")).toString(), QStringLiteral("fr"));
    QCOMPARE(file.value(QStringLiteral("Main/MKVToolnix_path")).toString(), QStringLiteral("/new/"));
}

void TWizardSettingsTest::trackNamePatternReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("none") << "";
    QTest::newRow("placeholders and folders") << "{file}/{number} {language}.{ext}";
    // In an INI file an unquoted semicolon starts a comment and a bare quote is syntax, so both
    // must be escaped on the way out.
    QTest::newRow("semicolon, quotes, outside ASCII") << "{file}; \"{name}\" — 日本.{ext}";
}

// Its own key beside the folder: changing one leaves the other as it was read.
void TWizardSettingsTest::trackNamePatternReadsBackUnchanged()
{
    QFETCH(QString, pattern);
    const QString fileName = ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg");
    WriteText(fileName, "[Main]\nMKVToolnix_path=/opt/\n");
    TWizardSettings settings = TSettingsFile(ProgramFolder()).Read();
    QCOMPARE(settings.TrackNamePattern, QString());

    settings.TrackNamePattern = pattern;
    TSettingsFile(ProgramFolder()).Write(settings);

    QCOMPARE(TSettingsFile(ProgramFolder()).Read(), (TWizardSettings{QStringLiteral("/opt/"), pattern}));
    QCOMPARE(QSettings(fileName, QSettings::IniFormat).value(QStringLiteral("Names/Tracks")).toString(), pattern);
}

void TWizardSettingsTest::writtenTextReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("with separator") << "/opt/mkvtoolnix/";
    // No separator is added: the folder must come back exactly as it was typed.
    QTest::newRow("typed without separator") << "/opt/mkvtoolnix";
    QTest::newRow("comma and semicolon") << "/opt/tools, old;2/";
    QTest::newRow("outside ASCII") << QStringLiteral("/home/user/инструменты/日本/");
    // The backslash is the INI format's escape character; written singly, "\T" would not come back
    // as it was.
    QTest::newRow("Windows path") << "C:\\Tools\\MKVToolNix\\";
}

void TWizardSettingsTest::writtenTextReadsBackUnchanged()
{
    QFETCH(QString, folder);
    WriteToolFolder(TSettingsFile(ProgramFolder()), folder);
    QCOMPARE(TSettingsFile(ProgramFolder()).Read().ToolFolder, folder);
}

// Nothing has been written yet, so the place is chosen by the folder alone, not by a file already
// in it.
void TWizardSettingsTest::fileLivesBesideWritableProgram()
{
    QCOMPARE(TSettingsFile(ProgramFolder()).FileName(), ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg"));
}

void TWizardSettingsTest::unwritableProgramFolderUsesUserConfigFolder()
{
    // Tests run as root, who may write anywhere: a folder below a regular file can
    // be neither written nor created by anyone.
    const QString regularFile = Root->filePath(QStringLiteral("usr"));
    WriteText(regularFile, "not a folder");
    const QString programFolder = regularFile + QStringLiteral("/bin");

    const TSettingsFile settings(programFolder);
    QCOMPARE(settings.FileName(), UserConfigFile());
    // Makes sure the path is inside Root before anything is written, so a run cannot change the
    // real user's settings.
    QVERIFY(UserConfigFile().startsWith(Root->filePath(QStringLiteral("config"))));

    WriteToolFolder(settings, QStringLiteral("/opt/mkvtoolnix/"));
    // Nothing made the config folder beforehand, so Write has to create the missing folders too.
    QVERIFY(QFile::exists(UserConfigFile()));
    QCOMPARE(TSettingsFile(programFolder).Read().ToolFolder, QStringLiteral("/opt/mkvtoolnix/"));
}

void TWizardSettingsTest::installedProgramUsesUserConfigFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("listed"); // given as an install folder, as a link to the program's
    QTest::newRow("/usr/bin") << "/usr/bin" << false;
    QTest::newRow("/usr/local/bin") << "/usr/local/bin" << false;
    QTest::newRow("the install prefix's") << QORVEX_INSTALL_BINDIR << false;
    // Writable whoever runs the test: only being installed moves the file.
    QTest::newRow("an install folder of one's own") << "<program>" << true;
}

// Root may write /usr/bin, and a user the prefix of their own installation; the
// settings of an installed program are the user's all the same.
void TWizardSettingsTest::installedProgramUsesUserConfigFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, listed);
    if (!listed) {
        // Only the name is asked for; nothing is written for these real system folders.
        QCOMPARE(TSettingsFile(programFolder).FileName(), UserConfigFile());
        return;
    }
    const QString link = Root->filePath(QStringLiteral("linked bin"));
    // The install folder is given as "linked bin" while the program runs from "program", so
    // comparing the two paths as text would not match them; the link has to be resolved.
    QVERIFY(QFile::link(ProgramFolder(), link));
    const TSettingsFile settings(ProgramFolder(), {link});
    QCOMPARE(settings.FileName(), UserConfigFile());
    WriteToolFolder(settings, QStringLiteral("/opt/mkvtoolnix/"));
    QVERIFY(QFile::exists(UserConfigFile()));
    QVERIFY(!QFile::exists(ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg")));
    // The same folder when it is not installed: the file beside the program.
    QCOMPARE(TSettingsFile(ProgramFolder(), {}).FileName(), ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg"));
}

// The system's reason comes with the error: here no folder can be made below a
// regular file.
void TWizardSettingsTest::unwritableEverywhereRaisesUnableToWriteWithReason()
{
    const QString regularFile = Root->filePath(QStringLiteral("usr"));
    WriteText(regularFile, "not a folder");
    qputenv("XDG_CONFIG_HOME", (regularFile + QStringLiteral("/config")).toUtf8());

    // Made outside the try block: having no writable place is no error until something is written.
    const TSettingsFile settings(regularFile + QStringLiteral("/bin"));
    try
    {
        WriteToolFolder(settings, QStringLiteral("/opt/mkvtoolnix/"));
        QFAIL("no error raised");
    }
    catch (const std::runtime_error& error)
    {
        // The path goes through a regular file, which the system reports as ENOTDIR. Taking the
        // text from qt_error_string keeps the comparison right in any language of the system's
        // messages.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Unable to write to %1 (%2)").arg(UserConfigFile(), qt_error_string(ENOTDIR)));
    }
}

void TWizardSettingsTest::fileThatIsNotSettingsIsKept_data()
{
    QTest::addColumn<QByteArray>("fileText");
    QByteArray garbage(4096, '\0');
    // A linear congruential generator with a fixed seed gives the same bytes in every run. The
    // arithmetic wraps at 32 bits and the top byte is taken, as the low bits repeat after short
    // periods: the first state is 0xD3DC167E, so the first byte is 0xD3.
    quint32 state = 12345;
    for (char& byte : garbage) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    QTest::newRow("binary garbage") << garbage;
    static const char nulInValue[] = "[Main]\nMKVToolnix_path=/opt/\0x\n";
    // The length is given because a plain C string would end at the inner NUL; the 1 taken off is
    // the literal's own terminator.
    QTest::newRow("a NUL in a value") << QByteArray(nulInValue, sizeof nulInValue - 1);
    // 0xE9 opens a three-byte UTF-8 sequence, but the "o" after it is no continuation byte.
    QTest::newRow("not UTF-8") << QByteArray("[Main]\nMKVToolnix_path=/opt/Vid\xe9os/\n");
    QTest::newRow("a line of prose") << QByteArray("[Main]\nMKVToolnix_path=/opt/\nremember to update\n");
    QTest::newRow("a section left open") << QByteArray("[Main\nMKVToolnix_path=/opt/\n");
}

void TWizardSettingsTest::fileThatIsNotSettingsIsKept()
{
    QFETCH(QByteArray, fileText);
    const QString fileName = ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg");
    WriteText(fileName, fileText);
    // Makes the searched folder differ from the /opt/ that several of the files name, so the Read
    // below shows that nothing was taken from them.
    qputenv("PATH", "/usr/bin");

    const TSettingsFile settings(ProgramFolder());
    QCOMPARE(settings.FileName(), fileName);
    QVERIFY(!settings.FileIsReadable());
    QVERIFY(settings.UnreadableFileNote().startsWith(fileName + QStringLiteral(" cannot be read as settings")));
    QCOMPARE(settings.Read().ToolFolder, QStringLiteral("/usr/bin/"));
    WriteToolFolder(settings, QStringLiteral("/opt/mkvtoolnix/")); // no error: nothing was to be written

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Opened without Text, so the comparison is byte for byte.
    QCOMPARE(file.readAll(), fileText);
}

void TWizardSettingsTest::settingsTextIsWritten_data()
{
    QTest::addColumn<QByteArray>("fileText");
    // WriteText still creates the file here, so this row is a file of zero bytes, not a missing
    // one.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("comments and blank lines")
        << QByteArray("; kept by hand\n# also a comment\n\n[Main]\nMKVToolnix_path=/old/\n");
    QTest::newRow("CR LF line ends") << QByteArray("[Main]\r\nMKVToolnix_path=/old/\r\n");
    // The two bytes are one valid UTF-8 letter, the counterpart of the "not UTF-8" row above.
    QTest::newRow("outside ASCII") << QByteArray("[Main]\nMKVToolnix_path=/home/\xd0\xb8/\n");
}

void TWizardSettingsTest::settingsTextIsWritten()
{
    QFETCH(QByteArray, fileText);
    const QString fileName = ProgramFolder() + QStringLiteral("/QORVEXWizard.cfg");
    WriteText(fileName, fileText);

    const TSettingsFile settings(ProgramFolder());
    QVERIFY(settings.FileIsReadable());
    QVERIFY(settings.UnreadableFileNote().isEmpty());
    WriteToolFolder(settings, QStringLiteral("/new/"));
    QCOMPARE(TSettingsFile(ProgramFolder()).Read().ToolFolder, QStringLiteral("/new/"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TWizardSettingsTest)
#include "tst_wizardsettings.moc"
