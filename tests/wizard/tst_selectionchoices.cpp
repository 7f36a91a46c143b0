/*
 * Checks how page 2 turns the streams of the input files into rows to tick, and how ticked rows
 * become the selection a run works with. SelectionChoices makes rules shared by several files,
 * each row counting the files it applies to; StreamListChoices lists the single streams when there
 * is one file and falls back on those rules when there are more. The tests compare the row texts
 * first, then use TrackMatches and AttachmentMatches to see that the rule behind a row takes the
 * right streams. CombineChoices merges the ticked rows into one TSelection. Files come from the
 * test media or are built by hand where a case needs exact values.
 */
#include "ChoiceTexts.h"
#include "CodecNames.h"
#include "Formatting.h"
#include "MatroskaInfo.h"
#include "SelectionChoices.h"
#include "StreamTexts.h"
#include "TestFiles.h"
#include "TrackTypes.h"

#include <QtTest>

namespace
{

// An attachment with just the two fields that decide its kind and its row text; the others keep
// their defaults.
TAttachmentInfo Attachment(const char* name, const char* mimeType)
{
    TAttachmentInfo attachment;
    attachment.FileName = QString::fromUtf8(name);
    attachment.MimeType = QString::fromLatin1(mimeType);
    return attachment;
}

} // namespace

class TSelectionChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void choicesOfTheRuleFiles();
    void eachTrackIsTakenByItsOwnChoice();
    void namesSplitTracksThatTheyTellApart();
    void attachmentsByKind();
    void oneFile();
    void tickedChoicesCombine();
    void streamListOfOneFile();
    // Qt Test calls a slot ending in _data before the test of the same name and runs that test
    // once for each row added there; it is not counted as a test itself.
    void rowsNameEveryStream_data();
    void rowsNameEveryStream();
    void trackRowText_data();
    void trackRowText();
    void toolTipsGiveTheDetails();
    void editionRowText_data();
    void editionRowText();
    void commentCountsTheFiles();
    void streamListOfSeveralFiles();
};

void TSelectionChoicesTest::choicesOfTheRuleFiles()
{
    // Languages in ISO 639-2 and BCP 47, content flags, attachments, chapters in two
    // files, tags in one.
    std::vector<TMatroskaInfo> files;
    for (const char* name : {"rules-1.mkv", "rules-2.mkv", "rules-3.mka"})
        files.push_back(ReadMatroskaInfo(MediaPath(name), TCodecNames()));

    const std::vector<TSelectionChoice> choices = SelectionChoices(files);

    QCOMPARE(ChoiceTexts(choices), QStringList({
                                 "Video — 1 of 3 files",
                                 "Audio: Japanese (jpn) — 1 of 3 files",
                                 "Audio: English (eng), commentary — 1 of 3 files",
                                 "Audio: Portuguese (pt-PT) — 1 of 3 files",
                                 "Audio: German (ger), visual impaired — 1 of 3 files",
                                 // "por" is every Portuguese: pt-PT's file counts too
                                 "Audio: Portuguese (por) — 2 of 3 files",
                                 "Subtitles: Portuguese (pt-BR), forced — 1 of 3 files",
                                 "Subtitles: English (eng), hearing impaired — 1 of 3 files",
                                 "Subtitles: Undetermined (und), text descriptions — 1 of 3 files",
                                 "Attachments: fonts (*.ttf) — 1 of 3 files",
                                 "Attachments: images (*.jpg) — 1 of 3 files",
                                 "Chapters — 2 of 3 files",
                                 "Tags — 1 of 3 files",
                             }));
    // The rows were checked in order above, so the indexes below are safe to read against that
    // list: 1 is the Japanese audio, 2 the English commentary, 11 the chapters and 12 the tags. A
    // plain row shuts out commentary instead of ignoring the flag, while the default flag is left
    // open and splits nothing.
    const TTrackRule& japanese = choices[1].Part.TrackRules.at(0);
    QCOMPARE(japanese.Kind, TTrackKindFilter::Audio);
    QCOMPARE(japanese.Languages, QStringList("jpn"));
    QCOMPARE(japanese.Flags.Commentary, TFlagFilter::Excluded);
    QCOMPARE(japanese.Flags.Default, TFlagFilter::Any);
    QCOMPARE(choices[2].Part.TrackRules.at(0).Flags.Commentary, TFlagFilter::Required);
    QCOMPARE(choices[11].Part.Chapters.has_value(), true);
    QVERIFY(choices[12].Part.Tags);
}

void TSelectionChoicesTest::eachTrackIsTakenByItsOwnChoice()
{
    // The same language named three ways and with a flag: two choices, and the
    // commentary is taken only by its own.
    std::vector<TMatroskaInfo> files(3);
    // Numbers tracks from 1 in the order they are added, as the file's track count is read before
    // the new track goes in.
    const auto addAudio = [](TMatroskaInfo& file, const char* language, const char* tag, bool commentary) {
        TTrackInfo track;
        track.Number = static_cast<int>(file.Tracks.size()) + 1;
        track.Type = TrackType::Audio;
        track.Language = QString::fromLatin1(language);
        track.LanguageBcp47 = QString::fromLatin1(tag);
        track.Flags.Commentary = commentary;
        file.Tracks.push_back(track);
    };
    addAudio(files[0], "jpn", "", false);
    addAudio(files[1], "jpn", "ja", false);
    addAudio(files[1], "jpn", "ja", true);
    // The tag is matched whatever its case, so this track counts as Japanese although its code
    // says eng. That makes the first row 3 of 3 files.
    addAudio(files[2], "eng", "JA", false); // the tag wins over the code

    const std::vector<TSelectionChoice> choices = SelectionChoices(files);

    QCOMPARE(ChoiceTexts(choices), QStringList({"Audio: Japanese (jpn) — 3 of 3 files",
                                          "Audio: Japanese (jpn), commentary — 1 of 3 files"}));
    // The first rule must take exactly the tracks without the commentary flag, however their
    // language is written.
    for (const TMatroskaInfo& file : files)
        for (const TTrackInfo& track : file.Tracks)
            QCOMPARE(TrackMatches(choices[0].Part.TrackRules.at(0), track), !track.Flags.Commentary);
}

// Names split a language into rows of their own only where some file has several tracks that
// language and flags leave alike. The English subtitles without the forced flag are such a case
// through the first two files, and the German ones through the last; the Japanese audio and the
// forced subtitles occur once a file at most and keep one row each.
void TSelectionChoicesTest::namesSplitTracksThatTheyTellApart()
{
    std::vector<TMatroskaInfo> files(4);
    const auto add = [](TMatroskaInfo& file, std::uint8_t type, const char* language, const char* name, bool forced) {
        TTrackInfo track;
        track.Number = static_cast<int>(file.Tracks.size()) + 1;
        track.Type = type;
        track.Language = QString::fromLatin1(language);
        track.Name = QString::fromUtf8(name);
        track.Flags.Forced = forced;
        file.Tracks.push_back(track);
    };
    add(files[0], TrackType::Audio, "jpn", "", false);
    add(files[0], TrackType::Subtitles, "eng", "Full", false);
    add(files[0], TrackType::Subtitles, "eng", "Honorifics", false);
    add(files[0], TrackType::Subtitles, "eng", "Signs & Songs", true);
    // Names are compared without regard to case: this track joins "Full" of the first file, hence
    // 2 of 4 files.
    add(files[1], TrackType::Subtitles, "eng", "FULL", false);
    add(files[1], TrackType::Subtitles, "eng", "Honorifics", false);
    add(files[1], TrackType::Subtitles, "eng", "Signs & Songs", true);
    add(files[2], TrackType::Audio, "jpn", "Stereo", false); // one a file: the name tells nothing apart
    // Alone in its file, but its language and flags are already split by name in the others, so it
    // gets a row by name too.
    add(files[2], TrackType::Subtitles, "eng", "English", false);
    // Once names split a group, a track without one needs a row that says so, or no choice would
    // take it.
    add(files[3], TrackType::Subtitles, "ger", "", false);
    add(files[3], TrackType::Subtitles, "ger", "Songs", false);

    const std::vector<TSelectionChoice> choices = SelectionChoices(files);

    // Rows of one language and flags stay together: "English", met only in the third file, comes
    // before the forced row, whose tracks appear from the first file on.
    QCOMPARE(ChoiceTexts(choices), QStringList({
                                 "Audio: Japanese (jpn) — 2 of 4 files",
                                 "Subtitles: English (eng), \"Full\" — 2 of 4 files",
                                 "Subtitles: English (eng), \"Honorifics\" — 2 of 4 files",
                                 "Subtitles: English (eng), \"English\" — 1 of 4 files",
                                 "Subtitles: English (eng), forced — 2 of 4 files",
                                 "Subtitles: German (ger), without a name — 1 of 4 files",
                                 "Subtitles: German (ger), \"Songs\" — 1 of 4 files",
                             }));
    // Each track is taken by one choice alone.
    for (const TMatroskaInfo& file : files)
        for (const TTrackInfo& track : file.Tracks)
            QCOMPARE(std::count_if(choices.begin(), choices.end(),
                                   [&](const TSelectionChoice& choice) {
                                       // Counting the rules that match shows both errors at once:
                                       // 0 is a track no row can take, 2 a track that would be
                                       // taken by two rows.
                                       return TrackMatches(choice.Part.TrackRules.at(0), track);
                                   }),
                     std::ptrdiff_t(1));
    // The rule keeps the spelling met first, "Full" and not "FULL". The forced rule carries no
    // name at all, so it would take forced English subtitles under any name.
    QCOMPARE(choices[1].Part.TrackRules.at(0).NameIs.value_or("none"), "Full");
    QVERIFY(!choices[4].Part.TrackRules.at(0).NameIs);
}

void TSelectionChoicesTest::attachmentsByKind()
{
    TMatroskaInfo first;
    // The extension names the pattern, in lower case: Title.TTF gives *.ttf. A file without one
    // falls back on its MIME type, as FontFile and cover do.
    first.Attachments = {Attachment("Title.TTF", "application/x-truetype-font"),
                         Attachment("FontFile", "application/vnd.ms-opentype"), Attachment("cover", "image/png"),
                         Attachment("notes.txt", "text/plain")};
    TMatroskaInfo second;
    // The extension is enough to make body.otf a font although its MIME type says nothing of the
    // kind. Among the other files, readme has neither an extension nor a telling MIME type and is
    // listed by its name.
    second.Attachments = {Attachment("body.otf", "application/octet-stream"), Attachment("readme", "text/plain"),
                          Attachment("back.JPG", "image/jpeg")};
    const std::vector<TMatroskaInfo> files{first, second};

    const std::vector<TSelectionChoice> choices = SelectionChoices(files);

    QCOMPARE(ChoiceTexts(choices), QStringList({
                                 "Attachments: fonts (*.ttf, *.otf, application/vnd.ms-opentype) — 2 of 2 files",
                                 "Attachments: images (*.jpg, image/png) — 2 of 2 files",
                                 "Attachments: other files (*.txt, readme) — 2 of 2 files",
                             }));
    // Every attachment is taken by the choice of its kind and by no other.
    for (std::size_t kind = 0; kind < choices.size(); ++kind) {
        const TAttachmentRule& rule = choices[kind].Part.Attachments;
        // One list for each choice, in row order: fonts, images, other files. The seven values
        // follow the attachments through both files: Title.TTF, FontFile, cover, notes.txt, then
        // body.otf, readme, back.JPG. In each column just one of the three lists is true.
        const QList<bool> expected[] = {{true, true, false, false, true, false, false},
                                        {false, false, true, false, false, false, true},
                                        {false, false, false, true, false, true, false}};
        QList<bool> taken;
        for (const TMatroskaInfo& file : files)
            for (const TAttachmentInfo& attachment : file.Attachments)
                taken.append(AttachmentMatches(rule, attachment));
        QCOMPARE(taken, expected[kind]);
    }
}

void TSelectionChoicesTest::oneFile()
{
    std::vector<TMatroskaInfo> files(1);
    // Two editions in one file still give one Chapters row, and it counts files, not editions: 1
    // of 1 file.
    files[0].Editions.resize(2);
    TTrackInfo video;
    video.Type = TrackType::Video;
    TTrackInfo buttons;
    buttons.Type = TrackType::Buttons; // no rule names this kind
    files[0].Tracks = {video, buttons};

    QCOMPARE(ChoiceTexts(SelectionChoices(files)), QStringList({"Video — 1 of 1 file", "Chapters — 1 of 1 file"}));
    // No files give no rows, rather than rows that count 0 of 0.
    QVERIFY(SelectionChoices(std::vector<TMatroskaInfo>()).empty());
}

void TSelectionChoicesTest::tickedChoicesCombine()
{
    std::vector<TMatroskaInfo> files;
    for (const char* name : {"rules-1.mkv", "rules-2.mkv", "rules-3.mka"})
        files.push_back(ReadMatroskaInfo(MediaPath(name), TCodecNames()));
    const std::vector<TSelectionChoice> choices = SelectionChoices(files);

    // Nothing ticked must select nothing even though a chapter format is passed: the format
    // matters only once a chapters row is ticked.
    const TSelection none = CombineChoices({}, TChapterFormat::Xml);
    QVERIFY(!none.SelectsAnything());

    // Ticked here are the Japanese audio, the pt-BR subtitles, the fonts, the images and the
    // chapters. The two track rows stay separate rules in the order given, while the two
    // attachment rows merge into one rule with both patterns. The chapters take the format handed
    // to CombineChoices.
    const TSelection selection =
        CombineChoices({choices[1], choices[6], choices[9], choices[10], choices[11]}, TChapterFormat::Simple);
    QCOMPARE(selection.TrackRules.size(), std::size_t(2));
    QCOMPARE(selection.TrackRules[1].Languages, QStringList("pt-BR"));
    QCOMPARE(selection.Attachments.NameGlobs, QStringList({"*.ttf", "*.jpg"}));
    QVERIFY(!selection.Attachments.All);
    QCOMPARE(selection.Chapters, std::optional(TChapterFormat::Simple));
    QVERIFY(!selection.Tags);

    // Every choice ticked takes every video, audio and subtitle track and every attachment.
    const TSelection all = CombineChoices(choices, TChapterFormat::Xml);
    QVERIFY(all.Tags);
    // Taken together the rows must leave no such stream out. A track may match more than one rule
    // here, since "por" takes the pt-PT track as well, so this asks for any match and not for
    // exactly one.
    for (const TMatroskaInfo& file : files) {
        for (const TTrackInfo& track : file.Tracks)
            QVERIFY(std::any_of(all.TrackRules.begin(), all.TrackRules.end(),
                                [&](const TTrackRule& rule) { return TrackMatches(rule, track); }));
        for (const TAttachmentInfo& attachment : file.Attachments)
            QVERIFY(AttachmentMatches(all.Attachments, attachment));
    }
}

// One file: its own stream list, a row each naming its stream by number, then what
// the file also offers.
void TSelectionChoicesTest::streamListOfOneFile()
{
    const TMatroskaInfo movie = ReadMatroskaInfo(MediaPath("movie.mkv"), TCodecNames());
    const std::vector<TSelectionChoice> choices = StreamListChoices({&movie});

    // Skips the four track rows, so the list starts at choice 4: attachments at 4 and 5, chapter
    // entries at 6 and 7, then tags, cue sheet, timestamps and cues at 8 to 11. The indexes ticked
    // below rely on this order.
    QCOMPARE(ChoiceTexts(choices).mid(4),
             QStringList({"Attachment 1: cover.jpg, image/jpeg, " + SizeToText(3000), "Attachment 2: notes.txt, text/plain, 15 bytes",
                          "Chapters Entry 1: 2 chapters", "Chapters Entry 2: 1 chapter", "Tags", "Cue sheet", "Timestamps of the ticked tracks",
                          "Cues of the ticked tracks"}));
    QVERIFY(ChoiceTexts(choices)[1].startsWith("Track 2: Audio, A_AC3, German (ger), \"Surround\""));

    // Track 3, attachment 2 and both editions, with the rest but the cues.
    const TSelection selection =
        CombineChoices({choices[2], choices[5], choices[6], choices[7], choices[8], choices[9], choices[10]}, TChapterFormat::Simple);
    QVERIFY(choices[11].Part.Cues);
    QCOMPARE(selection.TrackRules.size(), std::size_t(1));
    // With one file a track row selects by track number, so the third row gives {3} and no other
    // track may match. Attachments go by number in the same way, and both edition rows end in the
    // one chapters setting.
    QCOMPARE(selection.TrackRules[0].Numbers, std::vector<int>{3});
    QCOMPARE(selection.Attachments.Numbers, std::vector<int>{2});
    QCOMPARE(selection.Chapters, std::optional(TChapterFormat::Simple));
    QVERIFY(selection.Tags && selection.Cuesheet && selection.Timestamps);
    QVERIFY(!selection.Cues);
    for (const TTrackInfo& track : movie.Tracks)
        QCOMPARE(TrackMatches(selection.TrackRules[0], track), track.Number == 3);

    // A file without chapters offers no cue sheet; one without tags neither tags; one
    // whose tracks have no cue points no cues.
    const TMatroskaInfo audio = ReadMatroskaInfo(MediaPath("audio.mka"), TCodecNames());
    QCOMPARE(ChoiceTexts(StreamListChoices({&audio})), QStringList({TrackRowText(audio.Tracks[0]), "Tags",
                                                              "Timestamps of the ticked tracks", "Cues of the ticked tracks"}));
    TMatroskaInfo rules3 = ReadMatroskaInfo(MediaPath("rules-3.mka"), TCodecNames());
    // Only the flag is changed after reading, which shows that the cues row depends on it: the row
    // is gone while the timestamps row stays.
    rules3.Tracks[0].HasCues = false;
    QCOMPARE(ChoiceTexts(StreamListChoices({&rules3})),
             QStringList({TrackRowText(rules3.Tracks[0]), "Chapters Entry 1: 2 chapters", "Chapters Entry 2: 1 chapter",
                          "Timestamps of the ticked tracks"}));
    // With no input the rows that apply to all ticked tracks must be left out as well.
    QVERIFY(StreamListChoices({}).empty());
}

// Several files: the rules for all of them, then the cue sheet of those that have one
// and the timestamps and cues of the tracks the rules take.
void TSelectionChoicesTest::streamListOfSeveralFiles()
{
    std::vector<TMatroskaInfo> files;
    for (const char* name : {"rules-1.mkv", "rules-2.mkv", "rules-3.mka"})
        files.push_back(ReadMatroskaInfo(MediaPath(name), TCodecNames()));
    const std::vector<TSelectionChoice> choices = StreamListChoices({&files[0], &files[1], &files[2]});

    QStringList expected = ChoiceTexts(SelectionChoices(files));
    // The chapters row counts two files but the cue sheet only one, so having chapters is not
    // enough for a cue sheet. The timestamps and cues rows carry no count, as they depend on which
    // tracks are ticked.
    expected << "Cue sheet — 1 of 3 files" << "Timestamps of the ticked tracks" << "Cues of the ticked tracks";
    QCOMPARE(ChoiceTexts(choices), expected);
    // Counted from the end, since these three rows follow however many rules the files gave.
    QVERIFY(choices[expected.size() - 3].Part.Cuesheet);
    QVERIFY(choices[expected.size() - 2].Part.Timestamps);
    QVERIFY(choices.back().Part.Cues);
}

void TSelectionChoicesTest::rowsNameEveryStream_data()
{
    // The row's index in the stream list, from 0, while the texts number tracks and attachments
    // from 1, each kind on its own: index 5 is Attachment 1 because five tracks come before it.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("video") << 0 << "Track 1: Video, V_MS/VFW/FOURCC, Undetermined (und), 320x240, default";
    QTest::newRow("audio") << 1 << "Track 2: Audio, A_AC3, Japanese (jpn), 2 ch 48 kHz, default";
    // A track that is not default simply lacks the word; nothing in the row says "not default".
    QTest::newRow("named commentary, not default")
        << 2 << "Track 3: Audio, A_AAC, English (eng), \"Director's commentary\", 2 ch 48 kHz, commentary";
    QTest::newRow("language tag, forced") << 3 << "Track 4: Subtitles, S_TEXT/UTF8, Portuguese (pt-BR), default, forced";
    QTest::newRow("two English subtitles told apart")
        << 4 << "Track 5: Subtitles, S_TEXT/UTF8, English (eng), \"English SDH\", default, hearing impaired";
    QTest::newRow("attachment in bytes") << 5 << "Attachment 1: font.ttf, font/ttf, 18 bytes";
    QTest::newRow("attachment in KB") << 6 << "Attachment 2: cover.jpg, image/jpeg, " + SizeToText(3000);
}

// One file: a row says which stream it is, from the file as mkvmerge made it.
void TSelectionChoicesTest::rowsNameEveryStream()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    const TMatroskaInfo file = ReadMatroskaInfo(MediaPath("rules-1.mkv"), TCodecNames());
    QCOMPARE(StreamListChoices({&file}).at(row).Text, text);
}

// What a row shows when a value is known, missing or unusual; each case changes only the codec
// name, language, sampling rate and enabled flag of one audio track.
void TSelectionChoicesTest::trackRowText_data()
{
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::newRow("friendly codec name, 44.1 kHz")
        << "Advanced Audio Coding (AAC) (A_AAC)" << "eng" << 44100.0 << true
        << "Track 7: Audio, Advanced Audio Coding (AAC) (A_AAC), English (eng), 6 ch 44.1 kHz";
    // An empty codec name falls back on the codec ID and a code with no known language stands for
    // itself, so the row never shows an empty place.
    QTest::newRow("no codec name: its ID; language without a name: its code; disabled last")
        << "" << "xyz" << 48000.0 << false << "Track 7: Audio, A_AAC, xyz, 6 ch 48 kHz, disabled";
    // A rate of 0 means none is known: the channels are still given, without a "0 kHz" after them.
    QTest::newRow("no sampling rate") << "" << "fre" << 0.0 << true << "Track 7: Audio, A_AAC, French (fre), 6 ch";
}

void TSelectionChoicesTest::trackRowText()
{
    QFETCH(QString, codecName);
    QFETCH(QString, language);
    QFETCH(double, hertz);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    TTrackInfo track;
    track.Number = 7;
    track.Type = TrackType::Audio;
    track.CodecId = "A_AAC";
    track.CodecName = codecName;
    track.Language = language;
    track.SamplingFrequency = hertz;
    track.Channels = 6;
    // Set outright, as the expected texts have no "default" in them.
    track.Flags.Default = false;
    track.Flags.Enabled = enabled;
    QCOMPARE(TrackRowText(track), text);
}

// The tooltip holds what the row leaves out: the codec ID, the tag, every flag, the IDs.
void TSelectionChoicesTest::toolTipsGiveTheDetails()
{
    const TMatroskaInfo file = ReadMatroskaInfo(MediaPath("rules-1.mkv"), TCodecNames());
    const std::vector<TSelectionChoice> choices = StreamListChoices({&file});
    const QStringList commentary = choices.at(2).ToolTip.split('\n');
    QVERIFY(commentary.contains("Codec ID: A_AAC"));
    QVERIFY(commentary.contains("Language: English (eng) (BCP 47: en, ISO 639-2: eng)"));
    QVERIFY(commentary.contains("Name: \"Director's commentary\""));
    QVERIFY(commentary.contains("Flags: commentary"));
    QVERIFY(commentary.contains("Channels: 2"));
    // The two numberings differ: the third track has number 3 but mkvextract ID 2, as track IDs
    // start at 0. Attachment IDs start at 1, so the first attachment below has ID 1. Only the
    // start of the line is compared, which leaves the value of the UID open.
    QVERIFY(commentary.last().startsWith("Track number in the file: 3; mkvextract ID: 2; UID: "));
    const QStringList font = choices.at(5).ToolTip.split('\n');
    QVERIFY(font.contains("MIME type: font/ttf"));
    QVERIFY(font.last().startsWith("mkvextract ID: 1; UID: "));
    // Rows 0 to 4 are the tracks, 5 and 6 the attachments, 7 and 8 the editions, so this is the
    // second edition.
    const QStringList edition = choices.at(8).ToolTip.split('\n');
    QCOMPARE(edition.first(), "Chapters Entry 2 of 2: 1 chapter");
    QVERIFY(edition.contains("UID: 1002"));
    QCOMPARE(edition.last(), "mkvextract writes the chapters of every entry into one file.");
}

void TSelectionChoicesTest::editionRowText_data()
{
    QTest::addColumn<int>("editions");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QString>("text");
    // With nothing to be told apart from, the row is plain "Chapters": number, count and flags are
    // left out although all of them are set.
    QTest::newRow("the only edition") << 1 << true << 3 << "Chapters";
    QTest::newRow("one of two, no flags") << 2 << false << 1 << "Chapters Entry 2: 1 chapter";
    // An edition without chapters is still listed, with 0 taking the plural. The flags come in a
    // fixed order: hidden, default, ordered.
    QTest::newRow("flags as set") << 3 << true << 0 << "Chapters Entry 2: 0 chapters, hidden, default, ordered";
}

// Several editions: each row is told apart as the information tree tells them apart.
void TSelectionChoicesTest::editionRowText()
{
    QFETCH(int, editions);
    QFETCH(bool, flags);
    QFETCH(int, chapters);
    QFETCH(QString, text);
    TEditionInfo edition;
    // Fixed at 2 in all cases, so the first one also shows that the number of editions, not the
    // edition's own number, decides whether "Entry" appears.
    edition.Number = 2;
    edition.Default = edition.Hidden = edition.Ordered = flags;
    // Empty chapters are enough, as the row gives only how many there are.
    edition.Chapters.resize(chapters);
    QCOMPARE(EditionRowText(edition, editions), text);
}

void TSelectionChoicesTest::commentCountsTheFiles()
{
    // A single file is named without its number; from several on, the count stands in the text.
    QCOMPARE(StreamListComment(1), "Select tracks, chapters and attached streams from your input file...");
    QCOMPARE(StreamListComment(12), "Select tracks, chapters and attached streams from your 12 input files...");
}

// Runs with a QCoreApplication and no window system, which is enough as rows and tooltips are
// checked as plain text.
QTEST_GUILESS_MAIN(TSelectionChoicesTest)
#include "tst_selectionchoices.moc"
