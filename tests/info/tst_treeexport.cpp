/*
 * Checks how an information tree is exported as tab-indented text and as XML, together with the
 * file names and error messages of both exports. Trees come either ready-made from the fixtures or
 * from reading a Matroska file written for the test, so the latter cases cover the whole path from
 * file bytes through the tree to the document. Text exports are compared byte for byte, while XML
 * exports are mostly parsed back into one row per element and compared as lists. A recurring rule
 * is that an XML attribute's name comes from the node's kind and never from its text.
 */
#include "CodecNames.h"
#include "CodecTable.h"
#include "GermanTexts.h"
#include "MatroskaFixture.h"
#include "MatroskaInfo.h"
#include "TestFiles.h"
#include "TreeExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

using fixture::Leaf;

// Makes the node type known to Qt's metatype system, so that it can be a column of
// xmlAttributeName_data() and be fetched again by QFETCH. The macro has to stand at global scope,
// outside any namespace.
Q_DECLARE_METATYPE(TInfoNode)

namespace
{

// The text export of lines written in UTF-8 with LF ends, as this platform has it:
// on Windows after a byte-order mark and with CR LF ends.
QByteArray PlatformText(QByteArray bytes)
{
#ifdef Q_OS_WIN
    bytes.replace("\n", "\r\n");
    // The mark is added even to empty input, so on Windows an empty tree is expected to give a
    // file of exactly these three bytes.
    bytes.prepend("\xEF\xBB\xBF");
#endif
    return bytes;
}

// One row per element: "depth element attribute=value"; an error row when the
// document is not well-formed.
QStringList XmlRows(const QByteArray& document)
{
    QStringList rows;
    QXmlStreamReader reader(document);
    // The depth is raised before a row is built, so starting at -1 gives the document element
    // depth 0.
    int depth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            QString row = QString::number(depth) + " " + reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                row += " " + attribute.name().toString() + "=" + attribute.value().toString();
            rows.append(row);
        } else if (reader.isEndElement()) {
            // The reader reports an end for a self-closed element too, so the depth returns to its
            // earlier value after each item, with or without children.
            --depth;
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            // The export keeps its data in attributes. Stray text between elements becomes a row
            // of its own, which no expected list contains, so the comparison fails instead of
            // passing over it.
            rows.append("text content: " + reader.text().toString());
        }
    }
    // An error also ends the loop above, since atEnd() is then true. The rows read so far stay in
    // front of the error row, which shows how far the document could be parsed.
    if (reader.hasError())
        rows.append("error: " + reader.errorString());
    return rows;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and treats those ending in
// _data as the tables of their namesakes. A failed check returns from the current slot only, so
// the later tests still run, on whatever files the earlier ones left behind.
class TTreeExportTest : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and is removed with the test object. Most tests also pass it
    // as the folder of codec names, so no test may put a CodecsFriendlyNames.ini here: the
    // built-in names expected elsewhere would be replaced.
    QTemporaryDir Folder;

private slots:
    // The suggested names carry no folder and lose only the last extension: my.movie.mkv gives
    // my.movie_info.txt. A dot in a folder's name, as in /media.d/film, must not be taken for the
    // start of an extension. The endings differ on purpose in these rows: _info for text, _infos
    // for XML.
    void defaultNames_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("textName");
        QTest::addColumn<QString>("xmlName");
        QTest::newRow("extension") << "/media/sample.mkv" << "sample_info.txt" << "sample_infos.xml";
        QTest::newRow("two dots") << "/media/my.movie.mkv" << "my.movie_info.txt" << "my.movie_infos.xml";
        QTest::newRow("no extension") << "/media/sample" << "sample_info.txt" << "sample_infos.xml";
        QTest::newRow("dot in a folder") << "/media.d/film" << "film_info.txt" << "film_infos.xml";
    }

    void defaultNames()
    {
        QFETCH(QString, input);
        QFETCH(QString, textName);
        QFETCH(QString, xmlName);
        QCOMPARE(DefaultTextExportName(input), textName);
        QCOMPARE(DefaultXmlExportName(input), xmlName);
    }

    // Uses the ready-made tree, so a failure here points at the text export and not at the reading
    // of the file. The comparison is exact: the space at the end of an empty name and the missing
    // space in "Pixel Height :720" are part of the expected bytes.
    void textOfTheSample()
    {
        // The lines of the sample file: tabs, then the text.
        const std::vector<std::pair<int, QString>> lines{
            {0, "sample.mkv"},
            {1, "Size : 700.00 MB"},
            {1, "Duration : 01:30:00.000"},
            {1, "Title : Sample"},
            {1, "Writing Application : libebml 0.7.7 + libmatroska 0.8.1"},
            {1, "Muxing Application : mkvmerge 2.0.2"},
            {1, "Date : 2007-06-01 12:00:00.000"},
            {1, "Total Tracks : 2"},
            {2, "Track 1 [Video]"},
            {3, "Codec : MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)"},
            {3, "Name : "},
            {3, "Language : English (eng)"},
            {3, "Flags : Default"},
            {3, "FrameRate : 23.9760"},
            {3, "Pixel Width : 1280"},
            {3, "Pixel Height :720"},
            {2, "Track 2 [Audio]"},
            {3, "Codec : Dolby AC3 (A_AC3)"},
            {3, "Name : Surround"},
            {3, "Language : English (eng)"},
            {3, "Flags : Default"},
            {3, "Sampling Frequency : 48000"},
            {3, "Channels : 6"},
            {1, "Total Attached File : 1"},
            {2, "Attached File 1"},
            {3, "Name : cover.jpg (Front cover)"},
            {3, "UID : 305419896"},
            {1, "Chapters Entry : 1"},
            {2, "00:00:00.000 - Opening"},
            {2, "00:45:00.000 - Part Two"},
        };
        // Each node is its depth in tabs, its text and a line end, the last line included. The
        // first track's codec, at depth 3, therefore starts with three tabs.
        QByteArray expected;
        for (const auto& [tabs, text] : lines)
            expected += (QString(tabs, '\t') + text + "\n").toUtf8();
        expected = PlatformText(expected);

        const QString path = Folder.filePath("sample_info.txt");
        SaveTreeAsText({fixture::SampleTree()}, path);
        QCOMPARE(ReadFile(path), expected);
    }

    // The expected bytes use plain LF ends, and textFile() adapts them to the platform, so one
    // table serves all systems. In the row of line breaks the LF, the CR and U+2028 are each
    // replaced by a U+FFFD of their own, while the tab stays, since it does not end a line.
    void textFile_data()
    {
        QTest::addColumn<QString>("rootText");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("root only") << "a.mkv" << QByteArray("a.mkv\n");
        // Japanese and a character beyond U+FFFF stay as they are; a lone surrogate,
        // which UTF-8 cannot hold, becomes U+FFFD.
        QTest::newRow("any characters") << QString::fromUtf16(u"日\U0001F600\xD800")
                                        << QByteArray("\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBD\n");
        // A line break inside a text would start a line that is no node: U+FFFD stands for it.
        QTest::newRow("line breaks") << QString::fromUtf16(u"a\nb\r\u2028\tc")
                                     << QByteArray("a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\tc\n");
    }

    void textFile()
    {
        QFETCH(QString, rootText);
        QFETCH(QByteArray, bytes);
        const QString path = Folder.filePath("one.txt");
        SaveTreeAsText({TInfoNode{rootText, {}}}, path);
        QCOMPARE(ReadFile(path), PlatformText(bytes));
    }

    void emptyTreeGivesAnEmptyText()
    {
        const QString path = Folder.filePath("empty.txt");
        SaveTreeAsText({}, path);
        QCOMPARE(ReadFile(path), PlatformText({}));
    }

    // The earlier file is 1000 bytes long and the new text only a few. If the save wrote over the
    // start without dropping the rest, a tail of x would remain and the comparison would fail.
    void textReplacesALongerFile()
    {
        const QString path = Folder.filePath("replaced.txt");
        QVERIFY(fixture::WriteFile(path, QByteArray(1000, 'x')));
        SaveTreeAsText({Leaf("a")}, path);
        QCOMPARE(ReadFile(path), PlatformText("a\n"));
    }

    // The tree that the information pass makes of the sample, whose nodes know their kinds.
    void xmlOfTheSample()
    {
        const QString input = Folder.filePath("sample.mkv");
        QVERIFY(fixture::WriteFile(input, fixture::SampleFile(), fixture::SampleSize));
        const TMatroskaInfo info = ReadMatroskaInfo(input, TCodecNames::LoadCodecNames(Folder.path()));
        // The path passed in ends in .txt, yet the document must appear under .xml, with nothing
        // left under the name that was asked for. The name also has to differ from the
        // sample_info.txt of the text test, because that file is still in the shared folder when
        // the next line checks for absence.
        SaveTreeAsXml({info.Root}, Folder.filePath("sample_infos.txt"), "C:\\Tools\\extract.exe");
        QVERIFY(!QFile::exists(Folder.filePath("sample_infos.txt")));
        const QByteArray document = ReadFile(Folder.filePath("sample_infos.xml"));
        QVERIFY2(document.startsWith("<tree2xml "), document.left(40)); // no declaration, no indentation
        // Depths are one higher than the tabs of the text export, because tree2xml takes depth 0
        // and the file's node depth 1. "Track 1 [Video]" has two tabs there and depth 3 here.
        QCOMPARE(XmlRows(document),
                 QStringList({
                     "0 tree2xml app=C:\\Tools\\extract.exe",
                     "1 item file=sample.mkv",
                     "2 item size=Size : 700.00 MB",
                     "2 item duration=Duration : 01:30:00.000",
                     "2 item title=Title : Sample",
                     "2 item writingapp=Writing Application : libebml 0.7.7 + libmatroska 0.8.1",
                     "2 item muxingapp=Muxing Application : mkvmerge 2.0.2",
                     "2 item date=Date : 2007-06-01 12:00:00.000",
                     "2 item totaltracks=Total Tracks : 2",
                     "3 item video1=Track 1 [Video]",
                     "4 item codec=Codec : MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)",
                     "4 item name=Name : ",
                     "4 item lang=Language : English (eng)",
                     "4 item flags=Flags : Default",
                     "4 item fps=FrameRate : 23.9760",
                     "4 item width=Pixel Width : 1280",
                     "4 item height=Pixel Height :720",
                     "3 item audio2=Track 2 [Audio]",
                     "4 item codec=Codec : Dolby AC3 (A_AC3)",
                     "4 item name=Name : Surround",
                     "4 item lang=Language : English (eng)",
                     "4 item flags=Flags : Default",
                     "4 item freq=Sampling Frequency : 48000",
                     "4 item ch=Channels : 6",
                     "2 item totalattachedfile=Total Attached File : 1",
                     "3 item text=Attached File 1",
                     "4 item name=Name : cover.jpg (Front cover)",
                     "4 item uid=UID : 305419896",
                     "2 item chap=Chapters Entry : 1",
                     "3 item text=00:00:00.000 - Opening",
                     "3 item text=00:45:00.000 - Part Two",
                 }));
    }

    // The XML export's kinds are the same in every language; its values are the tree's
    // shown texts, which follow it.
    void xmlKindsStayUnderGerman()
    {
        const QString input = Folder.filePath("sample.mkv");
        QVERIFY(fixture::WriteFile(input, fixture::SampleFile(), fixture::SampleSize));
        // Reads the file anew on each call, because the texts are made while reading: a tree kept
        // from the first call would still hold English texts after the switch.
        const auto kindsAndValues = [&] {
            const TMatroskaInfo info = ReadMatroskaInfo(input, TCodecNames::LoadCodecNames(Folder.path()));
            SaveTreeAsXml({info.Root}, Folder.filePath("kinds.xml"), "/usr/bin/qorvex-wizard");
            QStringList kinds;
            QStringList values;
            for (const QString& row : XmlRows(ReadFile(Folder.filePath("kinds.xml")))) {
                // Cuts each row at its first equals sign only: "2 item size=Size : 700.00 MB"
                // gives the kind "2 item size" and the value "Size : 700.00 MB". A value that
                // contains further equals signs stays whole. Depth and element name are part of
                // the kind, so a changed structure is noticed as well.
                kinds.append(row.section(u'=', 0, 0));
                values.append(row.section(u'=', 1));
            }
            return std::pair{kinds, values};
        };
        // The English rows must be taken before the German texts are set up on the next line; in
        // the other order both runs would be German and the last check would fail.
        const auto [englishKinds, englishValues] = kindsAndValues();
        const TGermanTexts german;
        QVERIFY(german.IsInstalled());
        const auto [germanKinds, germanValues] = kindsAndValues();
        QCOMPARE(germanKinds, englishKinds);
        // The word has to be German, but either decimal sign is accepted. Together with the
        // inequality below it shows that the language really changed, without which equal kinds
        // would prove nothing.
        QVERIFY(germanValues.contains("Größe : 700,00 MB") || germanValues.contains("Größe : 700.00 MB"));
        QVERIFY(germanValues != englishValues);
    }

    void xmlOfARootOnly()
    {
        // A single node is small enough to compare the raw bytes, which fixes what the parsed rows
        // cannot show: the quoting, the self-closed item and the lack of any line break, also at
        // the end.
        SaveTreeAsXml({TInfoNode{"x.webm", {}, TNodeKind::File}}, Folder.filePath("root.xml"), "/usr/bin/qorvex-wizard");
        QCOMPARE(ReadFile(Folder.filePath("root.xml")),
                 QByteArray("<tree2xml app=\"/usr/bin/qorvex-wizard\"><item file=\"x.webm\"/></tree2xml>"));
    }

    // Covers two groups of characters. Markup, tabs and line ends must survive unchanged; an XML
    // parser turns a literal tab or line end in an attribute into a space, so this works only if
    // they are written as character references. U+0001, a lone surrogate and U+FFFF are not
    // allowed in XML 1.0 in any form, so each is expected back as U+FFFD.
    void xmlReadsBackTheTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        const QString replacement(QChar::ReplacementCharacter);
        QTest::newRow("markup characters") << "Title : a & b <c> \"d\" 'e'" << "Title : a & b <c> \"d\" 'e'";
        QTest::newRow("beyond Latin-1") << "Title : 日本語 \U0001F600" << "Title : 日本語 \U0001F600";
        QTest::newRow("tab and line ends") << "Title : a\tb\nc\r\nd" << "Title : a\tb\nc\r\nd";
        QTest::newRow("control character") << QString("Title : a") + QChar(1) + "b" << "Title : a" + replacement + "b";
        QTest::newRow("lone surrogate") << QString("Title : ") + QChar(0xDC00) << "Title : " + replacement;
        QTest::newRow("noncharacter") << QString("Title : ") + QChar(0xFFFF) << "Title : " + replacement;
    }

    void xmlReadsBackTheTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        const QString path = Folder.filePath("texts.xml");
        // The same text goes in twice, as the title node and as the application's path, because
        // both end up in attributes and need the same treatment.
        SaveTreeAsXml({TInfoNode{"m.mkv", {TInfoNode{text, {}, TNodeKind::Title}}, TNodeKind::File}}, path, text);
        QCOMPARE(XmlRows(ReadFile(path)),
                 QStringList({"0 tree2xml app=" + readBack, "1 item file=m.mkv", "2 item title=" + readBack}));
    }

    void xmlAttributeName_data()
    {
        QTest::addColumn<TInfoNode>("node");
        QTest::addColumn<QString>("attribute");
        // All nodes made here share the text "x", so the expected attribute can come only from the
        // kind.
        const auto row = [](const char* name, TNodeKind kind, const char* attribute) {
            QTest::newRow(name) << TInfoNode{"x", {}, kind} << attribute;
        };
        row("text", TNodeKind::Text, "text");
        row("file", TNodeKind::File, "file");
        row("size", TNodeKind::Size, "size");
        row("duration", TNodeKind::Duration, "duration");
        row("title", TNodeKind::Title, "title");
        row("writing application", TNodeKind::WritingApp, "writingapp");
        row("muxing application", TNodeKind::MuxingApp, "muxingapp");
        row("date", TNodeKind::Date, "date");
        row("one track", TNodeKind::TotalTrack, "totaltrack");
        row("tracks", TNodeKind::TotalTracks, "totaltracks");
        row("codec", TNodeKind::Codec, "codec");
        row("fourcc", TNodeKind::FourCC, "fourcc");
        row("format tag", TNodeKind::FormatTag, "wformattag");
        row("name", TNodeKind::Name, "name");
        row("language", TNodeKind::Language, "lang");
        row("BCP 47 language", TNodeKind::LanguageBcp47, "bcp47");
        row("flags", TNodeKind::Flags, "flags");
        row("frame rate", TNodeKind::FrameRate, "fps");
        row("pixel width", TNodeKind::PixelWidth, "width");
        row("pixel height", TNodeKind::PixelHeight, "height");
        row("display width", TNodeKind::DisplayWidth, "dwidth");
        row("display height", TNodeKind::DisplayHeight, "dheight");
        row("sampling frequency", TNodeKind::SamplingFrequency, "freq");
        // Some kinds have no attribute name of their own and fall back to "text", like the bit
        // depth and the damage node below. Giving one a name changes the exported format, and its
        // row here has to change with it.
        row("output sampling frequency", TNodeKind::OutputSamplingFrequency, "text");
        row("channels", TNodeKind::Channels, "ch");
        row("bit depth", TNodeKind::BitDepth, "text");
        row("one attached file", TNodeKind::TotalAttachedFile, "totalattachedfile");
        row("attached files", TNodeKind::TotalAttachedFiles, "totalattachedfiles");
        row("attached file", TNodeKind::AttachedFile, "text");
        row("uid", TNodeKind::Uid, "uid");
        row("edition", TNodeKind::Edition, "chap");
        row("chapter", TNodeKind::Chapter, "text");
        row("damage", TNodeKind::Damage, "text");
        // A track's node: the type's word and the track's number, its index plus 1.
        const auto track = [](const char* name, std::uint8_t type, int index, const char* attribute) {
            QTest::newRow(name) << TInfoNode{"x", {}, TNodeKind::Track, index, type} << attribute;
        };
        track("video track", 0x01, 0, "video1");
        track("audio track 12", 0x02, 11, "audio12");
        track("complex track", 0x03, 2, "complex3");
        track("logo track", 0x10, 3, "logo4");
        track("subtitles track", 0x11, 4, "sub5");
        // Track types without a word of their own get plain "text", with no number added: index 5
        // does not give "text6". The last row, 0x81, shares its lowest bit with video's 0x01 and
        // still must not count as video, so the type has to be compared as a whole value.
        track("buttons track", 0x12, 5, "text");
        track("control track", 0x20, 6, "text");
        track("track of no known type", 0x81, 7, "text");
    }

    void xmlAttributeName()
    {
        QFETCH(TInfoNode, node);
        QFETCH(QString, attribute);
        QCOMPARE(XmlAttributeName(node), attribute);
    }

    // Kinds come from where the node is made, whatever its text says.
    void xmlOfCraftedFiles_data()
    {
        using namespace fixture;
        using namespace ebml;
        QTest::addColumn<QByteArray>("segmentChildren");
        QTest::addColumn<QStringList>("rows"); // from the root's third child on (after Size, Duration)
        // The three rows that a segment's information gives when it holds no title and no
        // application names: the nodes are still there, with nothing after the colon.
        const QStringList untitled{"2 item title=Title : ", "2 item writingapp=Writing Application : ",
                                   "2 item muxingapp=Muxing Application : "};
        QTest::newRow("title that names a file") << ToByteArray(Info(1, {String(TitleId, "movie.mkv")}))
                                                 << QStringList{"2 item title=Title : movie.mkv",
                                                                "2 item writingapp=Writing Application : ",
                                                                "2 item muxingapp=Muxing Application : "};
        // The track carries number 3 in the file but is exported as "Track 1" and sub1, so the
        // number shown is its position among the tracks. Type 17 is 0x11, subtitles. Its name ends
        // in "[Video]" like the heading of a video track, yet stays under the attribute "name".
        QTest::newRow("track named like a track")
            << ToByteArray(Cat({Info(1), Element(TracksId, Track(3, 17, "S_TEXT/UTF8", {String(NameId, "clip [Video]"),
                                                                                        UInt(FlagEnabledId, 0)}))}))
            << untitled + QStringList{"2 item totaltrack=Total Track : 1", "3 item sub1=Track 1 [Subtitles]",
                                      "4 item codec=Codec : UTF-8 Plain Text (S_TEXT/UTF8)",
                                      "4 item name=Name : clip [Video]", "4 item lang=Language : English (eng)",
                                      "4 item flags=Flags : Default, Disabled"};
        // The edition's flags come before its chapters, at the same depth, and the inner chapter
        // lies one level deeper than the outer one. Its start of 5000000 nanoseconds is shown as
        // 00:00:00.005.
        QTest::newRow("edition flags and nested chapters")
            << ToByteArray(Cat({Info(1), Master(ChaptersId, {Element(EditionEntryId,
                                                                     Cat({UInt(EditionFlagOrderedId, 1),
                                                                          Chapter(0, {Display("Track 2 [Audio]"),
                                                                                      Chapter(5000000, {Display("Size : 1")})})}))})}))
            << untitled + QStringList{"2 item chap=Chapters Entry : 1", "3 item flags=Flags : Ordered",
                                      "3 item text=00:00:00.000 - Track 2 [Audio]", "4 item text=00:00:00.005 - Size : 1"};
    }

    void xmlOfCraftedFiles()
    {
        QFETCH(QByteArray, segmentChildren);
        QFETCH(QStringList, rows);
        // Even the file's own name is shaped like a title node; the root must still be exported
        // under "file".
        const QString input = Folder.filePath("Title : crafted.mkv");
        QVERIFY(fixture::WriteFile(input, fixture::MatroskaFile(segmentChildren)));
        const TMatroskaInfo info = ReadMatroskaInfo(input, TCodecNames::LoadCodecNames(Folder.path()));
        // Checked before the export, so that a crafted file that could not be read shows up as
        // such and not as a puzzling difference between rows.
        QCOMPARE(info.Outcome, TInfoOutcome::Read);
        const QString output = Folder.filePath("crafted.xml");
        SaveTreeAsXml({info.Root}, output, "app");
        const QStringList written = XmlRows(ReadFile(output));
        QCOMPARE(written.mid(0, 2), QStringList({"0 tree2xml app=app", "1 item file=Title : crafted.mkv"}));
        // Rows 0 and 1 are compared above. Rows 2 and 3 are the size and the duration, which are
        // left out, so the expected lists start at index 4.
        QCOMPARE(written.mid(4), rows);
    }

    // A codec-names file that renames every codec, even to texts shaped like other
    // nodes, changes the texts of the codec, FourCC and format tag nodes and nothing
    // else: the exported kinds stay those of the built-in names.
    void xmlKindsIgnoreCodecNames()
    {
        using namespace fixture;
        using namespace ebml;
        // Every codec gets this one name, which looks like a track's heading. If kinds were
        // derived from texts, the codec nodes would be exported as tracks.
        const QByteArray misleading = "Track 9 [Video]";
        QByteArray ini = "[Matroska]\r\n";
        std::vector<Bytes> tracks;
        std::uint64_t number = 0;
        for (const TCodecRow& row : CodecTable()) {
            // Added before the two special codecs are skipped, so that their identifiers are
            // renamed as well.
            ini += row.Id.toLatin1() + '=' + misleading + "\r\n";
            if (row.Id == u"V_MS/VFW/FOURCC" || row.Id == u"A_MS/ACM")
                continue; // below, with the codec private data that names their codecs
            // The type follows the identifier's prefix: V_ gives video (1), A_ gives audio (2),
            // anything else is written as subtitles (17).
            const std::uint64_t type = row.Id.startsWith(u"V_") ? 1 : row.Id.startsWith(u"A_") ? 2 : 17;
            tracks.push_back(Track(++number, type, row.Id.toString().toStdString()));
        }
        Bytes bitmapInfo(40, 0);
        // The private data is a 40-byte BITMAPINFOHEADER, whose compression field, the FourCC,
        // lies at offset 16. The remaining fields stay zero.
        std::copy_n("XVID", 4, bitmapInfo.begin() + 16);
        tracks.push_back(Track(++number, 1, "V_MS/VFW/FOURCC", {Binary(CodecPrivateId, bitmapInfo)}));
        Bytes waveFormat(18, 0);
        // The format tag is the first two bytes of a WAVEFORMATEX, low byte first: 0x55 followed
        // by 0 is 0x0055, or 85. The names file below lists the tag in both spellings, decimal and
        // four hexadecimal digits.
        waveFormat[0] = 0x55;
        tracks.push_back(Track(++number, 2, "A_MS/ACM", {Binary(CodecPrivateId, waveFormat)}));
        ini += "[Video]\r\nXVID=Title : movie.mkv\r\n[Audio]\r\n85=Name : clip\r\n0055=Name : clip\r\n";
        Bytes allTracks;
        for (const Bytes& track : tracks)
            allTracks.insert(allTracks.end(), track.begin(), track.end());
        const QString input = Folder.filePath("codecs.mkv");
        QVERIFY(fixture::WriteFile(input, MatroskaFile(ToByteArray(Cat({Info(1), Element(TracksId, allTracks)})))));

        // A folder of its own for the misleading names, so that the shared one keeps giving the
        // built-in names to the first export and to the other tests.
        QTemporaryDir renamedFolder;
        QVERIFY(fixture::WriteFile(QDir(renamedFolder.path()).filePath("CodecsFriendlyNames.ini"), ini));
        // Reads and exports the same input with the names of the given folder. The document is
        // written into that folder too, so the two runs do not overwrite each other.
        const auto exported = [&](const QString& namesFolder) {
            const TMatroskaInfo info = ReadMatroskaInfo(input, TCodecNames::LoadCodecNames(namesFolder));
            const QString output = QDir(namesFolder).filePath("codecs.xml");
            SaveTreeAsXml({info.Root}, output, "app");
            return XmlRows(ReadFile(output));
        };
        const QStringList builtIn = exported(Folder.path());
        const QStringList renamed = exported(renamedFolder.path());
        // Has to come before the loop, which reads both lists with the same index: a shorter
        // second list would be read past its end.
        QCOMPARE(renamed.size(), builtIn.size());
        int codecRows = 0;
        for (qsizetype i = 0; i < builtIn.size(); ++i) {
            const QString kind = builtIn[i].section(u'=', 0, 0);
            QCOMPARE(renamed[i].section(u'=', 0, 0), kind);
            // The leading space makes the whole attribute name match, as in "4 item codec", and
            // not merely the end of a longer one.
            if (kind.endsWith(" codec") || kind.endsWith(" fourcc") || kind.endsWith(" wformattag")) {
                // The text must differ here, which proves that the names file was found and used
                // for this node. Without it the test would also pass if the renaming had no effect
                // at all.
                QVERIFY2(renamed[i] != builtIn[i], qPrintable(renamed[i]));
                ++codecRows;
            } else {
                QCOMPARE(renamed[i], builtIn[i]);
            }
        }
        // Each track gives one codec row, and number has counted all of them, the two special ones
        // included. The 2 stands for the one FourCC row and the one format tag row.
        QCOMPARE(codecRows, static_cast<int>(number) + 2);
    }

    void xmlFileName_data()
    {
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QString>("written");
        QTest::newRow("other extension") << "notes.txt" << "notes.xml";
        QTest::newRow("no extension") << "info" << "info.xml";
        QTest::newRow("already xml") << "info.xml" << "info.xml";
        QTest::newRow("last extension only") << "/d/x.tar.gz" << "/d/x.tar.xml";
        // Cutting at the last dot of the whole path would give "/d/a.xml"; only a dot in the
        // file's own name starts an extension.
        QTest::newRow("dot in a folder") << "/d/a.b/info" << "/d/a.b/info.xml";
    }

    void xmlFileName()
    {
        QFETCH(QString, confirmed);
        QFETCH(QString, written);
        QCOMPARE(XmlExportFileName(confirmed), written);
    }

    void saveErrorsNameTheFile_data()
    {
        QTest::addColumn<bool>("xml");
        QTest::newRow("text") << false;
        QTest::newRow("xml") << true;
    }

    void saveErrorsNameTheFile()
    {
        QFETCH(bool, xml);
        // The parent folder does not exist, so neither export can create its file. The name
        // already ends in .xml, so the XML export keeps it and one expected message fits both
        // rows.
        const QString path = Folder.filePath("no such folder/info.xml");
        try {
            if (xml)
                SaveTreeAsXml({Leaf("a")}, path, "app");
            else
                SaveTreeAsText({Leaf("a")}, path);
            // Reached only when the save returned normally; it fails the test and leaves the slot,
            // so the check after the catch is not run.
            QFAIL("no error raised");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            // Only the start of the message is compared, up to the opening bracket, because the
            // reason that follows may be worded differently from one system to another.
            QVERIFY2(message.startsWith("Can't write file " + path + " ("), qPrintable(message));
        }
        QVERIFY(!QFile::exists(path));
    }
};

// Runs the tests with a core application and no windowing, so no display is needed.
QTEST_GUILESS_MAIN(TTreeExportTest)
#include "tst_treeexport.moc"
