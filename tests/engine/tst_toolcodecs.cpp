#include "EbmlWriter.h"
#include "TestFiles.h"
#include "ToolCodecs.h"

#include <QTemporaryDir>
#include <QTest>

// The codecs the plan lets through are those the real mkvextract writes: a file with
// one track of the codec is given to the tool, which either refuses the codec at once
// or goes on (and may still fail for want of data this tiny file does not have).
class TToolCodecsTest : public QObject
{
    Q_OBJECT

private slots:
    void AgreesWithTheTool_data()
    {
        QTest::addColumn<QString>("codecId");
        for (const char* id : {"A_AAC", "A_AAC/MPEG4/LC/SBR", "A_AC3", "A_EAC3", "A_DTS", "A_FLAC", "A_OPUS",
                               "A_PCM/INT/LIT", "A_REAL/COOK", "A_TRUEHD", "A_VORBIS", "S_TEXT/UTF8", "S_TEXT/WEBVTT",
                               "S_HDMV/PGS", "S_VOBSUB", "V_AV1", "V_MPEG2", "V_MPEG4/ISO/AVC", "V_MPEGH/ISO/HEVC",
                               "V_MS/VFW/FOURCC", "V_REAL/RV40", "V_VP9",
                               // Refused by version 74.
                               "V_MPEG4/ISO/ASP", "V_MPEG4/ISO/SP", "V_MPEG4/ISO/HEVC", "V_QUICKTIME", "V_UNCOMPRESSED",
                               "V_FFV1", "A_MS/ACM", "A_PCM/FLOAT/IEEE", "A_DTS/EXPRESS", "A_AC3/BSID9", "A_QUICKTIME",
                               "S_TEXT", "S_USF", "S_DVBSUB", "V_REAL", "A_REAL",
                               // What the tool takes as a prefix.
                               "A_AACX"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }

    void AgreesWithTheTool()
    {
        QFETCH(QString, codecId);
        const std::string id = codecId.toStdString();
        const ebml::Bytes file = ebml::OneTrackFile(id[0] == 'V' ? 1 : id[0] == 'A' ? 2 : 0x11, id);
        QTemporaryDir folder;
        const QString input = folder.filePath("one.mkv");
        QVERIFY(WriteFile(input, QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))));

        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start("mkvextract", {input, "tracks", "0:" + folder.filePath("out"), "--ui-language", "en_US"});
        QVERIFY(tool.waitForFinished(60000));
        const QByteArray said = tool.readAll();
        QCOMPARE(ToolExtractsCodec(codecId), !said.contains("is not supported"));
    }
};

QTEST_GUILESS_MAIN(TToolCodecsTest)
#include "tst_toolcodecs.moc"
