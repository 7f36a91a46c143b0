/*
 * Plans extractions for media files and compares the tool path, output names and folders with the
 * expected ones; no test starts an extraction. Each test reads its files into TMatroskaInfo
 * records, puts their addresses into a request with settings and a selection, and hands it to
 * MakeWizardPlan. The records are named locals because the request only points to them. The codec
 * names loaded in initTestCase are used for each read, and one work folder serves all tests, so
 * files copied there outlive a data row.
 */
#include "CodecNames.h"
#include "MatroskaInfo.h"
#include "PlanLines.h"
#include "SelectionChoices.h"
#include "TestFiles.h"
#include "WizardPlan.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace
{

TSelection Everything()
{
    TSelection selection;
    // A rule left empty sets no condition and so takes every track.
    selection.TrackRules.push_back({});
    selection.Attachments.All = true;
    selection.Chapters = TChapterFormat::Xml;
    selection.Tags = true;
    return selection;
}

} // namespace

class TWizardPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFileKeepsItsNames();
    void namesOfSeveralFiles_data();
    void namesOfSeveralFiles();
    void trackPatternFromTheSettings_data();
    void trackPatternFromTheSettings();
    void unknownPresetIsRefused();

private:
    // Gives full results only after initTestCase has loaded CodecNames.
    TMatroskaInfo Info(const QString& path) const { return ReadMatroskaInfo(path, CodecNames); }

    TCodecNames CodecNames;
    QTemporaryDir Work;
};

void TWizardPlanTest::initTestCase()
{
    CodecNames = TCodecNames::LoadCodecNames({});
    // A failure here makes Qt Test skip the other tests, which need the folder.
    QVERIFY(Work.isValid());
}

// One file: the names the wizard has always given, the tool in the MKVToolNix folder.
void TWizardPlanTest::oneFileKeepsItsNames()
{
    const TMatroskaInfo movie = Info(MediaPath("movie.mkv"));
    // With an empty pattern the tracks get the default names, such as movie_Track2.ac3, and files
    // go to the work folder rather than beside the movie.
    TWizardRequest request{{"/opt/mkvtoolnix/", ""}, Work.path(), {&movie}, Everything()};
    const TPlan plan = MakeWizardPlan(request);
    QCOMPARE(plan.Tool, "/opt/mkvtoolnix/mkvextract");
    QCOMPARE(PlanLines(plan), QStringList("movie.mkv: movie_Track2.ac3, movie_Track3.aac, "
                                          "movie_Track4.srt, cover.jpg, notes.txt, Chapters.xml, Tags.xml"));
    // The video's codec is one mkvextract does not write.
    QCOMPARE(plan.Inputs[0].LeftOut.size(), std::size_t(1));
    // An output left out still carries the path it would have had, so it can be named to the user.
    QCOMPARE(plan.Inputs[0].LeftOut[0].Output.Path, Work.filePath("movie_Track1.m4v"));
    QCOMPARE(plan.Inputs[0].OutputFolder, Work.path());
}

void TWizardPlanTest::namesOfSeveralFiles_data()
{
    QTest::addColumn<bool>("outputFolder"); // false: the field is empty
    QTest::addColumn<bool>("sameFolder");   // the inputs stand in one folder
    QTest::addColumn<QStringList>("lines");

    // Both inputs have chapters, so a plain Chapters.txt would be claimed twice in a shared
    // folder. Tags are selected for both, but only rules-1.mkv yields a tags file.
    const QStringList prefixed{"rules-1.mkv: rules-1_Chapters.txt, rules-1_Tags.xml", "rules-3.mka: rules-3_Chapters.txt"};
    QTest::newRow("one output folder") << true << false << prefixed;
    QTest::newRow("each input's own folder, shared") << false << true << prefixed;
    QTest::newRow("each input's own folder, one each")
        << false << false << QStringList{"rules-1.mkv: Chapters.txt, Tags.xml", "rules-3.mka: Chapters.txt"};
}

// Chapter and tag files get the input's name in front when inputs share a folder.
void TWizardPlanTest::namesOfSeveralFiles()
{
    QFETCH(bool, outputFolder);
    QFETCH(bool, sameFolder);
    QFETCH(QStringList, lines);
    const QString second = sameFolder ? Work.path() : Work.filePath("other");
    QVERIFY(QDir().mkpath(second));
    // QFile::copy does not overwrite, and the work folder is kept between rows, so from the second
    // row on the copy fails and the file already there is used.
    QVERIFY(QFile::copy(MediaPath("rules-1.mkv"), Work.filePath("rules-1.mkv")) || QFile::exists(Work.filePath("rules-1.mkv")));
    QFile::remove(second + "/rules-3.mka");
    QVERIFY(QFile::copy(MediaPath("rules-3.mka"), second + "/rules-3.mka"));
    // Read from the copies, not the originals: with no output folder given, the input's own path
    // decides where its files go.
    const TMatroskaInfo first = Info(Work.filePath("rules-1.mkv"));
    const TMatroskaInfo third = Info(second + "/rules-3.mka");

    TSelection selection;
    selection.Chapters = TChapterFormat::Simple;
    selection.Tags = true;
    const TPlan plan = MakeWizardPlan({{"/usr/bin/", ""}, outputFolder ? Work.filePath("out") : QString(), {&first, &third}, selection});
    QCOMPARE(PlanLines(plan), lines);
    // The second input is the one whose folder changes from row to row.
    QCOMPARE(plan.Inputs[1].OutputFolder, outputFolder ? Work.filePath("out") : second);
}

void TWizardPlanTest::trackPatternFromTheSettings_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("plannedName");
    // The plan is made for track 2 and the example for track 1, so the two columns differ wherever
    // the pattern uses something of the track.
    QTest::addColumn<QString>("example"); // of the first track
    QTest::newRow("blank: the default") << "  " << "" << "movie_Track2.ac3" << "movie_Track1.m4v";
    // For track 2, {number} gives 2, {language} de, {type} audio and {ext} ac3, which makes
    // movie.2.de.audio.ac3.
    QTest::newRow("placeholders") << "{file}.{number}.{language}.{type}.{ext}" << "" << "movie.2.de.audio.ac3"
                                  << "movie.1.en.video.m4v";
    // A slash in the pattern makes a subfolder.
    QTest::newRow("folders") << "{file}/{name}.{ext}" << "" << "movie/Surround.ac3" << "movie/Main video.m4v";
    // {lang3} gives ger for the track whose {language} is de.
    QTest::newRow("the file's title") << "{title}/{lang3}.{ext}" << "" << "Movie title/ger.ac3"
                                      << "Movie title/eng.m4v";
    // The name is used as it stands; no extension is added.
    QTest::newRow("no placeholder") << "track" << "" << "track" << "track";
    QTest::newRow("a preset in place of the pattern") << "track" << "plex" << "movie.de.ac3" << "movie.en.m4v";
}

// The pattern names the tracks of the plan, and the settings window's example the same way.
void TWizardPlanTest::trackPatternFromTheSettings()
{
    QFETCH(QString, pattern);
    QFETCH(QString, preset);
    QFETCH(QString, plannedName);
    QFETCH(QString, example);
    const TMatroskaInfo movie = Info(MediaPath("movie.mkv"));
    TSelection selection;
    selection.TrackRules.push_back({});
    // Only this track is chosen, so the plan holds a single name to compare.
    selection.TrackRules.back().Numbers = {2};
    const TWizardSettings settings{"/usr/bin/", pattern, preset};
    // An empty text means the settings are accepted.
    QCOMPARE(TrackPatternRefusal(settings), QString());
    const TPlan plan = MakeWizardPlan({settings, Work.path(), {&movie}, selection});
    QCOMPARE(PlanLines(plan), QStringList("movie.mkv: " + plannedName));
    // The example is made from the path, title and track alone, so it works for a track the plan
    // does not contain.
    QCOMPARE(TrackNameExample(settings, movie.Path, movie.Title, movie.Tracks.front()), example);
}

// A preset the program does not know (a settings file edited by hand) is refused, as
// a broken pattern is.
void TWizardPlanTest::unknownPresetIsRefused()
{
    // The pattern is valid here, so the refusal comes from the preset alone.
    QCOMPARE(TrackPatternRefusal({{}, "{file}.{ext}", "emby"}), "The preset of the tracks' names is unknown: \"emby\".");
    QVERIFY(TrackPatternRefusal({{}, "{nope}"}).contains("unknown placeholder"));
}

QTEST_GUILESS_MAIN(TWizardPlanTest)
#include "tst_wizardplan.moc"
