/*
 * Checks ReadMatroskaInfo by writing small Matroska files, built in memory from EBML elements, to
 * a temporary folder and comparing what is read back with expected texts. The result is looked at
 * in several forms: the tree under Root, the stream rows, the typed Tracks and Attachments, and
 * the outcome with its error. Tests with a _data partner run once for each row, and many go
 * through ReadBytes, which writes the file and reads it with the shared codec names. Those names
 * are loaded in initTestCase, before the other tests. The attachment test also runs the mkvextract
 * tool and compares its output.
 */
#include "CodecNames.h"
#include "GermanTexts.h"
#include "InfoOutcome.h"
#include "MatroskaFixture.h"
#include "MatroskaInfo.h"
#include "TestTool.h"
#include "TreeExport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace fixture;
using namespace ebml;

Q_DECLARE_METATYPE(TInfoOutcome)

class TMatroskaInfoTest : public QObject
{
    Q_OBJECT

private:
    // Holds the files the tests write and is removed with the test object. Tests run one after
    // another, so the default name test.mkv can be overwritten by the next row.
    QTemporaryDir Folder;
    TCodecNames CodecNames;

    // The name matters where a test checks the root node, whose text is the file's name without
    // its folder.
    TMatroskaInfo ReadBytes(const QByteArray& bytes, const QString& name = "test.mkv")
    {
        const QString path = Folder.filePath(name);
        // QVERIFY cannot be used here: it leaves the function by a plain return, and this one has
        // to return a value. So a failed write ends the whole run.
        if (!WriteFile(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return ReadMatroskaInfo(path, CodecNames);
    }

    // mkvextract's attachments mode for one ID; the bytes written, or nothing when it failed.
    std::optional<QByteArray> ExtractAttachment(const QString& path, int id)
    {
        // The calls share one output path, so the file of an earlier call is removed first;
        // otherwise a run that writes nothing could pass off old bytes as its own.
        const QString output = Folder.filePath("extracted");
        QFile::remove(output);
        QProcess tool;
        // This test's locale is for Qt's number texts; the tool may lack it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8");
        tool.setProcessEnvironment(environment);
        tool.start("mkvextract", {path, "attachments", QString("%1:%2").arg(id).arg(output)});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            return std::nullopt;
        QFile file(output);
        // Exit code 0 without an output file also ends as nullopt, because the open fails. An
        // empty file gives an empty array instead, which the attachment test tells apart from
        // nothing.
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    }

    // The tree's lines, each with the stream its node belongs to: "\tUID : 1 @0".
    static void AddStreamLines(const TInfoNode& node, int depth, QStringList& lines)
    {
        // Depth first: a node's line comes before those of its children, and the number of tabs is
        // the depth. A node of no stream shows -1.
        lines.append(QString(depth, '\t') + node.Text + " @" + QString::number(node.Stream));
        for (const TInfoNode& child : node.Children)
            AddStreamLines(child, depth + 1, lines);
    }

    static QStringList Texts(const std::vector<TInfoNode>& nodes)
    {
        QStringList texts;
        for (const TInfoNode& node : nodes)
            texts.append(node.Text);
        return texts;
    }

    // The texts of the stream list's rows.
    static QStringList RowTexts(const TMatroskaInfo& info)
    {
        QStringList texts;
        for (const TStreamRow& row : info.StreamRows)
            texts.append(row.Text);
        return texts;
    }

private slots:
    void initTestCase()
    {
        // QTest skips the other tests when initTestCase fails, so none of them runs without a
        // folder.
        QVERIFY(Folder.isValid());
        // An empty folder: the built-in codec names.
        CodecNames = TCodecNames::LoadCodecNames(Folder.path());
    }

    void sampleGivesTheWorkedExample()
    {
        const QString path = Folder.filePath("sample.mkv");
        QVERIFY(WriteFile(path, SampleFile(), SampleSize));
        const TMatroskaInfo info = ReadMatroskaInfo(path, CodecNames);
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        // Both trees are compared as lines indented by depth, so this covers texts and nesting.
        // The stream numbers of the nodes are left to nodesKnowTheirStreams.
        QCOMPARE(TreeTextLines({info.Root}), TreeTextLines({SampleTree()}));
        QCOMPARE(RowTexts(info), QStringList({"Track 1 : Video MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)",
                                                "Track 2 : Audio Dolby AC3 (A_AC3)",
                                                "Attachment 1 : cover.jpg  (305419896)", "Chapters"}));
        QVERIFY(info.HasEditions());
    }

    // Each row is one TrackEntry, the text of its node and the texts of the lines below it, in
    // order. Entries are stored as QByteArray, which trackNode turns back into Bytes.
    void trackNode_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("trackText");
        QTest::addColumn<QStringList>("children");

        // A track without a Language element is shown as English, because Matroska gives that
        // element the default eng.
        const QString english = "Language : English (eng)";
        const QString flags = "Flags : Default"; // FlagDefault is 1 when the file gives none
        // The plain case: no DefaultDuration, so no FrameRate line, and no display size, so no
        // Display lines. The missing blank after the colon of Pixel Height is part of the expected
        // text.
        QTest::newRow("video, display size not given, no frame rate")
            << ToByteArray(Track(1, 1, "V_MPEG1", {Master(VideoId, {UInt(PixelWidthId, 640), UInt(PixelHeightId, 480)})}))
            << "Track 1 [Video]"
            << QStringList{"Codec : MPEG 1 (V_MPEG1)", "Name : ", english, flags, "Pixel Width : 640", "Pixel Height :480"};
        // One differing side is enough for both Display lines: the width is 853 against 640
        // pixels, and the equal height of 480 is shown too. The frame rate comes from the duration
        // of a frame in nanoseconds: 1000000000 / 40000000 = 25.0000.
        QTest::newRow("video, display width alone differs")
            << ToByteArray(Track(1, 1, "V_MPEG4/ISO/AVC",
                                 {UInt(DefaultDurationId, 40000000),
                                  Master(VideoId, {UInt(PixelWidthId, 640), UInt(PixelHeightId, 480),
                                                   UInt(DisplayWidthId, 853), UInt(DisplayHeightId, 480)})}))
            << "Track 1 [Video]"
            << QStringList{"Codec : MPEG4 ISO Advanced Video Coding (H.264) (V_MPEG4/ISO/AVC)", "Name : ", english, flags,
                           "FrameRate : 25.0000", "Pixel Width : 640", "Pixel Height :480", "Display Width : 853",
                           "Display Height : 480"};
        // The private data is laid out as a 40-byte BITMAPINFOHEADER, where 16 bytes come before
        // the four characters of the FourCC. The frame rate is 1000000000 / 33366667 = 29.97003,
        // shown with four decimals as 29.9700.
        QTest::newRow("VFW video shows its FourCC")
            << ToByteArray(Track(1, 1, "V_MS/VFW/FOURCC",
                                 {Binary(CodecPrivateId, Cat({Bytes(16, 0), Bytes{'X', 'V', 'I', 'D'}, Bytes(20, 0)})),
                                  UInt(DefaultDurationId, 33366667),
                                  Master(VideoId, {UInt(PixelWidthId, 320), UInt(PixelHeightId, 240)})}))
            << "Track 1 [Video]"
            << QStringList{"Codec : Microsoft VFW compatibility mode (V_MS/VFW/FOURCC)", "Fourcc : XviD MPEG-4 codec (XVID)",
                           "Name : ", english, flags, "FrameRate : 29.9700", "Pixel Width : 320", "Pixel Height :240"};
        // The format tag is the first two bytes, low byte first: 0x55, 0x00 is 0x0055, decimal 85.
        // The 16 bytes after it fill up the 18 of a WAVEFORMATEX.
        QTest::newRow("ACM audio shows its decimal format tag")
            << ToByteArray(Track(1, 2, "A_MS/ACM",
                                 {Binary(CodecPrivateId, Cat({Bytes{0x55, 0x00}, Bytes(16, 0)})),
                                  Master(AudioId, {Float(SamplingFrequencyId, 44100.0), UInt(ChannelsId, 2)})}))
            << "Track 1 [Audio]"
            << QStringList{"Codec : Microsoft ACM compatibility mode (A_MS/ACM)", "wFormatTag : 85", "Name : ", english, flags,
                           "Sampling Frequency : 44100", "Channels : 2"};
        // A frequency keeps its fraction only when it has one: 22050.5 stays, while 44101.0
        // becomes 44101. The output frequency and bit depth get lines because the entry has them;
        // the ACM row has neither and shows neither.
        QTest::newRow("audio with output frequency and bit depth")
            << ToByteArray(Track(1, 2, "A_FLAC",
                                 {String(NameId, "Caf\xC3\xA9"), String(LanguageId, "ger"),
                                  Master(AudioId, {Float(SamplingFrequencyId, 22050.5),
                                                   Float(OutputSamplingFrequencyId, 44101.0), UInt(ChannelsId, 1),
                                                   UInt(BitDepthId, 16)})}))
            << "Track 1 [Audio]"
            << QStringList{"Codec : FLAC (Free Lossless Audio Codec) (A_FLAC)", "Name : Café", "Language : German (ger)", flags,
                           "Sampling Frequency : 22050.5", "Output Sampling Frequency : 44101", "Channels : 1",
                           "Bit Depth : 16"};
        // The track type decides on the audio lines, not the Audio element: type 2 shows both
        // lines, with 0 for values that were not read. The complex track further down is the
        // opposite case, an Audio element without audio lines.
        QTest::newRow("audio without an Audio element")
            << ToByteArray(Track(1, 2, "A_AAC")) << "Track 1 [Audio]"
            << QStringList{"Codec : Advanced Audio Coding (AAC) (A_AAC)", "Name : ", english, flags, "Sampling Frequency : 0", "Channels : 0"};
        // The language table has no name for xyz, so the name stays empty and the line keeps two
        // blanks before the code.
        QTest::newRow("language not in the table")
            << ToByteArray(Track(1, 17, "S_TEXT/UTF8", {String(LanguageId, "xyz")})) << "Track 1 [Subtitles]"
            << QStringList{"Codec : UTF-8 Plain Text (S_TEXT/UTF8)", "Name : ", "Language :  (xyz)", flags};
        // An empty language is not the same as a missing one: it drops the line, where a missing
        // one gives English.
        QTest::newRow("empty language")
            << ToByteArray(Track(1, 17, "S_TEXT/UTF8", {String(LanguageId, "")})) << "Track 1 [Subtitles]"
            << QStringList{"Codec : UTF-8 Plain Text (S_TEXT/UTF8)", "Name : ", flags};
        // The two language elements get a line each. Flags set to 0 are left out of the list,
        // including the default flag, which would count as set if its element were absent.
        QTest::newRow("BCP 47 language and the flags that are set")
            << ToByteArray(Track(1, 17, "S_TEXT/UTF8",
                                 {String(LanguageId, "por"), String(LanguageBcp47Id, "pt-BR"), UInt(FlagDefaultId, 0),
                                  UInt(FlagForcedId, 1), UInt(FlagHearingImpairedId, 1), UInt(FlagVisualImpairedId, 0),
                                  UInt(FlagTextDescriptionsId, 1), UInt(FlagOriginalId, 1), UInt(FlagCommentaryId, 1)}))
            << "Track 1 [Subtitles]"
            << QStringList{"Codec : UTF-8 Plain Text (S_TEXT/UTF8)", "Name : ", "Language : Portuguese (por)",
                           "Language BCP 47 : pt-BR", "Flags : Forced, Hearing impaired, Text descriptions, Original, Commentary"};
        QTest::newRow("no flag set")
            << ToByteArray(Track(1, 17, "S_TEXT/UTF8", {UInt(FlagDefaultId, 0)})) << "Track 1 [Subtitles]"
            << QStringList{"Codec : UTF-8 Plain Text (S_TEXT/UTF8)", "Name : ", english};
        // The entry holds FlagEnabled before FlagCommentary, yet Disabled comes last, so the order
        // of the words does not follow the file. Default is there because FlagDefault is absent.
        QTest::newRow("disabled, said last")
            << ToByteArray(Track(1, 17, "S_TEXT/UTF8", {UInt(FlagEnabledId, 0), UInt(FlagCommentaryId, 1)}))
            << "Track 1 [Subtitles]"
            << QStringList{"Codec : UTF-8 Plain Text (S_TEXT/UTF8)", "Name : ", english, "Flags : Default, Commentary, Disabled"};
        QTest::newRow("disabled alone")
            << ToByteArray(Track(1, 17, "S_TEXT/UTF8", {UInt(FlagDefaultId, 0), UInt(FlagEnabledId, 0)}))
            << "Track 1 [Subtitles]" << QStringList{"Codec : UTF-8 Plain Text (S_TEXT/UTF8)", "Name : ", english, "Flags : Disabled"};
        QTest::newRow("complex track with an Audio element")
            << ToByteArray(Track(1, 3, "X", {Master(AudioId, {Float(SamplingFrequencyId, 48000.0)})}))
            << "Track 1 [Complex]" << QStringList{"Codec : X", "Name : ", english, flags};
        QTest::newRow("control track") << ToByteArray(Track(1, 0x20, "X")) << "Track 1 [Control]"
                                       << QStringList{"Codec : X", "Name : ", english, flags};
        // Type 0x12 has no name, so the brackets stay empty. The damaged entry below ends the same
        // way: its values 2 and A_AC3 are still in the bytes, but not under the IDs of TrackType
        // and CodecID, so Codec is empty and no audio lines appear.
        QTest::newRow("type without a name") << ToByteArray(Track(1, 0x12, "X")) << "Track 1 []"
                                             << QStringList{"Codec : X", "Name : ", english, flags};
        // A changed bit in their IDs hides TrackType and CodecID: the entry says so first.
        QTest::newRow("damaged entry")
            << ToByteArray(ebml::Element(TrackEntryId, Cat({UInt(TrackNumberId, 1), UInt(0x93, 2), String(0x87, "A_AC3")})))
            << "Track 1 []"
            << QStringList{"Damaged track entry : no TrackType, CodecID", "Codec : ", "Name : ", english, flags};
    }

    void trackNode()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, trackText);
        QFETCH(QStringList, children);
        const Bytes entryBytes(entry.begin(), entry.end());
        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1000), Element(TracksId, entryBytes)}))));
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        // The entry is the only track, and the file has neither attachments nor chapters, so the
        // count node is the last child of the root.
        const TInfoNode& countNode = info.Root.Children.back();
        QCOMPARE(countNode.Text, "Total Track : 1");
        // Checked before the index below is used: QCOMPARE leaves the test on a mismatch, so
        // Children[0] is reached only when it exists.
        QCOMPARE(countNode.Children.size(), 1u);
        QCOMPARE(countNode.Children[0].Text, trackText);
        QCOMPARE(Texts(countNode.Children[0].Children), children);
    }

    // Only the damaged entry is marked, by its kind, and the typed record names what it lacks.
    void damagedTrackEntry()
    {
        const TMatroskaInfo info = ReadBytes(ToByteArray(ebml::DamagedTrackFile()), "damaged.mkv");
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QCOMPARE(info.Tracks.size(), 2u);
        QCOMPARE(info.Tracks[0].MissingElements, (QStringList{"TrackType", "CodecID"}));
        QCOMPARE(info.Tracks[1].MissingElements, QStringList());
        const auto tracks = std::find_if(info.Root.Children.begin(), info.Root.Children.end(),
                                         [](const TInfoNode& node) { return node.Kind == TNodeKind::TotalTracks; });
        // The iterator is used from here on, so a tree without a track count has to end the test
        // first.
        QVERIFY(tracks != info.Root.Children.end());
        QCOMPARE(tracks->Children.size(), 2u);
        const auto damageNodes = [](const TInfoNode& track) {
            return std::count_if(track.Children.begin(), track.Children.end(),
                                 [](const TInfoNode& node) { return node.Kind == TNodeKind::Damage; });
        };
        // The damage line comes before Codec, and the count after it shows that there is one line
        // for both missing elements rather than one each.
        QCOMPARE(tracks->Children[0].Children.front().Kind, TNodeKind::Damage);
        QCOMPARE(damageNodes(tracks->Children[0]), 1);
        QCOMPARE(damageNodes(tracks->Children[1]), 0);
    }

    // None, one and two of a kind: a count of 0 gives no node, 1 gives the singular text and 2 the
    // plural. In the stream list the tracks come before the attachments.
    void countNodes_data()
    {
        QTest::addColumn<int>("trackCount");
        QTest::addColumn<int>("attachmentCount");
        QTest::addColumn<QStringList>("countNodes");
        QTest::addColumn<QStringList>("streamItems");

        QTest::newRow("none") << 0 << 0 << QStringList{} << QStringList{};
        QTest::newRow("one attachment, no tracks")
            << 0 << 1 << QStringList{"Total Attached File : 1"} << QStringList{"Attachment 1 : file1.txt  (1)"};
        QTest::newRow("one track, two attachments")
            << 1 << 2 << QStringList{"Total Track : 1", "Total Attached Files : 2"}
            << QStringList{"Track 1 : Video MPEG 1 (V_MPEG1)", "Attachment 1 : file1.txt  (1)",
                           "Attachment 2 : file2.txt  (2)"};
        QTest::newRow("two tracks") << 2 << 0 << QStringList{"Total Tracks : 2"}
                                    << QStringList{"Track 1 : Video MPEG 1 (V_MPEG1)", "Track 2 : Video MPEG 1 (V_MPEG1)"};
    }

    void countNodes()
    {
        QFETCH(int, trackCount);
        QFETCH(int, attachmentCount);
        QFETCH(QStringList, countNodes);
        QFETCH(QStringList, streamItems);

        Bytes tracks, attachments;
        for (int i = 1; i <= trackCount; ++i)
            tracks = Cat({tracks, Track(i, 1, "V_MPEG1")});
        for (int i = 1; i <= attachmentCount; ++i)
            attachments = Cat({attachments, Attachment("file" + std::to_string(i) + ".txt", i)});
        Bytes children = Info(1000);
        // Without tracks or attachments the parent element is left out altogether, so the row
        // "none" reads a file with Info alone.
        if (trackCount > 0)
            children = Cat({children, Element(TracksId, tracks)});
        if (attachmentCount > 0)
            children = Cat({children, Element(AttachmentsId, attachments)});

        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(children)));
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        // Size, Duration, Title, Writing and Muxing Application come first (no date).
        QCOMPARE(Texts(info.Root.Children).mid(5), countNodes);
        QCOMPARE(RowTexts(info), streamItems);
        QVERIFY(!info.HasEditions());
    }

    void segmentInformation_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<QByteArray>("more");
        QTest::addColumn<QStringList>("nodes");

        // The duration is in milliseconds here. 5400000.5 lies exactly between two of them, as a
        // double holds the half without error, and goes to the even 5400000, which is 1.5 hours.
        // The next row goes up from 5400001.5 to 5400002.
        QTest::newRow("half rounds down to even")
            << 5400000.5 << QByteArray()
            << QStringList{"Duration : 01:30:00.000", "Title : ", "Writing Application : ", "Muxing Application : "};
        QTest::newRow("half rounds up to even")
            << 5400001.5 << QByteArray()
            << QStringList{"Duration : 01:30:00.002", "Title : ", "Writing Application : ", "Muxing Application : "};
        // A Matroska date counts nanoseconds from the start of 2001 in UTC, so 1000000000 is one
        // second after it. The title is six UTF-8 bytes for two characters.
        QTest::newRow("date and UTF-8 texts")
            << 0.0
            << ToByteArray(Cat({String(TitleId, "\xE6\x97\xA5\xE6\x9C\xAC"), String(WritingAppId, "w"),
                                String(MuxingAppId, "m"), UInt(DateUtcId, 1000000000, 8)}))
            << QStringList{"Duration : 00:00:00.000", "Title : 日本", "Writing Application : w", "Muxing Application : m",
                           "Date : 2001-01-01 00:00:01.000"};
        QTest::newRow("date 0") << 1.0 << ToByteArray(UInt(DateUtcId, 0, 8))
                                << QStringList{"Duration : 00:00:00.001", "Title : ", "Writing Application : ",
                                               "Muxing Application : "};
        // All 64 bits set is -1 when read as the signed number a date is, and like the date 0
        // above it gives no Date line.
        QTest::newRow("negative date") << 1.0 << ToByteArray(UInt(DateUtcId, ~std::uint64_t{0}, 8))
                                       << QStringList{"Duration : 00:00:00.001", "Title : ", "Writing Application : ",
                                                      "Muxing Application : "};
    }

    void segmentInformation()
    {
        QFETCH(double, duration);
        QFETCH(QByteArray, more);
        QFETCH(QStringList, nodes);
        const Bytes moreBytes(more.begin(), more.end());
        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(Info(duration, {moreBytes}))));
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        // The first line, Size, is skipped: it changes with the bytes of each row.
        QCOMPARE(Texts(info.Root.Children).mid(1), nodes);
    }

    // Chapter times are in nanoseconds: 600000000000 is 10 minutes and 2700000000000 is 45. A
    // chapter without a display keeps its line with nothing after the dash and blank, and a nested
    // one follows its parent at once, before the next sibling.
    void chapters_data()
    {
        QTest::addColumn<QByteArray>("chapters");
        QTest::addColumn<QStringList>("entries");

        // Each entry: "Chapters Entry : k", then its lines indented by a tab, a chapter's
        // own chapters by one more.
        QTest::newRow("hidden, without displays, nested")
            << ToByteArray(Edition({Chapter(0, {Display("Opening"), Chapter(1000000000, {Display("Nested")})}),
                                    Chapter(600000000000), Chapter(2700000000000, {Display("Part Two"),
                                                                                   UInt(ChapterFlagHiddenId, 1)})}))
            << QStringList{"Chapters Entry : 1", "\t00:00:00.000 - Opening", "\t\t00:00:01.000 - Nested",
                           "\t00:10:00.000 - ", "\t00:45:00.000 - Part Two (hidden)"};
        // An edition without chapters still has its line and takes a number. A chapter's time is
        // cut to the millisecond, not rounded: 1999999 ns is 1.999999 ms and shows as .001. Of two
        // displays the first gives the title.
        QTest::newRow("edition without atoms, then a second edition")
            << ToByteArray(Cat({Edition({}), Edition({Chapter(1999999, {Display("One"), Display("Uno")})})}))
            << QStringList{"Chapters Entry : 1", "Chapters Entry : 2", "\t00:00:00.001 - One"};
        // The marks belong to the chapter alone: B lies below the disabled A and has none. When
        // both apply, hidden comes before disabled.
        QTest::newRow("disabled, hidden and disabled, three levels")
            << ToByteArray(Edition({Chapter(0, {Display("A"), UInt(ChapterFlagEnabledId, 0),
                                                Chapter(1000000, {Display("B"), Chapter(2000000, {Display("C"),
                                                                                                   UInt(ChapterFlagHiddenId, 1),
                                                                                                   UInt(ChapterFlagEnabledId, 0)})}),
                                                Chapter(3000000, {Display("D")})})}))
            << QStringList{"Chapters Entry : 1", "\t00:00:00.000 - A (disabled)", "\t\t00:00:00.001 - B",
                           "\t\t\t00:00:00.002 - C (hidden) (disabled)", "\t\t00:00:00.003 - D"};
        // Builds one edition with the given flags between its UID and a chapter X, so that the
        // rows differ in flags alone.
        const auto edition = [](std::initializer_list<Bytes> flags) {
            return ToByteArray(Element(EditionEntryId, Cat({UInt(EditionUidId, 1), Cat(flags), Chapter(0, {Display("X")})})));
        };
        QTest::newRow("edition hidden, default and ordered")
            << edition({UInt(EditionFlagHiddenId, 1), UInt(EditionFlagDefaultId, 1), UInt(EditionFlagOrderedId, 1)})
            << QStringList{"Chapters Entry : 1", "\tFlags : Hidden, Default, Ordered", "\t00:00:00.000 - X"};
        // No default flag is given here and Default is not shown: unlike a track, an edition
        // without this flag does not count as default.
        QTest::newRow("edition ordered alone")
            << edition({UInt(EditionFlagHiddenId, 0), UInt(EditionFlagOrderedId, 1)})
            << QStringList{"Chapters Entry : 1", "\tFlags : Ordered", "\t00:00:00.000 - X"};
        QTest::newRow("edition flags cleared") << edition({UInt(EditionFlagDefaultId, 0)})
                                               << QStringList{"Chapters Entry : 1", "\t00:00:00.000 - X"};
    }

    void chapters()
    {
        QFETCH(QByteArray, chapters);
        QFETCH(QStringList, entries);
        const Bytes editions(chapters.begin(), chapters.end());
        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), Element(ChaptersId, editions)}))));
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QVERIFY(info.HasEditions());
        // The first five children are Size, Duration, Title, Writing Application and Muxing
        // Application, as the file has no date; the rest are editions. A file that failed to read
        // has fewer children, so the outcome is checked before this step past them.
        std::vector<TInfoNode> entryNodes(info.Root.Children.begin() + 5, info.Root.Children.end());
        QCOMPARE(TreeTextLines(entryNodes), entries);
        QCOMPARE(RowTexts(info), QStringList(static_cast<qsizetype>(entryNodes.size()), "Chapters"));
    }

    // Stream numbers start from 0 for each kind of item, so Track 1, Attached File 1 and the first
    // edition are all 0, and the lines below a track or attached file carry its number. A chapter
    // is numbered among its siblings instead: the one at 00:00:00.003 is the first below its
    // parent and gets 0, though the parent is 1. General lines have -1.
    void nodesKnowTheirStreams()
    {
        const Bytes tracks = Element(TracksId, Cat({Track(1, 17, "S_TEXT/UTF8"), Track(2, 17, "S_TEXT/ASS")}));
        const Bytes attachments = Element(AttachmentsId, Cat({Attachment("a.txt", 7), Attachment("b.txt", 8)}));
        const Bytes chapters = Element(
            ChaptersId,
            Cat({Edition({}), Element(EditionEntryId, Cat({UInt(EditionFlagDefaultId, 1), Chapter(0, {Chapter(1000000)}),
                                                           Chapter(2000000, {Chapter(3000000), Chapter(4000000)})}))}));
        const QByteArray bytes = MatroskaFile(ToByteArray(Cat({Info(1), tracks, attachments, chapters})));
        const TMatroskaInfo info = ReadBytes(bytes, "n.mkv");
        QStringList lines;
        AddStreamLines(info.Root, 0, lines);
        const QString language = "Language : English (eng)";
        QCOMPARE(lines, QStringList({
                            "n.mkv @-1",
                            QString("\tSize : %1 bytes @-1").arg(bytes.size()),
                            "\tDuration : 00:00:00.001 @-1",
                            "\tTitle :  @-1",
                            "\tWriting Application :  @-1",
                            "\tMuxing Application :  @-1",
                            "\tTotal Tracks : 2 @-1",
                            "\t\tTrack 1 [Subtitles] @0",
                            "\t\t\tCodec : UTF-8 Plain Text (S_TEXT/UTF8) @0",
                            "\t\t\tName :  @0",
                            "\t\t\t" + language + " @0",
                            "\t\t\tFlags : Default @0",
                            "\t\tTrack 2 [Subtitles] @1",
                            "\t\t\tCodec : Advanced SubStation Alpha (S_TEXT/ASS) @1",
                            "\t\t\tName :  @1",
                            "\t\t\t" + language + " @1",
                            "\t\t\tFlags : Default @1",
                            "\tTotal Attached Files : 2 @-1",
                            "\t\tAttached File 1 @0",
                            "\t\t\tName : a.txt () @0",
                            "\t\t\tUID : 7 @0",
                            "\t\tAttached File 2 @1",
                            "\t\t\tName : b.txt () @1",
                            "\t\t\tUID : 8 @1",
                            "\tChapters Entry : 1 @0",
                            "\tChapters Entry : 2 @1",
                            "\t\tFlags : Default @1",
                            "\t\t00:00:00.000 -  @0",
                            "\t\t\t00:00:00.001 -  @0",
                            "\t\t00:00:00.002 -  @1",
                            "\t\t\t00:00:00.003 -  @0",
                            "\t\t\t00:00:00.004 -  @1",
                        }));
    }

    void unopenedFileGivesItsRootAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "missing.mkv" << "No such file or directory";
        // An empty name makes filePath give the folder itself, which exists but is no file to
        // read.
        QTest::newRow("folder") << "" << "not a regular file";
    }

    void unopenedFileGivesItsRootAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        const QString path = Folder.filePath(name);
        const TMatroskaInfo info = ReadMatroskaInfo(path, CodecNames);
        QCOMPARE(info.Outcome, TInfoOutcome::NotOpened);
        QCOMPARE(info.Error, error);
        // -1 marks a size that is not known, as 0 is the size of an empty file. The root then has
        // no Size line either, unlike that of a file that was opened.
        QCOMPARE(info.Size, -1);
        QCOMPARE(info.Root.Kind, TNodeKind::File);
        QVERIFY(info.Root.Children.empty());
    }

    // How a file that was opened but not read ends, and what the reader says of it.
    void failedReadsKeepRootAndSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TInfoOutcome>("outcome");
        QTest::addColumn<QString>("error");

        const Bytes chapters = Element(ChaptersId, Edition({Chapter(0)}));
        // The Segment announces 500 bytes, but the file ends after Info and the chapters, so the
        // data is cut short inside it.
        QTest::newRow("cut short before any Cluster")
            << ToByteArray(Cat({Header(), Id(SegmentId), Size(500), Info(1), chapters})) << TInfoOutcome::Incomplete
            << "the file is cut short or damaged before its first Cluster";
        QTest::newRow("no Segment") << ToByteArray(Cat({Header(), Info(1)})) << TInfoOutcome::Incomplete
                                    << "no Segment follows the EBML header";
        QTest::newRow("newer version")
            << ToByteArray(Cat({Header("matroska", 5), Master(SegmentId, {Info(1), Cluster()})}))
            << TInfoOutcome::Unsupported << "a Matroska file of version 5, newer than this program reads";
        // Another document type is refused with an empty error, while the next two rows, refused
        // as well, give a reason.
        QTest::newRow("not Matroska")
            << ToByteArray(Cat({Header("qorvex"), Master(SegmentId, {Info(1), chapters, Cluster()})}))
            << TInfoOutcome::Refused << "";
        QTest::newRow("no EBML header") << QByteArray("Attached notes\n") << TInfoOutcome::Refused
                                        << "the file does not start with an EBML header";
        QTest::newRow("empty") << QByteArray() << TInfoOutcome::Refused << "the file is empty";
        // A title whose size goes past the end of the file.
        QTest::newRow("value cut short")
            << ToByteArray(Cat({Header(), Id(SegmentId), UnknownSize(), chapters, Id(InfoId), Size(40), Id(TitleId),
                                Size(30), Bytes{'a', 'b'}}))
            << TInfoOutcome::ReadFailed << "the file ends inside the Title element at byte %1";
    }

    void failedReadsKeepRootAndSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TInfoOutcome, outcome);
        QFETCH(QString, error);
        const TMatroskaInfo info = ReadBytes(bytes, "Failed.MKV");
        QCOMPARE(info.Outcome, outcome);
        // The broken Title element is the last 5 bytes: two of ID, one of size and the letters a
        // and b. So it begins at the length minus 5, which replaces %1. Rows without %1 are
        // compared as they stand.
        QCOMPARE(info.Error, error.contains("%1") ? error.arg(bytes.size() - 5) : error);
        QCOMPARE(TreeTextLines({info.Root}), QStringList({"Failed.MKV", QString("\tSize : %1 bytes").arg(bytes.size())}));
        // The last row has chapters before the damaged title, and still neither an edition nor a
        // stream row may be left over from them.
        QVERIFY(RowTexts(info).isEmpty());
        QVERIFY(!info.HasEditions());
    }

    // The reader's words are shown in the user's language; the machine forms keep
    // them English, and a value of the file is never read as a placeholder.
    void readerWordsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("message"); // the JSON form's

        // The JSON message is not always the reader's reason: for this outcome it is a general
        // sentence, while the damaged row repeats the reader's words.
        QTest::newRow("refused") << ToByteArray(Cat({Header("matroska", 5), Master(SegmentId, {Info(1), Cluster()})}))
                                 << "a Matroska file of version 5, newer than this program reads"
                                 << "eine Matroska-Datei der Version 5, neuer als dieses Programm lesen kann"
                                 << "Not a Matroska file, or one cut short before its first Cluster";
        // Byte 9 in the expected texts only holds the place of the real offset, which
        // readerWordsFollowTheLanguage puts in once the length is known.
        QTest::newRow("damaged") << ToByteArray(Cat({Header(), Id(SegmentId), UnknownSize(), Id(InfoId), Size(40),
                                                     Id(TitleId), Size(30), Bytes{'a', 'b'}}))
                                 << "the file ends inside the Title element at byte 9"
                                 << "die Datei endet innerhalb des Elements Title bei Byte 9"
                                 << "the file ends inside the Title element at byte 9";
    }

    void readerWordsFollowTheLanguage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, message);
        // Made before the file is read, so the checks show that info.Error and the message stay
        // English with the German texts installed, and that Reason turns German.
        const TGermanTexts texts;
        QVERIFY(texts.IsInstalled());
        const TMatroskaInfo info = ReadBytes(bytes, "Failed.mkv");
        const QString at = QString::number(bytes.size() - 5);
        QCOMPARE(info.Error, QString(english).replace("byte 9", "byte " + at));
        QCOMPARE(OutcomeWords(info).Message, message.replace("byte 9", "byte " + at));
        QCOMPARE(OutcomeWords(info).Reason, QString(german).replace("Byte 9", "Byte " + at));
    }

    // A whole Segment without clusters: a file of chapters, or a recording stopped
    // before its first Cluster.
    void segmentWithoutClustersIsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const Bytes chapters = Element(ChaptersId, Edition({Chapter(0, {Display("Only")})}));
        // Here the size of the Segment tells where it ends; in the next row the end of the file
        // does. Neither counts as cut short, as all the announced bytes are there.
        QTest::newRow("Segment of known size") << ToByteArray(Cat({Header(), Master(SegmentId, {Info(1), chapters})}));
        QTest::newRow("Segment of unknown size up to the end of the file")
            << ToByteArray(Cat({Header(), Id(SegmentId), UnknownSize(), Info(1), chapters}));
    }

    void segmentWithoutClustersIsRead()
    {
        QFETCH(QByteArray, bytes);
        const TMatroskaInfo info = ReadBytes(bytes);
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QCOMPARE(TreeTextLines({info.Root.Children.back()}), QStringList({"Chapters Entry : 1", "\t00:00:00.000 - Only"}));
        QCOMPARE(RowTexts(info), QStringList({"Chapters"}));
    }

    // mkvextract numbers only the attached files that have FileData (even empty) and a
    // MIME type; ExtractId follows it, and the real tool writes each file's own bytes
    // under that ID. Each row: the attached files' data ('-' none), MIME types in hex
    // ('-' none), and the IDs expected.
    void attachmentIdsAreMkvextracts_data()
    {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("mimeTypes");
        QTest::addColumn<QList<int>>("ids");
        const QString text = QByteArray("text/plain").toHex();
        QTest::newRow("all complete") << QStringList{"a", "b"} << QStringList{text, text} << QList<int>{1, 2};
        // A file without data gets 0 and uses up no ID, so the empty file after it is 2, not 3.
        QTest::newRow("FileData missing, then empty")
            << QStringList{"a", "-", "", "d"} << QStringList{text, text, text, text} << QList<int>{1, 0, 2, 3};
        QTest::newRow("first without FileData") << QStringList{"-", "b"} << QStringList{text, text} << QList<int>{0, 1};
        // A MIME type that begins with a byte 0 counts as empty, since the text ends there,
        // although a/b follows. A single space, hex 20, is enough to count: that file gets ID 1
        // and the last one 2.
        QTest::newRow("MIME type missing, empty, a byte 0 first, a space")
            << QStringList{"a", "b", "c", "d", "e"} << QStringList{"-", "", "00612f62", "20", text}
            << QList<int>{0, 0, 0, 1, 2};
    }

    void attachmentIdsAreMkvextracts()
    {
        QFETCH(QStringList, data);
        QFETCH(QStringList, mimeTypes);
        QFETCH(QList<int>, ids);
        Bytes files;
        for (qsizetype i = 0; i < data.size(); ++i) {
            const std::string name = "file" + std::to_string(i) + ".txt";
            const QByteArray mime = QByteArray::fromHex(mimeTypes[i].toLatin1());
            const QByteArray bytes = data[i].toLatin1();
            // An empty Bytes() leaves the element out, while Binary with no bytes writes an
            // element of length 0. The two must differ, because data that is empty gets an ID and
            // data that is missing does not.
            const Bytes fileData = data[i] == "-" ? Bytes() : Binary(FileDataId, Bytes(bytes.begin(), bytes.end()));
            const Bytes mimeType = mimeTypes[i] == "-" ? Bytes() : Binary(FileMimeTypeId, Bytes(mime.begin(), mime.end()));
            files = Cat({files, Master(AttachedFileId, {String(FileNameId, name), mimeType, fileData,
                                                        UInt(FileUidId, static_cast<std::uint64_t>(i + 1))})});
        }
        const QString path = Folder.filePath("attached.mkv");
        QVERIFY(WriteFile(path, MatroskaFile(ToByteArray(Cat({Info(1), Element(AttachmentsId, files)})))));
        const TMatroskaInfo info = ReadMatroskaInfo(path, CodecNames);
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QList<int> read;
        for (const TAttachmentInfo& file : info.Attachments)
            read << file.ExtractId;
        QCOMPARE(read, ids);

        // Files with ID 0 cannot be asked for and are passed over; the others have to come out
        // with their own bytes, also when those are none.
        for (qsizetype i = 0; i < data.size(); ++i)
            if (ids[i] != 0)
                QCOMPARE(ExtractAttachment(path, ids[i]), std::optional(data[i].toLatin1()));
        // The ID after the highest one must give nothing, which catches a file that the tool
        // numbers and the reader leaves out. max_element needs a list that is not empty, so a row
        // has to have at least one attached file.
        QCOMPARE(ExtractAttachment(path, *std::max_element(ids.begin(), ids.end()) + 1), std::nullopt);
    }

    // HasCues: the Cues name the track in a cue point with a time.
    void tracksKnowTheirCues()
    {
        const auto cuePoint = [](std::uint64_t track) {
            return Master(0xBB, {UInt(0xB3, 0), Master(0xB7, {UInt(0xF7, track), UInt(0xF1, 0)})});
        };
        const Bytes tracks = Element(TracksId, Cat({Track(1, 1, "V_MPEG1"), Track(2, 2, "A_AC3"), Track(3, 17, "S_TEXT/UTF8")}));
        // Track 3 is named twice and before track 1: neither repetition nor order matters, and
        // track 2, which no cue point names, must stay false.
        const Bytes cues = Master(0x1C53BB6B, {cuePoint(3), cuePoint(1), cuePoint(3)});
        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tracks, cues}))));
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QList<bool> hasCues;
        for (const TTrackInfo& track : info.Tracks)
            hasCues << track.HasCues;
        QCOMPARE(hasCues, QList<bool>({true, false, true}));
    }

    // What mkvextract writes for a track follows its codec ID, and for WavPack whether
    // the track declares block additions (its correction data, in a .wvc).
    void filesWrittenForATrack()
    {
        // The same element is given to a WavPack and an AC3 track: it adds the .wvc to the first
        // and changes nothing for the second. V_NEW, a codec ID without an extension of its own,
        // falls back to bin.
        const Bytes maxBlockAdditionId = UInt(0x55EE, 1);
        const Bytes tracks = Element(TracksId, Cat({Track(1, 17, "S_VOBSUB"), Track(2, 2, "A_WAVPACK4"),
                                                    Track(3, 2, "A_WAVPACK4", {maxBlockAdditionId}),
                                                    Track(4, 2, "A_AC3", {maxBlockAdditionId}), Track(5, 1, "V_NEW")}));
        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(Cat({Info(1), tracks}))));
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QStringList files;
        for (const TTrackInfo& track : info.Tracks)
            files << (QStringList(track.Extension) + track.ExtraExtensions).join('+');
        QCOMPARE(files, QStringList({"idx+sub", "wv", "wv+wvc", "ac3", "bin"}));
    }

    void nameWithAnyCharactersOpens()
    {
        // Linux allows everything but the slash and the byte 0 in a file name, so such a name has
        // to reach the reader and come back unchanged as the root's text.
        const QString name = "日本 ü \\:*?\"<>|.mkv";
        const TMatroskaInfo info = ReadBytes(MatroskaFile(ToByteArray(Info(1))), name);
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        QCOMPARE(info.Root.Text, name);
    }
};

// The class is declared in a .cpp file, so the code that moc makes for Q_OBJECT has to be included
// below, after the class.
QTEST_GUILESS_MAIN(TMatroskaInfoTest)
#include "tst_matroskainfo.moc"
