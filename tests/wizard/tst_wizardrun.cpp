// Page 3's extraction run with the real mkvextract: what the event log, the progress
// label and the message boxes say for one file and for several.
#include "BlockingTool.h"
#include "CodecNames.h"
#include "Formatting.h"
#include "MatroskaInfo.h"
#include "RunRecorder.h"
#include "TestFiles.h"
#include "WizardRun.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

const TLogRow Running{"Extraction is running...", liInformation};
const TLogRow Complete{"Extraction complete successfully.", liInformation};
const TLogRow Failed{"Extraction failed.", liError};

TTrackRule TrackNumber(int number)
{
    TTrackRule rule;
    rule.Numbers = {number};
    return rule;
}

} // namespace

class TWizardRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneFile();
    void severalFiles();
    void warnings_data();
    void warnings();
    void failures_data();
    void failures();
    void tracksLeftOut();
    void nothingWrittenEndsWithWarnings();
    void unchangedBesideRefusedEndsWithWarnings();
    void aborted_data();
    void aborted();
    void planRefusals_data();
    void planRefusals();
    void conflictsAreListed();
    void conflictsOfSeveralFiles();
    void skippedOutputsAreLogged();
    void sameAttachmentsAreUnchanged();
    void attachmentsInPlaceAreUnchanged();

private:
    const TMatroskaInfo& Info(const QString& name);
    TWizardRequest Request(const QStringList& names, const TSelection& selection);
    // Runs the request to its end; false when it was not planned or did not end.
    bool Run(const TWizardRequest& request);
    TLogRow Written(const QString& name) const;
    // Rows "written:<name>" as Written gives them once the file is there.
    TLogRows WithSizes(TLogRows rows) const;
    // How the run said it ended.
    TRunEnd Ended() const { return Recorder->Finished.at(0).at(0).value<TRunEnd>(); }

    QString ToolFolder;
    TCodecNames CodecNames;
    std::map<QString, TMatroskaInfo> Infos;
    std::unique_ptr<QTemporaryDir> Out;
    std::unique_ptr<TWizardRun> WizardRun;
    std::unique_ptr<TRunRecorder> Recorder;
};

void TWizardRunTest::initTestCase()
{
    ToolFolder = QFileInfo(QStandardPaths::findExecutable("mkvextract")).absolutePath() + '/';
    CodecNames = TCodecNames::LoadCodecNames({});
}

void TWizardRunTest::init()
{
    Out = std::make_unique<QTemporaryDir>();
    WizardRun = std::make_unique<TWizardRun>();
    Recorder = std::make_unique<TRunRecorder>(*WizardRun);
}

const TMatroskaInfo& TWizardRunTest::Info(const QString& name)
{
    if (!Infos.contains(name))
        Infos.emplace(name, ReadMatroskaInfo(MediaPath(name), CodecNames));
    return Infos.at(name);
}

TWizardRequest TWizardRunTest::Request(const QStringList& names, const TSelection& selection)
{
    TWizardRequest request{{ToolFolder, {}}, Out->path() + '/', {}, selection};
    for (const QString& name : names)
        request.Files.push_back(&Info(name));
    return request;
}

bool TWizardRunTest::Run(const TWizardRequest& request)
{
    if (!WizardRun->Plan(request))
        return false;
    WizardRun->Start(TConflictPolicy::Refuse);
    return Recorder->WaitFinished();
}

TLogRow TWizardRunTest::Written(const QString& name) const
{
    return {QStringLiteral("%1 written (%2)").arg(name, SizeToText(QFileInfo(Out->filePath(name)).size())), liInformation};
}

TLogRows TWizardRunTest::WithSizes(TLogRows rows) const
{
    for (TLogRow& row : rows)
        if (row.Message.startsWith("written:"))
            row = Written(row.Message.mid(8));
    return rows;
}

// One file: the rows it always had, with a row for every file written, and the label
// that shows the bar's percentage.
void TWizardRunTest::oneFile()
{
    TSelection selection;
    selection.TrackRules = {TrackNumber(2)};
    selection.Attachments.Numbers = {1};
    selection.Chapters = TChapterFormat::Simple;
    QVERIFY(Run(Request({"movie.mkv"}, selection)));

    QCOMPARE(Recorder->Log, (TLogRows{Running, Written("movie_Track2.ac3"), Written("cover.jpg"), Written("Chapters.txt"), Complete}));
    QVERIFY(Recorder->Boxes.isEmpty());
    // Over: the bar stays full and the label says so.
    QCOMPARE(Recorder->Progress.back(), qMakePair(100, QString("Complete")));
    QCOMPARE(Ended(), TRunEnd::Complete);
    for (const auto& [position, label] : Recorder->Progress.mid(0, Recorder->Progress.size() - 1))
        QCOMPARE(label, QStringLiteral("%1 %").arg(position));
    QCOMPARE(Recorder->Progress[Recorder->Progress.size() - 2].first, 100);
}

// Several files: each file's rows and outcome, a summary at the end, and the label
// naming the file at work. The chapters asked of a file that has none, with nothing
// else written for it, make it end with warnings, as qorvex-extract's status 1.
void TWizardRunTest::severalFiles()
{
    TSelection selection;
    TTrackRule japanese;
    japanese.Languages = {"jpn"};
    selection.TrackRules = {japanese};
    selection.Chapters = TChapterFormat::Simple;
    QVERIFY(Run(Request({"rules-1.mkv", "rules-2.mkv", "rules-3.mka"}, selection)));

    QCOMPARE(Recorder->Log, (TLogRows{Running,
                                      Written("rules-1_Track2.ac3"),
                                      Written("rules-1_Chapters.txt"),
                                      {"rules-1.mkv: done", liInformation},
                                      {"rules-2.mkv: not written: no chapters in it", liWarning},
                                      {"rules-2.mkv: skipped: nothing in it matches the selection", liInformation},
                                      Written("rules-3_Chapters.txt"),
                                      {"rules-3.mka: done", liInformation},
                                      {"Extracted 3 files from 3 inputs: 2 done, 1 skipped.", liWarning}}));
    QStringList files;
    const QRegularExpression label(R"(^(\d) of 2: (\S+) — (\d+) %$)");
    // From the bar put back at the start to the end.
    QCOMPARE(Recorder->Progress.front(), qMakePair(0, QString("0 %")));
    for (const auto& [position, text] : Recorder->Progress.mid(1, Recorder->Progress.size() - 2)) {
        const QRegularExpressionMatch match = label.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        if (files.isEmpty() || files.back() != match.captured(2))
            files.append(match.captured(2));
    }
    QCOMPARE(files, QStringList({"rules-1.mkv", "rules-3.mka"}));
    // The end of each file shows it whole.
    QCOMPARE(Recorder->Progress.back(), qMakePair(100, QString("Complete with warnings")));
    QCOMPARE(Ended(), TRunEnd::CompleteWithWarnings);
    QCOMPARE(Recorder->Progress[Recorder->Progress.size() - 2], qMakePair(100, QString("2 of 2: rules-3.mka — 100 %")));
    QVERIFY(std::any_of(Recorder->Progress.begin(), Recorder->Progress.end(),
                        [](const auto& shown) { return shown.second == "1 of 2: rules-1.mkv — 100 %"; }));
}

void TWizardRunTest::warnings_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<TLogRows>("end");
    QTest::newRow("one file") << QStringList{"truncated.mka"}
                              << TLogRows{{"written:truncated_Track1.ac3"}, {"Extraction complete with warnings.", liWarning}};
    QTest::newRow("several files")
        << QStringList{"truncated.mka", "audio.mka"}
        << TLogRows{{"written:truncated_Track1.ac3"}, {"truncated.mka: done with warnings", liWarning},
                    {"written:audio_Track1.flac"}, {"audio.mka: done", liInformation},
                    {"Extracted 2 files from 2 inputs: 1 done, 1 with warnings.", liWarning}};
}

// The tool's exit code 1: its warnings in its own words, and an end that says so.
void TWizardRunTest::warnings()
{
    QFETCH(QStringList, inputs);
    QFETCH(TLogRows, end);
    TSelection selection;
    selection.TrackRules = {TTrackRule()};
    QVERIFY(Run(Request(inputs, selection)));

    const TLogRows& log = Recorder->Log;
    QCOMPARE(log.front(), Running);
    QCOMPARE(log.mid(log.size() - end.size()), WithSizes(end));
    const TLogRows warnings = log.mid(1, log.size() - 1 - end.size());
    QVERIFY(!warnings.isEmpty());
    const QString prefix = inputs.size() > 1 ? "truncated.mka: " : "";
    for (const TLogRow& row : warnings) {
        QCOMPARE(row.Icon, liWarning);
        QVERIFY2(row.Message.startsWith(prefix) && !row.Message.startsWith(prefix + "#GUI#"), qPrintable(row.Message));
    }
    QVERIFY(!log.contains(Complete));
    QCOMPARE(Ended(), TRunEnd::CompleteWithWarnings);
    QCOMPARE(Recorder->Progress.back(), qMakePair(100, QString("Complete with warnings")));
}

void TWizardRunTest::failures_data()
{
    QTest::addColumn<QByteArray>("tool"); // a stand-in's body; empty: no tool at all
    QTest::addColumn<TLogRows>("log");
    QTest::addColumn<bool>("box");
    // What the planner keeps the real tool from doing with these files.
    QTest::newRow("the tool's error")
        << QByteArray("echo '#GUI#error Something broke.'\nexit 2\n")
        << TLogRows{Running, {"Something broke.", liError},
                    {"movie.mkv: failed: mkvextract ended with exit code 2. Its partial files were removed.", liError}, Failed}
        << false;
    QTest::newRow("no tool") << QByteArray()
                             << TLogRows{Running,
                                         {QString(R"(Can't run "/nonexistent/mkvextract" (%1).)").arg(StartErrorOf("/nonexistent/mkvextract")),
                                          liError},
                                         Failed}
                             << true;
}

void TWizardRunTest::failures()
{
    QFETCH(QByteArray, tool);
    QFETCH(TLogRows, log);
    QFETCH(bool, box);
    QTemporaryDir work;
    const QString input = work.filePath("movie.mkv");
    QVERIFY(QFile::copy(MediaPath("movie.mkv"), input));
    const TMatroskaInfo info = ReadMatroskaInfo(input, CodecNames);
    TSelection selection;
    selection.TrackRules = {TrackNumber(2)};
    TWizardRequest request{{"/nonexistent/", {}}, Out->path(), {&info}, selection};
    if (!tool.isEmpty()) {
        // Answers --version as the real tool does.
        QVERIFY(WriteScript(work.filePath("mkvextract"), "[ \"$1\" = --version ] && exec mkvextract --version\n" + tool));
        request.Settings.ToolFolder = work.path() + '/';
    }
    QVERIFY(Run(request));

    QCOMPARE(Recorder->Log, log);
    QCOMPARE(Recorder->Boxes.size(), box ? 1 : 0);
    if (box) {
        QCOMPARE(Recorder->Boxes[0].Icon, TMessageKind::Error);
        QCOMPARE(Recorder->Boxes[0].Text, log[1].Message);
    }
    QCOMPARE(QDir(Out->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(Ended(), TRunEnd::Failed);
    QCOMPARE(Recorder->Progress.back().second, QString("Failed"));
}

// A track of a codec the tool cannot write is left out of the call, and said so.
void TWizardRunTest::tracksLeftOut()
{
    TSelection selection;
    selection.TrackRules = {TrackNumber(1), TrackNumber(2)};
    QVERIFY(Run(Request({"movie.mkv"}, selection)));
    QCOMPARE(Recorder->Log, (TLogRows{Running, Written("movie_Track2.ac3"),
                                      {"not written: movie_Track1.m4v (mkvextract cannot extract V_MPEG4/ISO/ASP tracks)", liWarning},
                                      {"Extraction complete with warnings.", liWarning}}));
}

// The only ticked track cannot be written: the run ends as qorvex-extract's status 1
// says, with warnings, never "complete".
void TWizardRunTest::nothingWrittenEndsWithWarnings()
{
    TSelection selection;
    selection.TrackRules = {TrackNumber(1)};
    QVERIFY(Run(Request({"movie.mkv"}, selection)));
    QCOMPARE(Ended(), TRunEnd::CompleteWithWarnings);
    QCOMPARE(Recorder->Log.back(), (TLogRow{"Extraction complete with warnings.", liWarning}));
    QCOMPARE(QDir(Out->path()).entryList(QDir::Files), QStringList());
}

// A run made again over its own outputs, beside a file that is not Matroska, ends as
// the first did: inputs whose outputs are already in place count as done, the file
// not read is a warning.
void TWizardRunTest::unchangedBesideRefusedEndsWithWarnings()
{
    QTemporaryDir work;
    const QString notes = work.filePath("notes.mkv");
    QVERIFY(WriteFile(notes, "not Matroska"));
    const TMatroskaInfo notRead = ReadMatroskaInfo(notes, CodecNames);
    TSelection selection;
    selection.Chapters = TChapterFormat::Simple;
    TWizardRequest request = Request({"rules-1.mkv"}, selection);
    request.Files.push_back(&notRead);
    for (const TConflictPolicy policy : {TConflictPolicy::Refuse, TConflictPolicy::Rename}) {
        Recorder.reset();
        WizardRun = std::make_unique<TWizardRun>();
        Recorder = std::make_unique<TRunRecorder>(*WizardRun);
        QVERIFY(WizardRun->Plan(request));
        WizardRun->Start(policy);
        QVERIFY(Recorder->WaitFinished());
        QCOMPARE(Ended(), TRunEnd::CompleteWithWarnings);
    }
    QCOMPARE(QDir(Out->path()).entryList(QDir::Files), QStringList{"rules-1_Chapters.txt"});
}

void TWizardRunTest::aborted_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("label"); // once the blocked file shows it, the run is aborted
    QTest::addColumn<TLogRows>("log");
    QTest::addColumn<QStringList>("entries"); // the output folder afterwards

    QTest::newRow("one file") << QStringList{"rules-2.mkv"} << "10 %"
                              << TLogRows{Running, {"Extraction aborted.", liWarning}} << QStringList();
    QTest::newRow("several files")
        << QStringList{"rules-1.mkv", "rules-2.mkv", "rules-3.mka"} << "2 of 3: rules-2.mkv — 10 %"
        << TLogRows{Running, {"written:rules-1_Chapters.txt"}, {"rules-1.mkv: done", liInformation},
                    // at once, while the second file's tool is killed
                    {"rules-3.mka: aborted: Not started.", liWarning},
                    {"rules-2.mkv: aborted: mkvextract was stopped. Its partial files were removed.", liWarning},
                    {"Extraction aborted.", liWarning},
                    {"Aborted: extracted 1 file from 3 inputs; the files of the inputs that were running were removed.",
                     liWarning}}
        << QStringList{"rules-1_Chapters.txt"};
}

// An abort while a file is extracted: the files done before stay whole, nothing of
// the file at work is left, the files after it never start.
void TWizardRunTest::aborted()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, label);
    QFETCH(TLogRows, log);
    QFETCH(QStringList, entries);
    QTemporaryDir tools;
    QVERIFY(WriteBlockingTool(tools.path(), "rules-2"));
    TSelection selection;
    TTrackRule portuguese;
    portuguese.Kind = TTrackKindFilter::Audio;
    portuguese.Languages = {"por"};
    selection.TrackRules = {portuguese};
    selection.Chapters = TChapterFormat::Simple;
    TWizardRequest request = Request(inputs, selection);
    request.Settings.ToolFolder = tools.path() + '/';
    QVERIFY(WizardRun->Plan(request));
    WizardRun->Start(TConflictPolicy::Refuse);
    QTRY_VERIFY(!Recorder->Progress.isEmpty() && Recorder->Progress.back().second == label);

    WizardRun->Abort();
    QVERIFY(Recorder->WaitFinished());
    QCOMPARE(Recorder->Log, WithSizes(log));
    QVERIFY(Recorder->Boxes.isEmpty());
    QCOMPARE(QDir(Out->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    QVERIFY(!WizardRun->IsRunning());
    // The bar stays where the abort stopped it.
    QCOMPARE(Ended(), TRunEnd::Aborted);
    QCOMPARE(Recorder->Progress.back(), qMakePair(Recorder->Progress[Recorder->Progress.size() - 2].first, QString("Aborted")));
}

void TWizardRunTest::planRefusals_data()
{
    QTest::addColumn<bool>("toolFolder");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::newRow("no MKVToolNix folder")
        << false << "" << true << int(TMessageKind::Warning)
        << "The Wizard cannot find the MKVToolnix directory.\r\nClick on Settings Button to browse it...";
    // A settings file edited by hand may hold one.
    QTest::newRow("a pattern that cannot be used")
        << true << "../{file}.{ext}" << true << int(TMessageKind::Warning)
        << "The pattern of the tracks' names cannot be used: the name pattern \"../{file}.{ext}\" has a \"..\" folder: "
           "names are made inside the output folder.\r\nClick on Settings Button to change it...";
    QTest::newRow("nothing ticked") << true << "" << false << int(TMessageKind::Information) << "Check one Track at least...";
}

void TWizardRunTest::planRefusals()
{
    QFETCH(bool, toolFolder);
    QFETCH(QString, pattern);
    QFETCH(bool, ticked);
    QFETCH(int, icon);
    QFETCH(QString, text);
    TSelection selection;
    if (ticked)
        selection.TrackRules = {TTrackRule()};
    // Timestamps and cues alone select no track.
    selection.Timestamps = selection.Cues = true;
    TWizardRequest request = Request({"movie.mkv"}, selection);
    if (!toolFolder)
        request.Settings.ToolFolder.clear();
    request.Settings.TrackNamePattern = pattern;

    QVERIFY(!WizardRun->Plan(request));
    QCOMPARE(Recorder->Boxes.size(), 1);
    QCOMPARE(int(Recorder->Boxes[0].Icon), icon);
    QCOMPARE(Recorder->Boxes[0].Button, TMessageButtons::Ok);
    QCOMPARE(Recorder->Boxes[0].Text, text);
    QVERIFY(Recorder->Log.isEmpty());
}

// What exists already is listed before anything runs, by input and by stream, with
// how many of each kind; the answer decides.
void TWizardRunTest::conflictsAreListed()
{
    QVERIFY(WriteFile(Out->filePath("movie_Track2.ac3"), "mine"));
    QVERIFY(WriteFile(Out->filePath("cover.jpg"), "mine"));
    TSelection selection;
    selection.TrackRules = {TrackNumber(2), TrackNumber(3)};
    selection.Attachments.Numbers = {1};
    QVERIFY(WizardRun->Plan(Request({"movie.mkv"}, selection)));
    const TConflictList& conflicts = WizardRun->Conflicts();
    QCOMPARE(conflicts.Summary, "2 outputs of this extraction exist already or have the name of another: "
                                "1 track, 1 attachment.");
    QCOMPARE(conflicts.Groups.size(), std::size_t(1));
    QCOMPARE(conflicts.Groups[0].Input, MediaPath("movie.mkv"));
    // The heading counts conflicts; a number in parentheses would read as a renamed file.
    QCOMPARE(ConflictGroupTitle(conflicts.Groups[0]), MediaPath("movie.mkv") + " — 2 conflicts");
    QCOMPARE(conflicts.Groups[0].Lines,
             QStringList({"track 2 \"Surround\": " + Out->filePath("movie_Track2.ac3") + " — it exists already",
                          "attachment cover.jpg: " + Out->filePath("cover.jpg") + " — it exists already"}));

    WizardRun->Start(TConflictPolicy::Rename);
    QVERIFY(Recorder->WaitFinished());
    QCOMPARE(ReadFile(Out->filePath("movie_Track2.ac3")), "mine");
    QVERIFY(QFileInfo::exists(Out->filePath("movie_Track2 (2).ac3")));
    QVERIFY(WizardRun->Conflicts().IsEmpty());
}

// Several files: a group each, in the plan's order, the summary counting the files.
void TWizardRunTest::conflictsOfSeveralFiles()
{
    QVERIFY(WriteFile(Out->filePath("movie_Track3.aac"), "mine"));
    QVERIFY(WriteFile(Out->filePath("rules-1_Track3.aac"), "mine"));
    TSelection selection;
    selection.TrackRules = {TrackNumber(3)};
    QVERIFY(WizardRun->Plan(Request({"movie.mkv", "rules-1.mkv"}, selection)));
    const TConflictList& conflicts = WizardRun->Conflicts();
    QCOMPARE(conflicts.Summary, "2 outputs of this extraction exist already or have the name of another: "
                                "2 tracks, in 2 files.");
    QCOMPARE(conflicts.Groups.size(), std::size_t(2));
    QCOMPARE(conflicts.Groups[0].Lines,
             QStringList("track 3: " + Out->filePath("movie_Track3.aac") + " — it exists already"));
    QCOMPARE(conflicts.Groups[1].Input, MediaPath("rules-1.mkv"));
    QCOMPARE(ConflictGroupTitle(conflicts.Groups[1]), MediaPath("rules-1.mkv") + " — 1 conflict");
    QCOMPARE(conflicts.Groups[1].Lines,
             QStringList("track 3 \"Director's commentary\": " + Out->filePath("rules-1_Track3.aac")
                         + " — it exists already"));
}

// Outputs skipped on conflict each have their row, and the summary counts them.
void TWizardRunTest::skippedOutputsAreLogged()
{
    QVERIFY(WriteFile(Out->filePath("movie_Track2.ac3"), "mine"));
    QVERIFY(WriteFile(Out->filePath("rules-1_Chapters.txt"), "mine"));
    TSelection selection;
    selection.TrackRules = {TrackNumber(2)};
    selection.Chapters = TChapterFormat::Simple;
    QVERIFY(WizardRun->Plan(Request({"movie.mkv", "rules-1.mkv"}, selection)));
    QCOMPARE(WizardRun->Conflicts().Count(), 2);

    WizardRun->Start(TConflictPolicy::Skip);
    QVERIFY(Recorder->WaitFinished());
    const TLogRow skipped = {"not written: movie_Track2.ac3 (skipped: something already stands in its place)", liInformation};
    QVERIFY2(Recorder->Log.contains(skipped), qPrintable(Recorder->Log.back().Message));
    QVERIFY(Recorder->Log.contains(
        {"not written: rules-1_Chapters.txt (skipped: something already stands in its place)", liInformation}));
    QCOMPARE(Recorder->Log.back().Message.section(u';', 1), QString(" not written: 2 skipped."));
    QCOMPARE(ReadFile(Out->filePath("movie_Track2.ac3")), "mine");
    QCOMPARE(Ended(), TRunEnd::Complete);
}

// An attachment with the bytes of another file's (the same cover in two files) is no
// conflict: it is left as it is, with its row, and counted in the summary; only the
// different bytes at a taken name are asked about.
void TWizardRunTest::sameAttachmentsAreUnchanged()
{
    QVERIFY(WriteFile(Out->filePath("notes.txt"), "mine"));
    TSelection selection;
    selection.Attachments.All = true;
    QVERIFY(WizardRun->Plan(Request({"movie.mkv", "rules-1.mkv"}, selection)));
    QCOMPARE(WizardRun->Conflicts().Summary, "An output of this extraction exists already or has the name of another: "
                                             "1 attachment. Left as they are, unchanged: 1 output the same as another of this run.");

    WizardRun->Start(TConflictPolicy::Skip);
    QVERIFY(Recorder->WaitFinished());
    const TLogRow unchanged = {"cover.jpg: unchanged: the same as attachment 1 of " + MediaPath("movie.mkv"), liInformation};
    QVERIFY2(Recorder->Log.contains(unchanged), qPrintable(Recorder->Log.back().Message));
    QCOMPARE(Recorder->Log.back().Message, "Extracted 2 files from 2 inputs: 2 done; 1 unchanged; not written: 1 skipped.");
    QCOMPARE(ReadFile(Out->filePath("cover.jpg")), ReadFile(MediaPath("cover.jpg")));
}

// The same cover already in the folder: both files' copies are in place, which the
// summary tells apart from outputs the same as another of the run.
void TWizardRunTest::attachmentsInPlaceAreUnchanged()
{
    QVERIFY(WriteFile(Out->filePath("notes.txt"), "mine"));
    QVERIFY(QFile::copy(MediaPath("cover.jpg"), Out->filePath("cover.jpg")));
    TSelection selection;
    selection.Attachments.All = true;
    QVERIFY(WizardRun->Plan(Request({"movie.mkv", "rules-1.mkv"}, selection)));
    QCOMPARE(WizardRun->Conflicts().Summary, "An output of this extraction exists already or has the name of another: "
                                             "1 attachment. Left as they are, unchanged: 2 outputs already in place.");
}

QTEST_GUILESS_MAIN(TWizardRunTest)
#include "tst_wizardrun.moc"
