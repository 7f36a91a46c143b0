/*
 * Checks the JSON made from what ReadMatroskaInfo finds in a file. For real media files,
 * mkvmerge's identification and the JSON are both reduced to the same set of named facts and
 * compared. The other tests mostly build small files from the fixture's elements and check single
 * fields, defaults, limits and failures. Objects usually pass through TJsonArrayWriter and a
 * parser first, so the checks see what a reader of the text would get; the last tests check that
 * writer alone. The codec names are loaded once, before the first test reads a file.
 */
#include "CodecNames.h"
#include "InfoJson.h"
#include "MatroskaFixture.h"
#include "MatroskaInfo.h"
#include "ReadLimits.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace fixture;
using namespace ebml;

namespace
{

using TFacts = std::map<QString, QString>;

// The map is sorted by key, so both sides list their facts in the same order, and a failed
// comparison of the lists points to the first line that differs.
QStringList FactLines(const TFacts& facts)
{
    QStringList lines;
    for (const auto& [key, value] : facts)
        lines.append(key + "=" + value);
    return lines;
}

// A value as one fact text: strings as they are, numbers in full, null as "null".
QString Fact(const QJsonValue& value)
{
    // A key missing from an object reads as Undefined and gives "null" too. That lets a property
    // mkvmerge leaves out match one our JSON writes as null.
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return "null";
    case QJsonValue::Bool: return value.toBool() ? "true" : "false";
    case QJsonValue::Double:
        // toInteger gives 0 for a number that is not whole, so 23.976 fails the comparison and is
        // printed with 17 digits, enough to tell any two doubles apart. 48000.0 passes and becomes
        // "48000". Whole numbers are printed from the integer, so large ones keep their last
        // digits.
        return value.toDouble() == double(value.toInteger()) ? QString::number(value.toInteger())
                                                             : QString::number(value.toDouble(), 'g', 17);
    default: return value.toString();
    }
}

// mkvmerge -J writes UIDs as plain numbers, which may need all 64 bits: read them
// as texts.
QJsonObject MkvmergeIdentification(const QString& path)
{
    // An empty object stands for a tool that gave no output; the caller checks for it before
    // comparing anything.
    const std::optional<QByteArray> output = RunTool("mkvmerge", {"-J", path});
    if (!output)
        return {};
    QString text = QString::fromUtf8(*output);
    // Puts quotes around the digits, turning "uid": 123 into "uid": "123". It must happen before
    // parsing, because a number that does not fit a signed 64-bit integer would become a double
    // and lose its last digits.
    text.replace(QRegularExpression("(\"uid\": )(\\d+)"), "\\1\"\\2\"");
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// mkvmerge's counts: the top-level chapters of all editions, the simple tags of the
// tags without a track target.
int CountNumEntries(const QJsonArray& entries)
{
    // An entry without the key adds 0.
    int count = 0;
    for (const QJsonValue& entry : entries)
        count += entry["num_entries"].toInt();
    return count;
}

// Translates mkvmerge's property names into the keys OwnFacts uses. A property read with toString
// gives an empty text when missing, while one read through Fact gives "null"; which one is used
// must suit what our JSON holds in that case.
TFacts MkvmergeFacts(const QJsonObject& identification)
{
    TFacts facts;
    const QJsonObject container = identification["container"]["properties"].toObject();
    facts["duration_ns"] = Fact(container["duration"]);
    facts["title"] = container["title"].toString();
    facts["muxing_app"] = container["muxing_application"].toString();
    facts["writing_app"] = container["writing_application"].toString();
    // The first 19 characters, as in 2007-06-01T12:00:00, leave out fractions and the time zone,
    // which the two sides need not write alike.
    facts["date_utc"] = container.contains("date_utc") ? container["date_utc"].toString().left(19) : "null";

    for (const QJsonValue& trackValue : identification["tracks"].toArray()) {
        const QJsonObject properties = trackValue["properties"].toObject();
        // mkvmerge's track id is matched with our extract_id, not with the track number stored in
        // the file.
        const QString key = QString("track%1.").arg(trackValue["id"].toInt());
        facts[key + "track_number"] = Fact(properties["number"]);
        facts[key + "uid"] = properties["uid"].toString();
        facts[key + "type"] = trackValue["type"].toString();
        facts[key + "codec_id"] = properties["codec_id"].toString();
        facts[key + "language"] = properties["language"].toString();
        facts[key + "language_bcp47"] = Fact(properties["language_ietf"]);
        facts[key + "name"] = properties["track_name"].toString();
        // The order must be that of the flag names in OwnFacts. The first three are taken as they
        // are, so a missing one would show as "null"; for the other five a missing property counts
        // as false.
        facts[key + "flags"] = QStringList({Fact(properties["enabled_track"]), Fact(properties["default_track"]),
                                            Fact(properties["forced_track"]),
                                            Fact(properties["flag_hearing_impaired"].toBool()),
                                            Fact(properties["flag_visual_impaired"].toBool()),
                                            Fact(properties["flag_text_descriptions"].toBool()),
                                            Fact(properties["flag_original"].toBool()),
                                            Fact(properties["flag_commentary"].toBool())})
                                   .join(',');
        facts[key + "default_duration_ns"] = Fact(properties["default_duration"]);
        // A missing delay counts as 0, so our JSON must give 0 rather than null for a track
        // without one.
        facts[key + "codec_delay_ns"] = Fact(properties["codec_delay"].toInteger(0));
        // Picture and sound facts are added only where mkvmerge reports them. If only one side
        // takes a track for video, the lists differ by whole lines.
        if (properties.contains("pixel_dimensions")) {
            // These are texts of the form "1280x720", which OwnFacts puts together from two
            // numbers.
            facts[key + "pixels"] = properties["pixel_dimensions"].toString();
            facts[key + "display"] = properties["display_dimensions"].toString();
        }
        if (properties.contains("audio_sampling_frequency")) {
            facts[key + "sampling_frequency"] = Fact(properties["audio_sampling_frequency"]);
            facts[key + "channels"] = Fact(properties["audio_channels"]);
            facts[key + "bit_depth"] = Fact(properties["audio_bits_per_sample"]);
        }
    }

    // The file name, type and size sit on the attachment itself, but the UID is among its
    // properties.
    for (const QJsonValue& file : identification["attachments"].toArray()) {
        const QString key = QString("attachment%1.").arg(file["id"].toInt());
        facts[key + "file_name"] = file["file_name"].toString();
        facts[key + "mime_type"] = file["content_type"].toString();
        facts[key + "description"] = file["description"].toString();
        facts[key + "size"] = Fact(file["size"]);
        facts[key + "uid"] = file["properties"]["uid"].toString();
    }
    facts["top_level_chapters"] = QString::number(CountNumEntries(identification["chapters"].toArray()));
    facts["global_tag_entries"] = QString::number(CountNumEntries(identification["global_tags"].toArray()));
    return facts;
}

// Must give exactly the keys MkvmergeFacts gives for the same file; a fact added to one has to be
// added to the other, or the comparison fails for every file that has it.
TFacts OwnFacts(const QJsonObject& file)
{
    TFacts facts;
    for (const char* key : {"duration_ns", "title", "muxing_app", "writing_app"})
        facts[key] = Fact(file[key]);
    facts["date_utc"] = file["date_utc"].isNull() ? "null" : file["date_utc"].toString().left(19);

    // Counts the direct simple tags of tags without a track target, to match mkvmerge's global
    // tags. Simple tags nested in others add nothing.
    int globalTagEntries = 0;
    for (const QJsonValue& tag : file["tags"].toArray())
        if (tag["track_uid"].isNull())
            globalTagEntries += int(tag["simple_tags"].toArray().size());
    for (const QJsonValue& track : file["tracks"].toArray()) {
        const QString key = QString("track%1.").arg(track["extract_id"].toInt());
        for (const char* name : {"track_number", "uid", "type", "codec_id", "language", "language_bcp47", "name",
                                 "default_duration_ns", "codec_delay_ns"})
            facts[key + name] = Fact(track[name]);
        const QJsonObject flags = track["flags"].toObject();
        QStringList flagFacts;
        for (const char* name : {"enabled", "default", "forced", "hearing_impaired", "visual_impaired",
                                 "text_descriptions", "original", "commentary"})
            flagFacts.append(Fact(flags[name]));
        facts[key + "flags"] = flagFacts.join(',');
        // Null for tracks of another type, in which case no facts are added, as in MkvmergeFacts.
        if (const QJsonValue video = track["video"]; video.isObject()) {
            facts[key + "pixels"] = Fact(video["pixel_width"]) + "x" + Fact(video["pixel_height"]);
            facts[key + "display"] = Fact(video["display_width"]) + "x" + Fact(video["display_height"]);
        }
        if (const QJsonValue audio = track["audio"]; audio.isObject()) {
            for (const char* name : {"sampling_frequency", "channels", "bit_depth"})
                facts[key + name] = Fact(audio[name]);
        }
    }
    for (const QJsonValue& file : file["attachments"].toArray()) {
        const QString key = QString("attachment%1.").arg(file["extract_id"].toInt());
        for (const char* name : {"file_name", "mime_type", "description", "size", "uid"})
            facts[key + name] = Fact(file[name]);
    }
    // Only the outer chapters of each edition count; nested ones are left out, as in mkvmerge's
    // number.
    int topLevelChapters = 0;
    for (const QJsonValue& edition : file["editions"].toArray())
        topLevelChapters += int(edition["chapters"].toArray().size());
    facts["top_level_chapters"] = QString::number(topLevelChapters);
    facts["global_tag_entries"] = QString::number(globalTagEntries);
    return facts;
}

// The object as a reader of the written text sees it.
QJsonObject WrittenAndReadBack(const QJsonObject& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Finish has to come before the buffer is parsed, since the array is not closed until then.
    TJsonArrayWriter writer(buffer);
    writer.Add(object);
    writer.Finish();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(buffer.data(), &error);
    // Ends the whole test program. The QVERIFY macros return without a value, so they cannot be
    // used in a function that returns an object.
    if (error.error != QJsonParseError::NoError)
        qFatal("not JSON: %s", qPrintable(error.errorString()));
    // The writer produces an array, here with a single object.
    return document.array().at(0).toObject();
}

} // namespace

class TInfoJsonTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Folder;
    TCodecNames CodecNames;

    // The folder exists but no test creates this file, so the read fails at opening.
    QJsonObject NotOpened() const
    {
        return WrittenAndReadBack(InfoJsonObject(ReadMatroskaInfo(Folder.filePath("no such.mkv"), CodecNames)));
    }

    // Each call overwrites the same test.mkv, so a result must not depend on the file after the
    // next call. A failed write ends the program, as it would make the checks that follow
    // meaningless.
    QJsonObject ReadBytes(const QByteArray& bytes)
    {
        const QString path = Folder.filePath("test.mkv");
        if (!fixture::WriteFile(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return WrittenAndReadBack(InfoJsonObject(ReadMatroskaInfo(path, CodecNames)));
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls this once before the other tests and skips them if it fails, so they can
        // rely on the folder and the codec names.
        QVERIFY(Folder.isValid());
        CodecNames = TCodecNames::LoadCodecNames(Folder.path());
    }

    void agreesWithMkvmerge_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"movie.mkv", "vfw.mkv", "audio.mka", "subtitles.mks", "ffmpeg.mkv", "ffmpeg.webm",
                                 "ffmpeg-pipe.mkv", "rules-1.mkv", "rules-2.mkv", "rules-3.mka"})
            QTest::newRow(name) << name;
    }

    void agreesWithMkvmerge()
    {
        QFETCH(QString, name);
        const QString path = MediaPath(name);
        const QJsonObject identification = MkvmergeIdentification(path);
        // Without this check, a missing mkvmerge would show up as a confusing difference in the
        // first fact.
        QVERIFY(!identification.isEmpty());
        const QJsonObject own = WrittenAndReadBack(InfoJsonObject(ReadMatroskaInfo(path, CodecNames)));
        // Path, outcome and size are checked here because they are not among the facts.
        QCOMPARE(own["path"].toString(), path);
        QCOMPARE(own["outcome"].toString(), QString("read"));
        QCOMPARE(own["size"].toInteger(), QFileInfo(path).size());
        // Comparing complete lists also catches facts that only one side has, such as an extra
        // track.
        QCOMPARE(FactLines(OwnFacts(own)), FactLines(MkvmergeFacts(identification)));
    }

    void recordAloneGivesTheSameJson()
    {
        const QString path = MediaPath("movie.mkv");
        // With the tree skipped, the JSON must still be the same, so it may depend only on the
        // record and not on the tree or the stream rows. Of the tree only the root remains, with
        // the file name and no children.
        const TMatroskaInfo alone = ReadMatroskaInfo(path, CodecNames, TInfoTree::Skipped);
        QCOMPARE(InfoJsonObject(alone), InfoJsonObject(ReadMatroskaInfo(path, CodecNames)));
        QCOMPARE(alone.Root.Text, QString("movie.mkv"));
        QVERIFY(alone.Root.Children.empty());
        QVERIFY(alone.StreamRows.empty());
    }

    void nestedChaptersAndTags()
    {
        const QJsonObject own = WrittenAndReadBack(InfoJsonObject(ReadMatroskaInfo(MediaPath("movie.mkv"), CodecNames)));
        const QJsonArray editions = own["editions"].toArray();
        // The numbers and texts from here on describe movie.mkv, so they have to change along with
        // that media file.
        QCOMPARE(editions.size(), 2);
        QCOMPARE(editions[0]["uid"].toString(), QString("1001"));
        // Indexing past the end of an array or by an unknown key gives an Undefined value, so a
        // missing entry fails a comparison instead of crashing.
        const QJsonObject opening = editions[0]["chapters"][0].toObject();
        QCOMPARE(opening["uid"].toString(), QString("11"));
        QCOMPARE(opening["names"].toArray(),
                 QJsonArray({QJsonObject{{"name", "Opening"}, {"language", "eng"}, {"country", ""}}}));
        const QJsonObject partB = opening["chapters"][1].toObject();
        // Half a second: the number is in nanoseconds and the text keeps all nine decimals.
        QCOMPARE(partB["start_ns"].toInteger(), 500000000);
        QCOMPARE(partB["start"].toString(), QString("00:00:00.500000000"));
        QCOMPARE(editions[0]["chapters"][1]["hidden"].toBool(), true);
        QCOMPARE(opening["enabled"].toBool(), true); // mkvmerge leaves the flag out: Matroska's default
        QCOMPARE(editions[1]["chapters"][0]["end_ns"].toInteger(), 2000000000);

        const QJsonObject tag = own["tags"][0].toObject();
        QCOMPARE(tag["target_type_value"].toInt(), 50);
        // A missing key would read as Undefined, which does not equal Null, so this also shows
        // that the key is there.
        QCOMPARE(tag["track_uid"], QJsonValue(QJsonValue::Null));
        const QJsonObject artist = tag["simple_tags"][1].toObject();
        QCOMPARE(artist["name"].toString(), QString("ARTIST"));
        QCOMPARE(artist["value"].toString(), QString("Someone"));
        // A simple tag can hold others: SORT_WITH belongs to ARTIST and appears inside it, not
        // beside it.
        QCOMPARE(artist["simple_tags"][0]["name"].toString(), QString("SORT_WITH"));
        QCOMPARE(artist["simple_tags"][0]["value"].toString(), QString("One, Some"));
        QCOMPARE(artist["default"].toBool(), true);

        // mkvmerge indexes the video and subtitle tracks in its cues, not the audio.
        const QJsonArray tracks = own["tracks"].toArray();
        // Checked first, because the indices below stand for particular tracks.
        QCOMPARE(tracks.size(), 4);
        QCOMPARE(tracks[0]["has_cues"].toBool(), true);
        QCOMPARE(tracks[1]["has_cues"].toBool(), false);
        QCOMPARE(tracks[3]["has_cues"].toBool(), true);
    }

    void vfwTrackGivesItsFourCC()
    {
        const QJsonObject own = WrittenAndReadBack(InfoJsonObject(ReadMatroskaInfo(MediaPath("vfw.mkv"), CodecNames)));
        const QJsonObject track = own["tracks"][0].toObject();
        QCOMPARE(track["codec_id"].toString(), QString("V_MS/VFW/FOURCC"));
        QCOMPARE(track["fourcc"].toString(), QString("XVID"));
        // The codec id names a FourCC, so only that field is filled; the format tag stays null
        // instead of 0.
        QCOMPARE(track["format_tag"], QJsonValue(QJsonValue::Null));
        QCOMPARE(track["video"]["frame_rate"].toDouble(), 25.0);
    }

    void chapterAndTagFields()
    {
        // Built by hand because Edition fixes the UID at 1 and writes no flags. The start of
        // 3723000000001 ns is 1 h 2 min 3 s and one nanosecond, so a time rounded to milliseconds
        // anywhere on the way would fail below.
        const Bytes edition = Element(
            EditionEntryId,
            Cat({UInt(EditionUidId, 7), UInt(EditionFlagOrderedId, 1),
                 Chapter(3723000000001, {UInt(ChapterTimeEndId, 3724000000000), UInt(ChapterFlagEnabledId, 1),
                                         UInt(ChapterFlagHiddenId, 1),
                                         Master(ChapterDisplayId, {String(ChapStringId, "Eins"),
                                                                   String(ChapLanguageId, "ger"),
                                                                   String(ChapCountryId, "ch")}),
                                         Display("One")})}));
        // The second tag leaves out the target, the language and the value, to show what the JSON
        // gives when the file says nothing.
        const Bytes tags = Master(
            TagsId, {Master(TagId, {Master(TargetsId, {UInt(TargetTypeValueId, 30), String(TargetTypeId, "CHAPTER")}),
                                    Master(SimpleTagId, {String(TagNameId, "TITLE"), String(TagLanguageId, "ger"),
                                                         String(TagStringId, "Titel")})}),
                     Master(TagId, {Master(SimpleTagId, {String(TagNameId, "NOTE")})})});
        const QJsonObject own = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), Master(ChaptersId, {edition}), tags}))));
        const QJsonObject read = own["editions"][0].toObject();
        // Five facts in one text: number 1, UID 7, not hidden, not default, ordered. The number is
        // the edition's place in the file, counted from 1.
        QCOMPARE(Fact(read["number"]) + Fact(read["uid"]) + Fact(read["hidden"]) + Fact(read["default"])
                     + Fact(read["ordered"]),
                 QString("17falsefalsetrue"));
        const QJsonObject chapter = read["chapters"][0].toObject();
        QCOMPARE(chapter["start_ns"].toInteger(), 3723000000001);
        QCOMPARE(chapter["start"].toString(), QString("01:02:03.000000001"));
        QCOMPARE(chapter["end"].toString(), QString("01:02:04.000000000"));
        QCOMPARE(chapter["enabled"].toBool(), true);
        QCOMPARE(chapter["hidden"].toBool(), true);
        // Both names are kept, in file order; the second gave neither language nor country and
        // gets "eng" and an empty text.
        QCOMPARE(chapter["names"].toArray(),
                 QJsonArray({QJsonObject{{"name", "Eins"}, {"language", "ger"}, {"country", "ch"}},
                             QJsonObject{{"name", "One"}, {"language", "eng"}, {"country", ""}}}));
        // A chapter without nested ones has an empty list, not null.
        QCOMPARE(chapter["chapters"].toArray(), QJsonArray());

        const QJsonArray readTags = own["tags"].toArray();
        QCOMPARE(readTags[0]["target_type_value"].toInt(), 30);
        QCOMPARE(readTags[0]["target_type"].toString(), QString("CHAPTER"));
        // Comparing the whole object also fails on a key too many, so a new field must be added
        // here as well.
        QCOMPARE(readTags[0]["simple_tags"][0].toObject(),
                 QJsonObject({{"name", "TITLE"}, {"language", "ger"}, {"default", true}, {"value", "Titel"},
                              {"binary", QJsonValue::Null}, {"simple_tags", QJsonArray()}}));
        // Not given: Matroska's defaults.
        QCOMPARE(readTags[1]["target_type_value"].toInt(), 50);
        QCOMPARE(readTags[1]["simple_tags"][0]["language"].toString(), QString("und"));
    }

    void uidsKeepAll64Bits()
    {
        // Does not even fit a signed 64-bit integer, the widest whole number a QJsonValue holds.
        constexpr std::uint64_t Largest = 0xFFFFFFFFFFFFFFFF;
        // 2^53 + 1 = 9007199254740993 is the first whole number a double cannot hold; it would
        // turn into 9007199254740992. A UID written as a JSON number could change this way in a
        // reader that uses doubles, hence the texts.
        constexpr std::uint64_t PastDouble = (std::uint64_t{1} << 53) + 1;
        const Bytes tracks = Element(TracksId, ebml::Element(TrackEntryId, Cat({UInt(TrackNumberId, 1),
                                                                                 UInt(TrackUidId, Largest),
                                                                                 UInt(TrackTypeId, 0x11),
                                                                                 String(CodecIdId, "S_TEXT/UTF8")})));
        const Bytes attachments = Master(AttachmentsId, {Attachment("a.txt", PastDouble)});
        // Chapter adds 1 to its start to get the UID, so PastDouble - 1 gives the UID PastDouble.
        const Bytes chapters = Master(ChaptersId, {Element(EditionEntryId, Cat({UInt(EditionUidId, Largest - 1),
                                                                                Chapter(PastDouble - 1)}))});
        const Bytes tags = Master(TagsId, {Master(TagId, {Master(TargetsId, {UInt(TagTrackUidId, Largest),
                                                                             UInt(TagAttachmentUidId, PastDouble)}),
                                                          Master(SimpleTagId, {String(TagNameId, "X")})})});
        const QJsonObject own = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tracks, attachments, chapters, tags}))));
        QCOMPARE(own["tracks"][0]["uid"].toString(), QString("18446744073709551615"));
        QCOMPARE(own["attachments"][0]["uid"].toString(), QString("9007199254740993"));
        QCOMPARE(own["editions"][0]["uid"].toString(), QString("18446744073709551614"));
        QCOMPARE(own["editions"][0]["chapters"][0]["uid"].toString(), QString("9007199254740993"));
        QCOMPARE(own["tags"][0]["track_uid"].toString(), QString("18446744073709551615"));
        QCOMPARE(own["tags"][0]["attachment_uid"].toString(), QString("9007199254740993"));
        // This tag names a track and an attachment but no edition; the target left out is null.
        QCOMPARE(own["tags"][0]["edition_uid"], QJsonValue(QJsonValue::Null));
    }

    void trackFields()
    {
        // The audio track's values mostly differ from Matroska's defaults, for example enabled 0
        // and default 0, so a field that is not read cannot pass by luck. Track number 3 is placed
        // first to keep position and number apart.
        const Bytes tracks = Element(
            TracksId,
            Cat({Track(3, 2, "A_OPUS",
                       {String(NameId, "Kommentar"), String(LanguageId, "ger"), String(LanguageBcp47Id, "de-CH"),
                        UInt(FlagEnabledId, 0), UInt(FlagDefaultId, 0), UInt(FlagForcedId, 1),
                        UInt(FlagHearingImpairedId, 1), UInt(FlagVisualImpairedId, 1), UInt(FlagTextDescriptionsId, 1),
                        UInt(FlagOriginalId, 1), UInt(FlagCommentaryId, 1), UInt(CodecDelayId, 6500000),
                        UInt(SeekPreRollId, 80000000), UInt(DefaultDurationId, 5000000000),
                        Master(AudioId, {Float(SamplingFrequencyId, 24000.0), Float(OutputSamplingFrequencyId, 48000.0),
                                         UInt(ChannelsId, 2), UInt(BitDepthId, 24)})}),
                 Track(1, 1, "V_VP9",
                       {Master(VideoId, {UInt(PixelWidthId, 640), UInt(PixelHeightId, 480), UInt(DisplayWidthId, 853),
                                         UInt(DisplayHeightId, 480)})})}));
        const QJsonArray read = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tracks}))))["tracks"].toArray();
        QCOMPARE(read.size(), 2);
        const QJsonObject audio = read[0].toObject();
        // Three ways to number one track: its place counted from 1, the extract id counted from 0,
        // and the number 3 stored in the file, joined to "103".
        QCOMPARE(Fact(audio["number"]) + Fact(audio["extract_id"]) + Fact(audio["track_number"]), QString("103"));
        QCOMPARE(audio["type"].toString(), QString("audio"));
        QCOMPARE(audio["type_code"].toInt(), 2);
        QCOMPARE(audio["codec_name"].toString(), QString("Opus (A_OPUS)"));
        QCOMPARE(audio["extension"].toString(), QString("opus"));
        QCOMPARE(audio["language"].toString(), QString("ger"));
        QCOMPARE(audio["language_bcp47"].toString(), QString("de-CH"));
        QCOMPARE(audio["name"].toString(), QString("Kommentar"));
        QCOMPARE(audio["flags"].toObject(),
                 QJsonObject({{"enabled", false}, {"default", false}, {"forced", true}, {"hearing_impaired", true},
                              {"visual_impaired", true}, {"text_descriptions", true}, {"original", true},
                              {"commentary", true}}));
        QCOMPARE(audio["codec_delay_ns"].toInteger(), 6500000);
        QCOMPARE(audio["seek_pre_roll_ns"].toInteger(), 80000000);
        QCOMPARE(audio["default_duration_ns"].toInteger(), 5000000000); // whole, beyond 32 bits
        QCOMPARE(audio["audio"].toObject(), QJsonObject({{"sampling_frequency", 24000}, {"output_sampling_frequency", 48000},
                                                          {"channels", 2}, {"bit_depth", 24}}));
        QCOMPARE(audio["video"], QJsonValue(QJsonValue::Null));

        const QJsonObject video = read[1].toObject();
        QCOMPARE(video["type"].toString(), QString("video"));
        QCOMPARE(video["language"].toString(), QString("eng")); // Matroska's default
        QCOMPARE(video["language_bcp47"], QJsonValue(QJsonValue::Null));
        QCOMPARE(video["fourcc"], QJsonValue(QJsonValue::Null));
        QCOMPARE(video["default_duration_ns"], QJsonValue(QJsonValue::Null));
        // The frame rate comes from the default duration, so without one it is null as well. The
        // display width of 853 differs from the 640 pixels, which shows that the two are not mixed
        // up.
        QCOMPARE(video["video"].toObject(), QJsonObject({{"pixel_width", 640}, {"pixel_height", 480}, {"display_width", 853},
                                                          {"display_height", 480}, {"frame_rate", QJsonValue::Null}}));
        QCOMPARE(video["audio"], QJsonValue(QJsonValue::Null));
    }

    void segmentTimesAndTexts_data()
    {
        QTest::addColumn<QByteArray>("info");
        // Holds the nanoseconds and the time text, joined by a space, so that one column checks
        // both forms.
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("title");
        // The half millisecond in 5400000.5 ms becomes 500000 ns, so the fraction of the stored
        // Duration must survive.
        QTest::newRow("sample") << ToByteArray(Info(5400000.5, {UInt(DateUtcId, 202392000000000000, 8),
                                                                 String(TitleId, "Sample")}))
                                << "5400000500000 01:30:00.000500000" << "2007-06-01T12:00:00.000Z" << "Sample";
        // Minus 86400 seconds is the day before 2001 began, so the date must be read as a signed
        // number. The element is built by hand because Info would add a duration.
        QTest::newRow("before 2001, no duration")
            << ToByteArray(Element(InfoId, Cat({ebml::UInt(TimecodeScaleId, 1000000),
                                                UInt(DateUtcId, static_cast<std::uint64_t>(-86400'000'000'000LL), 8)})))
            << "null null" << "2000-12-31T00:00:00.000Z" << "";
        // Texts from damaged bytes: a control character, and a surrogate coded in UTF-8.
        QTest::newRow("no date, odd title") << ToByteArray(Info(1, {String(TitleId, "a\x01" "b\xED\xA0\x80" "c")}))
                                            << "1000000 00:00:00.001000000" << "null"
                                            << QString("a\x01" "b") + QChar(0xD800) + "c";
    }

    void segmentTimesAndTexts()
    {
        QFETCH(QByteArray, info);
        QFETCH(QString, duration);
        QFETCH(QString, date);
        QFETCH(QString, title);
        const QJsonObject own = ReadBytes(MatroskaFile(info));
        QCOMPARE(Fact(own["duration_ns"]) + " " + Fact(own["duration"]), duration);
        QCOMPARE(Fact(own["date_utc"]), date);
        QCOMPARE(own["title"].toString(), title);
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        // A foreign document type, a version that is too new and a file that ends too early all
        // give this same message.
        const QString notMatroska = "Not a Matroska file, or one cut short before its first Cluster";
        QTest::newRow("read") << MatroskaFile(ToByteArray(Info(1))) << "read" << "";
        QTest::newRow("not Matroska") << ToByteArray(Cat({Header("qorvex"), Master(SegmentId, {Info(1), Cluster()})}))
                                      << "not_matroska" << notMatroska;
        QTest::newRow("no EBML header") << QByteArray("plain text, no EBML") << "not_matroska"
                                        << "the file does not start with an EBML header";
        QTest::newRow("newer version") << ToByteArray(Cat({Header("matroska", 5), Master(SegmentId, {Info(1), Cluster()})}))
                                       << "not_matroska" << notMatroska;
        // The Segment announces 100 bytes but holds only the short Info element, so the file ends
        // before any Cluster.
        QTest::newRow("cut short before its first Cluster")
            << ToByteArray(Cat({Header(), Id(SegmentId), Size(100), Info(1)})) << "not_matroska" << notMatroska;
        // A Matroska float takes 0, 4 or 8 bytes, so 3 make the read fail. The offset of 50 counts
        // what comes before the Duration, so a change to the header or to the elements around it
        // moves this number.
        QTest::newRow("read failed")
            << ToByteArray(Cat({Header(), Master(SegmentId, {Master(InfoId, {Element(DurationId, Bytes{1, 2, 3})})})}))
            << "read_failed" << "the Duration element at byte 50 holds 3 bytes, not a number of 4 or 8";
    }

    void outcomes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        const QJsonObject own = ReadBytes(bytes);
        QCOMPARE(own["outcome"].toString(), outcome);
        QCOMPARE(own["message"].toString(), message);
        // The size is known once the file is open, so it is given even when reading fails or the
        // file is refused.
        QCOMPARE(own["size"].toInteger(), bytes.size());
        // Every outcome has the same keys as a file that could not be opened, so a consumer need
        // not test for their presence. notOpenedKeepsEveryKey spells these keys out.
        QCOMPARE(own.keys(), NotOpened().keys());
    }

    // Lists cut at the reader's limits say so: the JSON counts what they lack, and the
    // tree's last line names it.
    void listsCutAtTheReadersLimits()
    {
        // A file within the limits has null here, not an object full of zeros.
        QCOMPARE(ReadBytes(SampleFile())["truncated"], QJsonValue(QJsonValue::Null));
        // Three attachments and, below, two tracks more than the reader keeps; these extra numbers
        // must come back as the counts. Taking the limits from ReadLimit keeps the test valid when
        // they change.
        const Bytes attachments = Element(AttachmentsId, Repeated(Attachment("a.txt", 1), ReadLimit::Attachments + 3));
        const Bytes tracks = Element(TracksId, Repeated(Track(1, 2, "A_AC3"), ReadLimit::Tracks + 2));
        const QByteArray bytes = MatroskaFile(ToByteArray(Cat({tracks, attachments})));
        const QJsonObject own = ReadBytes(bytes);
        QCOMPARE(own["outcome"].toString(), QString("read"));
        QCOMPARE(own["attachments"].toArray().size(), int(ReadLimit::Attachments));
        // Once anything is cut, all nine lists are named, with 0 for those that are complete.
        QCOMPARE(own["truncated"].toObject(),
                 (QJsonObject{{"tracks", 2}, {"content_encodings", 0}, {"seek_entries", 0}, {"attachments", 3},
                              {"editions", 0}, {"chapters", 0}, {"chapter_names", 0}, {"tags", 0}, {"simple_tags", 0}}));
        // ReadBytes returns only the JSON, so the file is written and read once more to get at the
        // tree.
        const QString path = Folder.filePath("cut.mkv");
        QVERIFY(fixture::WriteFile(path, bytes));
        QCOMPARE(ReadMatroskaInfo(path, CodecNames).Root.Children.back().Text,
                 QString("Not read, past the reader's limits : 2 tracks, 3 attached files"));
    }

    void notOpenedKeepsEveryKey()
    {
        const QJsonObject own = NotOpened();
        QCOMPARE(own["path"].toString(), Folder.filePath("no such.mkv"));
        QCOMPARE(own["outcome"].toString(), QString("not_opened"));
        QCOMPARE(own["message"].toString(), "Can't open file " + Folder.filePath("no such.mkv"));
        // Values that cannot be known are null, while lists such as the tracks are empty.
        QCOMPARE(own["size"], QJsonValue(QJsonValue::Null));
        QCOMPARE(own["tracks"].toArray(), QJsonArray());
        // QJsonObject returns its keys sorted, so this list must stay in alphabetical order. A key
        // added to the JSON has to be added here.
        QCOMPARE(own.keys(), QStringList({"attachments", "date_utc", "duration", "duration_ns", "editions", "message",
                                          "muxing_app", "outcome", "path", "path_bytes", "size", "tags", "title",
                                          "tracks", "truncated", "writing_app"}));
    }

    // Matroska's default for an OutputSamplingFrequency not given is the SamplingFrequency.
    void outputSamplingFrequency_data()
    {
        QTest::addColumn<QByteArray>("audio");
        QTest::addColumn<double>("sampling");
        QTest::addColumn<double>("output");
        QTest::newRow("given") << ToByteArray(Master(AudioId, {Float(SamplingFrequencyId, 24000.0),
                                                               Float(OutputSamplingFrequencyId, 48000.0)}))
                               << 24000.0 << 48000.0;
        QTest::newRow("not given") << ToByteArray(Master(AudioId, {Float(SamplingFrequencyId, 44100.0)})) << 44100.0
                                   << 44100.0;
        QTest::newRow("neither given: Matroska's 8000 Hz") << ToByteArray(Master(AudioId, {UInt(ChannelsId, 2)}))
                                                           << 8000.0 << 8000.0;
    }

    void outputSamplingFrequency()
    {
        QFETCH(QByteArray, audio);
        QFETCH(double, sampling);
        QFETCH(double, output);
        // The column holds a QByteArray, so the element is turned back into Bytes before Track can
        // take it as an extra field.
        const Bytes audioBytes(audio.begin(), audio.end());
        const Bytes tracks = Element(TracksId, Track(1, 2, "A_AAC", {audioBytes}));
        const QJsonObject read = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tracks}))))["tracks"][0]["audio"].toObject();
        QCOMPARE(read["sampling_frequency"].toDouble(), sampling);
        QCOMPARE(read["output_sampling_frequency"].toDouble(), output);
    }

    // No UID is 0: a record the file gives none for has null.
    void uidsNotGivenAreNull()
    {
        // The records here are built from their elements because Track, Attachment, Chapter and
        // Edition would each write a UID.
        const Bytes tracks = Element(TracksId, Master(TrackEntryId, {UInt(TrackNumberId, 1), UInt(TrackTypeId, 0x11),
                                                                     String(CodecIdId, "S_TEXT/UTF8")}));
        const Bytes attachments = Master(AttachmentsId, {Master(AttachedFileId, {String(FileNameId, "a.txt"),
                                                                                 String(FileMimeTypeId, "text/plain"),
                                                                                 Binary(FileDataId, Bytes(4, 0x41))})});
        const Bytes chapters = Master(ChaptersId, {Master(EditionEntryId, {Master(ChapterAtomId, {UInt(ChapterTimeStartId, 0)})})});
        const Bytes tags = Master(TagsId, {Master(TagId, {Master(SimpleTagId, {String(TagNameId, "X")})})});
        const QJsonObject own = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tracks, attachments, chapters, tags}))));
        const QJsonValue null(QJsonValue::Null);
        QCOMPARE(own["tracks"][0]["uid"], null);
        QCOMPARE(own["attachments"][0]["uid"], null);
        QCOMPARE(own["editions"][0]["uid"], null);
        QCOMPARE(own["editions"][0]["chapters"][0]["uid"], null);
        // The tag has no Targets element at all, so each of the four possible targets must be
        // null.
        for (const char* target : {"track_uid", "edition_uid", "chapter_uid", "attachment_uid"})
            QCOMPARE(own["tags"][0][target], null);
    }

    // A binary value: null as a text, its bytes in base64.
    void binarySimpleTags()
    {
        // Four cases, checked by index below: some bytes, no bytes, a text together with bytes,
        // and 1048577 bytes, one more than 2^20.
        const Bytes tags = Master(
            TagsId, {Master(TagId, {Master(SimpleTagId, {String(TagNameId, "COVER"), Binary(TagBinaryId, {0, 1, 0xFE, 0xFF, 'a', 'b'})}),
                                    Master(SimpleTagId, {String(TagNameId, "EMPTY"), Binary(TagBinaryId, {})}),
                                    Master(SimpleTagId, {String(TagNameId, "BOTH"), String(TagStringId, "text"),
                                                         Binary(TagBinaryId, {'x'})}),
                                    Master(SimpleTagId, {String(TagNameId, "LARGE"),
                                                         Binary(TagBinaryId, Bytes(std::size_t{1} << 20 | 1, 0))})})});
        const QJsonArray read = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tags}))))["tags"][0]["simple_tags"].toArray();
        const auto valueAndBinary = [&](int i) { return Fact(read[i]["value"]) + " " + Fact(read[i]["binary"]); };
        // The bytes 00 01 FE become AAH+ and FF 61 62 become /2Fi, so the two characters special
        // to standard base64 are both covered.
        QCOMPARE(valueAndBinary(0), QString("null AAH+/2Fi"));
        // An empty binary value is an empty text and not null, so the expected text ends in the
        // space of the join.
        QCOMPARE(valueAndBinary(1), QString("null "));
        // A tag with both keeps both: the text as it is, and the single byte 'x' as eA==.
        QCOMPARE(valueAndBinary(2), QString("text eA=="));
        QCOMPARE(valueAndBinary(3), QString("null null")); // beyond what the reader keeps of a value
    }

    void arrayWriter_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("text");
        // Without objects the brackets share one line. Otherwise each object has a line of its own
        // and the comma ends the line before the next, so the output can be read line by line and
        // still parses as one array.
        QTest::newRow("none") << 0 << QByteArray("[]\n");
        QTest::newRow("one") << 1 << QByteArray("[\n{\"n\":0}\n]\n");
        QTest::newRow("two, a line each") << 2 << QByteArray("[\n{\"n\":0},\n{\"n\":1}\n]\n");
    }

    void arrayWriter()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, text);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TJsonArrayWriter writer(buffer);
        for (int n = 0; n < count; ++n)
            writer.Add({{"n", n}});
        // Needed even when nothing was added: the closing bracket is part of the expected text in
        // all three rows.
        writer.Finish();
        QCOMPARE(buffer.data(), text);
    }

    void arrayWriterRaisesWhenTheDeviceFails()
    {
        QBuffer buffer;
        // Opened for reading only, so every write to the buffer fails.
        buffer.open(QIODevice::ReadOnly);
        // Must come before the write that causes the warning. It also makes the test fail if the
        // warning never appears.
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        TJsonArrayWriter writer(buffer);
        // The failure has to come out of Add itself, so a caller learns of it at the object that
        // could not be written.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, writer.Add({{"n", 0}}));
    }
};

QTEST_GUILESS_MAIN(TInfoJsonTest)
#include "tst_infojson.moc"
