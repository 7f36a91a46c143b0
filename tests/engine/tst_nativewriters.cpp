#include "NativeWriter.h"
#include "SubtitleFiles.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>


using namespace subs;

namespace
{

// The mkvextract versions at hand: the one on the PATH, and a newer one when built.
QStringList ToolVersions()
{
    QStringList tools{QStringLiteral("mkvextract")};
    const QString newer = qEnvironmentVariable("QORVEX_MKVEXTRACT_NEWER", "/tmp/mkvtoolnix-trixie/bin/mkvextract");
    if (QFileInfo(newer).isExecutable())
        tools.append(newer);
    return tools;
}

QByteArray FileBytes(const ebml::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

TPlannedOutput TrackOutput(const QString& codecId)
{
    TPlannedOutput output;
    output.Kind = TOutputKind::Track;
    output.Writer = TWriter::Native;
    output.Source.TrackNumber = 1;
    output.Source.CodecId = codecId;
    return output;
}

const std::string AssHeader = "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\nFormat: Name, Fontname\r\n"
                              "Style: Default,Arial\r\n\r\n[Events]\r\nFormat: Layer, Start, End, Style, Name, "
                              "MarginL, MarginR, MarginV, Effect, Text\r\n\r\n";
const std::string SsaHeader = "[Script Info]\r\nScriptType: v4.00\r\n\r\n[Events]\r\nFormat: Marked, Start, End, Style, "
                              "Name, MarginL, MarginR, MarginV, Effect, Text\r\n";

} // namespace

// Each case is given to the real mkvextract (every version at hand) and to our
// writer: the bytes must be equal, or our writer must give way where the case is
// one it leaves to the tool.
class TNativeWritersTest : public QObject
{
    Q_OBJECT

private slots:
    void MatchesTheTool_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("codecId");
        QTest::addColumn<bool>("native"); // false: our writer gives way

        const TTrack srt;
        QTest::newRow("srt: durations, order, line ends, hours")
            << FileBytes(File(srt, {Cluster(0, {Group(0, "Hello", 1500), Group(1000, "Line1\nLine2", 2000),
                                            Group(4000, "crlf\r\ntext\r\n", 700), Group(3500, "earlier", 100),
                                            Group(5000, "trailing\n", 1000), Group(6000, "a lone\rcr", 10)}),
                                Cluster(3661001, {Group(0, "hour", 1), Group(-5, "before the cluster", 10)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: no duration lasts to the next frame, the last one goes")
            << FileBytes(File(srt, {Cluster(0, {Simple(0, "to next"), Group(100, "x", 100), Simple(1000, "to an earlier one"),
                                            Group(200, "y", 100), Simple(2000, "across clusters")}),
                                Cluster(5000, {Group(0, "z", 100), Simple(300, "last, no duration")})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: empty, blank, zero duration")
            << FileBytes(File(srt, {Cluster(0, {Group(0, "", 100), Group(100, "\n", 100), Group(200, " ", 100),
                                            Group(300, "zero", 0), Group(400, "after", 10)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: text cleaned: NUL, BOM, invalid UTF-8")
            << FileBytes(File(srt, {Cluster(0, {Group(0, std::string("nul \0 end", 9), 10),
                                            Group(10, "\xEF\xBB\xBF" "bom", 10), Group(20, "bad \xFF end", 10),
                                            Group(30, "trunc \xE2\x82 end", 10), Group(40, "overlong \xC0\xAF", 10),
                                            Group(50, "surrogate \xED\xA0\x80", 10), Group(60, "big \xF4\x90\x80\x80", 10),
                                            Group(70, "cut \xF0\x9F\x98 x", 10), Group(80, "ok \xC3\xA9 \xF0\x9F\x98\x80", 10)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: timestamps rounded down at a fine scale")
            << FileBytes(File(srt, {Cluster(0, {Group(15, "a", 15), Group(24, "b", 26), Group(25, "c", 4), Group(9999, "d", 1)})},
                          100'000))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: negative timestamps")
            << FileBytes(File(srt, {Cluster(0, {Group(-100, "group", 300), Simple(-1500, "simple"), Group(100, "after", 50)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: default duration")
            << FileBytes(File({"S_TEXT/UTF8", {}, ebml::UInt(0x23E383, 250'000'000)},
                          {Cluster(0, {Simple(0, "simple"), Group(1000, "group", std::nullopt)})}))
            << "S_TEXT/UTF8" << true;
        QTest::newRow("srt: laced, with and without a duration")
            << FileBytes(File(srt, {Cluster(0, {Group(0, XiphLaced({"one", "two"}), std::nullopt, std::nullopt, 0x02),
                                            Group(1000, "after", 100),
                                            Group(2000, XiphLaced({"g1", "g2", "g3"}), 300, std::nullopt, 0x02)})}))
            << "S_TEXT/UTF8" << true;

        const TTrack ass{"S_TEXT/ASS", AssHeader, {}};
        QTest::newRow("ass: read order, missing fields, rounding")
            << FileBytes(File(ass, {Cluster(0, {Group(1005, "5,0,Default,,0,0,0,,r5", 4), Group(1009, "3,0,Default,,0,0,0,,r3", 995),
                                            Group(0, "3,0,Default,,0,0,0,,r3 second", 100),
                                            Group(10, "10,2,Default,Name,1,2,3,Eff,comma, in, text", 10),
                                            Group(30, "7,0,Default", 10), Group(40, "8", 10), Simple(50, "9,0,Default,,0,0,0,,no duration"),
                                            Group(80, std::string("2,0,Default,,0,0,0,,nul\0after", 29), 10),
                                            Group(90, "20,0,Default,,0,0,0,,bad\xFF", 10), Group(-1500, "13,0,Default,,0,0,0,,neg", 10)}),
                                Cluster(3723450, {Group(0, "12,0,Default,,0,0,0,,late", 1110)})}))
            << "S_TEXT/ASS" << true;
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
        QTest::newRow("ssa: old codec ID")
            << FileBytes(File({"S_SSA", SsaHeader, {}}, {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,old", 10)})}))
            << "S_SSA" << true;
        QTest::newRow("ass: a read order that is not a number")
            << FileBytes(File(ass, {Cluster(0, {Group(0, "x,0,Default,,0,0,0,,bad", 10)})})) << "S_TEXT/ASS" << false;
        QTest::newRow("ass: no [Events] section")
            << FileBytes(File({"S_TEXT/ASS", "[Script Info]\r\n", {}}, {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,t", 10)})}))
            << "S_TEXT/ASS" << false;
        QTest::newRow("ass: no header")
            << FileBytes(File({"S_TEXT/ASS", std::nullopt, {}}, {Cluster(0, {Group(0, "0,0,Default,,0,0,0,,t", 10)})}))
            << "S_TEXT/ASS" << false;

        const TTrack vtt{"S_TEXT/WEBVTT", "WEBVTT\n\nNOTE x\n\n", {}};
        QTest::newRow("webvtt: settings, identifiers, comments")
            << FileBytes(File(vtt, {Cluster(0, {Group(1005, Text("a"), 4, "align:start line:0\n1\n"), Simple(2000, "no duration"),
                                            Group(2500, Text(""), 100), Group(3000, Text("crlf\r\ntext\r\n"), 100, "set:1\nid\nNOTE c"),
                                            Group(3100, Text("two"), 100, "line:0\nid1\nNOTE c1\n\nNOTE c2"),
                                            Group(-50, Text("negative"), 100), Group(32000, Text("late"), 1)})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: CRLF header")
            << FileBytes(File({"S_TEXT/WEBVTT", "WEBVTT\r\n\r\n", {}}, {Cluster(0, {Group(0, Text("x"), 100, "\n\n")})}))
            << "S_TEXT/WEBVTT" << true;
        QTest::newRow("webvtt: no header")
            << FileBytes(File({"S_TEXT/WEBVTT", std::nullopt, {}}, {Cluster(0, {Group(0, "x", 100)})})) << "S_TEXT/WEBVTT" << false;
    }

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
        const TNativeResult result = WriteNativeOutput(input, TrackOutput(codecId), ours, stop);
        if (!native) {
            QCOMPARE(result.Outcome, TNativeOutcome::GiveWay);
            QVERIFY(!result.Reason.isEmpty());
            return;
        }
        QCOMPARE(result, TNativeResult{});
        for (const QString& tool : ToolVersions()) {
            const QString theirs = folder.filePath("theirs");
            QFile::remove(theirs);
            QVERIFY2(RunTool(tool, {input, "tracks", "0:" + theirs}), qPrintable(tool));
            QCOMPARE(ReadFile(ours), ReadFile(theirs));
        }
    }
};

QTEST_GUILESS_MAIN(TNativeWritersTest)
#include "tst_nativewriters.moc"
