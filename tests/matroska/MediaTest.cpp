/*
 * Reads real media files written by mkvmerge and FFmpeg and compares the result with what the
 * MKVToolNix tools report about the same files. Container, tracks and attachments are checked
 * against the JSON of mkvmerge, chapters and tags against the XML of mkvextract, which is first
 * turned into a small tree of nodes. Helpers that call themselves then walk the reader's nested
 * atoms and tags side by side with that tree. A last test checks chapter end times that the reader
 * works out itself, which the XML cannot confirm.
 */
#include "MediaTest.h"

#include "Fixture.h"
#include "ReadLimits.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>
#include <QXmlStreamReader>

namespace
{

// mkvmerge's identification, with the UIDs kept as text: they need all 64 bits,
// which a JSON number read as a double does not hold.
QJsonObject Identify(const QString& path)
{
    QByteArray json = RunTool("mkvmerge", {"-J", path}).value();
    // The change is made in the text, before it is parsed, since afterwards the low digits would
    // already be lost. For example, "uid": 123 becomes "uid": "123". The pattern expects exactly
    // one space after the colon.
    json = QString::fromUtf8(json).replace(QRegularExpression("(\"uid\": )(\\d+)"), "\\1\"\\2\"").toUtf8();
    return QJsonDocument::fromJson(json).object();
}

// Expects the text form that Identify makes. A UID that is absent, or still a number, gives an
// empty string and so 0.
std::uint64_t Uid(const QJsonValue& uid)
{
    return uid.toString().toULongLong();
}

// An element of mkvextract's XML output, with its text and children.
struct TXmlNode
{
    QString Name;
    QString Text;
    QList<TXmlNode> Children;

    // Looks at direct children only and keeps their order, so nested atoms or tags do not mix with
    // those of the level above.
    QList<TXmlNode> All(const QString& name) const
    {
        QList<TXmlNode> found;
        for (const TXmlNode& child : Children)
            if (child.Name == name)
                found << child;
        return found;
    }
    // Gives the first child of that name, or an empty string if there is none. Converted to a
    // number that is 0, which is how the comparisons below treat an element the XML leaves out.
    QString Value(const QString& name) const
    {
        const QList<TXmlNode> found = All(name);
        return found.isEmpty() ? QString() : found.first().Text.trimmed();
    }
};

// The reader must stand on a start element when this is called, and stands on the matching end
// element when it returns. Each nested call uses up its child's end element, so the one that ends
// the loop belongs to this node.
TXmlNode ReadXml(QXmlStreamReader& xml)
{
    TXmlNode node{xml.name().toString(), {}, {}};
    // The second condition ends the loop when the XML is broken off or invalid, where no further
    // end element would come.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isStartElement())
            node.Children << ReadXml(xml);
        else if (xml.isCharacters())
            node.Text += xml.text();
    }
    return node;
}

TXmlNode Extract(const QString& path, const QString& mode)
{
    QXmlStreamReader xml(RunTool("mkvextract", {path, mode, "-"}).value());
    // Skips the XML declaration and whatever else stands before the root element.
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    // A file without chapters or tags may give no XML at all. The empty node then has no children,
    // which matches an empty list in the reader.
    return xml.atEnd() ? TXmlNode() : ReadXml(xml);
}

// "HH:MM:SS.nnnnnnnnn" in nanoseconds.
std::uint64_t Nanoseconds(const QString& time)
{
    // Needs all four parts and nine digits after the point, since the last part is taken as
    // nanoseconds as it stands. "00:01:02.500000000" gives (0 * 60 + 1) * 60 + 2 = 62 seconds, so
    // 62,500,000,000.
    const QStringList parts = time.split(QRegularExpression("[:.]"));
    return ((parts[0].toULongLong() * 60 + parts[1].toULongLong()) * 60 + parts[2].toULongLong()) * 1'000'000'000
        + parts[3].toULongLong();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

void CompareAtoms(const std::vector<TMatroskaChapterAtom>& atoms, const QList<TXmlNode>& expected)
{
    // The sizes are compared first because a failed QCOMPARE returns at once, so the loop runs
    // only when each index is valid in both lists.
    QCOMPARE(atoms.size(), static_cast<std::size_t>(expected.size()));
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const TMatroskaChapterAtom& atom = atoms[i];
        const TXmlNode& node = expected[static_cast<qsizetype>(i)];
        QCOMPARE(atom.ChapterUID, static_cast<std::uint64_t>(node.Value("ChapterUID").toULongLong()));
        QCOMPARE(atom.ChapterTimeStart, Nanoseconds(node.Value("ChapterTimeStart")));
        // The reader fills in ends that the file does not give, so an end is compared only where
        // the XML has one. The filled-in ends are checked in fillsTheEndsOfMuxedChapters.
        if (!node.Value("ChapterTimeEnd").isEmpty())
            QCOMPARE(atom.ChapterTimeEnd, Nanoseconds(node.Value("ChapterTimeEnd")));
        QCOMPARE(atom.ChapterFlagHidden, node.Value("ChapterFlagHidden").toUInt());
        const QList<TXmlNode> displays = node.All("ChapterDisplay");
        QCOMPARE(atom.Displays.size(), static_cast<std::size_t>(displays.size()));
        for (std::size_t d = 0; d < atom.Displays.size(); ++d) {
            QCOMPARE(Text(atom.Displays[d].ChapString), displays[static_cast<qsizetype>(d)].Value("ChapterString"));
            QCOMPARE(Text(atom.Displays[d].ChapLanguage), displays[static_cast<qsizetype>(d)].Value("ChapterLanguage"));
        }
        // An atom without nested atoms ends the recursion: both lists are empty and the loop does
        // not run.
        CompareAtoms(atom.SubChapters, node.All("ChapterAtom"));
    }
}

// Works like CompareAtoms: sizes first, then each pair in order, then the tags nested inside it.
void CompareSimpleTags(const std::vector<TMatroskaSimpleTag>& simpleTags, const QList<TXmlNode>& expected)
{
    QCOMPARE(simpleTags.size(), static_cast<std::size_t>(expected.size()));
    for (std::size_t i = 0; i < simpleTags.size(); ++i) {
        const TXmlNode& node = expected[static_cast<qsizetype>(i)];
        QCOMPARE(Text(simpleTags[i].TagName), node.Value("Name"));
        QCOMPARE(Text(simpleTags[i].TagString), node.Value("String"));
        QCOMPARE(Text(simpleTags[i].TagLanguage), node.Value("TagLanguage"));
        CompareSimpleTags(simpleTags[i].SubTags, node.All("Simple"));
    }
}

QString Dimensions(std::uint32_t width, std::uint32_t height)
{
    return QString("%1x%2").arg(width).arg(height);
}

} // namespace

// The column fourCC is filled only for the VFW file. In the other rows a video track must have an
// empty one.
void TMediaTest::agreesWithMkvmerge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("fourCC");
    QTest::newRow("mkvmerge: tracks, attachments, chapters, tags") << "movie.mkv" << QByteArray();
    QTest::newRow("mkvmerge: VFW video") << "vfw.mkv" << QByteArray("XVID");
    QTest::newRow("mkvmerge: audio only") << "audio.mka" << QByteArray();
    QTest::newRow("mkvmerge: subtitles only") << "subtitles.mks" << QByteArray();
    QTest::newRow("FFmpeg") << "ffmpeg.mkv" << QByteArray();
    QTest::newRow("FFmpeg: WebM") << "ffmpeg.webm" << QByteArray();
    QTest::newRow("FFmpeg: to a pipe, unknown sizes") << "ffmpeg-pipe.mkv" << QByteArray();
}

void TMediaTest::agreesWithMkvmerge()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, fourCC);
    const QString path = MediaPath(name);
    const TParseOutcome outcome = ParsePath(path);
    QCOMPARE(outcome.Error, QString());
    QVERIFY(outcome.Result);
    const TMatroskaReader& reader = *outcome.Reader;
    const QJsonObject identified = Identify(path);

    const QJsonObject container = identified["container"].toObject()["properties"].toObject();
    const TMatroskaSegmentInfo& info = reader.SegmentInfo;
    QCOMPARE(Text(info.Title), container["title"].toString());
    QCOMPARE(Text(info.MuxingApp), container["muxing_application"].toString());
    QCOMPARE(Text(info.WritingApp), container["writing_application"].toString());
    // The reader gives milliseconds and mkvmerge nanoseconds, hence the factor 1e6. The reader's
    // value is a floating-point number, so a difference below 1000 ns is allowed.
    QVERIFY(qAbs(info.Duration * 1e6 - container["duration"].toDouble()) < 1000);
    if (container.contains("date_utc")) {
        // DateUTC counts nanoseconds from the start of 2001 and not from 1970. Divided by
        // 1,000,000 it is in milliseconds: 86,400,000,000,000 ns is one day and gives
        // 2001-01-02T00:00:00Z.
        const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
        QCOMPARE(epoch.addMSecs(info.DateUTC / 1'000'000).toString("yyyy-MM-dd'T'HH:mm:ss'Z'"),
                 container["date_utc"].toString());
    }
    // Only the file written to a pipe has a Segment of unknown size, because the writer could not
    // go back to fill it in.
    QCOMPARE(info.SegmentComplete, name != "ffmpeg-pipe.mkv");

    const QJsonArray tracks = identified["tracks"].toArray();
    QCOMPARE(reader.Tracks.size(), static_cast<std::size_t>(tracks.size()));
    // The reader keeps the track type as a number and mkvmerge names it. A name not in this map
    // would give 0 and fail the comparison.
    const QMap<QString, int> types{{"video", 1}, {"audio", 2}, {"subtitles", 0x11}};
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const TMatroskaTrackEntry& track = reader.Tracks[static_cast<std::size_t>(i)];
        const QJsonObject properties = tracks[i]["properties"].toObject();
        QCOMPARE(static_cast<int>(track.TrackType), types.value(tracks[i]["type"].toString()));
        QCOMPARE(track.TrackNumber, static_cast<std::uint32_t>(properties["number"].toInt()));
        QCOMPARE(track.TrackUID, Uid(properties["uid"]));
        QCOMPARE(Text(track.CodecID), properties["codec_id"].toString());
        QCOMPARE(Text(track.Language), properties["language"].toString());
        QCOMPARE(Text(track.Name), properties["track_name"].toString());
        QCOMPARE(track.FlagDefault != 0, properties["default_track"].toBool());
        QCOMPARE(track.FlagEnabled != 0, properties["enabled_track"].toBool());
        QCOMPARE(track.FlagForced != 0, properties["forced_track"].toBool());
        // A track without a default duration has no such property, which reads as 0.
        QCOMPARE(track.DefaultDuration, static_cast<std::uint64_t>(properties["default_duration"].toDouble()));
        // Of CodecPrivate only its first bytes are kept, and its size.
        const QByteArray codecPrivate = QByteArray::fromHex(properties["codec_private_data"].toString().toLatin1());
        // The size is that of the whole data, even when the kept bytes are fewer, so the two are
        // compared separately.
        QCOMPARE(track.CodecPrivateSize, static_cast<std::uint64_t>(codecPrivate.size()));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(track.CodecPrivate.data()),
                            static_cast<qsizetype>(track.CodecPrivate.size())),
                 codecPrivate.left(static_cast<qsizetype>(ReadLimit::BinaryPrefixBytes)));
        // Picture and sound fields are compared only for their own type of track. Subtitle tracks
        // have neither in mkvmerge's report.
        if (track.TrackType == 1) {
            QCOMPARE(Dimensions(track.PixelWidth, track.PixelHeight), properties["pixel_dimensions"].toString());
            QCOMPARE(Dimensions(track.DisplayWidth, track.DisplayHeight), properties["display_dimensions"].toString());
            QCOMPARE(QByteArray::fromStdString(track.FourCC), fourCC);
        } else if (track.TrackType == 2) {
            QCOMPARE(track.SamplingFrequency, properties["audio_sampling_frequency"].toDouble());
            QCOMPARE(track.Channels, static_cast<std::uint32_t>(properties["audio_channels"].toInt()));
            QCOMPARE(track.BitDepth, static_cast<std::uint32_t>(properties["audio_bits_per_sample"].toInt()));
        }
    }

    const QJsonArray attachments = identified["attachments"].toArray();
    QCOMPARE(reader.Attachments.size(), static_cast<std::size_t>(attachments.size()));
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        const TMatroskaAttachedFile& file = reader.Attachments[static_cast<std::size_t>(i)];
        const QJsonObject expected = attachments[i].toObject();
        QCOMPARE(Text(file.FileName), expected["file_name"].toString());
        QCOMPARE(Text(file.FileMimeType), expected["content_type"].toString());
        QCOMPARE(Text(file.FileDescription), expected["description"].toString());
        QCOMPARE(file.FileUID, Uid(expected["properties"].toObject()["uid"]));
        QCOMPARE(file.FileDataSize, static_cast<std::int64_t>(expected["size"].toInteger()));
        // The data lies where the reader says: it is the file that was attached.
        QFile source(MediaPath(Text(file.FileName)));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile muxed(path);
        // FileDataPosition counts from the start of the file, not from the start of the Segment,
        // so it can be passed to seek as it is.
        QVERIFY(muxed.open(QIODevice::ReadOnly) && muxed.seek(file.FileDataPosition));
        QCOMPARE(muxed.read(file.FileDataSize), source.readAll());
    }

    // A file without chapters gives a node without children, and the reader must then have no
    // editions either.
    const TXmlNode chapters = Extract(path, "chapters");
    const QList<TXmlNode> editions = chapters.All("EditionEntry");
    QCOMPARE(reader.Editions.size(), static_cast<std::size_t>(editions.size()));
    for (qsizetype i = 0; i < editions.size(); ++i) {
        const TMatroskaEdition& edition = reader.Editions[static_cast<std::size_t>(i)];
        QCOMPARE(edition.EditionUID, static_cast<std::uint64_t>(editions[i].Value("EditionUID").toULongLong()));
        CompareAtoms(edition.Chapters, editions[i].All("ChapterAtom"));
    }

    const QList<TXmlNode> tags = Extract(path, "tags").All("Tag");
    QCOMPARE(reader.Tags.size(), static_cast<std::size_t>(tags.size()));
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const TMatroskaTag& tag = reader.Tags[static_cast<std::size_t>(i)];
        // A tag without Targets gives a default node here, so the values below are expected to be
        // 0 or empty.
        const TXmlNode targets = tags[i].All("Targets").value(0);
        QCOMPARE(tag.Targets.TargetTypeValue, targets.Value("TargetTypeValue").toUInt());
        QCOMPARE(Text(tag.Targets.TargetType), targets.Value("TargetType"));
        QCOMPARE(tag.Targets.TrackUID, static_cast<std::uint64_t>(targets.Value("TrackUID").toULongLong()));
        CompareSimpleTags(tag.SimpleTags, tags[i].All("Simple"));
    }
}

// The chapters of the muxed file give no ends but one: the others are filled in from
// the next start, the parent's end and the duration (2026 ms).
void TMediaTest::fillsTheEndsOfMuxedChapters()
{
    const TParseOutcome outcome = ParsePath(MediaPath("movie.mkv"));
    QVERIFY(outcome.Result);
    QStringList ends;
    // A lambda cannot call itself by name while it is being defined, so it gets itself as an
    // argument. A parent is written before its children, which sets the order of the expected
    // text.
    const auto atomEnds = [&](const auto& self, const std::vector<TMatroskaChapterAtom>& atoms) -> void {
        for (const TMatroskaChapterAtom& atom : atoms) {
            ends << QString("%1:%2").arg(atom.ChapterUID).arg(atom.ChapterTimeEnd / 1'000'000);
            self(self, atom.SubChapters);
        }
    };
    for (const TMatroskaEdition& edition : outcome.Reader->Editions)
        atomEnds(atomEnds, edition.Chapters);
    // Each item is a chapter's UID and its end in milliseconds. 111 ends at 500 where 112 starts,
    // 112 at 1000 with its parent 11, and 12 at the duration, 2026. The 2000 of 21 is the end
    // given in the file, which the reader leaves as it is.
    QCOMPARE(ends.join(' '), "11:1000 111:500 112:1000 12:2026 21:2000");
}
