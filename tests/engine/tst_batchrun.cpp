/*
 * Runs TBatchRun on small plans and checks what it reports, which signals it sends and in what
 * order, and what is left on disk. Plans are built by hand through Output and Input, or by
 * MakePlan from a real file. The tool is the real mkvextract or a shell script in its place that
 * fails, blocks or alters files at a chosen moment. Run gives just the final report; tests that
 * need the signals connect a TRecorder before Start and then wait. Entries lists hidden names too,
 * so a private folder left behind shows up as an extra entry.
 */
#include "BatchRun.h"
#include "CodecNames.h"
#include "EbmlWriter.h"
#include "MatroskaInfo.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

Q_DECLARE_METATYPE(TConflictPolicy)

namespace
{

const QString Tool = QStringLiteral("mkvextract");
const QByteArray VersionAnswer = "[ \"$1\" = --version ] && { echo \"mkvextract v74.0.0 ('You Oughta Know') 64-bit\"; exit 0; }\n";

TPlannedOutput Output(TOutputKind kind, int id, const QString& path, const QString& privateName)
{
    TPlannedOutput output;
    output.Kind = kind;
    output.Id = id;
    // Tracks count from 0 in the tool and from 1 in Number, so track ID 1 becomes 2. Attachment
    // IDs are taken as they are: 1 stays 1. Outputs of the whole file, such as chapters, pass -1
    // and get 0.
    output.Number = id >= 0 ? id + (kind == TOutputKind::Attachment ? 0 : 1) : 0;
    output.Path = path;
    output.PrivateName = privateName;
    return output;
}

TInputPlan Input(const QString& inputPath, const QString& outputFolder, std::vector<TPlannedOutput> outputs)
{
    // Counts across all calls in the process, so two inputs with the same output folder still get
    // different private folders, such as .qorvex-1 and .qorvex-2. Tests that need the name read it
    // back from the plan.
    static int privateFolders = 0;
    TInputPlan input;
    input.InputPath = inputPath;
    input.OutputFolder = outputFolder;
    input.PrivateFolder = outputFolder + QStringLiteral("/.qorvex-%1").arg(++privateFolders);
    input.Outputs = std::move(outputs);
    return input;
}

// Everything in a folder, hidden entries too, with the paths of its subfolders.
QStringList Entries(const QString& folder)
{
    QStringList entries;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        // A folder comes right before its contents, which carry its name: "common", then
        // "common/movie.ac3". Expected lists must follow this order.
        entries.append(entry.fileName());
        // A link to a folder is listed but not entered. FolderSwappedDuringTheRun relies on this:
        // otherwise the files of the folder behind the link would be listed a second time, under
        // the link's name.
        if (entry.isDir() && !entry.isSymLink())
            for (const QString& inner : Entries(entry.filePath()))
                entries.append(entry.fileName() + '/' + inner);
    }
    return entries;
}

// What mkvextract writes when asked directly for one output.
QByteArray Direct(const QString& input, const QStringList& mode, const QString& target)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    QStringList arguments{input};
    arguments += mode;
    // Tracks, timestamps and attachments are asked for as ID and path, such as "1:/folder/out";
    // chapters, tags and cuesheet take the bare path, so their target is empty.
    arguments.append(target.isEmpty() ? path : target + ':' + path);
    // A failed call gives this text instead of empty bytes, so that it can't pass for an output
    // that is empty.
    if (!RunTool(Tool, arguments))
        return "mkvextract failed";
    return ReadFile(path);
}

// What a run said, in order.
struct TRecorder
{
    // Must be made before Start, or early signals are missed. The connections hold this, so a
    // recorder has to stay at its address for as long as the run sends signals.
    explicit TRecorder(TBatchRun& run)
        : Finished(&run, &TBatchRun::Finished)
    {
        // The first number is the input's index in the plan, the next two its place among the
        // inputs that really run. They differ once an input is skipped.
        QObject::connect(&run, &TBatchRun::InputStarted, [this](int input, int ordinal, int count, const QString& path) {
            Events.append(QString("started %1 (%2 of %3) %4").arg(input).arg(ordinal).arg(count).arg(QFileInfo(path).fileName()));
        });
        QObject::connect(&run, &TBatchRun::Progress, [this](double fraction) { Fractions.append(fraction); });
        QObject::connect(&run, &TBatchRun::InputProgress, [this](int input, int percent) { Percents[input].append(percent); });
        QObject::connect(&run, &TBatchRun::ToolMessage, [this](int input, TGuiLineKind kind, const QString& text) {
            Events.append(QString("%1 %2: %3").arg(kind == TGuiLineKind::Error ? "error" : "warning").arg(input).arg(text));
        });
        QObject::connect(&run, &TBatchRun::FileWritten, [this](int input, const QString& path, qint64 size) {
            Events.append(QString("written %1 %2 %3").arg(input).arg(QFileInfo(path).fileName()).arg(size));
        });
        QObject::connect(&run, &TBatchRun::InputFinished, [this](int input, const TInputReport& report) {
            Events.append(QString("finished %1 %2").arg(input).arg(OutcomeName(report.Outcome)));
        });
    }

    // The spy's wait looks for a new signal, so a run that has already finished is checked first;
    // otherwise the wait would last the full 60 seconds and fail.
    bool Wait() { return !Finished.isEmpty() || Finished.wait(60000); }
    // Needs a successful Wait before it, as front() on an empty list is undefined. The report is a
    // copy, so it can outlive the run.
    TRunReport Report() const { return Finished.front().front().value<TRunReport>(); }

    QSignalSpy Finished;
    QStringList Events;
    QList<double> Fractions;
    QMap<int, QList<int>> Percents;
};

TRunReport Run(const TPlan& plan, TConflictPolicy policy = TConflictPolicy::Refuse, int jobs = 1)
{
    TBatchRun run;
    TRecorder recorder(run);
    run.Start(plan, policy, jobs);
    // QVERIFY returns from the function it stands in without a value, which does not compile here;
    // a run that hangs ends the whole test program instead.
    if (!recorder.Wait())
        qFatal("the run did not finish");
    return recorder.Report();
}

// A stand-in for mkvextract that answers --version and otherwise runs body.
QString StandIn(const QTemporaryDir& folder, const QByteArray& body)
{
    // Bodies that call plain mkvextract reach the real tool through PATH, not this script, as long
    // as the temporary folder is not on PATH.
    const QString path = folder.filePath("mkvextract");
    if (!WriteScript(path, VersionAnswer + body))
        qFatal("cannot write the stand-in");
    return path;
}

} // namespace

// QTest calls the private slots in the order of their declaration. A slot ending in _data is
// matched by name and fills the rows for the test without that ending, so the two must be renamed
// together.
class TBatchRunTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryModeAsTheToolWritesIt();
    void VobSubWithItsTwoFiles();
    void BothWritersGiveTheMuxedBytes();
    void SignalsForAProgressDisplay();
    void OneInputFailsTheOthersComplete();
    void ExitOneIsDoneWithWarnings();
    void WhateverTheUsersLocale_data();
    void WhateverTheUsersLocale();
    void ErrorsWhateverTheExitCode_data();
    void ErrorsWhateverTheExitCode();
    void MessagesPastTheFirstHundredCounted();
    void AbortInTheMiddle_data();
    void AbortInTheMiddle();
    void DestroyedWhileRunning();
    void CrashLeavesNothing();
    void InputChangedDuringTheRun_data();
    void InputChangedDuringTheRun();
    void TargetThatAppearedIsKept();
    void FolderSwappedDuringTheRun_data();
    void FolderSwappedDuringTheRun();
    void FolderSharedWithAFailedInput();
    void PrivateFolderThatExistsIsLeftAlone();
    void ToolMissing();
    void ToolTooOld();
    void ATrackTheToolNamesCostsOnlyItself_data();
    void ATrackTheToolNamesCostsOnlyItself();
    void AnUnnamedTrackIsFoundByHalves();
};

// One call per input with every mode; each output byte for byte what mkvextract
// writes when asked for it alone.
void TBatchRunTest::EveryModeAsTheToolWritesIt()
{
    QTemporaryDir out;
    const QString movie = MediaPath("movie.mkv");
    const QString folder = out.filePath("movie");
    // The order of these eleven outputs matters: the table named direct further down is read with
    // the same index. An output added here needs its row at the same place there.
    TPlan plan{Tool, {Input(movie, folder, {
        Output(TOutputKind::Track, 1, folder + "/movie_Track2.ac3", "t1.ac3"),
        Output(TOutputKind::Track, 2, folder + "/movie_Track3.aac", "t2.aac"),
        Output(TOutputKind::Track, 3, folder + "/movie_Track4.srt", "t3.srt"),
        Output(TOutputKind::Attachment, 1, folder + "/cover.jpg", "a1"),
        Output(TOutputKind::Attachment, 2, folder + "/notes.txt", "a2"),
        Output(TOutputKind::Chapters, -1, folder + "/movie_Chapters.xml", "chapters.xml"),
        Output(TOutputKind::Tags, -1, folder + "/movie_Tags.xml", "tags.xml"),
        Output(TOutputKind::Cuesheet, -1, folder + "/movie.cue", "cuesheet.cue"),
        Output(TOutputKind::Timestamps, 1, folder + "/movie_Track2_timestamps.txt", "ts1.txt"),
        Output(TOutputKind::Timestamps, 3, folder + "/movie_Track4_timestamps.txt", "ts3.txt"),
        Output(TOutputKind::Cues, 0, folder + "/movie_Track1_cues.txt", "cues0.txt"),
    })}};
    // The first input already asks for the chapters as XML. The simple format goes to a second
    // input with the same movie and a folder of its own, reported as Inputs.at(1).
    TPlannedOutput simpleChapters = Output(TOutputKind::Chapters, -1, out.filePath("simple/movie_Chapters.txt"), "chapters.txt");
    simpleChapters.ChapterFormat = TChapterFormat::Simple;
    plan.Inputs.push_back(Input(movie, out.filePath("simple"), {simpleChapters}));
    const TRunReport report = Run(plan);

    QCOMPARE(report.Refusal, QString());
    QVERIFY(!report.ToolVersion.isEmpty());
    const TInputReport& input = report.Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "done");
    QCOMPARE(input.ExitCode, 0);
    QCOMPARE(input.Program, Tool);
    QCOMPARE(input.Arguments.mid(0, 4), (QStringList{movie, "--gui-mode", "--ui-language", "en_US"}));
    QCOMPARE(input.Written.size(), plan.Inputs[0].Outputs.size());
    QVERIFY(input.NotWritten.empty());
    QVERIFY(!input.PartialFilesRemoved);

    const QList<QPair<QStringList, QString>> direct{
        {{"tracks"}, "1"}, {{"tracks"}, "2"}, {{"tracks"}, "3"},
        {{"attachments"}, "1"}, {{"attachments"}, "2"},
        {{"chapters"}, ""}, {{"tags"}, ""}, {{"cuesheet"}, ""},
        {{"timestamps_v2"}, "1"}, {{"timestamps_v2"}, "3"}, {{"cues"}, "0"}};
    for (int i = 0; i < direct.size(); ++i) {
        // Written has to follow the order of the planned outputs, or the path compared next would
        // belong to another output.
        const TWrittenFile& file = input.Written[i];
        QCOMPARE(file.Path, plan.Inputs[0].Outputs[i].Path);
        const QByteArray bytes = ReadFile(file.Path);
        // Checked by itself, since two empty results would also be equal in the comparison with
        // the direct call.
        QVERIFY2(!bytes.isEmpty(), qPrintable(file.Path));
        QCOMPARE(file.Size, bytes.size());
        QVERIFY2(bytes == Direct(movie, direct[i].first, direct[i].second), qPrintable(file.Path));
    }
    const TInputReport& simple = report.Inputs.at(1);
    QCOMPARE(OutcomeName(simple.Outcome), "done");
    QCOMPARE(ReadFile(out.filePath("simple/movie_Chapters.txt")), Direct(movie, {"chapters", "--simple"}, ""));
    // One for the folder "movie", eleven for its files and two for "simple" with its single file,
    // 14 in all. A private folder left behind would raise the count.
    QCOMPARE(Entries(out.path()).size(), 1 + direct.size() + 2);
}

// mkvextract writes a VobSub track as an .idx and a .sub: both are placed under the
// planned name, each reported, each byte for byte what the tool writes alone.
void TBatchRunTest::VobSubWithItsTwoFiles()
{
    QTemporaryDir out;
    const QString input = MediaPath("vobsub.mkv");
    TSelection selection;
    // A rule with nothing set but the kind, so it selects the subtitle track without naming a
    // number.
    selection.TrackRules.push_back({});
    selection.TrackRules.back().Kind = TTrackKindFilter::Subtitles;
    TPlanSettings settings;
    settings.Tool = Tool;
    settings.OutputFolder = out.path();
    const TPlan plan = MakePlan({ReadMatroskaInfo(input, TCodecNames())}, selection, settings);

    TBatchRun run;
    TRecorder recorder(run);
    run.Start(plan, TConflictPolicy::Refuse);
    QVERIFY(recorder.Wait());
    // Kept in a variable because the next line takes a reference into it. A reference into the
    // temporary that Report returns would dangle at the end of that statement.
    const TRunReport runReport = recorder.Report();
    const TInputReport& report = runReport.Inputs.at(0);
    QCOMPARE(OutcomeName(report.Outcome), "done");
    // One planned output leads to two written files, so Written can be longer than the plan's list
    // of outputs.
    QCOMPARE(report.Written.size(), 2u);
    QVERIFY(report.NotWritten.empty());
    QCOMPARE(Entries(out.path()), (QStringList{"vobsub_Track2.idx", "vobsub_Track2.sub"}));

    QTemporaryDir direct;
    // Only the .idx is named; the tool puts the .sub beside it. The loop below picks the right one
    // of the two by suffix.
    QVERIFY(RunTool(Tool, {input, "tracks", "1:" + direct.filePath("direct.idx")}));
    QStringList events;
    for (const TWrittenFile& file : report.Written) {
        QCOMPARE(file.Kind, TOutputKind::Track);
        // Both files carry the same track: ID 1 for the tool, number 2 as in the file name
        // vobsub_Track2.
        QCOMPARE(file.Id, 1);
        QCOMPARE(file.Number, 2);
        const QByteArray bytes = ReadFile(file.Path);
        QCOMPARE(file.Size, bytes.size());
        QVERIFY2(bytes == ReadFile(direct.filePath("direct." + QFileInfo(file.Path).suffix())), qPrintable(file.Path));
        events.append(QString("written 0 %1 %2").arg(QFileInfo(file.Path).fileName()).arg(file.Size));
    }
    // The expected events were built from Written, so this also checks that the signals came in
    // the order of the report and with the same sizes.
    QCOMPARE(recorder.Events.filter("written"), events);
}

// A plan of the default writers: the track by mkvextract, the attachment by our own
// writer, each the very bytes that were muxed into the file.
void TBatchRunTest::BothWritersGiveTheMuxedBytes()
{
    QTemporaryDir out;
    TSelection selection;
    selection.TrackRules.push_back({});
    // The number 2 here is the one shown in file names, so it selects movie_Track2.ac3, not the
    // track with the tool's ID 2.
    selection.TrackRules.back().Numbers = {2};
    selection.Attachments.NameGlobs = QStringList{"cover.jpg"};
    TPlanSettings settings;
    settings.Tool = Tool;
    settings.OutputFolder = out.path();
    const TPlan plan = MakePlan({ReadMatroskaInfo(MediaPath("movie.mkv"), TCodecNames())}, selection, settings);
    QCOMPARE(plan.Inputs.at(0).Outputs.size(), 2u);
    // Fixes which writer the plan chose for each output. Without these two checks the test could
    // pass with both outputs made by the same writer.
    QCOMPARE(plan.Inputs[0].Outputs[0].Writer, TWriter::Tool);
    QCOMPARE(plan.Inputs[0].Outputs[1].Writer, TWriter::Native);

    const TInputReport report = Run(plan).Inputs.at(0);
    QCOMPARE(OutcomeName(report.Outcome), "done");
    QCOMPARE(Entries(out.path()), (QStringList{"cover.jpg", "movie_Track2.ac3"}));
    QCOMPARE(ReadFile(out.filePath("movie_Track2.ac3")), ReadFile(MediaPath("audio.ac3")));
    QCOMPARE(ReadFile(out.filePath("cover.jpg")), ReadFile(MediaPath("cover.jpg")));
}

void TBatchRunTest::SignalsForAProgressDisplay()
{
    QTemporaryDir out;
    TPlan plan{Tool, {Input(MediaPath("long.mka"), out.path(), {Output(TOutputKind::Track, 0, out.filePath("long.ac3"), "0.ac3")}),
                      Input(MediaPath("audio.mka"), out.path(), {}),
                      Input(MediaPath("subtitles.mks"), out.path(), {Output(TOutputKind::Track, 0, out.filePath("subtitles.srt"), "0.srt")})}};
    // The middle input has no outputs and is marked as skipped by hand, as this plan does not come
    // from MakePlan.
    plan.Inputs[1].Skip = TSkipReason::NothingSelected;
    TBatchRun run;
    TRecorder recorder(run);
    run.Start(plan, TConflictPolicy::Refuse, 1);
    // Start has to return before the run ends. The result arrives later through the event loop, so
    // a caller still has time to connect after Start.
    QVERIFY(recorder.Finished.isEmpty());
    QVERIFY(recorder.Wait());
    QCOMPARE(recorder.Finished.size(), 1);

    const qint64 subtitles = QFileInfo(out.filePath("subtitles.srt")).size();
    // The skipped input finishes without having started, and it is not counted: the third input is
    // "2 of 2" although its index is 2. One job at a time makes this order fixed.
    QCOMPARE(recorder.Events, (QStringList{
        "started 0 (1 of 2) long.mka",
        QString("written 0 long.ac3 %1").arg(QFileInfo(out.filePath("long.ac3")).size()),
        "finished 0 done",
        "finished 1 skipped",
        "started 2 (2 of 2) subtitles.mks",
        QString("written 2 subtitles.srt %1").arg(subtitles),
        "finished 2 done"}));
    QVERIFY(recorder.Percents[0].size() > 10);
    QCOMPARE(recorder.Percents[0].back(), 100);
    // The fraction may stand still but must not fall, also when one input ends and the next
    // begins.
    QVERIFY(std::is_sorted(recorder.Fractions.begin(), recorder.Fractions.end()));
    QCOMPARE(recorder.Fractions.back(), 1.0);
    // Weighted by size: the long sound is nearly all of the run.
    const double longShare = double(QFileInfo(MediaPath("long.mka")).size())
        / (QFileInfo(MediaPath("long.mka")).size() + QFileInfo(MediaPath("subtitles.mks")).size());
    // One of the reported fractions must hit the share itself, within rounding. Weighting each
    // input alike would give 0.5 at that point.
    QVERIFY(std::any_of(recorder.Fractions.begin(), recorder.Fractions.end(),
                        [&](double fraction) { return qAbs(fraction - longShare) < 1e-9; }));
    // The run still answers for its report after Finished, with a message for the input that was
    // skipped.
    QCOMPARE(run.Report().Inputs[1].Message, "nothing in it matches the selection");
    const TRunCounts counts = run.Report().Counts();
    QCOMPARE(counts.Done, 2);
    QCOMPARE(counts.Skipped, 1);
    QCOMPARE(counts.FilesWritten, 2);
}

void TBatchRunTest::OneInputFailsTheOthersComplete()
{
    QTemporaryDir out;
    // The second is no Matroska file: mkvextract fails every call of it, naming no track.
    const QString notMatroska = MediaPath("notes.txt");
    TPlan plan{Tool, {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("first.ac3"), "1.ac3")}),
                      Input(notMatroska, out.path(), {Output(TOutputKind::Track, 1, out.filePath("second.ac3"), "1.ac3"),
                                                      Output(TOutputKind::Cues, 1, out.filePath("second_cues.txt"), "cues1.txt")}),
                      Input(MediaPath("audio.mka"), out.path(), {Output(TOutputKind::Track, 0, out.filePath("third.flac"), "0.flac")})}};
    TBatchRun run;
    TRecorder recorder(run);
    // Two at once, so the failing input runs beside another one. The order of events is not fixed
    // here, which is why they are searched and not compared as a list.
    run.Start(plan, TConflictPolicy::Refuse, 2);
    QVERIFY(recorder.Wait());
    const TRunReport report = recorder.Report();

    QCOMPARE(OutcomeName(report.Inputs[0].Outcome), "done");
    QCOMPARE(OutcomeName(report.Inputs[2].Outcome), "done");
    const TInputReport& failed = report.Inputs[1];
    QCOMPARE(OutcomeName(failed.Outcome), "failed");
    QCOMPARE(failed.ExitCode, 2);
    // The error is kept once, although the input has two outputs.
    QCOMPARE(failed.Errors.size(), 1);
    QVERIFY2(failed.Errors[0].contains("could not be opened for reading"), qPrintable(failed.Errors[0]));
    QCOMPARE(failed.Message, "mkvextract ended with exit code 2. Its partial files were removed.");
    QVERIFY(failed.PartialFilesRemoved);
    QVERIFY(failed.Written.empty());
    QVERIFY(recorder.Events.contains("error 1: " + failed.Errors[0]));
    // Neither a file of the failed input nor a private folder is left, while the files of its
    // neighbours in the same folder stay.
    QCOMPARE(Entries(out.path()), (QStringList{"first.ac3", "third.flac"}));
    QCOMPARE(report.Counts().Failed, 1);
}

void TBatchRunTest::ExitOneIsDoneWithWarnings()
{
    QTemporaryDir out;
    const QString truncated = MediaPath("truncated.mka");
    TPlan plan{Tool, {Input(truncated, out.path(), {Output(TOutputKind::Track, 0, out.filePath("truncated.ac3"), "0.ac3")})}};
    const TInputReport input = Run(plan).Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "done_with_warnings");
    // Exit code 1 is how mkvextract says that it finished with warnings. The output counts as
    // written and is kept.
    QCOMPARE(input.ExitCode, 1);
    QCOMPARE(input.Warnings.size(), 3);
    QCOMPARE(input.Warnings.back(), "Resync failed: no valid Matroska level 1 element found.");
    QCOMPARE(ReadFile(out.filePath("truncated.ac3")), Direct(truncated, {"tracks"}, "0"));
    QCOMPARE(Entries(out.path()), QStringList{"truncated.ac3"});
}

void TBatchRunTest::WhateverTheUsersLocale_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("locale");
    // LC_ALL overrides the other locale variables, LANG is what they fall back to, and LC_MESSAGES
    // sets the language of messages alone. The three rows so reach the tool by different ways.
    QTest::newRow("named, not installed") << QByteArray("LC_ALL") << QByteArray("xx_YY.UTF-8");
    QTest::newRow("another character set") << QByteArray("LANG") << QByteArray("ja_JP.eucJP");
    QTest::newRow("messages only") << QByteArray("LC_MESSAGES") << QByteArray("de_DE.UTF-8");
}

// mkvextract ends at once in a locale the machine does not have; the run gives it one
// that every machine has, whatever the user's.
void TBatchRunTest::WhateverTheUsersLocale()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, locale);
    QTemporaryDir out;
    const QString audio = MediaPath("audio.mka");
    // Taken before the variable changes, because the direct call runs in the test's own
    // environment and might fail in that locale.
    const QByteArray expected = Direct(audio, {"tracks"}, "0");
    TPlan plan{Tool, {Input(audio, out.path(), {Output(TOutputKind::Track, 0, out.filePath("audio.flac"), "0.flac")})}};
    const QByteArray before = qgetenv(variable.constData());
    qputenv(variable.constData(), locale);
    const TRunReport report = Run(plan);
    // Put back before the first check, since a failing QCOMPARE leaves the function at once and
    // the later tests would inherit the locale. A null value means the variable was not set, which
    // differs from set but empty.
    if (before.isNull())
        qunsetenv(variable.constData());
    else
        qputenv(variable.constData(), before);
    QCOMPARE(OutcomeName(report.Inputs.at(0).Outcome), "done");
    QCOMPARE(ReadFile(out.filePath("audio.flac")), expected);
}

void TBatchRunTest::ErrorsWhateverTheExitCode_data()
{
    QTest::addColumn<QByteArray>("script"); // a stand-in's body; it exits 0
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("message");

    QTest::newRow("every output written") << QByteArray("mkvextract \"$@\"\necho '#GUI#error last words'\n")
                                          << "done_with_warnings" << "";
    // printf adds no newline, so the message is complete only when the tool's output ends. It must
    // be read all the same.
    QTest::newRow("last line without its end") << QByteArray("mkvextract \"$@\"\nprintf '#GUI#error last words'\n")
                                               << "done_with_warnings" << "";
    QTest::newRow("an output missing") << QByteArray("echo '#GUI#error last words'\n") << "failed"
                                       << "mkvextract reported an error and did not write every output. Its partial files "
                                          "were removed.";
}

// An error the tool reports ends its input with it, even when its exit code is 0.
void TBatchRunTest::ErrorsWhateverTheExitCode()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, outcome);
    QFETCH(QString, message);
    QTemporaryDir tools;
    QTemporaryDir out;
    TPlan plan{{}, {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3")})}};
    // The added exit makes the code 0 whatever the last command of the body returned, so the error
    // line is the one sign of trouble.
    plan.Tool = StandIn(tools, script + "exit 0\n");
    TBatchRun run;
    TRecorder recorder(run);
    run.Start(plan, TConflictPolicy::Refuse, 1);
    QVERIFY(recorder.Wait());
    const TInputReport input = recorder.Report().Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), outcome);
    QCOMPARE(input.ExitCode, 0);
    QCOMPARE(input.Errors, QStringList{"last words"});
    QCOMPARE(input.Message, message);
    QVERIFY(recorder.Events.contains("error 0: last words"));
    // The outcome hangs on the files: with every output there, the error costs a warning and the
    // file stays; with one missing, nothing stays.
    QCOMPARE(Entries(out.path()), outcome == "failed" ? QStringList() : QStringList{"movie.ac3"});
}

// The first hundred warnings and errors are kept; the rest are counted, and the count
// is said once, at the end.
void TBatchRunTest::MessagesPastTheFirstHundredCounted()
{
    QTemporaryDir tools;
    QTemporaryDir out;
    TPlan plan{{}, {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3")})}};
    // 2500 warnings make 100 kept and 2400 counted. The two errors come after them and are still
    // kept, so errors have a limit apart from that of warnings. exec lets the real tool take the
    // script's place, with its own exit code.
    plan.Tool = StandIn(tools, "i=0; while [ $i -lt 2500 ]; do i=$((i+1)); echo \"#GUI#warning w$i\"; done\n"
                               "echo '#GUI#error e1'; echo '#GUI#error e2'\n"
                               "exec mkvextract \"$@\"\n");
    TBatchRun run;
    TRecorder recorder(run);
    run.Start(plan, TConflictPolicy::Refuse, 1);
    QVERIFY(recorder.Wait());
    const TInputReport input = recorder.Report().Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "done_with_warnings");
    QCOMPARE(input.Warnings.size(), 100);
    QCOMPARE(input.Warnings.front(), "w1");
    QCOMPARE(input.Warnings.back(), "w100");
    QCOMPARE(input.MoreWarnings, 2400);
    QCOMPARE(input.Errors, (QStringList{"e1", "e2"}));
    QCOMPARE(input.MoreErrors, 0);
    const QStringList warnings = recorder.Events.filter("warning 0:");
    // The hundred kept warnings and one closing line with the count. The errors stay below their
    // limit and get no such line.
    QCOMPARE(warnings.size(), 101);
    QCOMPARE(warnings.back(), "warning 0: ... and 2,400 more warnings");
    QCOMPARE(recorder.Events.filter("error 0:").size(), 2);
}

// A tool that writes part of its output, says so, and blocks with a child of its
// own, whose process ID it keeps in children.
QString BlockingStandIn(const QTemporaryDir& tools)
{
    // The last argument has the form "1:./1.ac3"; cutting up to the first colon leaves the file to
    // write. File and process ID are written before the progress line, so a test that sees
    // InputProgress can count on both. The IDs are appended, as two tools may share the list. wait
    // then holds the script until its child ends.
    return StandIn(tools, QString("for argument; do last=$argument; done\n"
                                  "head -c 100000 /dev/zero > \"${last#*:}\"\n"
                                  "sleep 60 &\n"
                                  "echo $! >> '%1'\n"
                                  "echo '#GUI#progress 10%'\n"
                                  "wait\n").arg(tools.filePath("children")).toUtf8());
}

TPlan TwoInputs(const QTemporaryDir& out)
{
    // The tool is left empty for the caller to set. The first output lies in "sub", which does not
    // exist yet, so the run has to make it, and has to remove it when nothing is placed there.
    return {{}, {Input(MediaPath("movie.mkv"), out.filePath("sub"), {Output(TOutputKind::Track, 1, out.filePath("sub/movie.ac3"), "1.ac3")}),
                 Input(MediaPath("audio.mka"), out.path(), {Output(TOutputKind::Track, 0, out.filePath("audio.flac"), "0.flac")})}};
}

void TBatchRunTest::AbortInTheMiddle_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two at once") << 2;
}

// Once every running tool has written part of a file, the abort kills them with their
// children and removes their files; no other input starts.
void TBatchRunTest::AbortInTheMiddle()
{
    QFETCH(int, jobs);
    QTemporaryDir tools;
    QTemporaryDir out;
    TPlan plan = TwoInputs(out);
    plan.Tool = BlockingStandIn(tools);
    TBatchRun run;
    TRecorder recorder(run);
    int blocked = 0;
    connect(&run, &TBatchRun::InputProgress, [&](int input) {
        // The half-written file has to lie in the private folder under its private name, not at
        // its final path.
        QCOMPARE(QFileInfo(plan.Inputs[input].PrivateFolder + '/' + plan.Inputs[input].Outputs[0].PrivateName).size(), 100000);
        // With two jobs the first progress signal does nothing and the second aborts, so both
        // tools are blocked by then. The abort comes from inside one of the run's own signals.
        if (++blocked == jobs)
            run.Abort();
    });
    run.Start(plan, TConflictPolicy::Refuse, jobs);
    QVERIFY(recorder.Wait());
    const TRunReport report = recorder.Report();
    QVERIFY(report.Aborted);
    QCOMPARE(recorder.Events.filter("started").size(), jobs);
    for (int input = 0; input < 2; ++input) {
        QCOMPARE(OutcomeName(report.Inputs[input].Outcome), "aborted");
        // Inputs start in the order of the plan, so those with an index below jobs were running.
        // With one job, input 1 was still waiting and says "Not started."
        QCOMPARE(report.Inputs[input].Message, input < jobs ? "mkvextract was stopped. Its partial files were removed."
                                                            : "Not started.");
    }
    // The subfolder made for an output goes too.
    QCOMPARE(Entries(out.path()), QStringList());
    QVERIFY(!run.IsRunning());
    // The trim removes the last newline, which would otherwise give an empty entry and one child
    // too many.
    const QList<QByteArray> children = ReadFile(tools.filePath("children")).trimmed().split('\n');
    QCOMPARE(children.size(), jobs);
    // Tried again for a while, as a killed process may take a moment to disappear.
    for (const QByteArray& child : children)
        QTRY_VERIFY(!IsAlive(child));
}

// The wizard closed during a run: nothing of it stays, at once.
void TBatchRunTest::DestroyedWhileRunning()
{
    QTemporaryDir tools;
    QTemporaryDir out;
    TPlan plan = TwoInputs(out);
    plan.Tool = BlockingStandIn(tools);
    {
        TBatchRun run;
        QSignalSpy progress(&run, &TBatchRun::InputProgress);
        run.Start(plan, TConflictPolicy::Refuse, 2);
        // Runs the event loop until both tools have reported, which they do after writing their
        // files. Only then does the scope end and destroy the run in the middle of its work.
        QTRY_COMPARE(progress.size(), 2);
    }
    // Checked once, without retrying: the files must be gone when the destructor returns. The
    // processes below are given time.
    QCOMPARE(Entries(out.path()), QStringList());
    for (const QByteArray& child : ReadFile(tools.filePath("children")).trimmed().split('\n'))
        QTRY_VERIFY(!IsAlive(child));
}

void TBatchRunTest::CrashLeavesNothing()
{
    QTemporaryDir tools;
    QTemporaryDir out;
    TPlan plan{{}, {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3")})}};
    // The plan is built before the script, which needs the private folder's path to leave a
    // partial file there. The script then kills itself with a signal, so it ends by a crash and
    // not by an exit code.
    plan.Tool = StandIn(tools, QString("echo partial > '%1/1.ac3'\nkill -SEGV $$\n").arg(plan.Inputs[0].PrivateFolder).toUtf8());
    const TInputReport input = Run(plan).Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "failed");
    QCOMPARE(input.Message, "mkvextract crashed. Its partial files were removed.");
    QVERIFY(!input.ExitCode);
    QCOMPARE(Entries(out.path()), QStringList());
}

void TBatchRunTest::InputChangedDuringTheRun_data()
{
    QTest::addColumn<QString>("change"); // %1: the input
    // Size and content stay as they were; the modification time alone tells of the change.
    QTest::newRow("touched") << "touch -d '2001-01-01 00:00' '%1'";
    QTest::newRow("cut short") << "truncate -s 100000 '%1'";
    // Byte 1000 is written back onto itself and the old modification time is restored, so content,
    // size and that time are the same as before. What still differs is the inode's change time,
    // which touch cannot set.
    QTest::newRow("rewritten, its size and time restored")
        << "stamp=$(stat -c %y '%1'); dd if='%1' bs=1 skip=1000 count=1 2>/dev/null | "
           "dd of='%1' bs=1 seek=1000 conv=notrunc 2>/dev/null; touch -d \"$stamp\" '%1'";
}

// The input changes once the run has taken its fingerprint: the tool succeeds, but
// what it read may be a mix of two files, or a part of one.
void TBatchRunTest::InputChangedDuringTheRun()
{
    QFETCH(QString, change);
    QTemporaryDir tools;
    QTemporaryDir out;
    // The scripts alter the input, so they get a copy and the shared media file stays as it is.
    // The copy lies in the output folder and is therefore expected in the listing at the end.
    const QString input = out.filePath("movie.mkv");
    QVERIFY(QFile::copy(MediaPath("movie.mkv"), input));
    TPlan plan{{}, {Input(input, out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3")})}};
    // The change is made before the real tool starts, so it falls between the run's first look at
    // the input and the end of the call. A single arg fills every %1 of the row.
    plan.Tool = StandIn(tools, (change.arg(input) + "\nexec mkvextract \"$@\"\n").toUtf8());
    const TInputReport report = Run(plan).Inputs.at(0);
    QCOMPARE(OutcomeName(report.Outcome), "failed");
    QCOMPARE(report.Message, "The input changed while mkvextract read it. Its partial files were removed.");
    // The tool itself ended well, so the failure comes from the run's own comparison of the input.
    QCOMPARE(report.ExitCode, 0);
    QCOMPARE(Entries(out.path()), QStringList{"movie.mkv"});
}

// A file that appears at an output's path while the tool runs is kept.
void TBatchRunTest::TargetThatAppearedIsKept()
{
    QTemporaryDir out;
    TPlan plan{Tool, {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3"),
                                                                 Output(TOutputKind::Track, 3, out.filePath("movie.srt"), "3.srt")})}};
    // Written after the plan was made, which knows nothing of it. For the run this is the same as
    // a file that appeared later.
    QVERIFY(WriteFile(out.filePath("movie.ac3"), "mine"));
    const TInputReport input = Run(plan).Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "done_with_warnings");
    QCOMPARE(input.Written.size(), 1u);
    // A taken path costs that one output; the subtitles beside it are still placed.
    QCOMPARE(input.NotWritten.size(), 1u);
    QCOMPARE(input.NotWritten[0].Path, out.filePath("movie.ac3"));
    QCOMPARE(ReadFile(out.filePath("movie.ac3")), "mine");
    QCOMPARE(Entries(out.path()), (QStringList{"movie.ac3", "movie.srt"}));
}

void TBatchRunTest::FolderSwappedDuringTheRun_data()
{
    QTest::addColumn<QString>("swapped"); // below the temporary folder
    QTest::addColumn<QString>("failure");
    // The %1 stands for the temporary folder, which is known only when the test runs and is filled
    // in there.
    QTest::newRow("a folder made for outputs") << "out/ja" << "The folder \"%1/out/ja\" was moved or replaced during the run.";
    QTest::newRow("the output folder") << "out" << "The folder \"%1/out\" was moved or replaced during the run.";
}

// While the tool runs, a folder on the outputs' way is renamed and a link to another
// folder put in its place: nothing lands there, and nothing of the input stays.
void TBatchRunTest::FolderSwappedDuringTheRun()
{
    QFETCH(QString, swapped);
    QFETCH(QString, failure);
    QTemporaryDir tools;
    QTemporaryDir temporary;
    const QDir top(temporary.path());
    QVERIFY(top.mkdir("elsewhere"));
    QVERIFY(WriteFile(top.filePath("elsewhere/movie.ac3"), "theirs"));
    const QString out = top.filePath("out");
    TPlan plan{{}, {Input(MediaPath("movie.mkv"), out, {Output(TOutputKind::Track, 1, out + "/ja/movie.ac3", "1.ac3")})}};
    // With replacing allowed in the plan and by the policy, the name already taken in "elsewhere"
    // is no obstacle. If the run followed the link, "theirs" would be overwritten, so the test
    // shows that the folder itself is checked.
    plan.Inputs[0].Outputs[0].MayReplace = true;
    // Renames the folder to .old and puts the link in its place before the real tool runs. The
    // folder must exist by then, so the run has to make it before the call; if renaming or linking
    // fails, the script exits with 3 and the expected message does not appear.
    plan.Tool = StandIn(tools, QString("mv '%1' '%1.old' && ln -s '%2' '%1' || exit 3\nexec mkvextract \"$@\"\n")
                                   .arg(top.filePath(swapped), top.filePath("elsewhere")).toUtf8());
    const TInputReport input = Run(plan, TConflictPolicy::Overwrite).Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "failed");
    QCOMPARE(input.Message, failure.arg(temporary.path()) + " Its partial files were removed.");
    QCOMPARE(Entries(top.filePath("elsewhere")), QStringList{"movie.ac3"});
    QCOMPARE(ReadFile(top.filePath("elsewhere/movie.ac3")), "theirs");
    // Where the folder went, nothing of the run is left.
    QVERIFY(!Entries(top.filePath(swapped + ".old")).contains("movie.ac3"));
    // In the second row the private folder moved along with "out" and now lies in "out.old". It
    // has to be removed there, as its old path leads to "elsewhere".
    QVERIFY(Entries(temporary.path()).filter(".qorvex").isEmpty());
}

// Two inputs at once put their outputs in one folder the run makes; the first fails
// before the second has finished: the folder stays for the second.
void TBatchRunTest::FolderSharedWithAFailedInput()
{
    QTemporaryDir tools;
    QTemporaryDir out;
    const QString go = tools.filePath("go");
    TPlan plan{{}, {Input(MediaPath("audio.mka"), out.path(), {Output(TOutputKind::Track, 0, out.filePath("common/audio.flac"), "0.flac")}),
                    Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("common/movie.ac3"), "1.ac3")})}};
    // The first input fails at once. The other waits for the file "go", so it can't finish before
    // the test lets it.
    plan.Tool = StandIn(tools, QString("case \"$1\" in *audio.mka) echo '#GUI#error broken'; exit 2;; esac\n"
                                       "while [ ! -e '%1' ]; do sleep 0.05; done\n"
                                       "exec mkvextract \"$@\"\n").arg(go).toUtf8());
    TBatchRun run;
    TRecorder recorder(run);
    // "go" is written once the first input is reported as finished. That makes the order certain:
    // the failure is dealt with while the second input still needs "common".
    connect(&run, &TBatchRun::InputFinished, [&](int input) {
        if (input == 0)
            QVERIFY(WriteFile(go, ""));
    });
    run.Start(plan, TConflictPolicy::Refuse, 2);
    QVERIFY(recorder.Wait());
    const TRunReport report = recorder.Report();
    QCOMPARE(OutcomeName(report.Inputs[0].Outcome), "failed");
    QCOMPARE(OutcomeName(report.Inputs[1].Outcome), "done");
    // Nothing of the failed input is left in the shared folder, and the folder is there with the
    // file of the other.
    QCOMPARE(Entries(out.path()), (QStringList{"common", "common/movie.ac3"}));
}

void TBatchRunTest::PrivateFolderThatExistsIsLeftAlone()
{
    QTemporaryDir out;
    TPlan plan{Tool, {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3")})}};
    // Takes the private folder's name before the run can. The run must make the folder itself and
    // treat one that exists as someone else's.
    QVERIFY(QDir().mkdir(plan.Inputs[0].PrivateFolder));
    QVERIFY(WriteFile(plan.Inputs[0].PrivateFolder + "/1.ac3", "someone else's"));
    const TInputReport input = Run(plan).Inputs.at(0);
    QCOMPARE(OutcomeName(input.Outcome), "failed");
    QCOMPARE(input.Message, QString("Can't create folder \"%1\" (File exists).").arg(plan.Inputs[0].PrivateFolder));
    // No arguments means that the tool was not called for this input.
    QVERIFY(input.Arguments.isEmpty());
    // The cleanup after a failure must leave out a folder the run did not make, even though the
    // name of the file in it is that of a planned output.
    QCOMPARE(ReadFile(plan.Inputs[0].PrivateFolder + "/1.ac3"), "someone else's");
}

void TBatchRunTest::ToolMissing()
{
    QTemporaryDir out;
    // The path lies in an empty folder, so there is nothing to start.
    TPlan plan{out.filePath("mkvextract"), {Input(MediaPath("movie.mkv"), out.path(), {Output(TOutputKind::Track, 1, out.filePath("movie.ac3"), "1.ac3")})}};
    const TRunReport report = Run(plan);
    QCOMPARE(report.Refusal, QString("Can't run \"%1\" (%2).").arg(plan.Tool, StartErrorOf(plan.Tool)));
    QCOMPARE(OutcomeName(report.Inputs[0].Outcome), "skipped");
    // The refusal concerns the whole run. Each input is skipped, not failed, and repeats it as its
    // own message.
    QCOMPARE(report.Inputs[0].Message, report.Refusal);
    QCOMPARE(Entries(out.path()), QStringList());
}

// The calls start before the version is known, and end before it is: what they wrote
// is not moved into place, and nothing is said of them but the refusal.
void TBatchRunTest::ToolTooOld()
{
    QTemporaryDir tools;
    QTemporaryDir out;
    TPlan plan = TwoInputs(out);
    plan.Tool = tools.filePath("mkvextract");
    // The version is told once both calls have written their files and are ending.
    const QString ended = tools.filePath("ended");
    // Written without StandIn, whose version answer would be accepted. The version call waits
    // until "ended" has two lines; each extraction writes its output first and then adds one line.
    // So both files exist before version 16 is told.
    QVERIFY(WriteScript(plan.Tool, QString("[ \"$1\" = --version ] && {\n"
                                           "    until [ \"$(cat '%1' 2>/dev/null | wc -l)\" -ge 2 ]; do sleep 0.01; done\n"
                                           "    echo \"mkvextract v16.0.0 ('Old') 64-bit\"; exit 0\n"
                                           "}\n"
                                           "for argument; do last=$argument; done\n"
                                           "echo '#GUI#progress 100%'\n"
                                           "echo written > \"${last#*:}\"\n"
                                           "echo >> '%1'\n").arg(ended).toUtf8()));
    TBatchRun run;
    TRecorder recorder(run);
    // Two jobs, so that both extractions can run while the version call is still waiting for them.
    run.Start(plan, TConflictPolicy::Refuse, 2);
    QVERIFY(recorder.Wait());
    const TRunReport report = recorder.Report();
    QCOMPARE(report.Refusal, QString("\"%1\" is mkvextract 16.0.0; version 17 or later is needed.").arg(plan.Tool));
    QCOMPARE(report.ToolVersion, "16.0.0");
    // No start, message or written file is told for either input, as the calls were made before
    // anyone knew whether the tool would do.
    QCOMPARE(recorder.Events, (QStringList{"finished 0 skipped", "finished 1 skipped"}));
    // Each script did print 100%, so this shows that progress is held back until the version is
    // accepted.
    QVERIFY(recorder.Percents.isEmpty());
    for (const TInputReport& input : report.Inputs) {
        QCOMPARE(input.Message, report.Refusal);
        // Both calls had written a file, so for both there was something to remove.
        QVERIFY(input.PartialFilesRemoved);
    }
    QCOMPARE(Entries(out.path()), QStringList());
}

void TBatchRunTest::ATrackTheToolNamesCostsOnlyItself_data()
{
    QTest::addColumn<QString>("file"); // made by the test
    QTest::addColumn<QString>("failing"); // the output of track 0
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("error"); // how the tool's error starts

    // MPEG-4 part 2 video that mkvmerge stores in VfW form without a default duration,
    // beside AC-3 audio and chapters.
    QTest::newRow("video without a default duration")
        << "no-duration.mkv" << "v.avi" << QStringList{"a.ac3", "chapters.xml"}
        << "Track 0 with the CodecID 'V_MS/VFW/FOURCC' is missing";
    // A FLAC track alone, without its codec private data: nothing is written, and the
    // input is still done, with warnings.
    QTest::newRow("FLAC without its codec private data")
        << "broken.mka" << "f.flac" << QStringList{}
        << "Track 0 with the CodecID 'A_FLAC' is missing the \"codec private\" element";
}

// mkvextract refuses the whole call for a track, naming it by its ID, and writes
// nothing. The call runs once more without it; the others are written.
void TBatchRunTest::ATrackTheToolNamesCostsOnlyItself()
{
    QFETCH(QString, file);
    QFETCH(QString, failing);
    QFETCH(QStringList, written);
    QFETCH(QString, error);
    QTemporaryDir out;
    const QString input = out.filePath(file);
    const QString folder = out.filePath("out");
    // The suffix follows the planned file: "v.avi" gives "t0.avi" and "f.flac" gives "t0.flac".
    const QString privateName = "t0." + QFileInfo(failing).suffix();
    TPlan plan{Tool, {Input(input, folder, {Output(TOutputKind::Track, 0, folder + '/' + failing, privateName)})}};
    if (file == "no-duration.mkv") {
        QVERIFY(RunTool("mkvmerge", {"-q", "-o", input, MediaPath("video.mp4"), MediaPath("audio.ac3"), "--chapters",
                                     MediaPath("chapters.xml")}));
        // These two outputs join the plan in this case alone. The FLAC file has a single track, so
        // there its failure leaves nothing to ask for in a second call.
        plan.Inputs[0].Outputs.push_back(Output(TOutputKind::Track, 1, folder + "/a.ac3", "t1.ac3"));
        plan.Inputs[0].Outputs.push_back(Output(TOutputKind::Chapters, -1, folder + "/chapters.xml", "chapters.xml"));
    } else {
        const ebml::Bytes bytes = ebml::OneTrackFile(2, "A_FLAC");
        QVERIFY(WriteFile(input, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
    }
    TBatchRun run;
    TRecorder recorder(run);
    run.Start(plan, TConflictPolicy::Refuse);
    QVERIFY(recorder.Wait());
    const TInputReport report = recorder.Report().Inputs.at(0);

    // Holds for both rows: an input whose one output could not be written still counts as done
    // with warnings when the tool named the track.
    QCOMPARE(OutcomeName(report.Outcome), "done_with_warnings");
    QCOMPARE(Entries(folder), written);
    if (written.contains("a.ac3"))
        QCOMPARE(ReadFile(folder + "/a.ac3"), Direct(input, {"tracks"}, "1"));
    // One call failed, with the tool's words; a second, if any is left, ran without the track.
    const QStringList errors = recorder.Events.filter(QRegularExpression("^error"));
    // The refusal is told once; the second call adds no error of its own.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith("error 0: " + error), qPrintable(errors[0]));
    // Arguments are those of the last call. With other outputs left, that call no longer asks for
    // track 0; for the FLAC file the first call is also the last and still has "0:./t0.flac" in
    // it.
    QCOMPARE(report.Arguments.join(' ').contains("0:./" + privateName), written.isEmpty());
    QCOMPARE(report.NotWritten.size(), 1u);
    QCOMPARE(report.NotWritten[0].Path, folder + '/' + failing);
    // The event keeps the tool's words, "Track 0", while the reason gives the track's number as
    // file names show it, the ID plus one, with the ID behind it.
    QCOMPARE(report.NotWritten[0].Reason, QString(errors[0]).remove("error 0: ").replace("Track 0", "Track 1 (mkvextract ID 0)"));
}

// A call that fails before writing anything, naming no track: the tracks are halved
// until the one that fails it is found, and the rest written; no more calls than
// that takes.
void TBatchRunTest::AnUnnamedTrackIsFoundByHalves()
{
    QTemporaryDir out;
    // Each call appends its arguments here, so the test can check which calls were made and in
    // what order. The file lies outside the output folder and does not show in its listing.
    const QString calls = out.filePath("calls");
    // Fails whenever track 2 is asked for; else writes every output it is given.
    const QString tool = StandIn(out, "echo \"$*\" >> '" + calls.toUtf8() + "'\n"
                                      "case \"$*\" in *' 2:'*) echo '#GUI#error Something went wrong.'; exit 2;; esac\n"
                                      "for a; do case \"$a\" in ./*) echo x > \"$a\";; *:./*) echo x > \"${a#*:}\";; esac; done\n");
    // The script tells outputs apart by form: "./chapters.xml" is a path as it stands, "1:./t1"
    // loses everything up to the colon. A call for track 2 exits before this step, so it writes
    // nothing.
    const QString folder = out.filePath("out");
    TPlan plan{tool, {Input(MediaPath("movie.mkv"), folder, {
        Output(TOutputKind::Track, 0, folder + "/0", "t0"),
        Output(TOutputKind::Track, 1, folder + "/1", "t1"),
        Output(TOutputKind::Track, 2, folder + "/2", "t2"),
        Output(TOutputKind::Track, 3, folder + "/3", "t3"),
        Output(TOutputKind::Chapters, -1, folder + "/chapters.xml", "chapters.xml"),
    })}};
    const TInputReport report = Run(plan).Inputs.at(0);

    QCOMPARE(OutcomeName(report.Outcome), "done_with_warnings");
    QCOMPARE(Entries(folder), (QStringList{"0", "1", "3", "chapters.xml"}));
    QCOMPARE(report.NotWritten.size(), 1u);
    // The tool named no track, so the run puts the number in front of the words itself: ID 2 is
    // track 3.
    QCOMPARE(report.NotWritten[0].Reason, "track 3 (mkvextract ID 2): Something went wrong.");
    // Every track with the chapters, then halves: the first half with the chapters,
    // the second, its first track, its second.
    QStringList modes;
    // Cuts a call down to its modes: "tracks 0:./t0 1:./t1 chapters ./chapters.xml" becomes
    // "tracks 0 1 chapters chapters.xml". The "./" has to go first, since the pattern looks for
    // ":t" and a digit side by side.
    for (const QString& call : QString::fromUtf8(ReadFile(calls)).split('\n', Qt::SkipEmptyParts))
        if (!call.startsWith("--version"))
            modes.append(call.mid(call.indexOf("tracks")).remove("./").remove(QRegularExpression(":t\\d")));
    // Five calls: 0 to 3 fail, 0 and 1 succeed, 2 and 3 fail, 2 fails alone, 3 succeeds. The
    // chapters were written with the first half and are not asked for again.
    QCOMPARE(modes, (QStringList{"tracks 0 1 2 3 chapters chapters.xml", "tracks 0 1 chapters chapters.xml", "tracks 2 3",
                                 "tracks 2", "tracks 3"}));
}

// Gives the tests a QCoreApplication, whose event loop the waiting for signals needs, but no
// display. The .moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TBatchRunTest)
#include "tst_batchrun.moc"
