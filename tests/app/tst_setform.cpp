#include "HeaderPanel.h"
#include "MatroskaInfo.h"
#include "ScriptedDialogs.h"
#include "SetForm.h"
#include "WizardPlan.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TSetFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowLayout();
    void loadShowsTheSettings();
    void okGivesTheEditedCopy_data();
    void okGivesTheEditedCopy();
    void cancelDropsTheEdits();
    void languageChoice();
    void brokenPatternIsRefused_data();
    void brokenPatternIsRefused();
    void browsing_data();
    void browsing();
    void nameExampleFollowsPatternAndFile();
    void presetStandsForThePattern();

private:
    TScriptedDialogs Dialogs;
    // Declared after Dialogs so that it is destroyed first: the form goes on using that object
    // after construction.
    std::unique_ptr<TSetForm> Form;
};

// Qt Test calls this before each test function and again for each data row, so no text, queued
// path or recorded question carries over.
void TSetFormTest::init()
{
    // Assigning resets the contents but keeps the object in place, which matters because the
    // previous form still exists until the next line replaces it.
    Dialogs = TScriptedDialogs();
    Form = std::make_unique<TSetForm>(Dialogs, nullptr);
}

void TSetFormTest::windowLayout()
{
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(Form->minimumSize(), Form->maximumSize());
    QVERIFY(Form->windowTitle().isEmpty());
    const auto* header = Form->findChild<THeaderPanel*>();
    QVERIFY(header);
    QCOMPARE(header->Caption(), QStringLiteral("Settings"));
    QCOMPARE(header->Comment(), QStringLiteral("Browse MKVToolnix package here..."));
    QCOMPARE(Form->btOk->text(), QStringLiteral("&Ok"));
    QVERIFY(!Form->isVisible());
}

void TSetFormTest::loadShowsTheSettings()
{
    Form->Load({QStringLiteral("/opt/mkv/"), QStringLiteral("{file}/{number}.{ext}")});
    QCOMPARE(Form->edQORVEXSettings->text(), QStringLiteral("/opt/mkv/"));
    QCOMPARE(Form->edTrackNames->text(), QStringLiteral("{file}/{number}.{ext}"));
    QCOMPARE(Form->Edited(), (TWizardSettings{QStringLiteral("/opt/mkv/"), QStringLiteral("{file}/{number}.{ext}")}));
}

void TSetFormTest::okGivesTheEditedCopy_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("with separator") << "/opt/mkvtoolnix/" << "{file}.{ext}";
    QTest::newRow("without separator") << "/opt/mkvtoolnix" << "{type}/{file}.{ext}";
    // Empty fields are valid input: OK must accept them and return them empty, not filled in with
    // defaults.
    QTest::newRow("empty: no folder, the default names") << "" << "";
}

// What is typed, exactly, once OK accepts it; OK checks nothing else.
void TSetFormTest::okGivesTheEditedCopy()
{
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    // These values differ from those in every row, so a form that ignored the edits would fail the
    // comparison below.
    Form->Load({QStringLiteral("/before/"), QStringLiteral("{file}")});
    Form->show();
    QSignalSpy accepted(Form.get(), &QDialog::accepted);
    Form->edQORVEXSettings->setText(folder);
    Form->edTrackNames->setText(pattern);

    Form->btOk->click();

    QCOMPARE(accepted.size(), 1);
    QVERIFY(!Form->isVisible());
    // No separator is added to a typed folder: "/opt/mkvtoolnix" comes back as it is, whereas a
    // browsed folder gains one.
    QCOMPARE(Form->Edited(), (TWizardSettings{folder, pattern}));
    QVERIFY(Dialogs.Asked.empty());
}

// Cancel closes without accepting: whoever showed the window keeps its settings.
void TSetFormTest::cancelDropsTheEdits()
{
    Form->Load({QStringLiteral("/before/"), QStringLiteral("{file}")});
    Form->show();
    QSignalSpy accepted(Form.get(), &QDialog::accepted);
    QSignalSpy rejected(Form.get(), &QDialog::rejected);
    // An unclosed placeholder, to show that Cancel raises no warning about the pattern.
    Form->edTrackNames->setText(QStringLiteral("{broken"));

    Form->btCancel->click();

    QCOMPARE(accepted.size(), 0);
    QCOMPARE(rejected.size(), 1);
    QVERIFY(!Form->isVisible());
    QVERIFY(Dialogs.Asked.empty());
}

void TSetFormTest::brokenPatternIsRefused_data()
{
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("OK") << false;
    QTest::newRow("closed by the title bar") << true;
}

// The check's words in a box; the window stays open and accepts nothing.
void TSetFormTest::brokenPatternIsRefused()
{
    QFETCH(bool, byTitleBar);
    Form->show();
    QSignalSpy accepted(Form.get(), &QDialog::accepted);
    Form->edTrackNames->setText(QStringLiteral("{file}_{nmae}.{ext}"));

    // close() returns false when the window refuses to close, which is how the title bar route
    // reports the refusal.
    if (byTitleBar)
        QVERIFY(!Form->close());
    else
        Form->btOk->click();

    QVERIFY(Form->isVisible());
    QCOMPARE(accepted.size(), 0);
    // Comparing the whole list also proves that exactly one box appeared. The expected text comes
    // from the check itself, so the next line pins the part that names the bad placeholder.
    QCOMPARE(Dialogs.Messages(), QStringList("warning:" + TrackPatternRefusal({{}, "{file}_{nmae}.{ext}"})));
    QVERIFY(Dialogs.Messages().front().contains(R"(unknown placeholder "{nmae}")"));

    Form->edTrackNames->setText(QStringLiteral("{file}_{name}.{ext}"));
    // Once the pattern is valid, closing counts as accepting, not cancelling; the spy has been
    // counting since before the refusal, so 1 means the refused attempt added nothing.
    QVERIFY(Form->close());
    QCOMPARE(accepted.size(), 1);
}

void TSetFormTest::browsing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/opt/MKVToolNix" << "/opt/MKVToolNix/";
    // The root already ends in a separator, so it must not become "//".
    QTest::newRow("root") << "/" << "/";
    // An empty path stands for a cancelled folder dialog, which leaves the old folder in place.
    QTest::newRow("cancelled") << "" << "/before/";
}

void TSetFormTest::browsing()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    Form->Load({QStringLiteral("/before/"), {}});
    // The answer must be queued before the click, since the form asks for the folder while
    // handling it.
    Dialogs.Paths.push_back(chosen);

    Form->ImgSettings->click();

    QCOMPARE(Form->edQORVEXSettings->text(), expected);
    QCOMPARE(Form->Edited().ToolFolder, expected);
    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(Dialogs.Asked[0].What, TAskedDialog::Folder);
    // The question carries the folder shown before browsing.
    QCOMPARE(Dialogs.Asked[0].Text, QStringLiteral("/before/"));
}

// The example follows what is typed, and the file the main window shows.
void TSetFormTest::nameExampleFollowsPatternAndFile()
{
    // With no file set, the example uses built-in sample values: file "movie", track 2, audio,
    // "eng", "ac3".
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: movie_Track2.ac3"));
    Form->edTrackNames->setText(QStringLiteral("{file}/{type}-{language}.{ext}"));
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: movie/audio-eng.ac3"));

    TMatroskaInfo file;
    file.Path = QStringLiteral("/videos/Episode 1.mkv");
    file.Tracks.resize(1);
    file.Tracks[0].Type = TrackType::Subtitles;
    file.Tracks[0].Language = QStringLiteral("jpn");
    file.Tracks[0].Extension = QStringLiteral("srt");
    // The file's folder and extension are dropped, so "/videos/Episode 1.mkv" gives "Episode 1",
    // and the track supplies the rest. Passing null afterwards returns to the sample.
    Form->SetExampleFile(&file);
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: Episode 1/subtitles-jpn.srt"));
    Form->SetExampleFile(nullptr);
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: movie/audio-eng.ac3"));
}

// A preset shows its pattern, which cannot be edited, and its example; the own
// pattern comes back as it was.
void TSetFormTest::presetStandsForThePattern()
{
    Form->Load({QStringLiteral("/opt/"), QStringLiteral("{file}.{ext}")});
    QCOMPARE(Form->cbNamePreset->currentText(), QStringLiteral("Own pattern"));
    Form->show();

    Form->cbNamePreset->setCurrentIndex(Form->cbNamePreset->findText(QStringLiteral("Plex")));
    QVERIFY(Form->edTrackNames->isReadOnly());
    QCOMPARE(Form->edTrackNames->text(), QStringLiteral("{file}.{lang}.{forced}.{sdh}.{ext}"));
    // Placeholders with no value vanish together with their dot: {forced} and {sdh} are empty for
    // the sample. {lang} gives "en" where {language} gives "eng".
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: movie.en.ac3"));
    Form->btOk->click();
    // The preset is returned by its key, "plex", next to the user's own pattern; the preset's
    // pattern shown in the field must not overwrite it.
    QCOMPARE(Form->Edited(), (TWizardSettings{QStringLiteral("/opt/"), QStringLiteral("{file}.{ext}"), QStringLiteral("plex")}));

    Form->cbNamePreset->setCurrentIndex(0);
    QVERIFY(!Form->edTrackNames->isReadOnly());
    QCOMPARE(Form->edTrackNames->text(), QStringLiteral("{file}.{ext}"));
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: movie.ac3"));
    QCOMPARE(Form->Edited().NamePreset, QString());

    Form->Load({QStringLiteral("/opt/"), QString(), QStringLiteral("kodi")});
    QCOMPARE(Form->cbNamePreset->currentText(), QStringLiteral("Kodi"));
    QCOMPARE(Form->lbNameExample->text(), QStringLiteral("Example: movie.en.default.ac3"));
    // Unknown (a file edited by hand): the own pattern, which OK keeps.
    Form->Load({QStringLiteral("/opt/"), QString(), QStringLiteral("emby")});
    // An unknown key is not carried along: the selection falls back to the first entry and
    // Edited() returns an empty preset.
    QCOMPARE(Form->cbNamePreset->currentIndex(), 0);
    QCOMPARE(Form->Edited().NamePreset, QString());
}

// The language list: the desktop's, English, then each translation by its own name;
// OK gives the choice, which a later Load shows.
void TSetFormTest::languageChoice()
{
    Form->Load({QStringLiteral("/opt/"), QString()});
    QCOMPARE(Form->cbLanguage->currentText(), QStringLiteral("System"));
    QCOMPARE(Form->cbLanguage->itemText(1), QStringLiteral("English"));
    // The desktop's entry, English and seven translations; adding a translation changes this
    // count.
    QCOMPARE(Form->cbLanguage->count(), 9);
    Form->show();

    Form->cbLanguage->setCurrentIndex(Form->cbLanguage->findText(QStringLiteral("Deutsch")));
    Form->btOk->click();
    // The setting holds the language code, not the name shown in the list.
    QCOMPARE(Form->Edited().Language, QStringLiteral("de"));

    TWizardSettings english{QStringLiteral("/opt/"), QString()};
    english.Language = QStringLiteral("en");
    Form->Load(english);
    QCOMPARE(Form->cbLanguage->currentText(), QStringLiteral("English"));
    Form->cbLanguage->setCurrentIndex(0);
    // The first entry, "System", is stored as an empty string.
    QCOMPARE(Form->Edited().Language, QString());
}

QTEST_MAIN(TSetFormTest)
#include "tst_setform.moc"
