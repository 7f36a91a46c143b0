/*
 * Checks which writer an output gets and what file name follows from that choice. Most tests are
 * table-driven: a slot ending in _data adds rows, and Qt Test runs the slot of the same name once
 * per row; EveryKind walks the kinds itself. The outputs are TPlannedOutput values filled in by
 * hand, so the rows need no media file. WriterRow, NativeWrites, ToolWrites, PrivateName and
 * HandToTool are checked against the same expectations, so a changed row of the writer table has
 * to be matched here.
 */
#include "ByteCopy.h"
#include "NativeText.h"
#include "WriterTable.h"

#include <QTest>

#include <map>

// Registers the enum with Qt's meta-type system, through which addColumn and QFETCH store a column
// and check its type.
Q_DECLARE_METATYPE(TOutputKind)

// The writer table: which writer of ours writes a track of each codec, what the tool
// can write, and the names the outputs' files get in the private folder.
class TWriterTableTest : public QObject
{
    Q_OBJECT

private slots:
    void TrackWriters_data()
    {
        QTest::addColumn<QString>("codecId");
        QTest::addColumn<QString>("native"); // "srt", "ass", "vtt"; empty: none of ours
        // The codec ID doubles as the row's name, so a failure names the codec; the empty ID is
        // shown as "empty". Without a second argument the row expects that no writer of ours takes
        // the codec.
        const auto row = [](const char* id, const char* native = "") {
            QTest::newRow(*id != '\0' ? id : "empty") << QString::fromLatin1(id) << QString::fromLatin1(native);
        };
        // These IDs must give a null Native. Near misses are among them: S_TEXT and S_TEXT/ASCII
        // begin like S_TEXT/UTF8 but are different codecs.
        for (const char* id : {"V_MPEG1", "V_MPEG4/ISO/AVC", "V_MPEGH/ISO/HEVC", "V_MPEG4/ISO/ASP", "V_MPEG4/ISO/SP",
                               "V_MPEG4/ISO/XYZ", "V_MS/VFW/FOURCC", "V_VP9", "V_AV1", "V_THEORA", "V_REAL/RV40",
                               "V_REAL/RV50", "V_REAL", "V_UNCOMPRESSED", "A_AAC", "A_AAC/MPEG4/LC/SBR",
                               "A_AAC/MPEG4/LC/PS", "A_AC3", "A_AC3/BSID9", "A_EAC3", "A_DTS", "A_DTS/EXPRESS",
                               "A_TRUEHD", "A_OPUS", "A_ALAC", "A_PCM/INT/LIT", "A_PCM/INT/BIG", "A_PCM/FLOAT/IEEE",
                               "A_REAL/COOK", "A_REAL", "A_QUICKTIME/QDM2", "A_MS/ACM", "A_WAVPACK4", "S_VOBSUB",
                               "S_TEXT/ASCII", "S_HDMV/PGS", "S_HDMV/TEXTST", "S_USF", "S_TEXT", "S_DVBSUB"})
            row(id);
        // Four IDs, with and without the TEXT part, lead to the one writer WriteAss.
        row("S_TEXT/UTF8", "srt");
        row("S_TEXT/ASS", "ass");
        row("S_TEXT/SSA", "ass");
        row("S_ASS", "ass");
        row("S_SSA", "ass");
        row("S_TEXT/WEBVTT", "vtt");
        // Codec IDs are compared as mkvextract compares them: exactly.
        row("s_text/utf8");
        // Begins with a known ID but is longer, so a lookup that compared prefixes would fail
        // here.
        row("S_TEXT/UTF8X");
        // WriterRow returns a reference, so it needs a row to give even for an empty ID; that row
        // has no writer of ours.
        row("");
    }

    void TrackWriters()
    {
        QFETCH(QString, codecId);
        QFETCH(QString, native);
        // Turns the word in the column into a function address, as the test compares which
        // function is chosen, not what it writes. A misspelt word in a row makes at() throw
        // instead of passing unnoticed.
        const std::map<QString, TNativeWrite> writers{
            {"", nullptr}, {"srt", &WriteSrt}, {"ass", &WriteAss}, {"vtt", &WriteWebVtt}};
        const TWriterRow& row = WriterRow(TOutputKind::Track, codecId);
        QVERIFY(row.Native == writers.at(native));
        // The mode is expected for our own codecs too: an output that our writer gives up can then
        // still go to the tool.
        QCOMPARE(row.ToolMode, u"tracks");
        TPlannedOutput output;
        output.Source.CodecId = codecId;
        output.Source.TrackNumber = 1;
        QCOMPARE(NativeWrites(output), !native.isEmpty());
    }

    // An expected name doubles as a yes or no: an empty toolName means ToolWrites must be false,
    // an empty nativeName the same for NativeWrites.
    void Outputs_data()
    {
        QTest::addColumn<TOutputKind>("kind");
        QTest::addColumn<QString>("codecId");
        QTest::addColumn<int>("id");
        QTest::addColumn<qint64>("dataPosition");
        QTest::addColumn<QString>("toolName");   // empty: the tool cannot write it
        QTest::addColumn<QString>("nativeName"); // empty: no writer of ours can
        QTest::newRow("track") << TOutputKind::Track << "A_AC3" << 2 << qint64(-1) << "track2.ext" << "";
        QTest::newRow("text track") << TOutputKind::Track << "S_TEXT/UTF8" << 0 << qint64(-1) << "track0.ext"
                                    << "track0.ext";
        QTest::newRow("track the tool refuses") << TOutputKind::Track << "S_TEXT" << 1 << qint64(-1) << "" << "";
        // The two names count differently: the tool's takes the ID 3, ours takes the output's
        // Number, 7 in the test below. Neither gets the extension.
        QTest::newRow("attachment") << TOutputKind::Attachment << "" << 3 << qint64(500) << "attachment3"
                                    << "attachment-7";
        // With no data position our writer has nothing to copy from, so only the tool remains.
        QTest::newRow("attachment without data") << TOutputKind::Attachment << "" << 3 << qint64(-1) << "attachment3"
                                                 << "";
        // The reverse case: the ID of -1 rules the tool out, while the known data position is
        // enough for our writer.
        QTest::newRow("attachment out of the tool's reach")
            << TOutputKind::Attachment << "" << -1 << qint64(500) << "" << "attachment-7";
        QTest::newRow("chapters") << TOutputKind::Chapters << "" << -1 << qint64(-1) << "chapters.ext" << "";
        QTest::newRow("tags") << TOutputKind::Tags << "" << -1 << qint64(-1) << "tags.ext" << "";
        QTest::newRow("cue sheet") << TOutputKind::Cuesheet << "" << -1 << qint64(-1) << "cuesheet.ext" << "";
        // Timestamps and cues carry the ID 4 in their names, so those of several tracks stay
        // apart; chapters, tags and the cue sheet have a fixed name.
        QTest::newRow("timestamps") << TOutputKind::Timestamps << "" << 4 << qint64(-1) << "timestamps4.ext" << "";
        QTest::newRow("cues") << TOutputKind::Cues << "" << 4 << qint64(-1) << "cues4.ext" << "";
    }

    void Outputs()
    {
        QFETCH(TOutputKind, kind);
        QFETCH(QString, codecId);
        QFETCH(int, id);
        QFETCH(qint64, dataPosition);
        QFETCH(QString, toolName);
        QFETCH(QString, nativeName);
        TPlannedOutput output;
        output.Kind = kind;
        output.Id = id;
        // Differs from every ID in the rows, so a name shows which of the two numbers went into
        // it.
        output.Number = 7;
        output.Source.CodecId = codecId;
        output.Source.DataPosition = dataPosition;
        QCOMPARE(ToolWrites(output), !toolName.isEmpty());
        QCOMPARE(NativeWrites(output), !nativeName.isEmpty());
        // Writer still has its default value here, and the tool's name is expected for it.
        if (!toolName.isEmpty())
            QCOMPARE(PrivateName(output, u"ext"), toolName);
        if (!nativeName.isEmpty()) {
            // PrivateName looks at Writer, so it must be set before the second name is asked for:
            // attachment3 then becomes attachment-7.
            output.Writer = TWriter::Native;
            QCOMPARE(PrivateName(output, u"ext"), nativeName);
        }
    }

    // An output our writer gave way on keeps its extension under the tool's name.
    void HandedToTheTool_data()
    {
        QTest::addColumn<TOutputKind>("kind");
        QTest::addColumn<QString>("codecId");
        QTest::addColumn<QString>("nativeName");
        QTest::addColumn<QString>("toolName");
        QTest::newRow("track") << TOutputKind::Track << "S_TEXT/ASS" << "track5.ass" << "track5.ass";
        // The name has to change along with the writer: from our form with Number 2 to the tool's
        // form with ID 5. A track has the same form in both, so its name stays.
        QTest::newRow("attachment") << TOutputKind::Attachment << "" << "attachment-2" << "attachment5";
    }

    void HandedToTheTool()
    {
        QFETCH(TOutputKind, kind);
        QFETCH(QString, codecId);
        QFETCH(QString, nativeName);
        QFETCH(QString, toolName);
        TPlannedOutput output;
        output.Kind = kind;
        output.Id = 5;
        output.Number = 2;
        output.Source.CodecId = codecId;
        output.Writer = TWriter::Native;
        output.PrivateName = nativeName;
        // Must update Writer and PrivateName together, or the tool's file would be looked for
        // under our name.
        HandToTool(output);
        QCOMPARE(output.Writer, TWriter::Tool);
        QCOMPARE(output.PrivateName, toolName);
    }

    // Every kind has its row, with a mode of mkvextract's.
    void EveryKind()
    {
        QStringList modes;
        // Compared as a list, so the order of OutputKinds counts as well as its content. No codec
        // ID is passed, and the Track kind must still give "tracks".
        for (const TOutputKind kind : OutputKinds)
            modes.append(WriterRow(kind).ToolMode.toString());
        QCOMPARE(modes, QStringList({"tracks", "attachments", "chapters", "tags", "cuesheet", "timestamps_v2", "cues"}));
    }
};

QTEST_GUILESS_MAIN(TWriterTableTest)
#include "tst_writertable.moc"
