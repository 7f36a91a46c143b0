#include "MatroskaInfo.h"
#include "OutputNames.h"
#include "Plan.h"

#include <QDir>
#include <QTest>

namespace
{

const QString Input = "/video/Movie.final.mkv";

TTrackInfo AacTrack()
{
    TTrackInfo track;
    track.Number = 3;
    track.ExtractId = 2;
    track.Type = TrackType::Audio;
    track.Language = "por";
    track.LanguageBcp47 = "pt-BR";
    track.Name = "Director/Commentary";
    track.CodecId = "A_AAC/MPEG4/LC";
    track.Extension = "aac";
    return track;
}

TTrackInfo NamedTrack(const QString& name)
{
    TTrackInfo track = AacTrack();
    track.Name = name;
    return track;
}

TAttachmentInfo StoredAs(const QString& name)
{
    TAttachmentInfo attachment;
    attachment.Number = 2;
    attachment.ExtractId = 2;
    attachment.FileName = name;
    return attachment;
}

} // namespace

class TOutputNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void Patterns_data();
    void Patterns();
    void InputFields();
    void TypeWords();
    void AttachmentNames_data();
    void AttachmentNames();
    void NothingLandsOutsideTheOutputFolder_data();
    void NothingLandsOutsideTheOutputFolder();
};

void TOutputNamesTest::Patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<TTrackInfo>("track");
    QTest::addColumn<QStringList>("components");

    const TTrackInfo track = AacTrack();
    QTest::newRow("default") << "{file}_Track{number}.{ext}" << track << QStringList{"Movie.final_Track3.aac"};
    QTest::newRow("file") << "{file}" << track << QStringList{"Movie.final"};
    QTest::newRow("number") << "{number}" << track << QStringList{"3"};
    QTest::newRow("id") << "{id}" << track << QStringList{"2"};
    QTest::newRow("type") << "{type}" << track << QStringList{"audio"};
    QTest::newRow("language, BCP 47 first") << "{language}" << track << QStringList{"pt-BR"};
    QTest::newRow("name, its / no folder") << "{name}" << track << QStringList{"Director_Commentary"};
    QTest::newRow("codec") << "{codec}" << track << QStringList{"A_AAC_MPEG4_LC"};
    QTest::newRow("ext") << "{ext}" << track << QStringList{"aac"};
    QTest::newRow("a / in the pattern makes folders")
        << "{type}/{language}/{file}.{ext}" << track << QStringList{"audio", "pt-BR", "Movie.final.aac"};
    QTest::newRow("no root") << "/etc/{file}" << track << QStringList{"etc", "Movie.final"};
    QTest::newRow("no way up") << "../../{file}" << track << QStringList{"_", "_", "Movie.final"};
    QTest::newRow("empty pieces dropped") << "a//b/" << track << QStringList{"a", "b"};
    QTest::newRow("dot") << "./{file}" << track << QStringList{"_", "Movie.final"};
    QTest::newRow("name that is a way up") << "x/{name}/{file}" << NamedTrack("..") << QStringList{"x", "_", "Movie.final"};
    QTest::newRow("empty name") << "{name}" << NamedTrack("") << QStringList{"_"};
    QTest::newRow("control characters") << "{name}.{ext}" << NamedTrack("two\nlines\r") << QStringList{"two_lines_.aac"};
    QTest::newRow("unknown placeholder stays") << "{nope}.{ext}" << track << QStringList{"{nope}.aac"};
    QTest::newRow("long name cut, extension kept")
        << "{name}.{ext}" << NamedTrack(QString("n").repeated(300)) << QStringList{QString("n").repeated(251) + ".aac"};
    QTest::newRow("nothing") << "" << track << QStringList{};
}

void TOutputNamesTest::Patterns()
{
    QFETCH(QString, pattern);
    QFETCH(TTrackInfo, track);
    QFETCH(QStringList, components);
    QCOMPARE(ExpandPattern(pattern, TrackNameFields(Input, track, track.Extension)), components);
}

void TOutputNamesTest::InputFields()
{
    const TNameFields fields = InputNameFields("/video/a/b.c/Movie.mkv", "xml");
    QCOMPARE(ExpandPattern("{file}_Chapters.{ext}", fields), QStringList{"Movie_Chapters.xml"});
    QCOMPARE(ExpandPattern("{file}{number}{id}{type}{language}{name}{codec}", fields), QStringList{"Movie"});
    QCOMPARE(ExpandPattern("{file}", InputNameFields("/video/..mkv", {})), QStringList{"_"});
    QCOMPARE(ExpandPattern("{file}", InputNameFields("/video/noextension", {})), QStringList{"noextension"});
}

void TOutputNamesTest::TypeWords()
{
    QCOMPARE(TrackTypeWord(TrackType::Video), "video");
    QCOMPARE(TrackTypeWord(TrackType::Audio), "audio");
    QCOMPARE(TrackTypeWord(TrackType::Complex), "complex");
    QCOMPARE(TrackTypeWord(TrackType::Logo), "logo");
    QCOMPARE(TrackTypeWord(TrackType::Subtitles), "subtitles");
    QCOMPARE(TrackTypeWord(TrackType::Buttons), "buttons");
    QCOMPARE(TrackTypeWord(TrackType::Control), "control");
    QCOMPARE(TrackTypeWord(0x42), "unknown");
}

void TOutputNamesTest::AttachmentNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "cover.jpg" << "cover.jpg";
    QTest::newRow("way up") << "../../escape.txt" << "escape.txt";
    QTest::newRow("absolute") << "/etc/passwd" << "passwd";
    QTest::newRow("Windows path") << "C:\\fonts\\a.ttf" << "a.ttf";
    QTest::newRow("folder only") << "fonts/" << "Attachment_2";
    QTest::newRow("empty") << "" << "Attachment_2";
    QTest::newRow("dot") << "." << "Attachment_2";
    QTest::newRow("dot dot") << "a/.." << "Attachment_2";
    QTest::newRow("blank") << "  " << "Attachment_2";
    QTest::newRow("newline") << "line\nbreak.txt" << "line_break.txt";
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b.txt" << "a_b.txt";
    QTest::newRow("long") << QString("f").repeated(400) + ".ttf" << QString("f").repeated(251) + ".ttf";
}

void TOutputNamesTest::AttachmentNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QCOMPARE(AttachmentFileName(StoredAs(stored)), name);
}

void TOutputNamesTest::NothingLandsOutsideTheOutputFolder_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<TOutputNames>("names");

    TOutputNames names;
    QTest::newRow("default names") << "..mkv" << names;
    names.Track = "../../{name}";
    names.Subfolder = "..";
    names.Chapters = "/{file}";
    names.Tags = "{file}/../../x";
    names.Timestamps = "{name}/..";
    names.Cues = "";
    QTest::newRow("patterns that climb") << "movie.mkv" << names;
    names.Subfolder = "../{file}/./";
    names.Track = "{codec}/{language}/{name}";
    QTest::newRow("values that climb") << "-.mkv" << names;
}

void TOutputNamesTest::NothingLandsOutsideTheOutputFolder()
{
    QFETCH(QString, inputName);
    QFETCH(TOutputNames, names);
    TMatroskaInfo info;
    info.Path = "/video/" + inputName;
    info.Size = 1000;
    info.Outcome = TInfoOutcome::Read;
    for (const QString& name : QStringList{"../../../etc/passwd", "..", "/", "a/../../b"}) {
        info.Tracks.push_back(NamedTrack(name));
        info.Tracks.back().CodecId = "../..";
        info.Tracks.back().LanguageBcp47 = "../..";
        info.Tracks.back().HasCues = true;
        info.Attachments.push_back(StoredAs(name));
    }
    info.Editions.push_back({});
    info.Tags.push_back({});
    TSelection selection;
    selection.TrackRules.push_back({});
    selection.Attachments.All = true;
    selection.Chapters = TChapterFormat::Xml;
    selection.Tags = true;
    selection.Cuesheet = true;
    selection.Timestamps = true;
    selection.Cues = true;
    TPlanSettings settings;
    settings.OutputFolder = "/out/folder";
    settings.Names = names;

    const TPlan plan = MakePlan({info}, selection, settings);
    const TInputPlan& input = plan.Inputs.at(0);
    QCOMPARE(input.OutputFolder, "/out/folder");
    QVERIFY(input.Outputs.size() >= 8);
    for (const TPlannedOutput& output : input.Outputs) {
        QVERIFY2(output.Path.startsWith("/out/folder/"), qPrintable(output.Path));
        const QStringList components = output.Path.mid(QString("/out/folder/").size()).split('/');
        for (const QString& component : components)
            QVERIFY2(!component.isEmpty() && component != "." && component != "..", qPrintable(output.Path));
        QVERIFY2(!output.PrivateName.contains('/'), qPrintable(output.PrivateName));
    }
}

QTEST_APPLESS_MAIN(TOutputNamesTest)
#include "tst_outputnames.moc"
