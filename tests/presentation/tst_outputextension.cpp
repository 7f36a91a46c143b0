/*
 * Checks how a file extension is chosen for something extracted from a Matroska file.
 * OutputExtension searches the text of a displayed item for known keys and returns an empty string
 * when none fits. TrackExtension takes the codec ID and codec name of a track, knows formats the
 * other has no row for, and falls back to "bin". The sample rows mark where the two differ, so a
 * change to one function should be read against both sets.
 */
#include "OutputExtension.h"
#include "TrackExtension.h"

#include <QTest>

class TOutputExtensionTest : public QObject
{
    Q_OBJECT

private slots:
    void OutputExtension_data();
    void OutputExtension();
    void TrackExtension_data();
    void TrackExtension();
};

void TOutputExtensionTest::OutputExtension_data()
{
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QString>("extension");

    QTest::newRow("friendly name and ID") << "Track 1 : Video MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)" << "m4v";
    QTest::newRow("ID alone") << "Track 1 : Video V_MPEG4/ISO/AVC" << "h264";
    QTest::newRow("MPEG-1 video") << "Track 1 : Video V_MPEG1" << "mpg";
    QTest::newRow("VfW") << "Track 1 : Video Video for Windows (V_MS/VFW/FOURCC)" << "avi";
    QTest::newRow("Theora") << "Track 1 : Video V_THEORA" << "ogg";
    QTest::newRow("MP3") << "Track 2 : Audio A_MPEG/L3" << "mp3";
    QTest::newRow("PCM little-endian") << "Track 2 : Audio A_PCM/INT/LIT" << "wav";
    QTest::newRow("Vorbis") << "Track 2 : Audio A_VORBIS" << "ogg";
    QTest::newRow("WavPack") << "Track 2 : Audio A_WAVPACK4" << "wv";
    QTest::newRow("VobSub") << "Track 3 : Subtitles S_VOBSUB" << "idx";
    QTest::newRow("AC3") << "Track 3 : Audio Dolby AC3 (A_AC3)" << "ac3";
    QTest::newRow("UTF-8 text") << "Track 4 : Subtitles UTF-8 Plain Text (S_TEXT/UTF8)" << "srt";

    // Keys that are prefixes of longer codec IDs.
    QTest::newRow("AAC prefix") << "Track 2 : Audio AAC Low Complexity (A_AAC/MPEG4/LC)" << "aac";
    // The ID goes on after the key, "A_AAC" here, so keys are searched for inside the text and not
    // compared with a whole ID.
    QTest::newRow("AAC SBR prefix") << "Track 2 : Audio A_AAC/MPEG4/LC/SBR" << "aac";
    QTest::newRow("RealVideo prefix") << "Track 1 : Video V_REAL/RV40" << "rmvb";
    QTest::newRow("RealAudio prefix") << "Track 2 : Audio A_REAL/COOK" << "ra";
    // The friendly name mentions S_TEXT/SSA before the track's own ID, S_SSA; the result has to be
    // "ssa" all the same.
    QTest::newRow("key in friendly name") << "Track 5 : Subtitles Old CodecID for S_TEXT/SSA (DEPRECATED) (S_SSA)" << "ssa";

    // The last matching row decides.
    QTest::newRow("attachment") << "Attachment 1 : cover.jpg  (3141592)" << "att";
    // The text holds both "Attachment" and "Chapters". The later row wins and gives "Chapters", so
    // the order of the rows is part of the behaviour and must not be changed for tidiness.
    QTest::newRow("attachment named Chapters") << "Attachment 2 : Chapters.txt  (42)" << "Chapters";
    QTest::newRow("attachment named Tags") << "Attachment 3 : Tags.xml  (7)" << "Tags";
    QTest::newRow("chapters") << "Chapters" << "Chapters";

    // No row.
    QTest::newRow("lower case") << "Track 1 : Video v_mpeg1" << "";
    // An empty result means that no key was found, not an error. TrackExtension does answer for
    // this ID, with "m4v", and for A_PCM/INT/BIG below, with "wav".
    QTest::newRow("MPEG-4 SP") << "Track 1 : Video V_MPEG4/ISO/SP" << "";
    QTest::newRow("QuickTime video") << "Track 1 : Video V_QUICKTIME" << "";
    QTest::newRow("PCM big-endian") << "Track 2 : Audio A_PCM/INT/BIG" << "";
    QTest::newRow("ACM") << "Track 2 : Audio A_MS/ACM" << "";
    // The key for plain text is longer than this, so the bare beginning of an ID does not count as
    // a match.
    QTest::newRow("S_TEXT alone") << "Track 3 : Subtitles S_TEXT" << "";
    QTest::newRow("empty") << "" << "";
}

void TOutputExtensionTest::OutputExtension()
{
    QFETCH(QString, itemText);
    QFETCH(QString, extension);
    // The "::" reaches the function under test, as the slot of the same name hides it inside the
    // class.
    QCOMPARE(::OutputExtension(itemText), extension);
}

void TOutputExtensionTest::TrackExtension_data()
{
    QTest::addColumn<QString>("codecId");
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QString>("extension");

    // The name may carry a friendly text with the ID in brackets or be the ID alone; both forms
    // must lead to the listed extension.
    QTest::newRow("listed") << "V_MPEG4/ISO/ASP" << "MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)" << "m4v";
    QTest::newRow("listed, ID alone") << "V_MPEG4/ISO/AVC" << "V_MPEG4/ISO/AVC" << "h264";
    QTest::newRow("Opus") << "A_OPUS" << "A_OPUS" << "opus";
    QTest::newRow("VP8") << "V_VP8" << "V_VP8" << "ivf";
    QTest::newRow("VP9") << "V_VP9" << "V_VP9" << "ivf";
    QTest::newRow("AV1") << "V_AV1" << "V_AV1" << "ivf";
    QTest::newRow("HEVC") << "V_MPEGH/ISO/HEVC" << "V_MPEGH/ISO/HEVC" << "h265";
    QTest::newRow("MPEG-4 simple profile") << "V_MPEG4/ISO/SP" << "MPEG4 ISO Simple Profile (V_MPEG4/ISO/SP)" << "m4v";
    QTest::newRow("E-AC-3") << "A_EAC3" << "A_EAC3" << "eac3";
    QTest::newRow("big-endian PCM") << "A_PCM/INT/BIG" << "A_PCM/INT/BIG" << "wav";
    QTest::newRow("WebVTT") << "S_TEXT/WEBVTT" << "S_TEXT/WEBVTT" << "vtt";
    QTest::newRow("PGS") << "S_HDMV/PGS" << "S_HDMV/PGS" << "sup";
    // Unlike OutputExtension, a track is never left without an extension in these samples: an ID
    // with no known format gets "bin".
    QTest::newRow("no format") << "V_UNCOMPRESSED" << "Uncompressed video (V_UNCOMPRESSED)" << "bin";
    // Searched like an item's text, "V_Tags" would give "Tags". A track must not be taken for
    // tags, chapters or an attachment because of a word in its ID or name, so this row and the
    // next expect "bin", and the last one still finds "opus".
    QTest::newRow("codec ID holding Tags") << "V_Tags" << "V_Tags" << "bin";
    QTest::newRow("friendly name holding Chapters") << "V_X" << "Chapters codec (V_X)" << "bin";
    QTest::newRow("friendly name holding Attachment") << "A_OPUS" << "Attachment (A_OPUS)" << "opus";
}

void TOutputExtensionTest::TrackExtension()
{
    QFETCH(QString, codecId);
    QFETCH(QString, codecName);
    QFETCH(QString, extension);
    // Both arguments are QString, so swapping ID and name would compile; the ID comes first.
    QCOMPARE(::TrackExtension(codecId, codecName), extension);
}

QTEST_APPLESS_MAIN(TOutputExtensionTest)
#include "tst_outputextension.moc"
