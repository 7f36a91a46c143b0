/*
 * Checks our subtitle writer against mkvextract: a case supplies a Matroska file, our writer
 * writes the track, and the result is compared byte for byte with what the tool writes from the
 * same file. Synthetic cases assemble the file element by element to reach edge cases; muxed cases
 * take long generated texts, let mkvmerge pack them and sometimes damage or remux the result. For
 * muxed files the tests also check how the frames were found, through the Cues or by the walk.
 * Where giving way is expected, the outcome and its reason are checked and mkvextract is not run.
 */
#include "NativeWriter.h"
#include "ReadLimits.h"
#include "TrackFrames.h"
#include "SubtitleFiles.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <fcntl.h>


using namespace subs;

namespace
{

// Where our writer writes in a test: the path itself.
TPlaceAt Target(const QString& path)
{
    // AT_FDCWD makes a relative path count from the current directory, while an absolute path
    // ignores it, so the same value serves for either kind.
    return {AT_FDCWD, QFile::encodeName(path), path};
}

// The constructor used here copies the bytes, so the result outlives the builder's temporary that
// each row passes in.
QByteArray FileBytes(const ebml::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

TPlannedOutput TrackOutput(const QString& codecId)
{
    // The track number is 1 because the synthetic files are read as having a single track. The
    // test that reads three tracks together overwrites the number after the call.
    TPlannedOutput output;
    output.Kind = TOutputKind::Track;
    output.Writer = TWriter::Native;
    output.Source.TrackNumber = 1;
    output.Source.CodecId = codecId;
    return output;
}

// Some cases cut this text at "Format: Layer" and at the CRLF before "[Events]". Both strings must
// stay in it, because substr throws when find has returned npos.
const std::string AssHeader = "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\nFormat: Name, Fontname\r\n"
                              "Style: Default,Arial\r\n\r\n[Events]\r\nFormat: Layer, Start, End, Style, Name, "
                              "MarginL, MarginR, MarginV, Effect, Text\r\n\r\n";
// Unlike AssHeader, this one has no styles section and ends right after the Format line, with no
// blank line behind it.
const std::string SsaHeader = "[Script Info]\r\nScriptType: v4.00\r\n\r\n[Events]\r\nFormat: Marked, Start, End, Style, "
                              "Name, MarginL, MarginR, MarginV, Effect, Text\r\n";

// A ContentEncodings element of one compression.
ebml::Bytes Compression(std::uint64_t scope, std::uint64_t algorithm, const std::string& settings = {})
{
    // The elements nest as ContentEncodings, ContentEncoding, then scope and ContentCompression.
    // The cases use scope 1 for frames alone and 3 for frames and CodecPrivate; algorithm 0 is
    // zlib, 1 bzlib and 3 header stripping.
    ebml::Bytes compression = ebml::UInt(0x4254, algorithm);
    // Only header stripping passes settings, the bytes removed from the front. For the other
    // algorithms the element is left out altogether, not written empty.
    if (!settings.empty())
        compression = ebml::Cat({compression, ebml::Element(0x4255, Text(settings))});
    return ebml::Master(0x6D80, {ebml::Master(0x6240, {ebml::UInt(0x5032, scope), ebml::Element(0x5034, compression)})});
}

// A zlib stream of the text.
std::string Zlib(const std::string& text)
{
    // qCompress puts the uncompressed length in four bytes before the stream. Matroska stores a
    // bare zlib stream, so those four bytes must go.
    return qCompress(QByteArray::fromStdString(text)).mid(4).toStdString();
}

// Frames laced the EBML way: the first size whole, the next as a signed difference.
ebml::Bytes EbmlLaced(const std::string& first, const std::string& second, const std::string& third)
{
    // The block starts with the number of frames less one, here 2 for three frames. The difference
    // is stored in one byte with a bias of 63, so it must lie between -63 and 63. For "one" and
    // "three" it is 2, and 2 + 63 = 65 gives the byte 0xC1. The size of the third frame is not
    // stored: it is what remains of the block.
    const int difference = static_cast<int>(second.size()) - static_cast<int>(first.size());
    return ebml::Cat({ebml::Bytes{2}, ebml::Size(first.size()), ebml::Bytes{static_cast<std::uint8_t>(0x80 | (difference + 63))},
                      Text(first + second + third)});
}

// ASS events of these read orders, 10 ms apart, one after another.
ebml::Bytes AssEvents(const std::vector<std::string>& readOrders)
{
    // The event text ends in e and the event's place in the file, so two events of the same read
    // order can still be told apart in the output. Events last 5 ms at steps of 10 ms and so do
    // not overlap.
    ebml::Bytes events;
    for (std::size_t i = 0; i < readOrders.size(); ++i)
        events = ebml::Cat({events, Group(static_cast<int>(i) * 10, readOrders[i] + ",0,Default,,0,0,0,,e" + std::to_string(i), 5)});
    return events;
}

// The frames of an ffmpeg or mkvmerge file made from subtitle text.
std::optional<QString> Muxed(const QTemporaryDir& folder, const QString& name, const QByteArray& text,
                             const QStringList& options)
{
    // The source keeps the caller's file name because its extension goes with the format of the
    // text. Empty is returned when the source cannot be written or mkvmerge fails, and the caller
    // has to check for it.
    const QString source = folder.filePath(name);
    if (!WriteFile(source, text))
        return std::nullopt;
    const QString file = folder.filePath(name + ".mkv");
    // mkvmerge applies track options such as "--compression 0:zlib" to the source file that
    // follows them, so the options have to stand before the source.
    QStringList arguments{"--quiet", "-o", file};
    if (!RunTool("mkvmerge", arguments + options + QStringList{source}))
        return std::nullopt;
    return file;
}

// What a test changes in a file mkvmerge wrote.
enum class TChange
{
    // The callers test for this value and skip Changed. That function has no branch for it and
    // would go on to the edit for CueMoved.
    None,
    // The file's date moved by about 18 minutes: its statistics count for another
    // file, and the Cues cannot be trusted to be complete.
    StaleStatistics,
    // The last cue of the track names another track: the Cues miss a block.
    CueForAnotherTrack,
    // The last cue's relative position moved by a byte: its block is not there.
    CueMoved,
    // Remuxed by ffmpeg: no statistics tags; to a pipe, no Cues and clusters of
    // unknown size.
    RemuxedByFfmpeg,
    RemuxedByFfmpegToPipe,
};

// Works on the whole file in memory. The byte edits overwrite in place and keep the length, so
// positions stored elsewhere in the file stay right and only the intended damage is there. False
// means that the tool failed or the bytes looked for were not found, and the test must then fail,
// since it would run on an unchanged file.
bool Changed(QByteArray& bytes, TChange change)
{
    if (change == TChange::RemuxedByFfmpeg || change == TChange::RemuxedByFfmpegToPipe) {
        QTemporaryDir folder;
        const QString input = folder.filePath("in.mkv");
        // The output "-" is ffmpeg's standard output, which it cannot seek in. It therefore cannot
        // return to fill in sizes or add an index, and that is the file shape this change is for.
        const QString output = change == TChange::RemuxedByFfmpeg ? folder.filePath("out.mkv") : QStringLiteral("-");
        if (!WriteFile(input, bytes))
            return false;
        // The format has to be named because "-" has no extension to derive it from. "-map 0" with
        // "-c copy" takes the streams over without encoding them again, and "-nostdin" keeps
        // ffmpeg from reading the test's own input.
        const std::optional<QByteArray> piped = RunTool("ffmpeg", {"-nostdin", "-loglevel", "error", "-i", input, "-map", "0",
                                                                    "-c", "copy", "-f", "matroska", output});
        if (!piped)
            return false;
        // Only the pipe variant finds the file in the captured output; in the other one the result
        // lies in the folder, which is deleted when this block is left. An empty result counts as
        // failure.
        bytes = output == "-" ? *piped : ReadFile(output);
        return !bytes.isEmpty();
    }
    if (change == TChange::StaleStatistics) {
        // The pattern is the ID of the date element, 0x4461, and the size byte 0x88 for eight
        // bytes of data.
        const qsizetype date = bytes.indexOf(QByteArray("\x44\x61\x88", 3));
        if (date < 0)
            return false;
        // The data starts at date + 3 and is big-endian nanoseconds, so date + 5 is the third of
        // eight bytes and its lowest bit weighs 2^40 ns, about 1100 seconds. Flipping the bit
        // moves the date forward or back, depending on its old value, and cannot carry into other
        // bytes.
        bytes[date + 5] = static_cast<char>(bytes[date + 5] ^ 0x01);
        return true;
    }
    // CueTrackPositions: CueTrack 1, CueClusterPosition, CueRelativePosition.
    const qsizetype cue = bytes.lastIndexOf(QByteArray("\xF7\x81\x01\xF1", 4));
    // The pattern reads as CueTrack (0xF7) of one byte with the value 1, followed by the ID of
    // CueClusterPosition (0xF1). The search runs from the end of the file, so it finds the last
    // such cue of track 1.
    if (cue < 0)
        return false;
    if (change == TChange::CueForAnotherTrack) {
        // cue + 2 is the value byte of CueTrack. Track 1 is now one cue short, and in a file of
        // several tracks track 2 has one too many.
        bytes[cue + 2] = 2;
        return true;
    }
    // cue + 4 is the size byte of CueClusterPosition, and its low four bits give the length. With
    // a size byte of 0x82 the position takes two bytes and the next element starts at cue + 7.
    const qsizetype relative = cue + 5 + (static_cast<unsigned char>(bytes[cue + 4]) & 0x0F);
    // 0xF0 is the ID of CueRelativePosition. The check keeps the edit from hitting some other
    // element when the cue has no relative position or another order.
    if (bytes[relative] != '\xF0')
        return false;
    // relative + 1 holds the size and the data follows it, so adding the length to relative + 1
    // lands on the last data byte, the lowest of the big-endian number. There is no carry: 0xFF
    // would become 0x00, which is still another position.
    const qsizetype last = relative + 1 + (static_cast<unsigned char>(bytes[relative + 1]) & 0x0F);
    bytes[last] = static_cast<char>(bytes[last] + 1);
    return true;
}

// Subtitles of 300 events each, two seconds apart.
struct TLongTexts
{
    // The tests unpack this struct with structured bindings, which go by the order of the fields.
    // Swapping two fields would compile and silently hand a test the wrong format, while adding
    // one breaks the bindings until they are extended. SRT has no header, so this text starts
    // empty.
    QByteArray Srt;
    QByteArray Ass = "[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\nFormat: Name, Fontname\nStyle: Default,Arial\n\n"
                     "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";
    QByteArray Ssa = "[Script Info]\nScriptType: v4.00\n\n[V4 Styles]\nFormat: Name, Fontname\nStyle: Default,Arial\n\n"
                     "[Events]\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";
    QByteArray Vtt = "WEBVTT\n\nNOTE header\n\n";
    // Each cue with inline times (karaoke), which mkvmerge stores relative to the cue.
    QByteArray VttInlineTimes = "WEBVTT\n\n";
};

TLongTexts LongTexts()
{
    TLongTexts texts;
    // The muxed tests expect exactly 300 frames for a track, so this count and theirs must change
    // together.
    for (int i = 0; i < 300; ++i) {
        // The last event starts at second 598, shown as 09:58, so the hour can stay a fixed 0.
        // Each event runs from .250 to .900, which leaves 1350 ms before the next and no overlaps.
        const int s = i * 2;
        texts.Srt += QString::asprintf("%d\n00:%02d:%02d,250 --> 00:%02d:%02d,900\nLine %d\n\n", i + 1, s / 60, s % 60, s / 60, s % 60, i).toUtf8();
        // ASS and SSA count in hundredths, so .25 and .90 are the same moments as the 250 and 900
        // ms of the other formats.
        texts.Ass += QString::asprintf("Dialogue: 0,0:%02d:%02d.25,0:%02d:%02d.90,Default,,0,0,0,,Event %d\n", s / 60, s % 60, s / 60, s % 60, i).toUtf8();
        // Each cue has an identifier and the setting line:0, so each stored block carries extra
        // data beside its text. The case of zlib with settings depends on that.
        texts.Vtt += QString::asprintf("%d\n00:%02d:%02d.250 --> 00:%02d:%02d.900 line:0\nCue %d\n\n", i, s / 60, s % 60, s / 60, s % 60, i).toUtf8();
        // Marked alternates between 0 and 1, so a writer that put a constant there would be
        // caught.
        texts.Ssa += QString::asprintf("Dialogue: Marked=%d,0:%02d:%02d.25,0:%02d:%02d.90,Default,,0,0,0,,Event %d\n", i % 2, s / 60, s % 60, s / 60, s % 60, i).toUtf8();
        // The inline times lie 250 and 500 ms after the start of their cue. These cues have
        // neither identifier nor settings, which lets the same text serve for the zlib case our
        // writer can handle itself.
        texts.VttInlineTimes += QString::asprintf("00:%02d:%02d.250 --> 00:%02d:%02d.900\nCue <00:%02d:%02d.500>%d <00:%02d:%02d.750>sung\n\n",
                                                  s / 60, s % 60, s / 60, s % 60, s / 60, s % 60, i, s / 60, s % 60).toUtf8();
    }
    return texts;
}

} // namespace

// QFETCH and addColumn need both types known to Qt's meta type system. The macro has to stand at
// global scope and before the first use, hence its place between the unnamed namespace and the
// class.
Q_DECLARE_METATYPE(TChange)
Q_DECLARE_METATYPE(std::vector<TFramesWay>)

// Each case is given to the real mkvextract (every version at hand) and to our
// writer: the bytes must be equal, or our writer must give way where the case is
// one it leaves to the tool.
class TNativeWritersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before MatchesTheTool and then calls that test once for each row. The
    // codec ID is a column of its own because the writer gets it through the planned output; where
    // a row names the codec in its track too, the two must agree.
    void MatchesTheTool_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("codecId");
        QTest::addColumn<bool>("native"); // false: our writer gives way

        const TTrack srt;
        // Block times count from their cluster. In the second cluster "hour" is at 3661001 ms,
        // which is 01:01:01,001, and the block at -5 lands before it at 01:01:00,996. "earlier" is
        // stored after a later block, so the row also settles whether the output follows the file
        // or the time.
        QTest::newRow("srt: durations, order, line ends, hours")
            << FileBytes(File(srt, {Cluster(0, {Group(0, "Hello", 1500), Group(1000, "Line1\nLine2", 2000),
                                            Group(4000, "crlf\r\ntext\r\n", 700), Group(3500, "earlier", 100),
                                            Group(5000, "trailing\n", 1000), Group(6000, "a lone\rcr", 10)}),
                                Cluster(3661001, {Group(0, "hour", 1), Group(-5, "before the cluster", 10)})}))
            << "S_TEXT/UTF8" << true;
        // The next frame means the next one in the file. "to an earlier one" starts at 1000 and is
        // followed by a frame at 200, so the distance is negative, and "across clusters" has to
        // wait for the second cluster to learn its end. The frame at 5300 has none after it.
        QTest::newRow("srt: no duration lasts to the next frame, the last one goes")
            << FileBytes(File(srt, {Cluster(0, {Simple(0, "to next"), Group(100, "x", 100), Simple(1000, "to an earlier one"),
                                            Group(200, "y", 100), Simple(2000, "across clusters")}),
                                Cluster(5000, {Group(0, "z", 100), Simple(300, "last, no duration")})}))
            << "S_TEXT/UTF8" << true;
        // Tells apart frames that are empty, that hold only line ends and that hold a single space
        // or BOM. The string with a NUL in front is given its length, 10, since it would otherwise
        // end at once.
        QTest::newRow("srt: empty, blank, zero duration")
            << FileBytes(File(srt, {Cluster(0, {Group(0, "", 100), Group(100, "\n", 100), Group(200, " ", 100),
                                            Group(300, "zero", 0), Group(400, "after", 10), Group(500, "\r\n", 10),
                                            Group(600, std::string("\0nul first", 10), 10), Group(700, "\r", 10),
                                            Group(800, "\xEF\xBB\xBF", 10), Group(900, "last", 10)})}))
            << "S_TEXT/UTF8" << true;
        // The bad bytes cover an impossible byte, sequences cut short, an overlong slash, a
        // surrogate and a code point above U+10FFFF; the last frame is valid and must pass
        // unchanged. The literal is split before "bom" because the b would otherwise be read as
        // part of the hex escape.
        QTest::newRow("srt: text cleaned: NUL, BOM, invalid UTF-8")
            << FileBytes(File(srt, {Cluster(0, {Group(0, std::string("nul \0 end", 9), 10),
                                            Group(10, "\xEF\xBB\xBF" "bom", 10), Group(20, "bad \xFF end", 10),
                                            Group(30, "trunc \xE2\x82 end", 10), Group(40, "overlong \xC0\xAF", 10),
                                            Group(50, "surrogate \xED\xA0\x80", 10), Group(60, "big \xF4\x90\x80\x80", 10),
                                            Group(70, "cut \xF0\x9F\x98 x", 10), Group(80, "ok \xC3\xA9 \xF0\x9F\x98\x80", 10)})}))
            << "S_TEXT/UTF8" << true;
        // A tick is 0.1 ms here. Frame "a" starts at 1.5 ms and lasts 1.5, so it ends at 3 when
        // the sum is rounded but at 2 when the rounded parts are added: the row shows which of the
        // two is done.
        QTest::newRow("srt: timestamps rounded down at a fine scale")
            << FileBytes(File(srt, {Cluster(0, {Group(15, "a", 15), Group(24, "b", 26), Group(25, "c", 4), Group(9999, "d", 1)})},
                          100'000))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: negative timestamps")
            << FileBytes(File(srt, {Cluster(0, {Group(-100, "group", 300), Simple(-1500, "simple"), Group(100, "after", 50)})}))
            << "S_TEXT/UTF8" << true;
        // The default duration is given in nanoseconds whatever the timestamp scale, so this is
        // 250 ms. The second block is a group without a duration of its own, which must be treated
        // like the simple block.
        QTest::newRow("srt: default duration")
            << FileBytes(File({"S_TEXT/UTF8", {}, ebml::UInt(0x23E383, 250'000'000)},
                          {Cluster(0, {Simple(0, "simple"), Group(1000, "group", std::nullopt)})}))
            << "S_TEXT/UTF8" << true;
        // "a" starts at 9.5 ms and lasts 10.5, exactly 20 ms together, while cutting both to whole
        // milliseconds first would give 19.
        QTest::newRow("srt: a default duration of part of a millisecond")
            << FileBytes(File({"S_TEXT/UTF8", {}, ebml::UInt(0x23E383, 10'500'000)}, {Cluster(0, {Simple(95, "a"), Simple(195, "b")})}, 100'000))
            << "S_TEXT/UTF8" << true;
        // Five seconds are 5,000,000,000 ns, more than the 4,294,967,295 an unsigned 32-bit number
        // can hold. Any narrowing on the way would shorten the cues.
        QTest::newRow("srt: default duration beyond 32 bits")
            << FileBytes(File({"S_TEXT/UTF8", {}, ebml::UInt(0x23E383, 5'000'000'000)},
                          {Cluster(0, {Simple(0, "five seconds"), Simple(1000, "again")})}))
            << "S_TEXT/UTF8" << true;
        // 2^62 ticks of a millisecond do not fit in 64 bits once turned into nanoseconds. The
        // writer has to notice that and give way, not write a wrapped time.
        QTest::newRow("srt: times beyond 73 years give way")
            << FileBytes(File(srt, {Cluster(std::uint64_t{1} << 62, {Group(0, "far", 100)})})) << "S_TEXT/UTF8" << false;
        QTest::newRow("srt: a duration beyond 73 years gives way")
            << FileBytes(File(srt, {Cluster(0, {Group(0, "long", std::uint64_t{1} << 62)})})) << "S_TEXT/UTF8" << false;
        // The last argument of Group holds the block flags, where 0x02 means Xiph lacing. The
        // first group has no duration and must look to the frame at 1000; the last has 300 ms for
        // three frames.
        QTest::newRow("srt: laced, with and without a duration")
            << FileBytes(File(srt, {Cluster(0, {Group(0, XiphLaced({"one", "two"}), std::nullopt, std::nullopt, 0x02),
                                            Group(1000, "after", 100),
                                            Group(2000, XiphLaced({"g1", "g2", "g3"}), 300, std::nullopt, 0x02)})}))
            << "S_TEXT/UTF8" << true;

        // mkvextract spaces laced frames by the default duration when their group has no
        // BlockDuration; a BlockDuration of 0 stands, with the default or without.
        const ebml::Bytes quarter = ebml::UInt(0x23E383, 250'000'000);
        // 100 ms for three frames does not divide evenly, so the rounding of the laced times
        // shows. The zero durations stand in the middle, before an earlier frame and at the very
        // end, to check that 0 is not taken for a missing duration.
        QTest::newRow("srt: laced with a default duration, BlockDuration 0")
            << FileBytes(File({"S_TEXT/UTF8", {}, quarter},
                              {Cluster(0, {Group(0, XiphLaced({"one", "two", "three"}), std::nullopt, std::nullopt, 0x02),
                                           Group(1000, XiphLaced({"a", "b", "c"}), 100, std::nullopt, 0x02),
                                           Group(2000, XiphLaced({"x", "y"}), 0, std::nullopt, 0x02), Group(3000, "zero", 0),
                                           Group(2500, "zero before", 0), Simple(4000, "plain"), Group(5000, "zero last", 0)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("ass: laced with a default duration, BlockDuration 0")
            << FileBytes(File({"S_TEXT/ASS", AssHeader, quarter},
                              {Cluster(0, {Group(0, XiphLaced({"0,0,Default,,0,0,0,,one", "1,0,Default,,0,0,0,,two"}), std::nullopt, std::nullopt, 0x02),
                                           Group(1000, XiphLaced({"2,0,Default,,0,0,0,,a", "3,0,Default,,0,0,0,,b"}), 100, std::nullopt, 0x02),
                                           Group(2000, "4,0,Default,,0,0,0,,zero", 0), Simple(3000, "5,0,Default,,0,0,0,,plain")})}))
            << "S_TEXT/ASS" << true;
        QTest::newRow("webvtt: laced with a default duration, BlockDuration 0")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT", quarter},
                              {Cluster(0, {Group(0, XiphLaced({"one", "two"}), std::nullopt, std::nullopt, 0x02),
                                           Group(1000, XiphLaced({"a", "b", "c"}), 100, std::nullopt, 0x02),
                                           Group(2000, Text("zero"), 0), Simple(3000, "plain")})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("ass: laced without a duration")
            << FileBytes(File({"S_TEXT/ASS", AssHeader, {}},
                              {Cluster(0, {Group(0, XiphLaced({"0,0,Default,,0,0,0,,one", "1,0,Default,,0,0,0,,two"}), std::nullopt,
                                                 std::nullopt, 0x02)})}))
            << "S_TEXT/ASS" << true;
        // Flags 0x06 stand for EBML lacing and 0x04 for fixed. The fixed block starts with 1 for
        // two frames and stores no sizes, so "abcdef" has to be cut in equal halves, "abc" and
        // "def".
        QTest::newRow("srt: EBML and fixed lacing")
            << FileBytes(File(srt, {Cluster(0, {Group(0, EbmlLaced("one", "three", "four"), 300, std::nullopt, 0x06),
                                                Group(1000, ebml::Cat({ebml::Bytes{1}, Text("abcdef")}), 200, std::nullopt, 0x04)})}))
            << "S_TEXT/UTF8" << true;
        // Nothing but the ID of the second cluster tells the reader where the first one ends.
        QTest::newRow("srt: clusters of unknown size")
            << FileBytes(File(srt, {ebml::UnknownSizeMaster(0x1F43B675, {ebml::UInt(0xE7, 0), Group(0, "first", 100)}),
                                    ebml::UnknownSizeMaster(0x1F43B675, {ebml::UInt(0xE7, 1000), Group(0, "second", 100)})}))
            << "S_TEXT/UTF8" << true;
        // mkvextract takes a cluster's first timestamp, even one behind its blocks; ours
        // gives way to it there.
        QTest::newRow("srt: two cluster timestamps")
            << FileBytes(File(srt, {ebml::Element(0x1F43B675, ebml::Cat({ebml::UInt(0xE7, 1000), Group(0, "a", 100), ebml::UInt(0xE7, 5000),
                                                                          Group(10, "b", 100)}))}))
            << "S_TEXT/UTF8" << true;
        // The block "c" is met before its base time is known. The cluster is put together from raw
        // elements to get this order.
        QTest::newRow("srt: a cluster timestamp behind a block gives way")
            << FileBytes(File(srt, {ebml::Element(0x1F43B675, ebml::Cat({Group(0, "c", 100), ebml::UInt(0xE7, 9000), Group(10, "d", 100)}))}))
            << "S_TEXT/UTF8" << false;
        // The first cluster is in order and only the second has no base time, so one bad cluster
        // makes the whole output give way, even though a good frame came first.
        QTest::newRow("srt: no cluster timestamp gives way")
            << FileBytes(File(srt, {Cluster(1000, {Group(0, "a", 100)}), ebml::Element(0x1F43B675, Group(0, "e", 100))}))
            << "S_TEXT/UTF8" << false;
        QTest::newRow("srt: zlib")
            << FileBytes(File({"S_TEXT/UTF8", {}, Compression(1, 0)},
                              {Cluster(0, {Group(0, Zlib("compressed"), 100), Group(100, Zlib("again\r\n"), 100)})}))
            << "S_TEXT/UTF8" << true;
        // The frames were compressed one by one and laced afterwards, so the lacing has to be
        // undone first and each frame inflated on its own.
        QTest::newRow("srt: zlib, laced")
            << FileBytes(File({"S_TEXT/UTF8", {}, Compression(1, 0)},
                              {Cluster(0, {Group(0, XiphLaced({Zlib("first laced"), Zlib("second laced")}), 300, std::nullopt, 0x02)})}))
            << "S_TEXT/UTF8" << true;
        // "Li" was taken from the front of the frames and must be put back: "ne one" becomes "Line
        // one".
        QTest::newRow("srt: header stripping")
            << FileBytes(File({"S_TEXT/UTF8", {}, Compression(1, 3, "Li")}, {Cluster(0, {Group(0, "ne one", 100), Group(100, "ne two", 100)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: bzlib is the tool's")
            << FileBytes(File({"S_TEXT/UTF8", {}, Compression(1, 1)}, {Cluster(0, {Group(0, "x", 100)})})) << "S_TEXT/UTF8" << false;
        const ebml::Bytes stripping = ebml::Master(0x6240, {ebml::UInt(0x5032, 1), ebml::Element(0x5034, ebml::UInt(0x4254, 3))});
        // One more than the reader's own limit, taken from the constant so that the case follows
        // when the limit changes.
        QTest::newRow("srt: more encodings than the reader keeps give way")
            << FileBytes(File({"S_TEXT/UTF8", {}, ebml::Master(0x6D80, {ebml::Repeated(stripping, ReadLimit::ContentEncodings + 1)})},
                              {Cluster(0, {Group(0, "x", 100)})}))
            << "S_TEXT/UTF8" << false;
        // The byte 5 announces six frames, and 0xFF says that the first size goes on in the next
        // byte, but the block ends there.
        QTest::newRow("srt: damaged lacing gives way")
            << FileBytes(File(srt, {Cluster(0, {Group(0, ebml::Bytes{5, 0xFF}, 100, std::nullopt, 0x02)})})) << "S_TEXT/UTF8" << false;

        const TTrack ass{"S_TEXT/ASS", AssHeader, {}};
        // Scope 3 covers the CodecPrivate as well, so the header must be inflated before its
        // sections can be looked for.
        QTest::newRow("ass: zlib header and events")
            << FileBytes(File({"S_TEXT/ASS", Zlib(AssHeader), Compression(3, 0)},
                              {Cluster(0, {Group(0, Zlib("0,0,Default,,0,0,0,,zipped"), 100)})}))
            << "S_TEXT/ASS" << true;
        // A frame starts with its read order, and the output is sorted by it, not by time. Two
        // events share the number 3, and the one stored first has the later start, so a sort that
        // fell back on time would show. "7,0,Default" and "8" end before the text field. The late
        // event runs from 1:02:03.45 to 1:02:04.56.
        QTest::newRow("ass: read order, missing fields, rounding")
            << FileBytes(File(ass, {Cluster(0, {Group(1005, "5,0,Default,,0,0,0,,r5", 4), Group(1009, "3,0,Default,,0,0,0,,r3", 995),
                                            Group(0, "3,0,Default,,0,0,0,,r3 second", 100),
                                            Group(10, "10,2,Default,Name,1,2,3,Eff,comma, in, text", 10),
                                            Group(30, "7,0,Default", 10), Group(40, "8", 10), Simple(50, "9,0,Default,,0,0,0,,no duration"),
                                            Group(80, std::string("2,0,Default,,0,0,0,,nul\0after", 29), 10),
                                            Group(90, "20,0,Default,,0,0,0,,bad\xFF", 10), Group(-1500, "13,0,Default,,0,0,0,,neg", 10)}),
                                Cluster(3723450, {Group(0, "12,0,Default,,0,0,0,,late", 1110)})}))
            << "S_TEXT/ASS" << true;
        // At 0.1 ms a tick, "a" starts at 9.5 ms and lasts 0.9. Whole milliseconds give 9 + 0 = 9,
        // while rounding the sum 10.4 gives 10. The negative starts check the same rule below
        // zero, where cutting off and rounding down part ways.
        QTest::newRow("ass: the end adds the whole milliseconds of start and duration")
            << FileBytes(File(ass, {Cluster(0, {Group(95, "0,0,Default,,0,0,0,,a", 9), Group(-95, "1,0,Default,,0,0,0,,b", 196),
                                                Group(-15, "2,0,Default,,0,0,0,,c", 9), Group(-1005, "3,0,Default,,0,0,0,,d", 9),
                                                Group(-1095, "4,0,Default,,0,0,0,,e", 200), Group(2995, "5,0,Default,,0,0,0,,f", 6996)})},
                              100'000))
            << "S_TEXT/ASS" << true;
        QTest::newRow("ass: a default duration of part of a millisecond")
            << FileBytes(File({"S_TEXT/ASS", AssHeader, ebml::UInt(0x23E383, 10'500'000)},
                              {Cluster(0, {Simple(95, "0,0,Default,,0,0,0,,a"), Simple(195, "1,0,Default,,0,0,0,,b")})},
                              100'000))
            << "S_TEXT/ASS" << true;
        // Here the CodecPrivate goes on after the Format line, with a Comment line and a [Fonts]
        // section. The row settles where the events are put among these lines.
        QTest::newRow("ass: a section after the events")
            << FileBytes(File({"S_TEXT/ASS", "[Script Info]\r\n\r\n[Events]\r\n" + AssHeader.substr(AssHeader.find("Format: Layer")) +
                                             "Comment: 0,0:00:04.00,0:00:05.00,Default,,0,0,0,,c\r\n\r\n[Fonts]\r\nfontname: x.ttf\r\nABC\r\n\r\n", {}},
                          {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,text", 10)})}))
            << "S_TEXT/ASS" << true;
        QTest::newRow("ass: default duration, BOM")
            << FileBytes(File({"S_ASS", "\xEF\xBB\xBF" + AssHeader, ebml::UInt(0x23E383, 250'000'000)},
                          {Cluster(0, {Simple(0, "0,0,Default,,0,0,0,,default")})}))
            << "S_ASS" << true;
        QTest::newRow("ssa: Marked")
            << FileBytes(File({"S_TEXT/SSA", SsaHeader, {}}, {Cluster(0, {Group(0, "0,Marked=0,Default,,0,0,0,,one", 10),
                                                                      Group(100, "1,0,Default,,0,0,0,,two", 10)})}))
            << "S_TEXT/SSA" << true;
        // Covers the field being empty, a space, written in full and followed by nothing, and a
        // frame that has no such field at all.
        QTest::newRow("ssa: an empty Marked field is written as 0, an ASS Layer stays empty")
            << FileBytes(File({"S_TEXT/SSA", SsaHeader, {}}, {Cluster(0, {Group(0, "0,,Default,,0,0,0,,empty", 10),
                                                                      Group(100, "1, ,Default,,0,0,0,,space", 10),
                                                                      Group(200, "2,Marked=1,Default,,0,0,0,,kept", 10),
                                                                      Group(300, "3,", 10), Group(400, "4", 10)})}))
            << "S_TEXT/SSA" << true;
        QTest::newRow("ass: an empty Layer")
            << FileBytes(File(ass, {Cluster(0, {Group(0, "0,,Default,,0,0,0,,empty", 10), Group(100, "1,", 10)})}))
            << "S_TEXT/ASS" << true;
        QTest::newRow("ssa: old codec ID")
            << FileBytes(File({"S_SSA", SsaHeader, {}}, {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,old", 10)})}))
            << "S_SSA" << true;
        // The order among equal read orders can be foretold only for few events. The bound of 16
        // matches the size up to which libstdc++'s std::sort is a plain insertion sort, which
        // leaves equal elements in their order.
        QTest::newRow("ass: read orders shared among 16 events keep their order")
            << FileBytes(File(ass, {Cluster(0, {AssEvents({"5", "5", "5", "4", "4", "4", "3", "3", "3", "2", "2", "2", "1", "1", "1", "0"})})}))
            << "S_TEXT/ASS" << true;
        // One event over the bound and a single shared read order, the last two, are enough to
        // make the writer give way.
        QTest::newRow("ass: read orders shared among 17 events give way")
            << FileBytes(File(ass, {Cluster(0, {AssEvents({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "15"})})}))
            << "S_TEXT/ASS" << false;
        // As many events as in the case before but no read order twice, so the count alone must
        // not make the writer give way. They are stored in reverse to make the sort do real work.
        QTest::newRow("ass: 17 events of their own read orders")
            << FileBytes(File(ass, {Cluster(0, {AssEvents({"16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"})})}))
            << "S_TEXT/ASS" << true;
        // 2147483647 is 2^31 - 1, and "007" must sort as the number 7. The order is then 1, 007,
        // 2147483647, which a comparison of the texts would get wrong.
        QTest::newRow("ass: the largest read order, leading zeros")
            << FileBytes(File(ass, {Cluster(0, {AssEvents({"2147483647", "007", "1"})})})) << "S_TEXT/ASS" << true;
        QTest::newRow("ass: a read order beyond 31 bits gives way")
            << FileBytes(File(ass, {Cluster(0, {AssEvents({"1", "2147483648"})})})) << "S_TEXT/ASS" << false;
        QTest::newRow("ass: a read order that is not a number")
            << FileBytes(File(ass, {Cluster(0, {Group(0, "x,0,Default,,0,0,0,,bad", 10)})})) << "S_TEXT/ASS" << false;
        // The NUL comes after the [Events] section here, so what is cut off is only the junk and
        // the section itself survives.
        QTest::newRow("ass: header cut at a NUL, a lone CR")
            << FileBytes(File({"S_TEXT/ASS", "[Script Info]\r\nTitle: lone\rcr \xFF\r\n" + AssHeader.substr(AssHeader.find("\r\n[Events]"))
                                                 + std::string("\0junk", 5), {}},
                              {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,a \xFF b", 10)})}))
            << "S_TEXT/ASS" << true;
        // mkvextract writes an [Events] section of its own then.
        QTest::newRow("ass: a NUL before the [Events] section gives way")
            << FileBytes(File({"S_TEXT/ASS", std::string("[Script Info]\r\nTitle: x\0y\r\n", 27) + AssHeader.substr(AssHeader.find("\r\n[Events]")), {}},
                              {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,a", 10)})}))
            << "S_TEXT/ASS" << false;
        QTest::newRow("ass: no [Events] section")
            << FileBytes(File({"S_TEXT/ASS", "[Script Info]\r\n", {}}, {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,t", 10)})}))
            << "S_TEXT/ASS" << false;
        // An absent CodecPrivate, not an empty one: nullopt stands for no element at all.
        QTest::newRow("ass: no header")
            << FileBytes(File({"S_TEXT/ASS", std::nullopt, {}}, {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,t", 10)})}))
            << "S_TEXT/ASS" << false;

        const TTrack vtt{"S_TEXT/WEBVTT", "WEBVTT\n\nNOTE x\n\n", {}};
        // The fourth argument is the extra data stored beside the cue: the first line holds the
        // settings, the second the identifier, and the lines after that are comments.
        QTest::newRow("webvtt: settings, identifiers, comments")
            << FileBytes(File(vtt, {Cluster(0, {Group(1005, Text("a"), 4, "align:start line:0\n1\n"), Simple(2000, "no duration"),
                                            Group(2500, Text(""), 100), Group(3000, Text("crlf\r\ntext\r\n"), 100, "set:1\nid\nNOTE c"),
                                            Group(3100, Text("two"), 100, "line:0\nid1\nNOTE c1\n\nNOTE c2"),
                                            Group(-50, Text("negative"), 100), Group(32000, Text("late"), 1)})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: CRLF header")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT\r\n\r\n", {}}, {Cluster(0, {Group(0, Text("x"), 100, "\n\n")})}))
            << "S_TEXT/WEBVTT" << true;
        // The stripped bytes go back in front of the header and the frames alike. The header
        // becomes "WEBVTT" with its note below, the first cue "WEBVTT cue", and the empty frame
        // becomes a cue of just "WEBVTT".
        QTest::newRow("webvtt: header stripping of frames and CodecPrivate")
            << FileBytes(File({"S_TEXT/WEBVTT", "\n\nNOTE stripped\n", Compression(3, 3, "WEBVTT")},
                              {Cluster(0, {Group(0, Text(" cue"), 100), Group(200, Text(""), 100)})}))
            << "S_TEXT/WEBVTT" << true;
        // A start of 5 ticks is 0.5 ms and becomes 1, while 4 ticks become 0. Below zero, -5
        // becomes -1, -4 becomes 0 and -25 becomes -3. The SRT rule of rounding down would give
        // other times for most of these.
        QTest::newRow("webvtt: times rounded to the nearest millisecond, halves away from zero")
            << FileBytes(File(vtt, {Cluster(0, {Group(5, Text("a"), 20), Group(4, Text("b"), 21), Group(15, Text("c"), 10),
                                                Group(-5, Text("d"), 20), Group(-4, Text("e"), 20), Group(-25, Text("f"), 10),
                                                Group(10005, Text("g"), 20000)})},
                              100'000))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: a default duration of part of a millisecond")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT", ebml::UInt(0x23E383, 10'500'000)},
                              {Cluster(0, {Simple(95, "a"), Simple(195, "b"), Simple(-95, "c")})}, 100'000))
            << "S_TEXT/WEBVTT" << true;
        // Inline times are stored relative to the cue, so in the cue at 1000 ms "00:00:01.000"
        // becomes 2 seconds. The cue at -1500 moves its three times to -500, -1 and 0 ms. 999999
        // hours plus the last cluster's 1:02:03 pass a million hours in the output, and that is
        // still ours to write.
        QTest::newRow("webvtt: inline times moved by the cue's start")
            << FileBytes(File(vtt, {Cluster(0, {Group(1000, Text("a <00:00:01.000>b <00:01.500>c <000:00:02.000>d <1:00:00.000>e"), 2000),
                                                Group(1100, Text("<00:00:00.000><00:00:00.001>\n<99:59:59.999>next line <a<00:00:01.000>>"), 2000),
                                                Group(1200, Text("set"), 2000, "line:0\nid <00:00:01.000>\nNOTE <00:00:01.000>"),
                                                Group(-1500, Text("<00:00:01.000>before <00:00:01.499>zero <00:00:01.500>"), 2000),
                                                Group(1300, Text("<00:00:00.000>"), 2000)}),
                                    Cluster(3723000, {Group(0, Text("<999999:00:00.000>"), 1000)})}))
            << "S_TEXT/WEBVTT" << true;
        // At 0.1 ms a tick the start of 10005 rounds to 1001 ms and moves 59:59.999 to
        // 1:00:01.000, while 10004 rounds to 1000 ms and gives 1:00:00.999. Both carry into an
        // hour that the short form does not show. The starts of -4 and -5 round to 0 and -1 ms.
        QTest::newRow("webvtt: inline times at a fine scale")
            << FileBytes(File(vtt, {Cluster(0, {Group(10005, Text("<59:59.999>a <00:00:00.000>b"), 20000),
                                                Group(10004, Text("<59:59.999>a"), 20000),
                                                Group(-4, Text("<00:00:00.000>a <00:00:00.001>b"), 20000),
                                                Group(-5, Text("<00:00:00.000>a <00:00:00.001>b"), 20000)})},
                              100'000))
            << "S_TEXT/WEBVTT" << true;
        // These must be left as they are unless the tool reads them as times: wrong numbers of
        // digits, spaces inside the brackets, a comma, a sign, a missing bracket, minutes or
        // seconds of 60. The bytes D9 A1 are an Arabic digit one, which a digit test that knows
        // Unicode would accept.
        QTest::newRow("webvtt: not inline times, or invalid ones")
            << FileBytes(File(vtt, {Cluster(0, {Group(1000, Text("<00:1:01.000> <00:00:1.000> <00:001:01.000> <1:00.000> <001:00.000> "
                                                                 "<00:00:01.00> <00:00:01.0000> <00:00:10.5> < 00:00:01.000> <00:00:01.000 > "
                                                                 "<00:00:01,000> <-00:00:01.000> <00:00:01.000.000> <1:2:3.004> <00:00:01.000"), 2000),
                                                Group(1100, Text("<00:60:00.000>a <00:00:60.000>b <60:00.000>c <00:59.999>d <\xD9\xA1:00:00.000>e"), 2000)})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: an inline time of a million hours gives way")
            << FileBytes(File(vtt, {Cluster(0, {Group(1000, Text("<1000000:00:00.000>"), 2000)})})) << "S_TEXT/WEBVTT" << false;
        QTest::newRow("webvtt: cue text cleaned: NUL, CR, BOM, invalid UTF-8")
            << FileBytes(File(vtt, {Cluster(0, {Group(0, Text("bad \xFF\xFE end \xC3"), 10), Group(10, Text(std::string("nul \0 after", 11)), 10),
                                                Group(20, Text("cr\rmid\r\nx\r"), 10), Group(30, Text("  spaces  \n"), 10),
                                                Group(40, Text("\xEF\xBB\xBF" "bom"), 10), Group(50, Text("a\xEF\xBB\xBF" "b"), 10),
                                                Group(60, Text("\r\xEF\xBB\xBF" "c"), 10), Group(70, Text("a\n\nb"), 10),
                                                Group(80, Text("\n\nlead"), 10), Group(90, Text("\t tab\t"), 10),
                                                Group(100, Text("trunc \xE2\x82 end, overlong \xC0\xAF, surrogate \xED\xA0\x80"), 10),
                                                Group(110, Text("big \xF4\x90\x80\x80, cut \xF0\x9F\x98 x, ok \xC3\xA9 \xF0\x9F\x98\x80"), 10),
                                                Group(120, Text("cr <00:00:01.000>\r<00:00:02.000>"), 10)})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: header cut at a NUL")
            << FileBytes(File({"S_TEXT/WEBVTT", std::string("WEBVTT\0 after\n\nNOTE x", 23), {}}, {Cluster(0, {Group(0, Text("x"), 10)})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: header of lone CRs, invalid UTF-8, BOMs")
            << FileBytes(File({"S_TEXT/WEBVTT", "\xEF\xBB\xBFWEBVTT\rline \xFF\r\n\r\nNOTE x\xEF\xBB\xBFy\n\n\n", {}},
                              {Cluster(0, {Group(0, Text("x"), 10)})}))
            << "S_TEXT/WEBVTT" << true;
        // Space around the settings and the identifier is dropped, but the double space inside
        // "set  two" and the spaces of the comments stay. The later cues vary which lines are
        // blank or missing altogether, since that decides what counts as settings, identifier or
        // comment.
        QTest::newRow("webvtt: settings and identifiers without spaces around, comments as they are")
            << FileBytes(File(vtt, {Cluster(0, {Group(0, Text("a"), 10, " set  two \n id \n NOTE  c "),
                                                Group(10, Text("b"), 10, "\tA\t\n\tI\t\n"), Group(20, Text("c"), 10, " A\t\n I\t\n\n\n"),
                                                Group(30, Text("d"), 10, "\vA\v\n\vI\v\nN\n\n\nM\n\n"), Group(40, Text("e"), 10, "A \t \n I \t \n \t"),
                                                Group(50, Text("f"), 10, "\tset\t\v\f\r\n\tid\t\r\n NOTE c\r\n\r\nNOTE d \n\n"),
                                                Group(60, Text("g"), 10, "set\rcr\nid\rx\nNOTE\rc"), Group(70, Text("h"), 10, "\n \n  "),
                                                Group(80, Text("i"), 10, std::string("set\0after\nid\0x\nNOTE \0c", 24)),
                                                Group(90, Text("j"), 10, "\xFF\xFE bad\n\xC3\nNOTE \xFF"),
                                                Group(100, Text("k"), 10, "set\n\nNOTE a\r\rNOTE b\n"),
                                                Group(110, Text("l"), 10, " \n\t"), Group(120, Text("m"), 10, "\t\n \nN"),
                                                Group(130, Text("n"), 10, "\n\n \n"), Group(140, Text("o"), 10, "\n\n\n")})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: a BOM in a cue's settings gives way")
            << FileBytes(File(vtt, {Cluster(0, {Group(0, Text("a"), 10, "set\nid\n\xEF\xBB\xBFNOTE")})})) << "S_TEXT/WEBVTT" << false;
        // The frames get "li" back and read "line one" and "line two". The settings stay "ne:0",
        // because putting the bytes back there as well would give "line:0" and differ from the
        // tool.
        QTest::newRow("webvtt: header stripping leaves settings as stored")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT", Compression(1, 3, "li")},
                              {Cluster(0, {Group(0, Text("ne one"), 100, "ne:0\nid"), Group(200, Text("ne two"), 100, "align:start")})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: zlib cues with settings give way")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT", Compression(1, 0)},
                              {Cluster(0, {Group(0, Text(Zlib("cue")), 100, Zlib("line:0"))})}))
            << "S_TEXT/WEBVTT" << false;
        // The same compression as in the row before, but with nothing beside the text, so the
        // writer can do it. The inline time becomes visible only after inflating, so the times
        // must be moved after that step.
        QTest::newRow("webvtt: zlib cues without settings")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT", Compression(1, 0)},
                              {Cluster(0, {Group(0, Text(Zlib("cue <00:00:00.500>two")), 100), Group(200, Text(Zlib("next")), 100)})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: no header")
            << FileBytes(File({"S_TEXT/WEBVTT", std::nullopt, {}}, {Cluster(0, {Group(0, "x", 100)})})) << "S_TEXT/WEBVTT" << false;
    }

    // The rows pair a generated text with mkvmerge options and, for some, a later change to the
    // file. The extension in the name must suit the text.
    void MatchesTheToolOnMuxedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<TChange>("change");
        QTest::addColumn<bool>("cues"); // whether the Cues serve

        // The names are bound by position and must follow the order of the fields in TLongTexts.
        const auto [srt, ass, ssa, vtt, vttInlineTimes] = LongTexts();
        QTest::newRow("srt") << "a.srt" << srt << QStringList{} << TChange::None << true;
        QTest::newRow("ass") << "a.ass" << ass << QStringList{} << TChange::None << true;
        QTest::newRow("ssa") << "a.ssa" << ssa << QStringList{} << TChange::None << true;
        QTest::newRow("webvtt") << "a.vtt" << vtt << QStringList{} << TChange::None << true;
        QTest::newRow("webvtt, inline times") << "a.vtt" << vttInlineTimes << QStringList{} << TChange::None << true;
        // The text with inline times is used because its cues have no settings. The other WebVTT
        // text has them and gives way under zlib.
        QTest::newRow("webvtt, zlib, no settings") << "a.vtt" << vttInlineTimes << QStringList{"--compression", "0:zlib"}
                                                   << TChange::None << true;
        // A timestamp scale other than a millisecond: times in nanoseconds not whole.
        for (const auto& [format, file, text] : {std::tuple{"srt", "a.srt", srt}, std::tuple{"ass", "a.ass", ass},
                                                 std::tuple{"webvtt", "a.vtt", vtt}})
            QTest::addRow("%s, timestamp scale 22674", format) << file << text << QStringList{"--timestamp-scale", "22674"}
                                                               << TChange::None << true;
        QTest::newRow("srt, zlib") << "a.srt" << srt << QStringList{"--compression", "0:zlib"} << TChange::None << true;
        // The Cues are in the file, but without the statistics there is no count to check them
        // against, so the walk is expected.
        QTest::newRow("srt, no statistics") << "a.srt" << srt << QStringList{"--disable-track-statistics-tags"}
                                            << TChange::None << false;
        QTest::newRow("srt, no cues") << "a.srt" << srt << QStringList{"--cues", "0:none"} << TChange::None << false;
        // With at most three blocks to a cluster the 300 events spread over a hundred clusters or
        // more, so the cues have to lead to many different places.
        QTest::newRow("srt, small clusters") << "a.srt" << srt << QStringList{"--cluster-length", "3"} << TChange::None << true;
        QTest::newRow("srt, stale statistics") << "a.srt" << srt << QStringList{} << TChange::StaleStatistics << false;
        QTest::newRow("srt, cues miss a block") << "a.srt" << srt << QStringList{} << TChange::CueForAnotherTrack << false;
        QTest::newRow("srt, a cue points elsewhere") << "a.srt" << srt << QStringList{} << TChange::CueMoved << false;
        // ffmpeg does not remux WebVTT into Matroska.
        for (const auto& [format, change] : {std::pair{"ffmpeg", TChange::RemuxedByFfmpeg},
                                             std::pair{"ffmpeg to a pipe", TChange::RemuxedByFfmpegToPipe}}) {
            QTest::addRow("srt, %s", format) << "a.srt" << srt << QStringList{} << change << false;
            QTest::addRow("ass, %s", format) << "a.ass" << ass << QStringList{} << change << false;
        }
    }

    // Files as mkvmerge writes them: through the Cues when they are complete and
    // current, by the walk otherwise, the same bytes as mkvextract's.
    void MatchesTheToolOnMuxedFiles()
    {
        // First the frames are read directly, to see which way was taken, and then the writer
        // reads the same file by itself. Without the first step a needless fall back to the walk
        // would go unnoticed, as the bytes come out the same.
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, options);
        QFETCH(TChange, change);
        QFETCH(bool, cues);
        QTemporaryDir folder;
        const std::optional<QString> input = Muxed(folder, name, text, options);
        QVERIFY(input);
        if (change != TChange::None) {
            QByteArray bytes = ReadFile(*input);
            QVERIFY(Changed(bytes, change));
            QVERIFY(WriteFile(*input, bytes));
        }
        const std::atomic<bool> stop = false;
        const TTrackFrames frames = ReadTrackFrames(QFile::encodeName(*input).toStdString(), 1, stop);
        QVERIFY(frames.GiveWay.empty());
        QCOMPARE(frames.Way == TFramesWay::Cues, cues);
        // A damaged or incomplete index must not cost a frame, so the count holds for the rows
        // that walk as well.
        QCOMPARE(frames.Frames.size(), std::size_t{300});

        const QString codec = QString::fromStdString(frames.Track.CodecID);
        const QString ours = folder.filePath("ours");
        // A default TNativeResult stands for success, so this also fails when the writer reports
        // anything else.
        QCOMPARE(WriteNativeOutput(*input, TrackOutput(codec), Target(ours), stop), TNativeResult{});
        const QString theirs = folder.filePath("theirs");
        QFile::remove(theirs);
        // mkvextract counts tracks from 0, so its track 0 is the one our reader calls 1.
        QVERIFY(RunTool("mkvextract", {*input, "tracks", "0:" + theirs}));
        QCOMPARE(ReadFile(ours), ReadFile(theirs));
    }

    void GivesWayOnMuxedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason"); // a word of it

        const TLongTexts texts = LongTexts();
        // mkvmerge compresses the settings too, and mkvextract writes them compressed.
        QTest::newRow("webvtt, zlib, settings") << "a.vtt" << texts.Vtt << QStringList{"--compression", "0:zlib"} << "compressed";
    }

    void GivesWayOnMuxedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const std::optional<QString> input = Muxed(folder, name, text, options);
        QVERIFY(input);
        const std::atomic<bool> stop = false;
        // Read only to learn the codec ID that the planned output needs. The writer is what has to
        // give way.
        const TTrackFrames frames = ReadTrackFrames(QFile::encodeName(*input).toStdString(), 1, stop);
        const TNativeResult result = WriteNativeOutput(*input, TrackOutput(QString::fromStdString(frames.Track.CodecID)),
                                                       Target(folder.filePath("ours")), stop);
        QCOMPARE(result.Outcome, TNativeOutcome::GiveWay);
        // A writer that gave way for some unrelated reason would pass the check of the outcome, so
        // the reason must contain the expected word too.
        QVERIFY2(result.Reason.contains(reason), qPrintable(result.Reason));
    }

    void MatchesTheToolForTracksReadTogether_data()
    {
        QTest::addColumn<QStringList>("lastOptions"); // for the last of the three tracks
        QTest::addColumn<TChange>("change");
        QTest::addColumn<std::vector<TFramesWay>>("ways");
        const TFramesWay cues = TFramesWay::Cues, walk = TFramesWay::Walk;
        QTest::newRow("all through the Cues") << QStringList{} << TChange::None << std::vector{cues, cues, cues};
        // The option reaches only the last source file, so tracks 1 and 2 keep their Cues and a
        // single read has to combine both ways.
        QTest::newRow("one by the walk") << QStringList{"--cues", "0:none"} << TChange::None << std::vector{cues, cues, walk};
        // The first track's last cue names the second: both leave the Cues.
        QTest::newRow("the Cues miss a block") << QStringList{} << TChange::CueForAnotherTrack << std::vector{walk, walk, cues};
        QTest::newRow("all by the walk") << QStringList{} << TChange::RemuxedByFfmpeg << std::vector{walk, walk, walk};
    }

    // An input's subtitle tracks read in one pass, some through the Cues and some by
    // one walk: each track's frames as when read alone, and mkvextract's bytes.
    void MatchesTheToolForTracksReadTogether()
    {
        // Compares twice: the frames of the common read with those of three separate reads, then
        // the written files with the tool's.
        QFETCH(QStringList, lastOptions);
        QFETCH(TChange, change);
        QFETCH(std::vector<TFramesWay>, ways);
        QTemporaryDir folder;
        const auto [srt, ass, ssa, vtt, vttInlineTimes] = LongTexts();
        const QStringList sources{folder.filePath("a.srt"), folder.filePath("a.ass"), folder.filePath("b.srt")};
        // Tracks 1 and 3 are both SRT with the same times. Replacing "Line" with "Zipped" makes
        // their texts differ, so mixed up tracks would be noticed.
        QVERIFY(WriteFile(sources[0], srt) && WriteFile(sources[1], ass) && WriteFile(sources[2], QByteArray(srt).replace("Line", "Zipped")));
        const QString input = folder.filePath("in.mkv");
        // The compression and the row's options stand right before the third source and so apply
        // to it alone; the 0 in "0:zlib" is the track's number within that file.
        QVERIFY(RunTool("mkvmerge", QStringList{"--quiet", "-o", input, sources[0], sources[1], "--compression", "0:zlib"}
                                        + lastOptions + QStringList{sources[2]}));
        if (change != TChange::None) {
            QByteArray bytes = ReadFile(input);
            QVERIFY(Changed(bytes, change));
            QVERIFY(WriteFile(input, bytes));
        }

        const std::filesystem::path path = QFile::encodeName(input).toStdString();
        const std::atomic<bool> stop = false;
        // The results come in the order of the track numbers asked for, which is why track - 1
        // serves as the index below.
        const std::vector<TTrackFrames> together = TFramesSource(path).Read({1, 2, 3}, stop);
        for (std::uint32_t track = 1; track <= 3; ++track) {
            const TTrackFrames& read = together[track - 1];
            const TTrackFrames alone = ReadTrackFrames(path, track, stop);
            QVERIFY(read.GiveWay.empty());
            QCOMPARE(read.Way, ways[track - 1]);
            QCOMPARE(read.Frames.size(), std::size_t{300});
            QCOMPARE(read.Frames.size(), alone.Frames.size());
            for (std::size_t i = 0; i < read.Frames.size(); ++i) {
                QCOMPARE(read.Frames[i].Timestamp, alone.Frames[i].Timestamp);
                QCOMPARE(read.Frames[i].Duration, alone.Frames[i].Duration);
                QVERIFY(std::ranges::equal(read.Frames[i].Data, alone.Frames[i].Data));
            }
        }

        std::vector<TPlannedOutput> outputs;
        QStringList theirs{input, "tracks"};
        for (const QString codec : {"S_TEXT/UTF8", "S_TEXT/ASS", "S_TEXT/UTF8"}) {
            outputs.push_back(TrackOutput(codec));
            // After the push the size is 1, 2 and then 3, which is the track number in the file.
            // The tool's numbers on the next line start from 0, so they are one lower.
            outputs.back().Source.TrackNumber = static_cast<quint32>(outputs.size());
            theirs << QString("%1:%2").arg(outputs.size() - 1).arg(folder.filePath(QString("theirs%1").arg(outputs.size())));
        }
        QVERIFY(RunTool("mkvextract", theirs));
        // The one object gets the whole plan up front and then serves all three outputs, where the
        // other tests call WriteNativeOutput for a single one.
        TNativeInput native(input, outputs);
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const QString ours = folder.filePath(QString("ours%1").arg(i + 1));
            QCOMPARE(native.Write(outputs[i], Target(ours), stop), TNativeResult{});
            QCOMPARE(ReadFile(ours), ReadFile(folder.filePath(QString("theirs%1").arg(i + 1))));
        }
    }

    // A track that gives way is checked for a reason and the test ends there: the tool's file has
    // no part in it, since no bytes of ours are expected.
    void MatchesTheTool()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, codecId);
        QFETCH(bool, native);
        QTemporaryDir folder;
        const QString input = folder.filePath("in.mkv");
        QVERIFY(WriteFile(input, file));

        const QString ours = folder.filePath("ours");
        const std::atomic<bool> stop = false;
        const TNativeResult result = WriteNativeOutput(input, TrackOutput(codecId), Target(ours), stop);
        if (!native) {
            QCOMPARE(result.Outcome, TNativeOutcome::GiveWay);
            QVERIFY(!result.Reason.isEmpty());
            return;
        }
        // The writer's own reason is shown on failure, so a row that gives way unexpectedly says
        // why.
        QVERIFY2(result.Outcome == TNativeOutcome::Written, qPrintable(result.Reason));
        const QString theirs = folder.filePath("theirs");
        QFile::remove(theirs);
        QVERIFY(RunTool("mkvextract", {input, "tracks", "0:" + theirs}));
        QCOMPARE(ReadFile(ours), ReadFile(theirs));
    }
};

// The tests need no GUI, so they also run where there is no display. The moc file has to be
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TNativeWritersTest)
#include "tst_nativewriters.moc"
