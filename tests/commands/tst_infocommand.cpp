/*
 * Runs the built qorvex-info program as a separate process and checks its exit code, standard
 * output and standard error. For the comparison with mkvinfo, both programs' indented output is
 * parsed into TLine trees, and each tree is reduced to a map of facts under common keys, so that
 * two different layouts can be compared as equal lists. The JSON and text tests instead compare
 * the output with what the program's own functions give inside the test process. Tests with a
 * _data slot run once per row. The tests share no state: each starts its own processes and writes
 * only to temporary folders, while the media files are just read.
 */
#include "CodecNames.h"
#include "EbmlWriter.h"
#include "InfoJson.h"
#include "MatroskaInfo.h"
#include "TestFiles.h"
#include "TreeExport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

#include <unistd.h>

namespace
{

// What one finished process left behind. The output stays as raw bytes, so a test can look for
// exact bytes before anything is decoded.
struct TRun
{
    // -1 also stands for a crash, so it can't be mistaken for an exit code that a test expects.
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

// Starts from the test's own environment and overrides only what is given: an empty locale or
// languages leaves LC_ALL or LANGUAGE as inherited, it doesn't clear them. Blocks until the
// process ends, for at most 60 seconds.
TRun Run(const QString& program, const QStringList& arguments, const QString& locale = QString(),
         const QString& languages = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty())
        environment.insert("LC_ALL", locale);
    if (!languages.isEmpty())
        environment.insert("LANGUAGE", languages);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    // exitCode() has a meaning only after a normal exit, hence the check of exitStatus() first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// QORVEX_INFO_PATH is set by the build, so the tests run the program just built and not one found
// through PATH.
TRun RunInfo(const QStringList& arguments, const QString& locale = QString(), const QString& languages = QString())
{
    return Run(QORVEX_INFO_PATH, arguments, locale, languages);
}

// A tree of lines indented by depth: what qorvex-info and mkvinfo both print.
struct TLine
{
    // The line without its indentation, or without the frame and "+" of mkvinfo.
    QString Text;
    std::vector<TLine> Children;

    // Gives the first direct child whose text starts with prefix, or null; deeper levels are not
    // searched. The pointer goes into Children, so it is valid only while this tree lives
    // unchanged.
    const TLine* Child(const QString& prefix) const
    {
        for (const TLine& child : Children)
            if (child.Text.startsWith(prefix))
                return &child;
        return nullptr;
    }
    // Reads mkvinfo's "key: value" form: for "Channels: 2", Value("Channels") gives "2". The
    // fallback is used when the line is missing, not when its value is empty.
    QString Value(const QString& key, const QString& fallback = QString()) const
    {
        const TLine* child = Child(key + ": ");
        return child ? child->Text.mid(key.size() + 2) : fallback;
    }
};

// Builds the tree in one pass. path[0] is the top and path[d + 1] the last line seen at depth d,
// so a line at depth d belongs under path[d]. After lines at depths 0, 1 and 2 the path has four
// entries; a next line at depth 1 cuts it to two and becomes a second child of the depth 0 line.
TLine ParseIndented(const QStringList& lines, int (*depthOf)(const QString&), int (*textStart)(const QString&, int))
{
    TLine top;
    std::vector<TLine*> path{&top};
    for (const QString& line : lines) {
        const int depth = depthOf(line);
        // Skips lines with no depth (negative) and lines more than one level below the one before,
        // which have no parent in the path.
        if (depth < 0 || depth + 1 > static_cast<int>(path.size()))
            continue;
        // Must come before the push_back below. That one may move the siblings in memory, and the
        // cut has just dropped the path's pointers to them; the pointers that remain are to
        // ancestors, whose own vectors don't change.
        path.resize(static_cast<std::size_t>(depth) + 1);
        path.back()->Children.push_back({line.mid(textStart(line, depth)), {}});
        path.push_back(&path.back()->Children.back());
    }
    return top;
}

// The depth is the number of leading tabs, and the text starts right after them. The lambdas
// capture nothing, which is what lets them be passed as plain function pointers.
TLine ParseOwnOutput(const QByteArray& output)
{
    const auto depth = [](const QString& line) {
        int tabs = 0;
        while (tabs < line.size() && line[tabs] == '\t')
            ++tabs;
        return tabs;
    };
    return ParseIndented(QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts), depth,
                         [](const QString&, int d) { return d; });
}

TLine ParseMkvinfo(const QByteArray& output)
{
    // "|  + Track number: 1": the depth is the column of the "+".
    const auto depth = [](const QString& line) { return static_cast<int>(line.indexOf('+')); };
    // For the line above the "+" is in column 3, so the depth is 3 and the text starts at 5, past
    // "+ ". A line without "+" gets -1 from indexOf and is skipped by ParseIndented. Only the
    // first "+" counts, so one inside a value does no harm.
    return ParseIndented(QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts), depth,
                         [](const QString&, int d) { return d + 2; });
}

// The text in the last parentheses, or the whole text: the key of "Name (key)".
QString LastParenthesised(const QString& text)
{
    const qsizetype open = text.lastIndexOf(" (");
    // The length leaves out the two characters of " (" and the closing one: in "A (B)" open is 1,
    // so mid(3, 1) gives "B".
    return open >= 0 && text.endsWith(')') ? text.mid(open + 2, text.size() - open - 3) : text;
}

// Writes HH:MM:SS.mmm. 2025500000 ns becomes 00:00:02.026 with round and 00:00:02.025 without. The
// hours are not wrapped at 24.
QString MillisecondsText(qint64 nanoseconds, bool round)
{
    const qint64 ms = round ? (nanoseconds + 500000) / 1000000 : nanoseconds / 1000000;
    return QString::asprintf("%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}

// The text must have all four fields and nine decimals, because the parts are used by index and
// the last is added as nanoseconds without scaling. The example gives 2 * 1000000000 + 26000000 =
// 2026000000. The cut at 18 characters drops whatever follows the time.
qint64 Nanoseconds(const QString& time) // "00:00:02.026000000"
{
    const QStringList parts = time.left(18).split(QRegularExpression("[:.]"));
    return ((parts[0].toLongLong() * 60 + parts[1].toLongLong()) * 60 + parts[2].toLongLong()) * 1000000000
        + parts[3].toLongLong();
}

using TFacts = std::map<QString, QString>;

// Turns mkvinfo's tree into facts, in the form OwnFacts gives them. Where mkvinfo shows no line
// because the file leaves an element out, the Matroska default is filled in here. The Segment and
// its information must be present, as both pointers are used unchecked.
TFacts MkvinfoFacts(const TLine& top)
{
    TFacts facts;
    const TLine* segment = top.Child("Segment");
    const TLine* info = segment->Child("Segment information");
    facts["title"] = info->Value("Title");
    // Rounded to the nearest millisecond, while the chapter times below are cut off; each has to
    // follow what the program prints.
    facts["duration"] = MillisecondsText(Nanoseconds(info->Value("Duration")), true);
    facts["writing"] = info->Value("Writing application");
    facts["muxing"] = info->Value("Multiplexing application");
    // 19 characters hold date and time to the second. OwnFacts cuts at the same place, so anything
    // after that is not compared.
    facts["date"] = info->Value("Date").left(19);

    int number = 0;
    if (const TLine* tracks = segment->Child("Tracks"))
        for (const TLine& track : tracks->Children) {
            // Tracks are numbered by their position from 1, not by the number stored in the file.
            // OwnFacts counts the same way, so the order of the tracks is compared too.
            const QString key = QString("track%1.").arg(++number);
            // The first letter is raised to match the word OwnFacts takes from the brackets:
            // "video" becomes "Video".
            QString type = track.Value("Track type");
            type = type == "subtitles" ? "Subtitles" : type.left(1).toUpper() + type.mid(1);
            facts[key + "type"] = type;
            facts[key + "codec"] = track.Value("Codec ID");
            facts[key + "name"] = track.Value("Name");
            // Matroska's default for a track without a language element is "eng".
            facts[key + "language"] = track.Value("Language", "eng");
            if (const TLine* video = track.Child("Video track")) {
                const QString size = video->Value("Pixel width") + "x" + video->Value("Pixel height");
                facts[key + "size"] = size;
                // A missing display size falls back to the pixel size, side by side. The fact is
                // set only when the two differ, so the program must show a display size in just
                // that case.
                const QString display = video->Value("Display width", video->Value("Pixel width")) + "x"
                    + video->Value("Display height", video->Value("Pixel height"));
                if (display != size)
                    facts[key + "display"] = display;
                const QString duration = track.Value("Default duration");
                // The rate is taken from the parentheses after the duration: "(25.000 frames"
                // gives "25.000", three decimals as OwnFacts formats them.
                if (!duration.isEmpty())
                    facts[key + "fps"] = QRegularExpression("\\(([0-9.]+) frames").match(duration).captured(1);
            }
            if (const TLine* audio = track.Child("Audio track")) {
                // 8000 Hz and one channel are the Matroska defaults for audio tracks that don't
                // store these elements.
                facts[key + "frequency"] = audio->Value("Sampling frequency", "8000");
                facts[key + "channels"] = audio->Value("Channels", "1");
                if (!audio->Value("Bit depth").isEmpty())
                    facts[key + "bitdepth"] = audio->Value("Bit depth");
            }
        }

    number = 0;
    if (const TLine* attachments = segment->Child("Attachments"))
        for (const TLine& file : attachments->Children) {
            const QString key = QString("attachment%1.").arg(++number);
            // Name and description are joined because OwnFacts takes them from one line, as "name
            // (description)".
            facts[key + "name"] = file.Value("File name") + " (" + file.Value("File description") + ")";
            facts[key + "uid"] = file.Value("File UID");
        }

    number = 0;
    if (const TLine* chapters = segment->Child("Chapters"))
        for (const TLine& edition : chapters->Children) {
            const QString key = QString("edition%1.").arg(++number);
            int atomNumber = 0;
            // Set before the loop so that an edition without chapters still has a count, as it
            // does in OwnFacts.
            facts[key + "atoms"] = "0";
            // Only the edition's direct children are looked at, so atoms nested in other atoms are
            // not counted.
            for (const TLine& atom : edition.Children) {
                if (atom.Text != "Chapter atom")
                    continue;
                // Builds the whole line as the program prints it, such as "00:00:05.000 - Intro
                // (hidden)". Only the first display of an atom gives its name.
                QString line = MillisecondsText(Nanoseconds(atom.Value("Chapter time start")), false) + " - ";
                if (const TLine* display = atom.Child("Chapter display"))
                    line += display->Value("Chapter string");
                if (atom.Value("Chapter flag hidden") == "1")
                    line += " (hidden)";
                facts[key + QString::number(++atomNumber)] = line;
                facts[key + "atoms"] = QString::number(atomNumber);
            }
        }
    return facts;
}

// Reads the same facts from the node of one file in qorvex-info's output. The numbers given to
// mid() are the lengths of the prefixes searched for, so a changed label needs both changed. Lines
// every track or attachment must have are used without a null check; optional ones set a fact only
// when found.
TFacts OwnFacts(const TLine& root)
{
    TFacts facts;
    const QString prefixes[][2] = {{"Title : ", "title"},
                                   {"Duration : ", "duration"},
                                   {"Writing Application : ", "writing"},
                                   {"Muxing Application : ", "muxing"},
                                   {"Date : ", "date"}};
    for (const auto& [prefix, fact] : prefixes)
        if (const TLine* node = root.Child(prefix))
            facts[fact] = node->Text.mid(prefix.size()).left(fact == "date" ? 19 : -1);

    // Counted outside the loop because each edition is a node of its own under the file, while all
    // tracks sit under a single node.
    int editions = 0;
    for (const TLine& node : root.Children) {
        if (node.Text.startsWith("Total Track")) {
            int number = 0;
            for (const TLine& track : node.Children) {
                const QString key = QString("track%1.").arg(++number);
                // Takes what follows the first "[" and drops the closing bracket: "[Video]" gives
                // "Video".
                facts[key + "type"] = track.Text.section('[', 1).chopped(1);
                // The label is cut off first, so that a codec shown without a name in front, and
                // so without parentheses, still gives just its ID.
                facts[key + "codec"] = LastParenthesised(track.Child("Codec : ")->Text.mid(8));
                facts[key + "name"] = track.Child("Name : ")->Text.mid(7);
                facts[key + "language"] = LastParenthesised(track.Child("Language : ")->Text);
                // The height's prefix ends at the colon, with no space after it, and mid(14) takes
                // all that follows. A space there would become part of the size and break the
                // comparison.
                if (const TLine* width = track.Child("Pixel Width : "))
                    facts[key + "size"] = width->Text.mid(14) + "x" + track.Child("Pixel Height :")->Text.mid(14);
                if (const TLine* width = track.Child("Display Width : "))
                    facts[key + "display"] = width->Text.mid(16) + "x" + track.Child("Display Height : ")->Text.mid(17);
                // Read as an English number and written again with three decimals, the precision
                // of mkvinfo's rate: "25.0000" becomes "25.000".
                if (const TLine* fps = track.Child("FrameRate : "))
                    facts[key + "fps"] = QString::number(QLocale(QLocale::English).toDouble(fps->Text.mid(12)), 'f', 3);
                if (const TLine* frequency = track.Child("Sampling Frequency : "))
                    facts[key + "frequency"] = frequency->Text.mid(21);
                if (const TLine* channels = track.Child("Channels : "))
                    facts[key + "channels"] = channels->Text.mid(11);
                if (const TLine* depth = track.Child("Bit Depth : "))
                    facts[key + "bitdepth"] = depth->Text.mid(12);
            }
        } else if (node.Text.startsWith("Total Attached File")) {
            int number = 0;
            for (const TLine& file : node.Children) {
                const QString key = QString("attachment%1.").arg(++number);
                facts[key + "name"] = file.Child("Name : ")->Text.mid(7);
                facts[key + "uid"] = file.Child("UID : ")->Text.mid(6);
            }
        } else if (node.Text.startsWith("Chapters Entry : ")) {
            const QString key = QString("edition%1.").arg(++editions);
            int atomNumber = 0;
            // The flags line of an edition is not a chapter and must not take a number; every
            // other line is compared whole.
            for (const TLine& line : node.Children)
                if (!line.Text.startsWith("Flags : "))
                    facts[key + QString::number(++atomNumber)] = line.Text;
            facts[key + "atoms"] = QString::number(atomNumber);
        }
    }
    return facts;
}

// Makes a list out of the map so that QCOMPARE can show the first pair that differs. The map is
// sorted by key, so the order in which facts were found doesn't matter.
QStringList FactLines(const TFacts& facts)
{
    QStringList lines;
    for (const auto& [key, value] : facts)
        lines.append(key + "=" + value);
    return lines;
}

} // namespace

class TInfoCommandTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a media file. A new one must have the Segment information with a Duration, which
    // MkvinfoFacts reads unchecked.
    void agreesWithMkvinfo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("movie.mkv") << "movie.mkv";
        QTest::newRow("vfw.mkv") << "vfw.mkv";
        QTest::newRow("audio.mka") << "audio.mka";
        QTest::newRow("subtitles.mks") << "subtitles.mks";
    }

    void agreesWithMkvinfo()
    {
        QFETCH(QString, name);
        const QString path = MediaPath(name);
        const TRun own = RunInfo({path});
        QCOMPARE(own.ExitCode, 0);
        // The C.UTF-8 locale keeps mkvinfo's labels in English, the words MkvinfoFacts looks for.
        const TRun mkvinfo = Run("mkvinfo", {path}, "C.UTF-8");
        QCOMPARE(mkvinfo.ExitCode, 0);

        const TLine ownTop = ParseOwnOutput(own.Output);
        QCOMPARE(ownTop.Children.size(), 1u);
        QCOMPARE(ownTop.Children[0].Text, name);
        const TFacts facts = OwnFacts(ownTop.Children[0]);
        QCOMPARE(FactLines(facts), FactLines(MkvinfoFacts(ParseMkvinfo(mkvinfo.Output))));
        // Title, duration, writing, muxing and date alone make five facts. More than five means
        // that something of the tracks, attachments or chapters was compared as well.
        QVERIFY(facts.size() > 5);
    }

    void printsTheTextExportLines()
    {
        const QString path = MediaPath("movie.mkv");
        // The temporary folder lives until the end of this statement, so the loader gets a folder
        // that exists and is empty, with no codec names of the user's in it.
        const TMatroskaInfo info = ReadMatroskaInfo(path, TCodecNames::LoadCodecNames(QTemporaryDir().path()));
        const TRun run = RunInfo({path});
        QCOMPARE(run.Output, (TreeTextLines({info.Root}).join('\n') + '\n').toUtf8());
        QVERIFY(run.Errors.isEmpty());
    }

    // A file that can't be opened gives 1 and prints no root; one that opens but isn't Matroska
    // gives 2 and still prints its root. With both in one run, 1 wins although the other file came
    // first.
    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QStringList>("errors");

        const QString missing = MediaPath("missing.mkv");
        const QString missingError = "qorvex-info: " + missing + ": No such file or directory";
        const QString srtError = "qorvex-info: " + MediaPath("subtitles.srt") + ": not a Matroska file";
        QTest::newRow("all read") << QStringList{MediaPath("movie.mkv"), MediaPath("audio.mka")} << 0
                                  << QStringList{"movie.mkv", "audio.mka"} << QStringList{};
        QTest::newRow("one missing, the next still read")
            << QStringList{missing, MediaPath("audio.mka")} << 1 << QStringList{"audio.mka"} << QStringList{missingError};
        QTest::newRow("not Matroska") << QStringList{MediaPath("subtitles.srt")} << 2
                                      << QStringList{"subtitles.srt"} << QStringList{srtError};
        QTest::newRow("not Matroska and missing")
            << QStringList{MediaPath("subtitles.srt"), missing} << 1 << QStringList{"subtitles.srt"}
            << QStringList{srtError, missingError};
    }

    void exitStatus()
    {
        QFETCH(QStringList, files);
        QFETCH(int, exitCode);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, errors);
        const TRun run = RunInfo(files);
        QCOMPARE(run.ExitCode, exitCode);
        QStringList printedRoots;
        for (const TLine& root : ParseOwnOutput(run.Output).Children)
            printedRoots.append(root.Text);
        QCOMPARE(printedRoots, roots);
        QCOMPARE(QString::fromUtf8(run.Errors).split('\n', Qt::SkipEmptyParts), errors);
    }

    // Every file not read is named on standard error with why, in the reader's words.
    void namesEveryFileNotRead()
    {
        using namespace ebml;
        QTemporaryDir folder;
        // A check that fails in here returns from the lambda only. The test is marked as failed,
        // but goes on.
        const auto write = [&](const char* name, const Bytes& bytes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
        };
        write("empty.mkv", {});
        // A Duration of 3 bytes. The position in the message expected below depends on the length
        // of everything written before it, so a change to Header() or to the size fields moves it.
        write("damaged.mkv", Cat({Header(), Master(0x18538067, {Master(0x1549A966, {Element(0x4489, {1, 2, 3})})})}));
        // The size announces 100 bytes, but only an empty element follows, so the file ends before
        // any Cluster.
        write("cut.mkv", Cat({Header(), Id(0x18538067), Size(100), Master(0x1549A966, {})}));
        // Complete but for its version, so that the version alone is the reason to refuse it.
        write("newer.mkv", Cat({Header("matroska", 5), Master(0x18538067, {Cluster()})}));
        const QStringList names{"empty.mkv", "damaged.mkv", "cut.mkv", "newer.mkv"};
        QStringList paths;
        for (const QString& name : names)
            paths.append(folder.filePath(name));
        const TRun run = RunInfo(paths);
        // 2 and not 1, because all four files could be opened.
        QCOMPARE(run.ExitCode, 2);
        QCOMPARE(QString::fromUtf8(run.Errors).split('\n', Qt::SkipEmptyParts),
                 QStringList({"qorvex-info: " + paths[0] + ": not a Matroska file",
                              "qorvex-info: " + paths[1] + ": the Duration element at byte 50 holds 3 bytes, not a number of 4 or 8",
                              "qorvex-info: " + paths[2] + ": the file is cut short or damaged before its first Cluster",
                              "qorvex-info: " + paths[3] + ": a Matroska file of version 5, newer than this program reads"}));
        QStringList printedRoots;
        for (const TLine& root : ParseOwnOutput(run.Output).Children)
            printedRoots.append(root.Text);
        QCOMPARE(printedRoots, names);
    }

    void refusedFileShowsRootAndSize()
    {
        const TRun run = RunInfo({MediaPath("subtitles.srt")});
        // Bound to the media file: editing subtitles.srt changes the 89 bytes expected here.
        QCOMPARE(run.Output, QByteArray("subtitles.srt\n\tSize : 89 bytes\n"));
    }

    // Code 3 stands for a wrong command line. Only the start of the output is given, so the help
    // text can grow without changing a row.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outputStart");
        QTest::addColumn<QByteArray>("errors");
        const QByteArray tryHelp = "Try 'qorvex-info --help' for more information.\n";
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: qorvex-info [OPTIONS] FILE|FOLDER...\n")
                              << QByteArray();
        QTest::newRow("short help, files ignored") << QStringList{"-h", MediaPath("movie.mkv")} << 0 << QByteArray("Usage: ") << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("qorvex-info " QORVEX_VERSION "\n")
                                 << QByteArray();
        // The version is spelled out here, unlike in the row before, so this row has to be changed
        // with each new version.
        QTest::newRow("short version") << QStringList{"-V"} << 0 << QByteArray("qorvex-info 2.0.0\n") << QByteArray();
        QTest::newRow("no file") << QStringList{} << 3 << QByteArray()
                                 << "qorvex-info: no file or folder given\n" + tryHelp;
        QTest::newRow("unknown option") << QStringList{"--frobnicate", MediaPath("movie.mkv")} << 3 << QByteArray()
                                        << "qorvex-info: Unknown option 'frobnicate'.\n" + tryHelp;
        QTest::newRow("two formats") << QStringList{"--json", "--xml", MediaPath("movie.mkv")} << 3 << QByteArray()
                                     << "qorvex-info: --xml and --json cannot be used together\n" + tryHelp;
        // After "--" even "--xml" is a file name. No file of that name may be in the folder the
        // test runs in, nor one named "-" for the next row.
        QTest::newRow("file after --") << QStringList{"--", "--xml"} << 1 << QByteArray()
                                       << QByteArray("qorvex-info: --xml: No such file or directory\n");
        QTest::newRow("a dash is a file") << QStringList{"-"} << 1 << QByteArray()
                                          << QByteArray("qorvex-info: -: No such file or directory\n");
        QTest::newRow("options after files") << QStringList{MediaPath("movie.mkv"), "--json"} << 0 << QByteArray("[\n{")
                                             << QByteArray();
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outputStart);
        QFETCH(QByteArray, errors);
        const TRun run = RunInfo(arguments);
        QCOMPARE(run.ExitCode, exitCode);
        QVERIFY2(run.Output.startsWith(outputStart), run.Output.left(100).constData());
        QCOMPARE(run.Errors, errors);
    }

    void jsonHoldsOneObjectPerFile()
    {
        const QString missing = MediaPath("missing.mkv");
        // The missing file is in the middle, to show that it gets an object in its place and
        // doesn't stop the next one. In the text output it has no root at all.
        const QStringList paths{MediaPath("movie.mkv"), missing, MediaPath("subtitles.srt")};
        const TRun run = RunInfo(QStringList{"--json"} + paths);
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(run.Errors), "qorvex-info: " + missing + ": No such file or directory\n"
                                                    + "qorvex-info: " + paths[2] + ": not a Matroska file\n");
        QJsonParseError error;
        const QJsonArray printed = QJsonDocument::fromJson(run.Output, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(printed.size(), 3);
        const TCodecNames builtIn = TCodecNames::LoadCodecNames(QTemporaryDir().path());
        // The expected objects come from the program's own functions, so this shows that the
        // command passes them on unchanged, not that their content is right.
        QCOMPARE(printed[0].toObject(), InfoJsonObject(ReadMatroskaInfo(paths[0], builtIn)));
        QCOMPARE(printed[1].toObject(), InfoJsonObject(ReadMatroskaInfo(missing, builtIn)));
        QCOMPARE(printed[1]["outcome"].toString(), QString("not_opened"));
        QCOMPARE(printed[2].toObject(), InfoJsonObject(ReadMatroskaInfo(paths[2], builtIn)));
    }

    // Text from the file reaches the terminal with its control characters escaped.
    void controlCharactersEscaped()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("title.mkv");
        // mkvmerge in a locale that is surely there: this test's own may be missing.
        QProcess mkvmerge;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8");
        mkvmerge.setProcessEnvironment(environment);
        // The literal is split before "c" because a hex escape takes all the hex digits that
        // follow: "\x07c" would be one character.
        mkvmerge.start("mkvmerge", {"-q", "-o", path, "--title", "a\x1b[2Jb\x07" "c", MediaPath("audio.mka")});
        QVERIFY(mkvmerge.waitForFinished(60000));
        QCOMPARE(mkvmerge.exitCode(), 0);
        const TRun text = RunInfo({path});
        QCOMPARE(text.ExitCode, 0);
        QVERIFY(!text.Output.contains('\x1b') && !text.Output.contains('\x07'));
        QVERIFY2(text.Output.contains("\tTitle : a\\x1b[2Jb\\x07c\n"), text.Output.constData());
    }

    // Names that are not UTF-8 are read by their bytes, never taken for another file,
    // shown with U+FFFD and given in JSON with their bytes.
    void namesThatAreNotUtf8()
    {
        TTemporaryFolder folder;
        const QByteArray base = QFile::encodeName(folder.path()) + '/';
        // The first two names are not valid UTF-8; the third is, since EF BF BD is U+FFFD itself.
        // Decoded, the second and third look the same, so a program that opened files by the
        // decoded name would read the third in place of the second. Their different contents make
        // that show in the outcomes.
        const QList<QByteArray> names{"ep\xFE.mka", "ep\xFF.mkv", "ep\xEF\xBF\xBD.mkv"};
        QVERIFY(WriteFileAtBytes(base + names[0], ReadFile(MediaPath("audio.mka"))));
        QVERIFY(WriteFileAtBytes(base + names[1], "not Matroska"));
        QVERIFY(WriteFileAtBytes(base + names[2], ReadFile(MediaPath("movie.mkv"))));

        const TRun json = RunInfo({"--json", folder.path()});
        QCOMPARE(json.ExitCode, 2);
        const QJsonArray printed = QJsonDocument::fromJson(json.Output).array();
        QCOMPARE(printed.size(), 3);
        const QString replaced = folder.path() + "/ep" + QChar::ReplacementCharacter;
        const QStringList paths{replaced + ".mka", replaced + ".mkv", replaced + ".mkv"};
        const QStringList outcomes{"read", "not_matroska", "read"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(printed[i]["path"].toString(), paths[i]);
            QCOMPARE(printed[i]["outcome"].toString(), outcomes[i]);
        }
        QCOMPARE(QByteArray::fromBase64(printed[0]["path_bytes"].toString().toLatin1()), base + names[0]);
        QCOMPARE(QByteArray::fromBase64(printed[1]["path_bytes"].toString().toLatin1()), base + names[1]);
        // True only for a null that is written out; a key left out would be undefined, not null.
        QVERIFY(printed[2]["path_bytes"].isNull());
        QCOMPARE(printed[0]["tracks"].toArray().size(), 1);

        const TRun text = RunInfo({folder.path()});
        QStringList roots;
        for (const TLine& root : ParseOwnOutput(text.Output).Children)
            roots.append(root.Text);
        QCOMPARE(roots, QStringList({"ep\uFFFD.mka", "ep\uFFFD.mkv", "ep\uFFFD.mkv"}));
    }

    void foldersSearched()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("b"));
        QVERIFY(QFile::copy(MediaPath("movie.mkv"), folder.filePath("b/movie.mkv")));
        QVERIFY(QFile::copy(MediaPath("audio.mka"), folder.filePath("Audio.MKA")));
        QVERIFY(QFile::copy(MediaPath("subtitles.srt"), folder.filePath("subtitles.srt")));
        // movie.mkv is given by name and also lies in the folder, yet it must be printed once, in
        // the place where it was named. Audio.MKA shows that the case of the extension doesn't
        // matter. The .srt file is passed over in a folder without an error, though it is refused
        // when named directly.
        const TRun run = RunInfo({folder.filePath("b/movie.mkv"), folder.path()});
        QCOMPARE(run.ExitCode, 0);
        QStringList printedRoots;
        for (const TLine& root : ParseOwnOutput(run.Output).Children)
            printedRoots.append(root.Text);
        QCOMPARE(printedRoots, QStringList({"movie.mkv", "Audio.MKA"}));
        QVERIFY(run.Errors.isEmpty());
    }

    void emptyFolderGivesAnEmptyArray()
    {
        QTemporaryDir folder;
        const TRun run = RunInfo({"--json", folder.path()});
        QCOMPARE(run.ExitCode, 0);
        // With nothing found the output is still valid JSON; the message goes to standard error
        // and the exit code stays 0.
        QCOMPARE(run.Output, QByteArray("[]\n"));
        QCOMPARE(run.Errors, QByteArray("qorvex-info: No Matroska file found\n"));
    }

    void unreadableFolderNamedAndSkipped()
    {
        QTemporaryDir folder;
        // A temporary folder is open to its owner only. Under root the command runs as another
        // user below, who must be able to enter and list it.
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(folder.path(), open));
        QVERIFY(QFile::copy(MediaPath("audio.mka"), folder.filePath("a.mka")));
        QVERIFY(QDir(folder.path()).mkdir("locked"));
        QVERIFY(QFile::setPermissions(folder.filePath("locked"), QFileDevice::Permissions()));

        QProcess process;
        // Permissions bind root only without its rights.
        if (geteuid() == 0)
            process.setChildProcessModifier([] {
                // The group goes first: once the user is changed, the process has no right left to
                // change its group. This runs in the child before the command starts, and 99 tells
                // the test that the change failed.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(99);
            });
        process.start(QORVEX_INFO_PATH, {folder.path()});
        QVERIFY(process.waitForFinished(60000));
        // Given back before the checks, because a failed check leaves the test at once and the
        // folder could then not be cleared by its owner.
        QFile::setPermissions(folder.filePath("locked"), open);
        if (process.exitCode() == 99)
            QSKIP("cannot run the command without root rights");
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 "qorvex-info: Can't read folder " + folder.filePath("locked").toUtf8() + " (Permission denied)\n");
        QVERIFY(process.readAllStandardOutput().startsWith("a.mka\n\tSize : "));
    }

    void xmlHoldsOneItemPerFile()
    {
        const TRun run = RunInfo({"--xml", MediaPath("movie.mkv"), MediaPath("missing.mkv"), MediaPath("vfw.mkv")});
        QCOMPARE(run.ExitCode, 1);
        QXmlStreamReader reader(run.Output);
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QString("tree2xml"));
        // The path is expected with symbolic links resolved, so the test also holds when the build
        // folder is reached through one.
        QCOMPARE(reader.attributes().value("app").toString(), QFileInfo(QORVEX_INFO_PATH).canonicalFilePath());
        QStringList files;
        while (reader.readNextStartElement()) {
            files.append(reader.attributes().value("file").toString());
            // Jumps over the children of the item; without it the loop would go down into them and
            // take them for files.
            reader.skipCurrentElement();
        }
        // Broken XML also ends the loop above, so the error has to be asked for separately.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(files, QStringList({"movie.mkv", "vfw.mkv"}));
    }

    void numbersFollowTheLocale()
    {
        // The test sets LC_ALL alone, and both the German words and the decimal comma are expected
        // from it.
        const TRun run = RunInfo({MediaPath("vfw.mkv")}, "de_DE.UTF-8");
        QVERIFY2(run.Output.contains("\t\t\tBildrate : 25,0000\n"), run.Output.constData());
        QVERIFY(QString::fromUtf8(run.Output).contains(QRegularExpression("\n\tGröße : \\d+,\\d\\d KB\n")));
    }

    // The help and the messages speak the language asked for; the tree's words too.
    void helpAndMessagesFollowTheLanguage()
    {
        // LANGUAGE decides the language of the messages even though the locale is English. The
        // words OPTIONS, FILE and FOLDER stay as they are.
        const TRun help = RunInfo({"--help"}, "en_US.UTF-8", "de");
        QCOMPARE(help.ExitCode, 0);
        QVERIFY2(help.Output.startsWith("Aufruf: qorvex-info [OPTIONS] FILE|FOLDER...\n"), help.Output.constData());
        QVERIFY(help.Output.contains("\nRückgabewert:\n"));
        QTemporaryDir folder;
        const QString notes = folder.filePath("notes.mkv");
        // The extension fits but the content doesn't, so the refusal comes from reading the file.
        QVERIFY(WriteFile(notes, "plain text"));
        const TRun refused = RunInfo({notes}, "en_US.UTF-8", "de");
        QCOMPARE(refused.ExitCode, 2);
        QCOMPARE(QString::fromUtf8(refused.Errors), "qorvex-info: " + notes + ": keine Matroska-Datei\n");
    }

    // JSON is for programs: the same bytes in any language, also under a locale the
    // machine does not have.
    void jsonKeepsItsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("languages");
        QTest::newRow("German") << "de_DE.UTF-8" << "de";
        QTest::newRow("Japanese list") << "ja_JP.UTF-8" << "ja:zh_CN:de";
        QTest::newRow("not installed") << "xx_YY.UTF-8" << "pt_BR";
    }

    void jsonKeepsItsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, languages);
        const QStringList arguments{"--json", MediaPath("movie.mkv"), MediaPath("vfw.mkv")};
        // The output under C.UTF-8 is the reference that each row must match byte for byte.
        const TRun english = RunInfo(arguments, "C.UTF-8");
        QCOMPARE(english.ExitCode, 0);
        const TRun translated = RunInfo(arguments, locale, languages);
        QCOMPARE(translated.ExitCode, 0);
        // Checked on its own so that a locale which isn't installed doesn't lead to a warning
        // either.
        QCOMPARE(translated.Errors, QByteArray());
        QCOMPARE(translated.Output, english.Output);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TInfoCommandTest)
#include "tst_infocommand.moc"
