/*
 * Checks ItemKindAttribute, which turns the text of one line of the info tree into a short
 * attribute name such as file, size or audio12. The table in attribute_data pairs each text with
 * the name expected, and QTest runs attribute once for each row of it. The rows share no state, so
 * their order has no meaning; what matters is which rule wins when a text fits more than one.
 */
#include "ItemKind.h"

#include <QTest>

class TItemKindTest : public QObject
{
    Q_OBJECT

private slots:
    void attribute_data()
    {
        // The column names must match the variables in QFETCH below, which looks the values up by
        // name.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("attribute");

        QTest::newRow("root") << "sample.mkv" << "file";
        QTest::newRow("root, upper case") << "MOVIE.MKV" << "file";
        QTest::newRow("root, audio") << "a.b.mka" << "file";
        QTest::newRow("root, subtitles") << "s.Mks" << "file";
        QTest::newRow("root, WebM") << "clip.webm" << "file";
        QTest::newRow("root, no extension") << "movie" << "text";
        // What follows the last dot counts: here that is part, not mkv, so the line falls back to
        // text.
        QTest::newRow("extension is only the last one") << "movie.mkv.part" << "text";
        // Here mkv/b follows the last dot, so the text is no file and the Title label decides.
        QTest::newRow("a dot before a separator is no extension") << "Title : a.mkv/b" << "title";
        // The file extension wins over the label: this text begins like a title and still gives
        // file.
        QTest::newRow("title ending in .mkv is a file") << "Title : movie.mkv" << "file";
        QTest::newRow("size") << "Size : 700.00 MB" << "size";
        QTest::newRow("duration") << "Duration : 01:30:00.000" << "duration";
        QTest::newRow("title") << "Title : Sample" << "title";
        QTest::newRow("writing application") << "Writing Application : x" << "writingapp";
        QTest::newRow("muxing application") << "Muxing Application : mkvmerge 2.0.2" << "muxingapp";
        QTest::newRow("date") << "Date : 2007-06-01 12:00:00.000" << "date";
        QTest::newRow("total tracks") << "Total Tracks : 2" << "totaltracks";
        QTest::newRow("total track") << "Total Track : 1" << "totaltrack";
        QTest::newRow("video track") << "Track 1 [Video]" << "video1";
        QTest::newRow("audio track 12") << "Track 12 [Audio]" << "audio12";
        QTest::newRow("subtitles track") << "Track 3 [Subtitles]" << "sub3";
        QTest::newRow("complex track") << "Track 4 [Complex]" << "complex4";
        QTest::newRow("logo track") << "Track 5 [Logo]" << "logo5";
        QTest::newRow("control track") << "Track 6 [Control]" << "text";
        QTest::newRow("track without type") << "Track 4 []" << "text";
        // A track type in brackets wins over the Name label. With no track number in the text the
        // type stands alone: video, not video1.
        QTest::newRow("name holding a track type") << "Name : clip [Video]" << "video";
        QTest::newRow("name holding a track word") << "Name : Track 2 [Audio]" << "audio2";
        // The word after Track is a&b and no number, so nothing of it may reach the attribute,
        // where an ampersand would break an XML name.
        QTest::newRow("no XML name from other words") << "00:00:00.000 - Track a&b c [Audio]" << "audio";
        QTest::newRow("codec") << "Codec : Dolby AC3 (A_AC3)" << "codec";
        QTest::newRow("frame rate") << "FrameRate : 23.9760" << "fps";
        QTest::newRow("track name") << "Name : " << "name";
        QTest::newRow("attachment name") << "Name : cover.jpg (Front cover)" << "name";
        QTest::newRow("language") << "Language :  (xyz)" << "lang";
        QTest::newRow("pixel width") << "Pixel Width : 1280" << "width";
        // The label ends at the colon; the blank after it is not needed.
        QTest::newRow("pixel height without blank") << "Pixel Height :720" << "height";
        QTest::newRow("display height") << "Display Height : 480" << "dheight";
        QTest::newRow("BCP 47 language") << "Language BCP 47 : pt-BR" << "bcp47";
        QTest::newRow("flags") << "Flags : Default, Forced" << "flags";
        QTest::newRow("display width") << "Display Width : 853" << "dwidth";
        QTest::newRow("fourcc") << "Fourcc : XVID" << "fourcc";
        QTest::newRow("format tag") << "wFormatTag : 85" << "wformattag";
        QTest::newRow("sampling frequency") << "Sampling Frequency : 48000" << "freq";
        // The label has to match from its start: this text contains Sampling Frequency, yet gives
        // text and not freq.
        QTest::newRow("output sampling frequency") << "Output Sampling Frequency : 44100" << "text";
        QTest::newRow("channels") << "Channels : 6" << "ch";
        QTest::newRow("bit depth") << "Bit Depth : 16" << "text";
        QTest::newRow("total attached files") << "Total Attached Files : 2" << "totalattachedfiles";
        QTest::newRow("total attached file") << "Total Attached File : 1" << "totalattachedfile";
        QTest::newRow("attached file") << "Attached File 1" << "text";
        QTest::newRow("uid") << "UID : 305419896" << "uid";
        QTest::newRow("chapters entry") << "Chapters Entry : 1" << "chap";
        QTest::newRow("chapter line") << "00:45:00.000 - Part Two (hidden)" << "text";
        QTest::newRow("labels are case-sensitive") << "size : 1" << "text";
        QTest::newRow("empty") << "" << "text";
    }

    void attribute()
    {
        QFETCH(QString, text);
        QFETCH(QString, attribute);
        QCOMPARE(ItemKindAttribute(text), attribute);
    }
};

QTEST_GUILESS_MAIN(TItemKindTest)
#include "tst_itemkind.moc"
