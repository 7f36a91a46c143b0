/*
 * Checks the table that gives a codec ID its file extension, extra files, built-in name and
 * whether mkvextract writes it. Fixed rows pin single facts, and recorded answers of mkvextract
 * are compared with the table ID by ID. The installed mkvextract is then run on small files made
 * in memory, to see that the recordings still describe it and that WavPack correction data lands
 * in a second file. Recorded and live answers share one structure, so they can be compared
 * directly. The recordings are read on first use and kept for the rest of the run.
 */
#include "CodecSamples.h"
#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace
{

// A WavPack track with a codec private (the stream version) and one block in a
// BlockGroup; with blockAdditions, the track declares MaxBlockAdditionID 1 and the
// block carries correction data as a BlockMore.
QByteArray WavPackFile(bool blockAdditions)
{
    using namespace ebml;
    const Bytes audio = Master(0xE1, {Float(0xB5, 44100.0), UInt(0x9F, 2), UInt(0x6264, 16)});
    // Holds only the contents of the track, not yet an element. An element carries its size in
    // front, so optional parts must be joined on before the contents are wrapped in the return
    // statement.
    Bytes track = Cat({UInt(0xD7, 1), UInt(0x73C5, 1), UInt(0x83, 2), String(0x86, "A_WAVPACK4"),
                       Binary(0x63A2, Bytes{0x10, 0x04}), audio});
    Bytes group = Element(0xA1, Bytes{0x81, 0x00, 0x00, 0x80, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Both changes go together: the track announces additions and the block brings one. They are
    // appended to the bare contents, and the block stays first in its group.
    if (blockAdditions) {
        track = Cat({track, UInt(0x55EE, 1)});
        group = Cat({group, Master(0x75A1, {Master(0xA6, {UInt(0xEE, 1), Binary(0xA5, Bytes{40, 41, 42, 43})})})});
    }
    return ToBytes(Cat({Header(), Master(0x18538067, {Master(0x1549A966, {UInt(0x2AD7B1, 1000000)}),
                                                      Master(0x1654AE6B, {Element(0xAE, track)}),
                                                      Master(0x1F43B675, {UInt(0xE7, 0), Element(0xA0, group)})})}));
}

// Extract and CapturedAnswers fill this by position, so a change in the order of the members has
// to be made in both places too.
struct TToolAnswer
{
    bool Refused = false;  // "is not supported"
    // Lists compare in order, so both sides must be sorted the same way.
    QStringList Files;     // what it wrote, sorted
    int ExitCode = -1;

    // Compares all three members, which lets CapturedAnswersHold check a live run in one step.
    bool operator==(const TToolAnswer& other) const = default;
};

// The tool's answers, captured by tests/engine/data/capture-mkvextract.sh, one folder
// per version.
const int CapturedVersions[] = {74, 92};

// The answers of a version by codec ID; none for a version not captured.
const std::map<QString, TToolAnswer>& CapturedAnswers(int version)
{
    // Kept for the whole run, so each version's file is read once. References into a std::map stay
    // valid when other entries are added, so a returned map is not disturbed by loading another
    // version.
    static std::map<int, std::map<QString, TToolAnswer>> versions;
    if (const auto known = versions.find(version); known != versions.end())
        return known->second;
    // Makes the entry before reading, so a version without answers is remembered as an empty map
    // and callers can test for empty().
    std::map<QString, TToolAnswer>& answers = versions[version];
    const QByteArray text =
        ReadFile(QStringLiteral(QORVEX_TOOL_OUTPUT_DIR "/mkvextract-%1/codec-answers.txt").arg(version));
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        // Empty fields are kept here, unlike in the split into lines and into file names. An
        // answer with no files ends in a tab and still counts four fields.
        const QStringList fields = line.split(u'\t');
        if (line.startsWith(u'#') || fields.size() != 4)
            continue;
        // The order in the text is ID, exit code, refused, files, which differs from the order of
        // the members. If an ID occurs twice, the later line replaces the earlier one.
        answers[fields[0]] = {fields[2] == u"yes", fields[3].split(u' ', Qt::SkipEmptyParts), fields[1].toInt()};
    }
    return answers;
}

// The major version of the mkvextract the tests run; 0 when it does not tell.
int ToolVersion()
{
    // A tool that gives no answer becomes an empty text, which does not match and ends as 0. An
    // answer starting "mkvextract v92.0" gives 92.
    const std::optional<QByteArray> answer = RunTool(QStringLiteral("mkvextract"), {QStringLiteral("--version")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^mkvextract v(\\d+)\\.")).match(QString::fromUtf8(answer.value_or("")));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Extracts track 0 of the file to "t.<extension>" in a new folder.
TToolAnswer Extract(const QByteArray& file, const QString& extension)
{
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("in.mkv"));
    // The output has a folder of its own, so the listing at the end holds what the tool wrote and
    // not the input.
    const QString output = folder.filePath(QStringLiteral("out"));
    // The checking macros return without a value and cannot be used in a function that returns
    // one, so trouble with the set-up ends the whole program instead.
    if (!WriteFile(input, file) || !QDir().mkdir(output))
        qFatal("cannot write the test file");
    QProcess tool;
    // Joins both output streams, so the message is found whichever one the tool prints it to.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // The language is fixed because the refusal is recognised by its English words; in another
    // language a refused codec would look accepted.
    tool.start(QStringLiteral("mkvextract"),
               {input, QStringLiteral("tracks"), QStringLiteral("0:") + output + QStringLiteral("/t.") + extension,
                QStringLiteral("--ui-language"), QStringLiteral("en_US")});
    // Waits up to one minute. A tool that could not be started also ends up here, since
    // waitForFinished then returns false.
    if (!tool.waitForFinished(60000))
        qFatal("mkvextract did not end");
    return {tool.readAll().contains("is not supported"), QDir(output).entryList(QDir::Files, QDir::Name),
            tool.exitCode()};
}

// Builds the names Extract would produce: "t." with the main extension, then one for each extra
// file. S_VOBSUB gives t.idx and t.sub. Sorting puts them in the order of the directory listing,
// whatever order the table uses.
QStringList ExpectedFiles(const QString& codecId, bool blockAdditions)
{
    QStringList files{QStringLiteral("t.") + CodecExtension(codecId)};
    for (const QString& extra : ExtraExtensions(codecId, blockAdditions))
        files.append(QStringLiteral("t.") + extra);
    files.sort();
    return files;
}

} // namespace

// AgreesWithTheTool works on recordings alone, while CapturedAnswersHold and WavPackCorrectionFile
// need mkvextract to be installed.
class TCodecTableTest : public QObject
{
    Q_OBJECT

private slots:
    void Facts_data();
    void Facts();
    void BuiltInNames_data();
    void BuiltInNames();
    void OneRowPerId();
    void AgreesWithTheTool_data();
    void AgreesWithTheTool();
    void CapturedAnswersHold();
    void WavPackCorrectionFile_data();
    void WavPackCorrectionFile();
};

// The extension and the tool's support are separate facts. An ID can have an extension the tool
// will not write: A_AC3/BSID9 is "ac3" but refused, and V_REAL is "rmvb" although only the longer
// IDs below it are extracted. IDs the table does not know get "bin".
void TCodecTableTest::Facts_data()
{
    QTest::addColumn<QString>("codecId");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("toolWrites");
    QTest::addColumn<QStringList>("extras"); // of a track with block additions

    const auto row = [](const char* id, const char* extension, bool tool, QStringList extras = {}) {
        // Qt Test shows rows by name, so the empty ID gets a readable one.
        QTest::newRow(*id != '\0' ? id : "empty") << QString::fromLatin1(id) << QString::fromLatin1(extension) << tool << extras;
    };
    row("V_MPEG1", "mpg", true);
    row("V_MPEG4/ISO/AVC", "h264", true);
    row("V_MPEGH/ISO/HEVC", "h265", true);
    row("V_MPEG4/ISO/ASP", "m4v", false);
    row("V_MPEG4/ISO/SP", "m4v", false);
    // No real codec: it shows that an unlisted ID under a known beginning still gets that family's
    // extension.
    row("V_MPEG4/ISO/XYZ", "m4v", false);
    row("V_MS/VFW/FOURCC", "avi", true);
    row("V_VP9", "ivf", true);
    row("V_AV1", "ivf", true);
    row("V_THEORA", "ogg", true);
    row("V_REAL/RV40", "rmvb", true);
    row("V_REAL/RV50", "rmvb", true);
    row("V_REAL", "rmvb", false);
    row("V_UNCOMPRESSED", "bin", false);
    row("A_AAC", "aac", true);
    row("A_AAC/MPEG4/LC/SBR", "aac", true);
    row("A_AAC/MPEG4/LC/PS", "aac", true);
    row("A_AC3", "ac3", true);
    row("A_AC3/BSID9", "ac3", false);
    row("A_EAC3", "eac3", true);
    row("A_DTS", "dts", true);
    row("A_DTS/EXPRESS", "dts", false);
    row("A_TRUEHD", "thd", true);
    row("A_OPUS", "opus", true);
    row("A_ALAC", "caf", true);
    row("A_PCM/INT/LIT", "wav", true);
    row("A_PCM/INT/BIG", "wav", true);
    row("A_PCM/FLOAT/IEEE", "wav", false);
    row("A_REAL/COOK", "ra", true);
    row("A_REAL", "ra", false);
    row("A_QUICKTIME/QDM2", "qdm", false);
    row("A_MS/ACM", "bin", false);
    row("A_WAVPACK4", "wv", true, {"wvc"});
    row("S_VOBSUB", "idx", true, {"sub"});
    row("S_TEXT/UTF8", "srt", true);
    row("S_TEXT/ASCII", "srt", true);
    row("S_TEXT/ASS", "ass", true);
    row("S_TEXT/SSA", "ssa", true);
    row("S_ASS", "ass", true);
    row("S_SSA", "ssa", true);
    row("S_TEXT/WEBVTT", "vtt", true);
    row("S_HDMV/PGS", "sup", true);
    row("S_HDMV/TEXTST", "textst", true);
    row("S_USF", "usf", false);
    row("S_TEXT", "bin", false);
    row("S_DVBSUB", "bin", false);
    // Codec IDs are compared as mkvextract compares them: exactly.
    row("v_mpeg1", "bin", false);
    row("S_TEXT/UTF8X", "bin", false);
    row("", "bin", false);
}

void TCodecTableTest::Facts()
{
    QFETCH(QString, codecId);
    QFETCH(QString, extension);
    QFETCH(bool, toolWrites);
    QFETCH(QStringList, extras);
    QCOMPARE(CodecExtension(codecId), extension);
    QCOMPARE(ToolExtractsCodec(codecId), toolWrites);
    // Asked as for a track with block additions, which is the case where A_WAVPACK4 has its extra
    // file.
    QCOMPARE(ExtraExtensions(codecId, true), extras);
}

// These are the bare names, without the ID in parentheses that the friendly name adds. An empty
// string means that the table has no name. Case is ignored here, whereas the extension and the
// tool's support need an exact match, as "v_mpeg1" in Facts shows.
void TCodecTableTest::BuiltInNames_data()
{
    QTest::addColumn<QString>("codecId");
    QTest::addColumn<QString>("name");
    // As the first built-in list had them.
    QTest::newRow("MPEG-4 ASP") << "V_MPEG4/ISO/ASP" << "MPEG4 ISO Advanced Simple Profile";
    QTest::newRow("trailing tab kept") << "V_REAL/RV20" << "RealVideo G2\t";
    QTest::newRow("tab inside kept") << "A_AAC/MPEG4/SSR/SBR" << "AAC\tScalable Sampling Rate with Spectral Band Replication";
    QTest::newRow("AC3") << "A_AC3" << "Dolby AC3";
    QTest::newRow("DTS") << "A_DTS" << "Dolby DTS";
    QTest::newRow("VobSub") << "S_VOBSUB" << "VobSub subtitles";
    QTest::newRow("case ignored") << "s_text/utf8" << "UTF-8 Plain Text";
    // Codecs of today's files.
    QTest::newRow("AVC") << "V_MPEG4/ISO/AVC" << "MPEG4 ISO Advanced Video Coding (H.264)";
    QTest::newRow("HEVC") << "V_MPEGH/ISO/HEVC" << "High Efficiency Video Coding (H.265)";
    QTest::newRow("AV1") << "V_AV1" << "AOMedia Video 1 (AV1)";
    QTest::newRow("plain AAC") << "A_AAC" << "Advanced Audio Coding (AAC)";
    QTest::newRow("AAC LTP") << "A_AAC/MPEG4/LTP" << "AAC Long Term Prediction";
    QTest::newRow("Opus") << "A_OPUS" << "Opus";
    QTest::newRow("TrueHD") << "A_TRUEHD" << "Dolby TrueHD";
    QTest::newRow("DTS Express") << "A_DTS/EXPRESS" << "DTS Express";
    QTest::newRow("PGS") << "S_HDMV/PGS" << "HDMV presentation graphics subtitles (PGS)";
    QTest::newRow("WebVTT") << "S_TEXT/WEBVTT" << "Web Video Text Tracks (WebVTT)";
    // A prefix row names only its own ID.
    QTest::newRow("under a prefix") << "A_AAC/MPEG4/LC/PS" << "";
    QTest::newRow("prefix row without a name") << "A_REAL/" << "";
    QTest::newRow("unknown") << "V_SOMETHING" << "";
}

void TCodecTableTest::BuiltInNames()
{
    QFETCH(QString, codecId);
    QFETCH(QString, name);
    QCOMPARE(BuiltInCodecName(codecId), name);
}

void TCodecTableTest::OneRowPerId()
{
    QStringList ids;
    for (const TCodecRow& row : CodecTable())
        ids.append(row.Id.toString());
    const qsizetype rows = ids.size();
    // Drops repeated IDs, so the list gets shorter exactly when two rows share one.
    ids.removeDuplicates();
    QCOMPARE(ids.size(), rows);
}

// Every row, and IDs that only a prefix row answers, given to each captured version
// of mkvextract in a file of one track: it refuses the codec at once, or goes on (and
// may still fail for want of data this tiny file does not have). What it writes is
// what the table says.
void TCodecTableTest::AgreesWithTheTool_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("codecId");
    // Each ID gets one row for version 74 and one for 92. The version in front of the row name
    // keeps the two apart.
    for (const int version : CapturedVersions)
        for (const QString& id : AskedCodecIds())
            QTest::addRow("%d: %s", version, qPrintable(id)) << version << id;
}

void TCodecTableTest::AgreesWithTheTool()
{
    QFETCH(int, version);
    QFETCH(QString, codecId);
    const std::map<QString, TToolAnswer>& answers = CapturedAnswers(version);
    const auto captured = answers.find(codecId);
    // An ID added to the table has no recorded answer until the script is run again, and this
    // message says so.
    QVERIFY2(captured != answers.end(), "not captured: run tests/engine/data/capture-mkvextract.sh");
    const TToolAnswer& answer = captured->second;
    QCOMPARE(ToolExtractsCodec(codecId), !answer.Refused);
    // A successful run must have written exactly the expected files. A failed one may have written
    // nothing or the full set, but a wrong name or a part of the set still fails the test. A
    // refused codec with no files passes through the second branch.
    if (answer.ExitCode == 0)
        QCOMPARE(answer.Files, ExpectedFiles(codecId, false));
    else
        QVERIFY(answer.Files.isEmpty() || answer.Files == ExpectedFiles(codecId, false));
}

// The mkvextract at hand still answers as its version's captured answers say, for one
// codec of each kind of answer (refused, written, failed, by the count of files).
void TCodecTableTest::CapturedAnswersHold()
{
    // An installed version without recordings, or one whose version could not be read and counts
    // as 0, fails the test below instead of passing with nothing compared.
    const int version = ToolVersion();
    const std::map<QString, TToolAnswer>& answers = CapturedAnswers(version);
    if (answers.empty())
        QFAIL(qPrintable(QStringLiteral("no answers of mkvextract %1 captured: run tests/engine/data/capture-mkvextract.sh")
                             .arg(version)));
    // A kind is the refusal, the exit code and the number of files. The map runs in order of ID,
    // so the first ID of each kind is tried and the others are skipped, which keeps the number of
    // tool runs down to the number of kinds.
    std::set<std::tuple<bool, int, qsizetype>> kinds;
    for (const auto& [id, answer] : answers) {
        if (!kinds.insert({answer.Refused, answer.ExitCode, answer.Files.size()}).second)
            continue;
        // Uses the extension from the table, so file names recorded under another extension show
        // up as a difference.
        const TToolAnswer live = Extract(OneTrackFile(id), CodecExtension(id));
        QVERIFY2(live == answer, qPrintable(QStringLiteral("%1: exit code %2, %3, files: %4")
                                                .arg(id)
                                                .arg(live.ExitCode)
                                                .arg(live.Refused ? "refused" : "not refused", live.Files.join(u' '))));
    }
}

void TCodecTableTest::WavPackCorrectionFile_data()
{
    QTest::addColumn<bool>("blockAdditions");
    QTest::newRow("plain") << false;
    QTest::newRow("hybrid, with correction data") << true;
}

// Runs the installed tool on a file with real block data, so unlike in AgreesWithTheTool the
// extraction has to succeed. With correction data, t.wv and t.wvc must both be there; a third file
// or a missing one fails as well.
void TCodecTableTest::WavPackCorrectionFile()
{
    QFETCH(bool, blockAdditions);
    const QString id = QStringLiteral("A_WAVPACK4");
    const TToolAnswer answer = Extract(WavPackFile(blockAdditions), CodecExtension(id));
    QCOMPARE(answer.ExitCode, 0);
    QCOMPARE(answer.Files, ExpectedFiles(id, blockAdditions));
}

QTEST_GUILESS_MAIN(TCodecTableTest)
#include "tst_codectable.moc"
