#include "HeaderPanel.h"
#include "MatroskaInfo.h"
#include "ScriptedDialogs.h"
#include "SetForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TSetFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowLayout();
    void creationReadsTheFile();
    void destructionWritesTheTextAsTyped_data();
    void destructionWritesTheTextAsTyped();
    void unwritableFileShowsError();
    void browsing_data();
    void browsing();
    void okClosesWithoutCheck();
    void nameExampleFollowsPatternAndFile();

private:
    QString SettingsFile() const { return Root->filePath(QStringLiteral("QORVEXWizard.cfg")); }
    std::unique_ptr<TSetForm> MakeForm(const QString& programFolder);
    std::unique_ptr<TSetForm> MakeForm() { return MakeForm(Root->path()); }

    std::unique_ptr<QTemporaryDir> Root;
    TScriptedDialogs Dialogs;
    QByteArray SavedPath;
};

void TSetFormTest::init()
{
    Root = std::make_unique<QTemporaryDir>();
    QVERIFY(Root->isValid());
    qputenv("XDG_CONFIG_HOME", Root->filePath(QStringLiteral("config")).toUtf8());
    // No mkvextract on the PATH: the edit shows only what the file says.
    SavedPath = qgetenv("PATH");
    qputenv("PATH", Root->filePath(QStringLiteral("nothing")).toUtf8());
    Dialogs = TScriptedDialogs();
}

void TSetFormTest::cleanup()
{
    qputenv("PATH", SavedPath);
    Root.reset();
}

std::unique_ptr<TSetForm> TSetFormTest::MakeForm(const QString& programFolder)
{
    return std::make_unique<TSetForm>(Dialogs, TWizardSettings(programFolder), nullptr);
}

void TSetFormTest::windowLayout()
{
    const auto form = MakeForm();
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(form->windowTitle().isEmpty());
    const auto* header = form->findChild<THeaderPanel*>();
    QVERIFY(header);
    QCOMPARE(header->Caption(), QStringLiteral("Settings"));
    QCOMPARE(header->Comment(), QStringLiteral("Browse MKVToolnix package here..."));
    QCOMPARE(form->btOk->text(), QStringLiteral("&Ok"));
    QVERIFY(!form->isVisible());
}

void TSetFormTest::creationReadsTheFile()
{
    {
        QSettings file(SettingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Main/MKVToolnix_path"), "/opt/mkv/");
        file.setValue(QStringLiteral("Names/Tracks"), "{file}/{number}.{ext}");
    }
    const auto form = MakeForm();
    QCOMPARE(form->edQORVEXSettings->text(), QStringLiteral("/opt/mkv/"));
    QCOMPARE(form->edTrackNames->text(), QStringLiteral("{file}/{number}.{ext}"));
}

void TSetFormTest::destructionWritesTheTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("with separator") << "/opt/mkvtoolnix/";
    QTest::newRow("without separator") << "/opt/mkvtoolnix";
    QTest::newRow("empty") << "";
}

void TSetFormTest::destructionWritesTheTextAsTyped()
{
    QFETCH(QString, typed);
    auto form = MakeForm();
    QVERIFY(!QFile::exists(SettingsFile()));
    form->edQORVEXSettings->setText(typed);
    form->edTrackNames->setText(typed + QStringLiteral("{ext}"));
    form.reset();

    QVERIFY(QFile::exists(SettingsFile()));
    QSettings file(SettingsFile(), QSettings::IniFormat);
    QVERIFY(file.contains(QStringLiteral("Main/MKVToolnix_path")));
    QCOMPARE(file.value(QStringLiteral("Main/MKVToolnix_path")).toString(), typed);
    QCOMPARE(file.value(QStringLiteral("Names/Tracks")).toString(), typed + QStringLiteral("{ext}"));
    QVERIFY(Dialogs.Asked.empty());
}

void TSetFormTest::unwritableFileShowsError()
{
    // Nobody, root included, can create a folder below a regular file.
    const QString regularFile = Root->filePath(QStringLiteral("file"));
    QFile file(regularFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CONFIG_HOME", (regularFile + QStringLiteral("/config")).toUtf8());

    auto form = MakeForm(regularFile + QStringLiteral("/bin"));
    form.reset();

    const QString expected = QStringLiteral("Unable to write to ")
                             + QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/qorvex-wizard/QORVEXWizard.cfg");
    QCOMPARE(Dialogs.Messages(), QStringList(QStringLiteral("error:") + expected));
}

void TSetFormTest::browsing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/opt/MKVToolNix" << "/opt/MKVToolNix/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("cancelled") << "" << "/before/";
}

void TSetFormTest::browsing()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    auto form = MakeForm();
    form->edQORVEXSettings->setText(QStringLiteral("/before/"));
    Dialogs.Paths.push_back(chosen);

    form->ImgSettings->click();

    QCOMPARE(form->edQORVEXSettings->text(), expected);
    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(Dialogs.Asked[0].What, TAskedDialog::Folder);
    QCOMPARE(Dialogs.Asked[0].Text, QStringLiteral("/before/"));
}

void TSetFormTest::okClosesWithoutCheck()
{
    auto form = MakeForm();
    form->show();
    QVERIFY(form->isVisible());
    form->btOk->click();
    QVERIFY(!form->isVisible());
    QVERIFY(Dialogs.Asked.empty());
}

// The example follows what is typed, and the file the main window shows.
void TSetFormTest::nameExampleFollowsPatternAndFile()
{
    auto form = MakeForm();
    QCOMPARE(form->lbNameExample->text(), QStringLiteral("Example: movie_Track2.ac3"));
    form->edTrackNames->setText(QStringLiteral("{file}/{type}-{language}.{ext}"));
    QCOMPARE(form->lbNameExample->text(), QStringLiteral("Example: movie/audio-eng.ac3"));

    TMatroskaInfo file;
    file.Path = QStringLiteral("/videos/Episode 1.mkv");
    file.Tracks.resize(1);
    file.Tracks[0].Type = TrackType::Subtitles;
    file.Tracks[0].Language = QStringLiteral("jpn");
    file.Tracks[0].Extension = QStringLiteral("srt");
    form->SetExampleFile(&file);
    QCOMPARE(form->lbNameExample->text(), QStringLiteral("Example: Episode 1/subtitles-jpn.srt"));
    form->SetExampleFile(nullptr);
    QCOMPARE(form->lbNameExample->text(), QStringLiteral("Example: movie/audio-eng.ac3"));
}

QTEST_MAIN(TSetFormTest)
#include "tst_setform.moc"
