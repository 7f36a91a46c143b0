/*
 * Checks how name patterns, and the values a media file supplies for them, become the folders and
 * file name of an output. Track data goes through TrackNameFields into a set of fields,
 * ExpandPattern fills a pattern with them, and the result is compared as a list of path
 * components. PatternNames is tested on whole groups of tracks, because a name may depend on what
 * the other tracks are called. The last test drives MakePlan with names that try to climb out of
 * the output folder and looks at the finished paths. The small builders at the top each give a
 * known track or attachment that a row varies in one respect.
 */
#include "MatroskaInfo.h"
#include "NamePresets.h"
#include "OutputNames.h"
#include "Plan.h"

#include <QDir>
#include <QTest>

namespace
{

// The dot inside the name matters: {file} must drop only the last extension and give
// "Movie.final".
const QString Input = "/video/Movie.final.mkv";
const QString Title = "The Movie: Final Cut";

// Number and ExtractId differ so that {number} and {id} cannot be mixed up unnoticed. The name and
// the codec ID contain slashes, to show that a value cannot make folders, and both language fields
// are set, to show which one is preferred.
TTrackInfo AacTrack()
{
    TTrackInfo track;
    track.Number = 3;
    track.ExtractId = 2;
    track.Type = TrackType::Audio;
    track.Language = "por";
    track.LanguageBcp47 = "pt-BR";
    track.Name = "Director/Commentary";
    track.CodecId = "A_AAC/MPEG4/LC";
    track.Extension = "aac";
    return track;
}

// Differs from AacTrack in the name alone, so a row that uses it shows what the name does.
TTrackInfo NamedTrack(const QString& name)
{
    TTrackInfo track = AacTrack();
    track.Name = name;
    return track;
}

// An English subtitle track as files without a language element have it.
TTrackInfo SubtitleTrack(int number, const QString& name)
{
    TTrackInfo track;
    track.Number = number;
    track.ExtractId = number - 1;
    track.Type = TrackType::Subtitles;
    track.Language = "eng";
    track.Name = name;
    // Cleared so that {default} gives nothing unless a row sets the flag; the row "flags not set"
    // relies on it.
    track.Flags.Default = false;
    track.CodecId = "S_TEXT/ASS";
    track.Extension = "ass";
    return track;
}

// An empty bcp47 stands for a file that gives only the older language code.
TTrackInfo InLanguage(const QString& language, const QString& bcp47)
{
    TTrackInfo track = SubtitleTrack(3, "");
    track.Language = language;
    track.LanguageBcp47 = bcp47;
    return track;
}

// Takes a pointer to a member, so a row can name the one flag to be set. The base track has none
// of the flags that give a word, hence any word in the result comes from this one.
TTrackInfo Flagged(bool TTrackFlags::*flag)
{
    TTrackInfo track = SubtitleTrack(3, "");
    track.Flags.*flag = true;
    return track;
}

// The 2 set here is what shows up in the fallback name "Attachment_2" when the stored name is of
// no use.
TAttachmentInfo StoredAs(const QString& name)
{
    TAttachmentInfo attachment;
    attachment.Number = 2;
    attachment.ExtractId = 2;
    attachment.FileName = name;
    return attachment;
}

} // namespace

class TOutputNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void Patterns_data();
    void Patterns();
    void Languages_data();
    void Languages();
    void EmptyValuesTakeTheirSeparators_data();
    void EmptyValuesTakeTheirSeparators();
    void TracksToldApart_data();
    void TracksToldApart();
    void InputFields();
    void TypeWords();
    void AttachmentNames_data();
    void AttachmentNames();
    void NothingLandsOutsideTheOutputFolder_data();
    void NothingLandsOutsideTheOutputFolder();
};

// The expected value is a list with one entry for each folder and the file name last. A slash in
// the pattern starts a new entry, while a slash inside a value becomes an underscore.
void TOutputNamesTest::Patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<TTrackInfo>("track");
    QTest::addColumn<QStringList>("components");

    const TTrackInfo track = AacTrack();
    QTest::newRow("default") << "{file}_Track{number}.{ext}" << track << QStringList{"Movie.final_Track3.aac"};
    QTest::newRow("file") << "{file}" << track << QStringList{"Movie.final"};
    // The colon and the spaces of a title are kept as they are.
    QTest::newRow("title, its / no folder") << "{title}" << track << QStringList{"The Movie: Final Cut"};
    QTest::newRow("number") << "{number}" << track << QStringList{"3"};
    QTest::newRow("id") << "{id}" << track << QStringList{"2"};
    QTest::newRow("type") << "{type}" << track << QStringList{"audio"};
    QTest::newRow("language, BCP 47 first") << "{language}" << track << QStringList{"pt-BR"};
    QTest::newRow("name, its / no folder") << "{name}" << track << QStringList{"Director_Commentary"};
    QTest::newRow("codec") << "{codec}" << track << QStringList{"A_AAC_MPEG4_LC"};
    QTest::newRow("ext") << "{ext}" << track << QStringList{"aac"};
    QTest::newRow("forced") << "{forced}" << Flagged(&TTrackFlags::Forced) << QStringList{"forced"};
    QTest::newRow("sdh: hearing impaired") << "{sdh}" << Flagged(&TTrackFlags::HearingImpaired) << QStringList{"sdh"};
    QTest::newRow("commentary") << "{commentary}" << Flagged(&TTrackFlags::Commentary) << QStringList{"commentary"};
    QTest::newRow("default") << "{default}" << Flagged(&TTrackFlags::Default) << QStringList{"default"};
    QTest::newRow("original") << "{original}" << Flagged(&TTrackFlags::Original) << QStringList{"original"};
    // The leading x keeps the component from being empty, since an empty one would come out as "_"
    // and hide what the flags gave.
    QTest::newRow("flags not set")
        << "x{forced}{sdh}{commentary}{default}{original}" << SubtitleTrack(3, "") << QStringList{"x"};
    QTest::newRow("other flags give no word")
        << "x{forced}{sdh}" << Flagged(&TTrackFlags::VisualImpaired) << QStringList{"x"};
    QTest::newRow("a / in the pattern makes folders")
        << "{type}/{language}/{file}.{ext}" << track << QStringList{"audio", "pt-BR", "Movie.final.aac"};
    // The piece before the first slash is empty and dropped, so a pattern that looks absolute
    // still gives a relative path.
    QTest::newRow("no root") << "/etc/{file}" << track << QStringList{"etc", "Movie.final"};
    // Each ".." becomes a folder named "_" and is not simply dropped, so the depth of the pattern
    // stays the same.
    QTest::newRow("no way up") << "../../{file}" << track << QStringList{"_", "_", "Movie.final"};
    QTest::newRow("empty pieces dropped") << "a//b/" << track << QStringList{"a", "b"};
    QTest::newRow("dot") << "./{file}" << track << QStringList{"_", "Movie.final"};
    // The rule holds for the finished component: here the dots come from the track's name and not
    // from the pattern.
    QTest::newRow("name that is a way up") << "x/{name}/{file}" << NamedTrack("..") << QStringList{"x", "_", "Movie.final"};
    QTest::newRow("empty name") << "{name}" << NamedTrack("") << QStringList{"_"};
    // Each control character gives one underscore, so the line feed and the carriage return
    // account for the two in "two_lines_".
    QTest::newRow("control characters") << "{name}.{ext}" << NamedTrack("two\nlines\r") << QStringList{"two_lines_.aac"};
    // An unknown word in braces is kept as text, which sets it apart from a known placeholder with
    // an empty value, which vanishes.
    QTest::newRow("unknown placeholder stays") << "{nope}.{ext}" << track << QStringList{"{nope}.aac"};
    // The limit is 255 for the whole component: 251 letters and the 4 of ".aac". The cut is made
    // in the name, so the file keeps its type.
    QTest::newRow("long name cut, extension kept")
        << "{name}.{ext}" << NamedTrack(QString("n").repeated(300)) << QStringList{QString("n").repeated(251) + ".aac"};
    // An empty pattern has no component at all, unlike a pattern whose only placeholder is empty,
    // which gives "_".
    QTest::newRow("nothing") << "" << track << QStringList{};
}

void TOutputNamesTest::Patterns()
{
    QFETCH(QString, pattern);
    QFETCH(TTrackInfo, track);
    QFETCH(QStringList, components);
    QCOMPARE(ExpandPattern(pattern, TrackNameFields(Input, Title, track, track.Extension)), components);
}

// The four results differ in how far they change what the file says: {language} repeats it, {lang}
// prefers the two-letter code, {lang3} gives a three-letter code and {bcp47} a language tag.
void TOutputNamesTest::Languages_data()
{
    QTest::addColumn<TTrackInfo>("track");
    QTest::addColumn<QString>("language"); // {language}
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("lang3");
    QTest::addColumn<QString>("bcp47");

    QTest::newRow("no language element") << SubtitleTrack(3, "") << "eng" << "en" << "eng" << "en";
    QTest::newRow("ISO 639-2 only") << InLanguage("jpn", "") << "jpn" << "ja" << "jpn" << "ja";
    // The code "deu" has the twin "ger", and {lang3} settles on the latter for both, so two files
    // that differ only in this get the same name. {language} keeps what was stored.
    QTest::newRow("terminology code") << InLanguage("deu", "") << "deu" << "de" << "ger" << "de";
    QTest::newRow("bibliographic code") << InLanguage("ger", "") << "ger" << "de" << "ger" << "de";
    QTest::newRow("BCP 47 with region") << InLanguage("por", "pt-BR") << "pt-BR" << "pt-BR" << "por" << "pt-BR";
    QTest::newRow("BCP 47 language alone") << InLanguage("eng", "en") << "en" << "en" << "eng" << "en";
    // {lang} shortens the language part and keeps the region, "deu-AT" to "de-AT", while {bcp47}
    // leaves the file's own tag alone.
    QTest::newRow("BCP 47 with a three-letter code") << InLanguage("ger", "deu-AT") << "deu-AT" << "de-AT" << "ger"
                                                     << "deu-AT";
    // The tag wins over the older code: {lang3} is "yue" from the tag and not the stored "chi".
    // There is no two-letter code for it, so {lang} keeps the tag whole.
    QTest::newRow("no ISO 639-1 code") << InLanguage("chi", "yue-Hant") << "yue-Hant" << "yue-Hant" << "yue"
                                       << "yue-Hant";
    // Without a two-letter code the three-letter one is used everywhere, so no field is left
    // empty.
    QTest::newRow("ISO 639-2 without ISO 639-1") << InLanguage("haw", "") << "haw" << "haw" << "haw" << "haw";
    QTest::newRow("undetermined") << InLanguage("und", "") << "und" << "und" << "und" << "und";
    // The old code is replaced by the current ones, "srp" and "sr", except in {language}, which
    // repeats the file.
    QTest::newRow("withdrawn code") << InLanguage("scc", "") << "scc" << "sr" << "srp" << "sr";
}

// {language} as before: the file's BCP 47 tag, else its ISO 639-2 code.
void TOutputNamesTest::Languages()
{
    QFETCH(TTrackInfo, track);
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, lang3);
    QFETCH(QString, bcp47);
    const TNameFields fields = TrackNameFields(Input, Title, track, track.Extension);
    QCOMPARE(ExpandPattern("{language}", fields), QStringList{language});
    QCOMPARE(ExpandPattern("{lang}", fields), QStringList{lang});
    QCOMPARE(ExpandPattern("{lang3}", fields), QStringList{lang3});
    QCOMPARE(ExpandPattern("{bcp47}", fields), QStringList{bcp47});
}

void TOutputNamesTest::EmptyValuesTakeTheirSeparators_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<TTrackInfo>("track");
    QTest::addColumn<QStringList>("components");

    // With {forced} empty the dot before it goes too: "Movie.final", ".en" and ".ass" are left,
    // and not "en..ass".
    const QString media = "{file}.{lang}.{forced}.{ext}";
    QTest::newRow("not forced") << media << SubtitleTrack(3, "") << QStringList{"Movie.final.en.ass"};
    QTest::newRow("forced") << media << Flagged(&TTrackFlags::Forced) << QStringList{"Movie.final.en.forced.ass"};
    // The first two flags are empty and take a dot each; the dot before {sdh} stays because that
    // value is there.
    QTest::newRow("two empty in a row")
        << "{file}.{lang}.{default}.{forced}.{sdh}.{ext}" << Flagged(&TTrackFlags::HearingImpaired)
        << QStringList{"Movie.final.en.sdh.ass"};
    QTest::newRow("empty name, no double dot") << "{file}.{language}.{name}.{ext}" << SubtitleTrack(3, "")
                                                << QStringList{"Movie.final.eng.ass"};
    // Underscore, space and hyphen are separators just as the dot is, and each is taken by the
    // empty placeholder that follows it.
    QTest::newRow("every separator") << "{file}_{name} {forced}-{sdh}.{ext}" << SubtitleTrack(3, "")
                                     << QStringList{"Movie.final.ass"};
    // The whole run " - " goes, not only the character next to the placeholder.
    QTest::newRow("a run of separators") << "{file} - {name}.{ext}" << SubtitleTrack(3, "")
                                         << QStringList{"Movie.final.ass"};
    QTest::newRow("a value keeps them") << "{file} - {name}.{ext}" << SubtitleTrack(3, "Full")
                                        << QStringList{"Movie.final - Full.ass"};
    // A plus sign is ordinary text, so it stays even when the placeholder after it gives nothing.
    QTest::newRow("other text before stays") << "{file}+{name}.{ext}" << SubtitleTrack(3, "")
                                             << QStringList{"Movie.final+.ass"};
    // The pattern has no separator between the two placeholders, so the empty name takes nothing,
    // and the title's own characters are not touched.
    QTest::newRow("a value's own separator stays") << "{title}{name}" << SubtitleTrack(3, "")
                                                   << QStringList{"The Movie: Final Cut"};
    // With nothing before it in the component, the empty placeholder takes the separator after it.
    // Otherwise the name would be ".en.ass", a hidden file on Unix.
    QTest::newRow("at the start: those after") << "{forced}.{lang}.{ext}" << SubtitleTrack(3, "")
                                               << QStringList{"en.ass"};
    // Each component is treated on its own: the first is empty and becomes "_", the second loses
    // its last dot, and in the third {sdh} is at the start and takes the hyphen after it.
    QTest::newRow("per folder") << "{name}/{file}.{forced}/{sdh}-{lang}" << SubtitleTrack(3, "")
                                << QStringList{"_", "Movie.final", "en"};
    QTest::newRow("nothing left") << "{forced}.{sdh}" << SubtitleTrack(3, "") << QStringList{"_"};
}

// A separator written directly before a placeholder that gives nothing goes with it.
void TOutputNamesTest::EmptyValuesTakeTheirSeparators()
{
    QFETCH(QString, pattern);
    QFETCH(TTrackInfo, track);
    QFETCH(QStringList, components);
    QCOMPARE(ExpandPattern(pattern, TrackNameFields(Input, Title, track, track.Extension)), components);
}

// The first pattern is fixed in the test and has no {name}, so English tracks without flags all
// get "Movie.final.en.ass" from it. The column tellApart is the second pattern, used for those
// that collide.
void TOutputNamesTest::TracksToldApart_data()
{
    QTest::addColumn<QString>("tellApart");
    QTest::addColumn<std::vector<TTrackInfo>>("tracks");
    QTest::addColumn<QStringList>("names");

    const QString apart = "{file}.{name}.{lang}.{ext}";
    // Its "forced" already makes the first pattern's name unique, so it must keep that name and
    // not take on "Signs & Songs".
    const TTrackInfo forced = [] {
        TTrackInfo track = SubtitleTrack(6, "Signs & Songs");
        track.Flags.Forced = true;
        return track;
    }();
    QTest::newRow("by their names") << apart
                                    << std::vector{SubtitleTrack(2, "Full"), SubtitleTrack(3, "Honorifics"), forced}
                                    << QStringList{"Movie.final.Full.en.ass", "Movie.final.Honorifics.en.ass",
                                                   "Movie.final.en.forced.ass"};
    // A track without a name is called by its number in the place of {name}; the one that has a
    // name keeps it.
    QTest::newRow("by number without a name")
        << apart << std::vector{SubtitleTrack(2, ""), SubtitleTrack(3, "Full"), SubtitleTrack(4, "")}
        << QStringList{"Movie.final.Track 2.en.ass", "Movie.final.Full.en.ass", "Movie.final.Track 4.en.ass"};
    // "Full" and "FULL" would be one file where case does not count, so both fall back to their
    // numbers. "Signs" is distinct and stays.
    QTest::newRow("by number when the names are the same in any case")
        << apart << std::vector{SubtitleTrack(2, "Full"), SubtitleTrack(3, "FULL"), SubtitleTrack(4, "Signs")}
        << QStringList{"Movie.final.Track 2.en.ass", "Movie.final.Track 3.en.ass", "Movie.final.Signs.en.ass"};
    // With an empty second pattern the duplicates are returned as they are, so the caller has to
    // deal with equal names.
    QTest::newRow("without a pattern to tell them apart")
        << QString() << std::vector{SubtitleTrack(2, "Full"), SubtitleTrack(3, "Honorifics")}
        << QStringList{"Movie.final.en.ass", "Movie.final.en.ass"};
    QTest::newRow("one track") << apart << std::vector{SubtitleTrack(2, "Full")} << QStringList{"Movie.final.en.ass"};
}

// Tracks of one input that one pattern gives the same name are named by a second one.
void TOutputNamesTest::TracksToldApart()
{
    QFETCH(QString, tellApart);
    QFETCH(std::vector<TTrackInfo>, tracks);
    QFETCH(QStringList, names);
    std::vector<TNameFields> fields;
    for (const TTrackInfo& track : tracks)
        fields.push_back(TrackNameFields(Input, Title, track, track.Extension));
    // All the fields are passed together, and the names come back in the order of the tracks.
    QCOMPARE(PatternNames("{file}.{lang}.{forced}.{ext}", tellApart, fields), names);
}

void TOutputNamesTest::InputFields()
{
    // The folder "b.c" has a dot too, which must not be mistaken for the start of the extension.
    const TNameFields fields = InputNameFields("/video/a/b.c/Movie.mkv", "Title", "xml");
    QCOMPARE(ExpandPattern("{file}_Chapters.{ext}", fields), QStringList{"Movie_Chapters.xml"});
    // Placeholders that only a track can fill are still known here, just empty, so they vanish and
    // do not stay as text in braces.
    QCOMPARE(ExpandPattern("{file}{number}{id}{type}{language}{lang}{lang3}{bcp47}{forced}{sdh}{commentary}"
                           "{default}{original}{name}{codec}",
                           fields),
             QStringList{"Movie"});
    QCOMPARE(ExpandPattern("{file}.{title}", fields), QStringList{"Movie.Title"});
    // Without its extension this name is ".", which would mean the folder itself, so it becomes
    // "_".
    QCOMPARE(ExpandPattern("{file}", InputNameFields("/video/..mkv", {}, {})), QStringList{"_"});
    QCOMPARE(ExpandPattern("{file}", InputNameFields("/video/noextension", {}, {})), QStringList{"noextension"});
}

void TOutputNamesTest::TypeWords()
{
    QCOMPARE(TrackTypeWord(TrackType::Video), "video");
    QCOMPARE(TrackTypeWord(TrackType::Audio), "audio");
    QCOMPARE(TrackTypeWord(TrackType::Complex), "complex");
    QCOMPARE(TrackTypeWord(TrackType::Logo), "logo");
    QCOMPARE(TrackTypeWord(TrackType::Subtitles), "subtitles");
    QCOMPARE(TrackTypeWord(TrackType::Buttons), "buttons");
    QCOMPARE(TrackTypeWord(TrackType::Control), "control");
    // A type number without a word of its own still gives a usable word.
    QCOMPARE(TrackTypeWord(0x42), "unknown");
}

void TOutputNamesTest::AttachmentNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "cover.jpg" << "cover.jpg";
    QTest::newRow("way up") << "../../escape.txt" << "escape.txt";
    QTest::newRow("absolute") << "/etc/passwd" << "passwd";
    // A backslash separates folders as well, whatever system the test runs on, because the stored
    // name may come from another one.
    QTest::newRow("Windows path") << "C:\\fonts\\a.ttf" << "a.ttf";
    // Only the part after the last slash counts, and here it is empty, so the name is made from
    // the attachment's number. The dots and the blank name below end the same way.
    QTest::newRow("folder only") << "fonts/" << "Attachment_2";
    QTest::newRow("empty") << "" << "Attachment_2";
    QTest::newRow("dot") << "." << "Attachment_2";
    QTest::newRow("dot dot") << "a/.." << "Attachment_2";
    QTest::newRow("blank") << "  " << "Attachment_2";
    QTest::newRow("newline") << "line\nbreak.txt" << "line_break.txt";
    // Put together with QChar, because a C string literal would end at the NUL.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b.txt" << "a_b.txt";
    QTest::newRow("long") << QString("f").repeated(400) + ".ttf" << QString("f").repeated(251) + ".ttf";
}

void TOutputNamesTest::AttachmentNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QCOMPARE(AttachmentFileName(StoredAs(stored)), name);
}

void TOutputNamesTest::NothingLandsOutsideTheOutputFolder_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<TOutputNames>("names");

    // The same object is changed from row to row, and each row stores a copy of how it stands at
    // that point. A pattern not set again therefore carries over into the later rows.
    TOutputNames names;
    QTest::newRow("default names") << "..mkv" << names;
    names.Track = "../../{name}";
    names.Subfolder = "..";
    names.Chapters = "/{file}";
    names.Tags = "{file}/../../x";
    names.Timestamps = "{name}/..";
    // An empty pattern expands to no component at all, yet the plan must still come up with a file
    // name.
    names.Cues = "";
    QTest::newRow("patterns that climb") << "movie.mkv" << names;
    // From here the patterns themselves are mostly ordinary, and the climbing comes from the
    // codec, language and name values set in the test. The file name "-" is nothing but a
    // separator.
    names.Subfolder = "../{file}/./";
    names.Track = "{codec}/{language}/{name}";
    QTest::newRow("values that climb") << "-.mkv" << names;
    names.Subfolder = "{title}";
    // The preset overwrites naming patterns on top of the values set above, so a title that climbs
    // is combined with a preset's own names.
    ApplyNamePreset(names, NamePresetRows.front());
    QTest::newRow("a title and tracks told apart") << "movie.mkv" << names;
}

void TOutputNamesTest::NothingLandsOutsideTheOutputFolder()
{
    QFETCH(QString, inputName);
    QFETCH(TOutputNames, names);
    TMatroskaInfo info;
    info.Path = "/video/" + inputName;
    info.Size = 1000;
    info.Outcome = TInfoOutcome::Read;
    info.Title = "../../x";
    // Each name is given to a track and to an attachment, since the two get their file names in
    // different ways.
    for (const QString& name : QStringList{"../../../etc/passwd", "..", "/", "a/../../b"}) {
        info.Tracks.push_back(NamedTrack(name));
        info.Tracks.back().CodecId = "../..";
        info.Tracks.back().LanguageBcp47 = "../..";
        info.Tracks.back().HasCues = true;
        info.Attachments.push_back(StoredAs(name));
    }
    // One default entry each, so that chapters and tags have something to be extracted.
    info.Editions.push_back({});
    info.Tags.push_back({});
    TSelection selection;
    selection.TrackRules.push_back({});
    selection.Attachments.All = true;
    selection.Chapters = TChapterFormat::Xml;
    selection.Tags = true;
    selection.Cuesheet = true;
    selection.Timestamps = true;
    selection.Cues = true;
    TPlanSettings settings;
    settings.OutputFolder = "/out/folder";
    settings.Names = names;

    const TPlan plan = MakePlan({info}, selection, settings);
    const TInputPlan& input = plan.Inputs.at(0);
    QCOMPARE(input.OutputFolder, "/out/folder");
    // Guards the loop below, which would pass without checking anything if the plan came out
    // empty.
    QVERIFY(input.Outputs.size() >= 8);
    for (const TPlannedOutput& output : input.Outputs) {
        // The slash at the end is part of the check: without it "/out/folder2" would pass too.
        QVERIFY2(output.Path.startsWith("/out/folder/"), qPrintable(output.Path));
        // The start of the path alone proves little, as "/out/folder/../x" has it as well, so each
        // component after it is looked at.
        const QStringList components = output.Path.mid(QString("/out/folder/").size()).split('/');
        for (const QString& component : components)
            QVERIFY2(!component.isEmpty() && component != "." && component != "..", qPrintable(output.Path));
        // The tool writes under this name inside a private folder, so it has to be a single
        // component.
        QVERIFY2(!output.PrivateName.contains('/'), qPrintable(output.PrivateName));
    }
}

// None of these tests needs an application object, so none is made.
QTEST_APPLESS_MAIN(TOutputNamesTest)
#include "tst_outputnames.moc"
