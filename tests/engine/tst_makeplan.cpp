/*
 * Checks how MakePlan turns files that were read, a selection and settings into outputs, names,
 * private folders and reasons for what is left out. Media files are read through Info with the
 * codec names that initTestCase loads; cases such files do not offer are built or altered by hand
 * in a TMatroskaInfo. Results are compared as PlanLines, as fields of the plan or as
 * ToolArguments. Two tests plan the same files twice, with renamed codecs or under German, and
 * demand equal results. The last one runs mkvmerge and mkvextract to see that the arguments of a
 * plan produce the files it promises.
 */
#include "CodecNames.h"
#include "CodecTable.h"
#include "GermanTexts.h"
#include "MatroskaInfo.h"
#include "NamePresets.h"
#include "Plan.h"
#include "PlanLines.h"
#include "RuleTexts.h"
#include "TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The expected lines of PlansOfThreeFiles follow this order.
const QStringList RuleFiles{"rules-1.mkv", "rules-2.mkv", "rules-3.mka"};

} // namespace

class TMakePlanTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void PlansOfThreeFiles_data();
    void PlansOfThreeFiles();
    void OutputsOfOneTrack();
    void ChaptersAsSimpleText();
    void AttachmentsTheToolCannotReach();
    void TracksTheToolCannotWrite();
    void WhatTheReaderPassedOver();
    void VobSubWithItsSub();
    void CodecNamesChangeOnlyWhatIsShown();
    void GermanChangesNoNameNorArgument();
    void OutputFolders();
    void PrivateFoldersDiffer();
    void InputsThatWereNotRead_data();
    void InputsThatWereNotRead();
    void ToolWritesEveryMode();

private:
    TMatroskaInfo Info(const QString& name) const;
    std::vector<TMatroskaInfo> RuleInfos() const;
    TPlanSettings Settings() const;

    // Filled in initTestCase and needed by Info, so no file may be read before that.
    TCodecNames CodecNames;
    // Shared by the tests as the place plans point to. They write nothing into it themselves;
    // ToolWritesEveryMode, which does write, has a folder of its own.
    QTemporaryDir Out;
};

void TMakePlanTest::initTestCase()
{
    // QTest calls this before the first test, and a failure here keeps the others from running.
    CodecNames = TCodecNames::LoadCodecNames({});
    QVERIFY(Out.isValid());
}

// Reads the file anew on each call, so a test may change what it gets without touching the others.
TMatroskaInfo TMakePlanTest::Info(const QString& name) const
{
    return ReadMatroskaInfo(MediaPath(name), CodecNames);
}

std::vector<TMatroskaInfo> TMakePlanTest::RuleInfos() const
{
    std::vector<TMatroskaInfo> infos;
    for (const QString& name : RuleFiles)
        infos.push_back(Info(name));
    return infos;
}

// Names and writers stay at their defaults; a test that needs others changes its own copy.
TPlanSettings TMakePlanTest::Settings() const
{
    TPlanSettings settings;
    settings.Tool = QStringLiteral("mkvextract");
    settings.OutputFolder = Out.path();
    return settings;
}

void TMakePlanTest::PlansOfThreeFiles_data()
{
    QTest::addColumn<TSelectionTexts>("texts");
    QTest::addColumn<QStringList>("lines");

    const QString none = QStringLiteral("<nothing in it matches the selection>");
    // A selection with track rules and nothing else.
    auto tracks = [](const QString& rules) {
        TSelectionTexts texts;
        texts.Tracks = rules;
        return texts;
    };
    TSelectionTexts texts;

    QTest::newRow("Portuguese audio, ISO and BCP 47")
        << tracks("audio:pt") << QStringList{"rules-1.mkv: " + none, "rules-2.mkv: rules-2_Track1.flac", "rules-3.mka: rules-3_Track1.aac"};
    QTest::newRow("Brazilian subtitles only")
        << tracks("subtitles:pt-BR") << QStringList{"rules-1.mkv: rules-1_Track4.srt", "rules-2.mkv: " + none, "rules-3.mka: " + none};
    // A plus joins languages within one rule; the comma in the next row starts another rule.
    QTest::newRow("English or undetermined subtitles")
        << tracks("subtitles:eng+und")
        << QStringList{"rules-1.mkv: rules-1_Track5.srt", "rules-2.mkv: rules-2_Track3.srt", "rules-3.mka: " + none};
    QTest::newRow("two rules")
        << tracks("audio:jpn,subtitles:eng")
        << QStringList{"rules-1.mkv: rules-1_Track2.ac3, rules-1_Track5.srt", "rules-2.mkv: " + none, "rules-3.mka: " + none};
    QTest::newRow("video") << tracks("video")
                           << QStringList{"rules-1.mkv: rules-1_Track1.avi", "rules-2.mkv: " + none, "rules-3.mka: " + none};

    // Cleared so that nothing of an earlier row carries over. With no track rule given, a flag
    // alone picks tracks of whatever kind: audio here, subtitles in the "forced" row.
    texts = {};
    texts.Without = "default";
    QTest::newRow("not default")
        << texts << QStringList{"rules-1.mkv: rules-1_Track3.aac", "rules-2.mkv: rules-2_Track2.ac3", "rules-3.mka: " + none};
    // Rule and flag must both hold: rules-1.mkv has audio tracks, but none of them is picked.
    texts = tracks("audio");
    texts.With = "original";
    QTest::newRow("original audio") << texts << QStringList{"rules-1.mkv: " + none, "rules-2.mkv: rules-2_Track1.flac", "rules-3.mka: " + none};
    texts = {};
    texts.With = "forced";
    QTest::newRow("forced") << texts << QStringList{"rules-1.mkv: rules-1_Track4.srt", "rules-2.mkv: " + none, "rules-3.mka: " + none};
    texts = {};
    texts.TrackName = "sdh";
    QTest::newRow("track name") << texts << QStringList{"rules-1.mkv: rules-1_Track5.srt", "rules-2.mkv: " + none, "rules-3.mka: " + none};
    texts = {};
    texts.Codec = "A_AAC*";
    QTest::newRow("codec glob")
        << texts << QStringList{"rules-1.mkv: rules-1_Track3.aac", "rules-2.mkv: " + none, "rules-3.mka: rules-3_Track1.aac"};

    // Asking for chapters, tags or a cue sheet alone picks no track: rules-1.mkv has five, and
    // none is listed.
    texts = {};
    texts.Chapters = "xml";
    texts.Tags = true;
    texts.Cuesheet = true;
    QTest::newRow("chapters, tags and cue sheet only where the file has them")
        << texts
        << QStringList{"rules-1.mkv: rules-1_Chapters.xml, rules-1_Tags.xml, rules-1.cue", "rules-2.mkv: " + none,
                       "rules-3.mka: rules-3_Chapters.xml"};

    texts = {};
    texts.Attachments = true;
    QTest::newRow("every attachment")
        << texts << QStringList{"rules-1.mkv: font.ttf, cover.jpg", "rules-2.mkv: " + none, "rules-3.mka: " + none};
    // Not cleared this time: the row keeps Attachments set and adds a glob that narrows it.
    texts.AttachmentGlobs = "font/*";
    QTest::newRow("attachments by MIME type")
        << texts << QStringList{"rules-1.mkv: font.ttf", "rules-2.mkv: " + none, "rules-3.mka: " + none};
    // The same field is matched against names as well as MIME types, and the capitals show that
    // case does not count.
    texts.AttachmentGlobs = "*.JPG";
    QTest::newRow("attachments by name")
        << texts << QStringList{"rules-1.mkv: cover.jpg", "rules-2.mkv: " + none, "rules-3.mka: " + none};

    // Both rules name Japanese, one by a three-letter and one by a two-letter code, and both pick
    // track 2. It has to be planned once, with one timestamps file.
    texts = tracks("audio:jpn,audio:ja");
    texts.Timestamps = true;
    QTest::newRow("timestamps after the tracks, each track once")
        << texts << QStringList{"rules-1.mkv: rules-1_Track2.ac3, rules-1_Track2_timestamps.txt", "rules-2.mkv: " + none, "rules-3.mka: " + none};

    // The Japanese track of rules-1.mkv has no cue points, so it gets an output but no cues file.
    // All cues come after all tracks of the file.
    texts = tracks("audio:jpn+por,subtitles");
    texts.Cues = true;
    QTest::newRow("cues only of tracks with cue points")
        << texts
        << QStringList{"rules-1.mkv: rules-1_Track2.ac3, rules-1_Track4.srt, rules-1_Track5.srt, rules-1_Track4_cues.txt, "
                       "rules-1_Track5_cues.txt",
                       "rules-2.mkv: rules-2_Track1.flac, rules-2_Track3.srt, rules-2_Track1_cues.txt, rules-2_Track3_cues.txt",
                       "rules-3.mka: rules-3_Track1.aac, rules-3_Track1_cues.txt"};
}

void TMakePlanTest::PlansOfThreeFiles()
{
    QFETCH(TSelectionTexts, texts);
    QFETCH(QStringList, lines);
    const TPlan plan = MakePlan(RuleInfos(), ParseSelection(texts), Settings());
    QCOMPARE(PlanLines(plan), lines);
}

void TMakePlanTest::OutputsOfOneTrack()
{
    TSelection selection;
    // An empty rule matches every track; the Numbers set next narrow it to one.
    selection.TrackRules.push_back({});
    selection.TrackRules.back().Numbers = {2};
    selection.Timestamps = true;
    const TPlan plan = MakePlan({Info("rules-1.mkv")}, selection, Settings());
    QCOMPARE(plan.Tool, "mkvextract");
    QCOMPARE(plan.Inputs.size(), 1u);
    const std::vector<TPlannedOutput>& outputs = plan.Inputs[0].Outputs;
    QCOMPARE(outputs.size(), 2u);
    QCOMPARE(outputs[0].Kind, TOutputKind::Track);
    // Two counts are in play: Number starts at 1 and goes into the name people see, Id is the
    // tool's and starts at 0. Track 2 is therefore rules-1_Track2.ac3 outside and track1.ac3 in
    // the private folder.
    QCOMPARE(outputs[0].Id, 1);
    QCOMPARE(outputs[0].Number, 2);
    QCOMPARE(outputs[0].Path, Out.filePath("rules-1_Track2.ac3"));
    QCOMPARE(outputs[0].PrivateName, "track1.ac3");
    QVERIFY(!outputs[0].MayReplace);
    QCOMPARE(outputs[1].Kind, TOutputKind::Timestamps);
    QCOMPARE(outputs[1].Id, 1);
    // Private names are built from the kind and the ID, so outputs of one track do not collide.
    QCOMPARE(outputs[1].PrivateName, "timestamps1.txt");
}

void TMakePlanTest::ChaptersAsSimpleText()
{
    TSelection selection;
    selection.Chapters = TChapterFormat::Simple;
    const TPlan plan = MakePlan({Info("rules-3.mka")}, selection, Settings());
    // With at, a plan without outputs throws instead of reading past the end of the vector.
    const TPlannedOutput& output = plan.Inputs[0].Outputs.at(0);
    QCOMPARE(output.Kind, TOutputKind::Chapters);
    // Chapters belong to no track or attachment, so there is no ID to give the tool.
    QCOMPARE(output.Id, -1);
    QCOMPARE(output.Path, Out.filePath("rules-3_Chapters.txt"));
    QCOMPARE(output.ChapterFormat, TChapterFormat::Simple);
}

void TMakePlanTest::AttachmentsTheToolCannotReach()
{
    TMatroskaInfo info;
    info.Path = "/video/movie.mkv";
    info.Size = 1000;
    info.Outcome = TInfoOutcome::Read;
    // The first entry has neither a MIME type nor any data, the second has both.
    info.Attachments = {{1, 0, "no data.bin", {}, {}, 0, 1}, {2, 1, "cover.jpg", "image/jpeg", {}, 10, 2}};
    TSelection selection;
    selection.Attachments.All = true;
    TPlanSettings toolOnly = Settings();
    toolOnly.Writers = TWriterChoice::Tool;
    TPlan plan = MakePlan({info}, selection, toolOnly);
    // Only cover.jpg is left. Its Number is 2, as the entry before it still counts, while its
    // private name is built from Id 1.
    QCOMPARE(plan.Inputs[0].Outputs.size(), 1u);
    QCOMPARE(plan.Inputs[0].Outputs[0].Id, 1);
    QCOMPARE(plan.Inputs[0].Outputs[0].Number, 2);
    QCOMPARE(plan.Inputs[0].Outputs[0].PrivateName, "attachment1");
    QCOMPARE(plan.Inputs[0].Outputs[0].Writer, TWriter::Tool);

    // A native copy reaches every attachment with data, a MIME type or not.
    info.Attachments[0].DataPosition = 500;
    info.Attachments[1].DataPosition = 600;
    plan = MakePlan({info}, selection, Settings());
    QCOMPARE(plan.Inputs[0].Outputs.size(), 2u);
    // No ID for the tool, which a native copy does without: it works from the position and size of
    // the data.
    QCOMPARE(plan.Inputs[0].Outputs[0].Id, -1);
    QCOMPARE(plan.Inputs[0].Outputs[0].Writer, TWriter::Native);
    QCOMPARE(plan.Inputs[0].Outputs[0].Source.DataPosition, 500);
    // Differs from attachment1, the private name that the attachment with Id 1 got above, so both
    // can lie in one folder.
    QCOMPARE(plan.Inputs[0].Outputs[0].PrivateName, "attachment-1");
    QCOMPARE(plan.Inputs[0].Outputs[1].Id, 1);
    QCOMPARE(plan.Inputs[0].Outputs[1].Source.DataSize, 10);
    // With native copies alone the plan can run without mkvextract.
    QVERIFY(!plan.NeedsTool());

    info.Attachments.pop_back();
    // No known position of the data: neither writer can deliver the attachment, and the input
    // counts as one in which nothing was selected.
    info.Attachments[0].DataPosition = -1;
    plan = MakePlan({info}, selection, Settings());
    QCOMPARE(plan.Inputs[0].Skip, TSkipReason::NothingSelected);
}

// mkvextract refuses a whole call that asks for a track of a codec it cannot write:
// such a track is left out, with why, and the rest of the input goes ahead.
void TMakePlanTest::TracksTheToolCannotWrite()
{
    TSelectionTexts texts;
    texts.Tracks = QStringLiteral("video,audio:ger");
    texts.Timestamps = true;
    TPlan plan = MakePlan({Info("movie.mkv")}, ParseSelection(texts), Settings());
    // Outputs are left out one by one, not track by track: the video track cannot be extracted,
    // but its timestamps can and stay in the plan.
    QCOMPARE(PlanLines(plan), QStringList{"movie.mkv: movie_Track2.ac3, movie_Track1_timestamps.txt, movie_Track2_timestamps.txt"});
    const std::vector<TOutputAside>& leftOut = plan.Inputs[0].LeftOut;
    QCOMPARE(leftOut.size(), 1u);
    QCOMPARE(leftOut[0].Output.Id, 0);
    // An output left out still carries the path it would have had, so that a message can name it.
    QCOMPARE(QFileInfo(leftOut[0].Output.Path).fileName(), "movie_Track1.m4v");
    QCOMPARE(leftOut[0].Reason, "mkvextract cannot extract V_MPEG4/ISO/ASP tracks");

    texts.Tracks = QStringLiteral("video");
    texts.Timestamps = false;
    plan = MakePlan({Info("movie.mkv")}, ParseSelection(texts), Settings());
    // Not NothingSelected: the selection did match a track, but no output of it could be planned.
    QCOMPARE(plan.Inputs[0].Skip, TSkipReason::AllLeftOut);
    QCOMPARE(plan.Inputs[0].LeftOut.size(), 1u);
}

// Tracks and attachments the reader passed over cannot be planned: the plan says so
// wherever the selection asks for them, so that "all" never means fewer.
void TMakePlanTest::WhatTheReaderPassedOver()
{
    TMatroskaInfo info = Info("movie.mkv");
    // Set by hand as if the reader had reached its limits; the tracks of movie.mkv that were read
    // stay as they are.
    info.LeftOut.Tracks = 904;
    info.LeftOut.Attachments = 3616;
    info.LeftOut.Chapters = 10;
    TSelection selection;
    selection.TrackRules.push_back({});
    selection.Chapters = TChapterFormat::Xml;
    TPlan plan = MakePlan({info}, selection, Settings());
    QCOMPARE(plan.Inputs[0].Outputs.size(), 4u);
    QStringList reasons;
    // Entries for what was not read have no path, since nothing is known to name. That sets them
    // apart from outputs such as the MPEG-4 track, which is left out with its path.
    for (const TOutputAside& leftOut : plan.Inputs[0].LeftOut)
        if (leftOut.Output.Path.isEmpty())
            reasons.append(leftOut.Reason);
    // Nothing is said of the attachments, which this selection does not ask for, nor of the
    // chapters passed over.
    QCOMPARE(reasons, QStringList{"904 tracks were not read (past the reader's limits)"});

    TSelection attachments;
    attachments.Attachments.All = true;
    plan = MakePlan({info}, attachments, Settings());
    QCOMPARE(plan.Inputs[0].LeftOut.back().Reason, "3616 attachments were not read (past the reader's limits)");
    QCOMPARE(plan.Inputs[0].LeftOut.back().Output.Kind, TOutputKind::Attachment);

    // Nothing read matches, yet the tracks not read may: the input has nothing to run,
    // and still names them.
    TSelection codec;
    codec.TrackRules.push_back({});
    codec.TrackRules.back().CodecGlob = "V_NONE";
    plan = MakePlan({info}, codec, Settings());
    // The entry in LeftOut does not make this AllLeftOut: no track that was read matched, and the
    // unread ones only might have.
    QCOMPARE(plan.Inputs[0].Skip, TSkipReason::NothingSelected);
    QCOMPARE(plan.Inputs[0].LeftOut.size(), 1u);
    QCOMPARE(plan.Inputs[0].LeftOut[0].Output.Path, QString());
}

// mkvextract writes a VobSub track as name.idx and name.sub when asked for the .idx.
void TMakePlanTest::VobSubWithItsSub()
{
    TSelectionTexts texts;
    texts.Tracks = QStringLiteral("subtitles");
    const TPlan plan = MakePlan({Info("vobsub.mkv")}, ParseSelection(texts), Settings());
    QCOMPARE(PlanLines(plan), QStringList{"vobsub.mkv: vobsub_Track2.idx, vobsub_Track2.sub"});
    const TInputPlan& input = plan.Inputs[0];
    // One output stands for two files: the tool is asked once, and the .sub hangs on it as an
    // extra extension that PlanLines lists too.
    QCOMPARE(input.Outputs.size(), 1u);
    QCOMPARE(input.Outputs[0].PrivateName, "track1.idx");
    QCOMPARE(input.Outputs[0].ExtraExtensions, QStringList{"sub"});
    // Skips the four arguments in front of the mode. The tool gets the ID and the .idx in the
    // private folder, never the final name.
    QCOMPARE(ToolArguments(input).mid(4), (QStringList{"tracks", "1:" + input.PrivateFolder + "/track1.idx"}));
}

// A codec-names file beside the program changes the names shown and nothing else:
// every codec renamed, even to names that hold other codecs' IDs and the words of
// other kinds of outputs, leaves the extensions, the output names, mkvextract's
// arguments and what is left out as they were.
void TMakePlanTest::CodecNamesChangeOnlyWhatIsShown()
{
    // Made to catch code that looks for an ID or a kind of output in the shown name instead of the
    // codec ID.
    const QByteArray misleading = "Renamed S_TEXT/UTF8 A_AAC V_MPEG4/ISO/AVC S_VOBSUB A_PCM/INT/LIT Attachment Chapters Tags";
    QByteArray text = "[Matroska]\r\n";
    for (const TCodecRow& row : CodecTable())
        text += row.Id.toLatin1() + '=' + misleading + "\r\n";
    text += "[Video]\r\nXVID=" + misleading + "\r\n";
    QTemporaryDir folder;
    QVERIFY(WriteFile(folder.filePath("CodecsFriendlyNames.ini"), text));
    // Takes the folder, not the file, and finds the file there by its name.
    const TCodecNames renamed = TCodecNames::LoadCodecNames(folder.path());

    std::vector<TMatroskaInfo> builtIn;
    std::vector<TMatroskaInfo> ours;
    for (const QString& name : QStringList{"movie.mkv", "vfw.mkv", "audio.mka", "subtitles.mks", "vobsub.mkv", "rules-1.mkv",
                                "rules-2.mkv", "rules-3.mka", "ffmpeg.mkv", "ffmpeg.webm"}) {
        // The two lists run in step: the same index is the same file, read with the built-in names
        // and with the renamed ones.
        builtIn.push_back(ReadMatroskaInfo(MediaPath(name), CodecNames));
        ours.push_back(ReadMatroskaInfo(MediaPath(name), renamed));
        // Checked before the loop, which uses one index for both lists.
        QCOMPARE(ours.back().Tracks.size(), builtIn.back().Tracks.size());
        for (std::size_t i = 0; i < ours.back().Tracks.size(); ++i) {
            const TTrackInfo& shown = ours.back().Tracks[i];
            const TTrackInfo& track = builtIn.back().Tracks[i];
            // The shown name is the friendly one with the codec ID in brackets, so a VobSub track
            // ends in " (S_VOBSUB)".
            QCOMPARE(shown.CodecName, QString::fromLatin1(misleading) + " (" + track.CodecId + ')');
            // Shows that the renaming took hold; if the file had been ignored, the comparisons
            // below would prove nothing.
            QVERIFY(track.CodecName != shown.CodecName);
            QCOMPARE(shown.Extension, track.Extension);
            QCOMPARE(shown.ExtraExtensions, track.ExtraExtensions);
        }
    }

    TSelectionTexts texts;
    texts.Tracks = "all";
    texts.Attachments = true;
    texts.Chapters = "xml";
    texts.Timestamps = true;
    texts.Cues = true;
    TPlanSettings settings = Settings();
    // Puts the type and the codec into the file names, the two parts a renamed codec could leak
    // into.
    settings.Names.Track = "{file}/{number}_{type}_{codec}.{ext}";
    const TPlan expected = MakePlan(builtIn, ParseSelection(texts), settings);
    const TPlan plan = MakePlan(ours, ParseSelection(texts), settings);
    QCOMPARE(PlanLines(plan), PlanLines(expected));
    // The codec in a name is the ID, not the friendly name. Comparing the two plans alone would
    // not show which of them was used.
    QVERIFY(PlanLines(plan).join(' ').contains("vobsub/2_subtitles_S_VOBSUB.sub"));
    for (std::size_t i = 0; i < plan.Inputs.size(); ++i) {
        // A copy, because the private folder is set to the other plan's below: MakePlan makes up a
        // new name for it each time, and the name is part of the tool's arguments.
        TInputPlan input = plan.Inputs[i];
        const TInputPlan& wanted = expected.Inputs[i];
        input.PrivateFolder = wanted.PrivateFolder;
        QCOMPARE(ToolArguments(input), ToolArguments(wanted));
        // The sizes first, as the loop indexes both lists.
        QCOMPARE(input.LeftOut.size(), wanted.LeftOut.size());
        for (std::size_t j = 0; j < input.LeftOut.size(); ++j) {
            QCOMPARE(input.LeftOut[j].Output.Path, wanted.LeftOut[j].Output.Path);
            QCOMPARE(input.LeftOut[j].Reason, wanted.LeftOut[j].Reason);
        }
    }
}

// The files read and planned under German get the names and the tool's arguments they
// get in English: the words put into names and given to mkvextract are not translated.
void TMakePlanTest::GermanChangesNoNameNorArgument()
{
    TSelectionTexts texts;
    texts.Tracks = "all";
    texts.Attachments = true;
    texts.Chapters = "xml,simple";
    texts.Tags = true;
    texts.Timestamps = true;
    texts.Cues = true;
    const QStringList files{"movie.mkv",   "audio.mka",   "subtitles.mks", "vobsub.mkv",
                            "rules-1.mkv", "rules-2.mkv", "ffmpeg.webm"};
    // Goes through reading, parsing and planning on each call, under the language installed at
    // that moment. Reusing what was read in English would hide a translated word taken up by the
    // reader.
    const auto outputs = [&](const TOutputNames& names) {
        std::vector<TMatroskaInfo> infos;
        for (const QString& name : files)
            infos.push_back(Info(name));
        TPlanSettings settings = Settings();
        settings.Names = names;
        const TPlan plan = MakePlan(infos, ParseSelection(texts), settings);
        QStringList lines;
        // Taken by value, since the private folder is overwritten below.
        for (TInputPlan input : plan.Inputs) {
            for (const TPlannedOutput& output : input.Outputs)
                for (const TOutputFile& file : OutputFiles(output))
                    lines.append(file.Path);
            // A fixed name in place of the one made up for each plan, which would make any two
            // runs differ.
            input.PrivateFolder = QStringLiteral("private");
            lines += ToolArguments(input);
        }
        return lines;
    };
    TOutputNames pattern;
    // Nearly every placeholder at once: type, language and flags turn into words, which is where a
    // translation would slip in.
    pattern.Track
        = "{file}/{number}_{type}_{language}_{name}_{codec}_{forced}_{sdh}_{commentary}_{default}_{original}.{ext}";
    TOutputNames preset;
    ApplyNamePreset(preset, ParseNamePreset("jellyfin"));
    // Worked out before the German texts are installed by the next line; in the other order German
    // would be compared with German.
    const QStringList english = outputs(pattern) + outputs(preset);
    const TGermanTexts german;
    QVERIFY(german.IsInstalled());
    // Makes sure that German really is in force, or the last comparison would hold for no reason.
    QCOMPARE(QCoreApplication::translate("TrackType", "Subtitles"), QStringLiteral("Untertitel"));
    QCOMPARE(outputs(pattern) + outputs(preset), english);
}

void TMakePlanTest::OutputFolders()
{
    TSelection selection;
    selection.Tags = true;
    TPlanSettings settings = Settings();
    // With no output folder set, the outputs go beside the input.
    settings.OutputFolder.clear();
    settings.Names.Subfolder = "{file}";
    TMatroskaInfo info = Info("rules-1.mkv");
    // Taken while the path is still absolute, to compare with the planned paths after it is made
    // relative.
    const QString mediaFolder = QFileInfo(info.Path).absolutePath();
    // A relative input path is planned from where the program runs.
    info.Path = QDir::current().relativeFilePath(info.Path);
    const TPlan plan = MakePlan({info}, selection, settings);
    const TInputPlan& input = plan.Inputs[0];
    QCOMPARE(input.InputPath, mediaFolder + "/rules-1.mkv");
    // The folder itself, without the subfolder: "{file}" becomes "rules-1" only in the paths of
    // the outputs.
    QCOMPARE(input.OutputFolder, mediaFolder);
    QCOMPARE(input.Outputs.at(0).Path, mediaFolder + "/rules-1/rules-1_Tags.xml");
    // The private folder lies directly in the output folder, not in the subfolder, and ends in
    // eight lower-case letters or digits that cannot be foretold here, hence a pattern. The path
    // is escaped because it may hold signs that mean something in one.
    QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(mediaFolder) + "/\\.qorvex-[0-9a-z]{8}$")
                 .match(input.PrivateFolder)
                 .hasMatch(),
             qPrintable(input.PrivateFolder));
}

void TMakePlanTest::PrivateFoldersDiffer()
{
    TSelection selection;
    selection.TrackRules.push_back({});
    // The same file twenty times, so a folder name worked out from the input alone would come out
    // the same each time. Each copy plans equal private names such as track0.avi, which would
    // overwrite each other in a shared folder.
    const std::vector<TMatroskaInfo> infos(20, Info("rules-1.mkv"));
    const TPlan plan = MakePlan(infos, selection, Settings());
    QSet<QString> folders;
    for (const TInputPlan& input : plan.Inputs) {
        QCOMPARE(QFileInfo(input.PrivateFolder).absolutePath(), Out.path());
        folders.insert(input.PrivateFolder);
    }
    // A set drops duplicates, so 20 means that no two inputs share a folder.
    QCOMPARE(folders.size(), 20);
}

void TMakePlanTest::InputsThatWereNotRead_data()
{
    QTest::addColumn<TInfoOutcome>("outcome");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("why");

    // For this outcome and the next the text is fixed and the reader's words are not shown; the
    // others put them after "cannot be read:".
    QTest::newRow("not opened") << TInfoOutcome::NotOpened << "No such file or directory" << "cannot be opened";
    QTest::newRow("refused") << TInfoOutcome::Refused << "the file does not start with an EBML header"
                             << "not a Matroska file";
    QTest::newRow("newer version") << TInfoOutcome::Unsupported
                                   << "a Matroska file of version 5, newer than this program reads"
                                   << "cannot be read: a Matroska file of version 5, newer than this program reads";
    QTest::newRow("incomplete") << TInfoOutcome::Incomplete << "no Segment follows the EBML header"
                                << "cannot be read: no Segment follows the EBML header";
    // Without any words from the reader, a general text stands in, so that the message does not
    // end at the colon.
    QTest::newRow("damaged") << TInfoOutcome::ReadFailed << QString() << "cannot be read: the file is damaged";
    QTest::newRow("damaged, the reader's words")
        << TInfoOutcome::ReadFailed << "the file ends inside the Title element at byte 1234"
        << "cannot be read: the file ends inside the Title element at byte 1234";
}

void TMakePlanTest::InputsThatWereNotRead()
{
    QFETCH(TInfoOutcome, outcome);
    QFETCH(QString, error);
    QFETCH(QString, why);
    TMatroskaInfo info;
    info.Path = Out.filePath("input.mkv");
    info.Outcome = outcome;
    // A file that could not be opened has no known size, given as -1.
    info.Size = outcome == TInfoOutcome::NotOpened ? -1 : 2000;
    info.Error = error;
    TSelection selection;
    selection.TrackRules.push_back({});
    // A good file follows the bad one, to show that one unreadable input does not keep the others
    // from being planned.
    const TPlan plan = MakePlan({info, Info("rules-3.mka")}, selection, Settings());
    QCOMPARE(plan.Inputs.size(), 2u);
    QCOMPARE(SkipText(plan.Inputs[0].Skip, plan.Inputs[0].SkipDetail), why);
    QVERIFY(IsRefusal(plan.Inputs[0].Skip));
    QVERIFY(plan.Inputs[0].Outputs.empty());
    // With nothing to run there is nothing to put into a private folder, so none is named.
    QVERIFY(plan.Inputs[0].PrivateFolder.isEmpty());
    QCOMPARE(plan.Inputs[1].Outputs.size(), 1u);
}

// Every mode in one call of the real tool, each output where the plan says; stored
// names the tool would refuse as output names (a newline) do not reach it.
void TMakePlanTest::ToolWritesEveryMode()
{
    TSelectionTexts texts;
    texts.Tracks = "all";
    texts.Attachments = true;
    texts.Chapters = "simple";
    texts.Tags = true;
    texts.Cuesheet = true;
    texts.Timestamps = true;
    texts.Cues = true;
    // Not the shared Out, since this test really writes files.
    QTemporaryDir out;
    TPlanSettings settings = Settings();
    settings.OutputFolder = out.path();
    // Otherwise the attachments could be planned as native copies and the tool's call would not
    // cover them.
    settings.Writers = TWriterChoice::Tool;
    // A name that starts like an option.
    const QString input = out.filePath("-rules.mkv");
    const QString notes = MediaPath("notes.txt");
    // Each attachment name applies to the file attached after it, so notes.txt goes in twice,
    // under a name with a line break and under one with folders in it.
    QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", input, MediaPath("rules-1.mkv"), "--attachment-name", "line\nbreak.txt",
                                 "--attach-file", notes, "--attachment-name", "../../escape.txt", "--attach-file", notes}));
    const TPlan plan = MakePlan({ReadMatroskaInfo(input, CodecNames)}, ParseSelection(texts), settings);
    const TInputPlan& inputPlan = plan.Inputs.at(0);
    // A plan only names the private folder; whoever runs it has to make the folder first.
    QVERIFY(QDir().mkdir(inputPlan.PrivateFolder));
    QVERIFY(RunTool(plan.Tool, ToolArguments(inputPlan)));

    QStringList names;
    for (const TPlannedOutput& output : inputPlan.Outputs) {
        // The tool writes under the private names, so a stored name never reaches its command
        // line.
        const QByteArray bytes = ReadFile(inputPlan.PrivateFolder + '/' + output.PrivateName);
        QVERIFY2(!bytes.isEmpty(), qPrintable(output.PrivateName));
        names.append(output.PrivateName + " " + QFileInfo(output.Path).fileName());
    }
    // Left is the name the tool wrote, right the final one. A line break in a stored name becomes
    // an underscore, and the folders of "../../escape.txt" are dropped. Tracks count from 0 for
    // the tool but attachments from 1. Only tracks with cue points have a cues file, so cues1 and
    // cues2 are missing.
    QCOMPARE(names, QStringList({"track0.avi -rules_Track1.avi", "track1.ac3 -rules_Track2.ac3", "track2.aac -rules_Track3.aac",
                                 "track3.srt -rules_Track4.srt", "track4.srt -rules_Track5.srt", "attachment1 line_break.txt",
                                 "attachment2 escape.txt", "attachment3 font.ttf", "attachment4 cover.jpg",
                                 "chapters.txt -rules_Chapters.txt", "tags.xml -rules_Tags.xml", "cuesheet.cue -rules.cue",
                                 "timestamps0.txt -rules_Track1_timestamps.txt", "timestamps1.txt -rules_Track2_timestamps.txt",
                                 "timestamps2.txt -rules_Track3_timestamps.txt", "timestamps3.txt -rules_Track4_timestamps.txt",
                                 "timestamps4.txt -rules_Track5_timestamps.txt", "cues0.txt -rules_Track1_cues.txt",
                                 "cues3.txt -rules_Track4_cues.txt", "cues4.txt -rules_Track5_cues.txt"}));
    // attachment1 has to be the file stored under the name with the line break, so the IDs of the
    // plan and of the tool mean the same attachment.
    QCOMPARE(ReadFile(inputPlan.PrivateFolder + "/attachment1"), ReadFile(notes));
    QVERIFY(ReadFile(inputPlan.PrivateFolder + "/chapters.txt").contains("CHAPTER01=00:00:00.000"));
    // No file beyond the planned ones: 5 tracks, 4 attachments, 3 for chapters, tags and cue
    // sheet, 5 of timestamps and 3 of cues make 20.
    QCOMPARE(QDir(inputPlan.PrivateFolder).entryList(QDir::Files).size(), names.size());
}

QTEST_GUILESS_MAIN(TMakePlanTest)
#include "tst_makeplan.moc"
