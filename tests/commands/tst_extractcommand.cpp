/*
 * Runs the qorvex-extract program as a child process on small Matroska files and checks what a
 * user would see: exit status, both output streams, the JSON report and the files left on disk. A
 * test composes a command line from In and Out, runs it through RunExtract, and compares the
 * folder tree and the printed lines with what it expects. The statuses expected are 0 for success,
 * 1 for warnings or missing content, 2 for a failed input or report, 3 for a run refused at the
 * start and 4 for conflicts. Special inputs come from the ebml helpers, mkvmerge or a shell script
 * posing as mkvextract.
 */
#include "EbmlWriter.h"
#include "ExtractCommandFixture.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>

namespace
{

// The files below the folder, as relative paths in order.
QStringList Files(const QString& folder)
{
    // Folders are dropped from the listing, so a comparison of Files() does not notice an empty
    // folder left behind. Tests that care about this compare Tree() itself, or ask
    // PrivateFolders() too. The order of Tree() is kept, and expected lists have to follow it.
    QStringList files;
    for (const QString& entry : Tree(folder))
        if (QFileInfo(QDir(folder).filePath(entry)).isFile())
            files.append(entry);
    return files;
}

// The words a POSIX shell reads from a command line.
QStringList ShellWordsOf(const QString& commandLine)
{
    // The shell itself undoes the quoting. printf repeats its format for every argument, so each
    // word comes out followed by a zero byte, which cannot be part of an argument and therefore
    // separates words that hold blanks or line breaks. The line is run as part of a shell script,
    // so this is meant for command lines the program under test has printed.
    QProcess shell;
    shell.start("sh", {"-c", "printf '%s\\0' " + commandLine});
    shell.waitForFinished();
    QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
    // Every word ends with a zero byte, so the split leaves an empty piece after the last one: a
    // 'b c' is printed as a, zero, b c, zero, and splits into "a", "b c" and "".
    words.removeLast();
    return words;
}

// Each file below the folder with its inode and modification time: the same only
// where no file was written again.
QStringList FileStamps(const QString& folder)
{
    // The inode changes when a file is replaced by a new one renamed over it, and the modification
    // time changes when it is written in place, so the two together show either kind of rewriting
    // even if the bytes come out the same.
    QStringList stamps;
    for (const QString& file : Files(folder)) {
        struct stat status {};
        if (::stat(QFile::encodeName(QDir(folder).filePath(file)).constData(), &status) != 0)
            return {};
        // Seconds and nanoseconds are joined without padding, so 5 seconds and 7 nanoseconds read
        // "5.7". The stamps can be compared for equality but not sorted by time.
        stamps.append(QString("%1 %2 %3.%4").arg(file).arg(status.st_ino).arg(status.st_mtim.tv_sec).arg(status.st_mtim.tv_nsec));
    }
    return stamps;
}

// Whether some lines in a row start with these texts.
bool LinesStartWith(const QStringList& lines, const QStringList& starts)
{
    // Tries every position where the whole block still fits, which also keeps lines[at + i] within
    // the list. With the lines a, b, c and the starts b, c, position 0 fails at once and position
    // 1 matches both. An empty list of starts matches at position 0; more starts than lines never
    // match.
    for (qsizetype at = 0; at + starts.size() <= lines.size(); ++at) {
        qsizetype i = 0;
        while (i < starts.size() && lines[at + i].startsWith(starts[i]))
            ++i;
        if (i == starts.size())
            return true;
    }
    return false;
}

// Closes the errors about the arguments themselves. Errors that come up once the inputs have been
// looked at, such as a selection that matches nothing, are expected without it.
const QString TryHelp = "Try 'qorvex-extract --help' for more information.";

// A Matroska file of one Portuguese FLAC track that lacks its codec private data.
QByteArray FlacWithoutCodecPrivate()
{
    const ebml::Bytes file = ebml::OneTrackFile(2, "A_FLAC", {ebml::String(0x22B59C, "por")});
    // The size is passed along because the file's bytes include zeros, at which a plain C string
    // would end. QByteArray makes its own copy here, so the result outlives the local buffer.
    return QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
}

} // namespace

// Qt Test calls a slot whose name ends in _data first, to fill a table, and then the slot of the
// same name once for every row, reading the columns with QFETCH. A column's name and type must
// therefore agree between the two. The tests share nothing but the three members at the end, which
// init() sets anew.
class TExtractCommandTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every row of a table, so no row
    // sees files another one wrote. When a check fails in here, the test itself is not run.
    void init()
    {
        // Assigning the new folder destroys the object of the previous test, so paths kept from an
        // earlier row must not be used again.
        Root = std::make_unique<TTemporaryFolder>();
        QVERIFY(Root->isValid());
        In = Root->filePath("in");
        // Just a path: the folder is not made here. Tests that expect a run to write nothing rely
        // on that, since even an empty output folder would show up in Tree().
        Out = Root->filePath("out");
        CopyRuleFiles(In);
    }

    // What the rows tell about the input files: rules-1.mkv has video, Japanese and English sound,
    // two subtitle tracks, chapters, tags, a cue sheet and both attachments; rules-2.mkv has
    // Portuguese and German sound and one subtitle track of undetermined language, but no
    // chapters; rules-3.mka has one Portuguese sound track and chapters. A change to these files
    // shifts the expected lists of many tests below.
    void rulesPickTheStreams_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("inputs"); // below the input folder; none: the folder
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("status"); // 1 where a file lacks the chapters or tags asked for and gives nothing else

        // A comma separates rules, and the codes after a colon narrow the type before it: Japanese
        // sound is track 2 and the English subtitles are track 5 of the first file. The other two
        // files match nothing, which leaves the status at 0 because no chapters or tags were asked
        // for.
        QTest::newRow("languages") << QStringList{"-t", "audio:jpn,subtitles:eng"} << QStringList{}
                                   << QStringList{"rules-1_Track2.ac3", "rules-1_Track5.srt"} << 0;
        // The code pt also takes the regional variant: the row with folders in the names shows
        // that the track of rules-2 is pt-PT, while that of rules-3 is plain pt.
        QTest::newRow("a language and its variants") << QStringList{"--tracks=audio:pt"} << QStringList{}
                                                     << QStringList{"rules-2_Track1.flac", "rules-3_Track1.aac"} << 0;
        // The value is written right behind the short option, without a blank.
        QTest::newRow("undetermined") << QStringList{"-tsubtitles:und"} << QStringList{}
                                      << QStringList{"rules-2_Track3.srt"} << 0;
        // The three sound tracks missing here, track 2 of rules-1, track 1 of rules-2 and track 1
        // of rules-3, are therefore the ones with the default flag.
        QTest::newRow("flags") << QStringList{"-t", "audio", "--without", "default"} << QStringList{}
                               << QStringList{"rules-1_Track3.aac", "rules-2_Track2.ac3"} << 0;
        // Several flags must all be set on a track. If one were enough, the default sound tracks
        // left out in the row before would turn up here as well. The row also shows that a track
        // filter selects tracks without -t.
        QTest::newRow("flags without -t") << QStringList{"--with", "forced,default"} << QStringList{}
                                          << QStringList{"rules-1_Track4.srt"} << 0;
        QTest::newRow("codec") << QStringList{"--codec", "A_AC3"} << QStringList{}
                               << QStringList{"rules-1_Track2.ac3", "rules-2_Track2.ac3"} << 0;
        QTest::newRow("track name") << QStringList{"--track-name", "narr"} << QStringList{}
                                    << QStringList{"rules-3_Track1.aac"} << 0;
        // The value of -a is optional, and without one it takes every attachment.
        QTest::newRow("every attachment") << QStringList{"-a"} << QStringList{}
                                          << QStringList{"cover.jpg", "font.ttf"} << 0;
        QTest::newRow("attachments by name") << QStringList{"-a*.ttf"} << QStringList{} << QStringList{"font.ttf"} << 0;
        QTest::newRow("attachments by type") << QStringList{"--attachments=image/*"} << QStringList{}
                                             << QStringList{"cover.jpg"} << 0;
        // The letter g takes no value, so the cluster goes on to a, which takes the rest, *.ttf,
        // as its pattern. The status is 1 because two of the three files have no tags and
        // contribute nothing else.
        QTest::newRow("tags and attachments in one cluster") << QStringList{"-ga*.ttf"} << QStringList{}
                                                             << QStringList{"font.ttf", "rules-1_Tags.xml"} << 1;
        // Status 1 comes from rules-2, which has no chapters.
        QTest::newRow("chapters") << QStringList{"-c", "simple"} << QStringList{}
                                  << QStringList{"rules-1_Chapters.txt", "rules-3_Chapters.txt"} << 1;
        QTest::newRow("cue sheet") << QStringList{"--cuesheet"} << QStringList{} << QStringList{"rules-1.cue"} << 1;
        // Each chosen track brings a second file with its timestamps, named after the track's own
        // file.
        QTest::newRow("timestamps") << QStringList{"-t", "subtitles", "--timestamps"} << QStringList{}
                                    << QStringList{"rules-1_Track4.srt", "rules-1_Track4_timestamps.txt",
                                                   "rules-1_Track5.srt", "rules-1_Track5_timestamps.txt",
                                                   "rules-2_Track3.srt", "rules-2_Track3_timestamps.txt"} << 0;
        // Slashes in the pattern make folders. The expected list is in the order of whole paths by
        // character code, so pt-PT/ stands before pt/, as the hyphen sorts before the slash.
        QTest::newRow("names with folders") << QStringList{"-t", "audio", "-n", "{language}/{file}.{ext}"} << QStringList{}
                                            << QStringList{"de/rules-2.ac3", "en/rules-1.aac", "ja/rules-1.ac3",
                                                           "pt-PT/rules-2.flac", "pt/rules-3.aac"} << 0;
        // No rules-2 folder is expected: that file has neither Japanese sound nor chapters, and an
        // input that gives nothing leaves no empty subfolder. Its missing chapters make the status
        // 1.
        QTest::newRow("a subfolder per input") << QStringList{"--subfolder", "{file}", "-t", "audio:jpn", "-c", "xml"}
                                               << QStringList{}
                                               << QStringList{"rules-1/rules-1_Chapters.xml", "rules-1/rules-1_Track2.ac3",
                                                              "rules-3/rules-3_Chapters.xml"} << 1;
        // Numbers count from 1, as in the names of the files written, not from 0 as mkvextract's
        // own track IDs do.
        QTest::newRow("track numbers of one file") << QStringList{"-t", "2,4"} << QStringList{"rules-1.mkv"}
                                                   << QStringList{"rules-1_Track2.ac3", "rules-1_Track4.srt"} << 0;
        // Inputs running side by side may finish in a different order; the check looks at the
        // sorted files and searches for each output line, so the order does not matter.
        QTest::newRow("three jobs") << QStringList{"-j", "3", "-t", "all"} << QStringList{}
                                    << QStringList{"rules-1_Track1.avi", "rules-1_Track2.ac3", "rules-1_Track3.aac",
                                                   "rules-1_Track4.srt", "rules-1_Track5.srt", "rules-2_Track1.flac",
                                                   "rules-2_Track2.ac3", "rules-2_Track3.srt", "rules-3_Track1.aac"} << 0;
    }

    // The folder of three files with different languages and flags: each rule takes the
    // right streams from each file, every file written is listed with its size, and no
    // private folder is left.
    void rulesPickTheStreams()
    {
        QFETCH(QStringList, selection);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, files);
        QFETCH(int, status);
        // A row without inputs passes the whole folder, and the program finds the three files in
        // it by itself.
        QStringList paths{In};
        if (!inputs.isEmpty()) {
            paths.clear();
            for (const QString& input : inputs)
                paths.append(QDir(In).filePath(input));
        }
        const TCommandRun run = RunExtract(selection + QStringList{"-o", Out} + paths);
        QVERIFY2(run.ExitCode == status, run.Errors.constData());
        QCOMPARE(Files(Out), files);
        // Looks below Root rather than Out, so a private folder left beside the output folder
        // would be found too.
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
        const QStringList lines = run.OutputLines();
        for (const QString& file : files) {
            const QString path = QDir(Out).filePath(file);
            QVERIFY(QFileInfo(path).size() > 0);
            // The path is escaped because its dots would match any character. The anchors require
            // a line of its own holding just the path and something in brackets, so a mention of
            // the path in another message does not count.
            QVERIFY2(!lines.filter(QRegularExpression("^" + QRegularExpression::escape(path) + " \\(.+\\)$")).isEmpty(),
                     qPrintable(path));
        }
    }

    // The lists are in the order of character codes, where capitals come before small letters:
    // episode.Full.en.srt stands before episode.en.forced.srt. A new expected name has to be put
    // in its place in that order.
    void mediaServerPresets_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("files");

        // Two German subtitle tracks would both be called episode.de.srt, so the track number goes
        // into their names. The English ones need no number, because the words default and forced
        // already keep the three apart.
        const QStringList jellyfin{"episode.Track 6.de.srt", "episode.Track 7.de.srt", "episode.en.default.srt",
                                   "episode.en.forced.srt",  "episode.en.srt",         "episode.ja.default.aac",
                                   "episode.pt-BR.sdh.srt"};
        QTest::newRow("jellyfin") << "jellyfin" << jellyfin;
        // The preset's name is accepted in any case, and the names it gives are those of jellyfin.
        QTest::newRow("kodi, in any case") << "Kodi" << jellyfin;
        // Without the default flag, two English tracks meet: their names tell them apart.
        QTest::newRow("plex") << "plex"
                              << QStringList{"episode.Full.en.srt",   "episode.Honorifics.en.srt", "episode.Track 6.de.srt",
                                             "episode.Track 7.de.srt", "episode.en.forced.srt",     "episode.ja.aac",
                                             "episode.pt-BR.sdh.srt"};
    }

    // A file made as a season's episode, named for a media server: every track gets a
    // name of its own, written by the native writers and by mkvextract.
    void mediaServerPresets()
    {
        QFETCH(QString, preset);
        QFETCH(QStringList, files);
        const QString input = QDir(In).filePath("episode.mkv");
        // init() copies the rule files but not this one. Passing the file rather than the folder
        // on the command line keeps the rule files out of the run.
        QVERIFY(QFile::copy(MediaPath("episode.mkv"), input));

        const TCommandRun run = RunExtract({"--preset", preset, "-t", "all", "-o", Out, input});
        QVERIFY2(run.ExitCode == 0, run.Errors.constData());
        QCOMPARE(Files(Out), files);
    }

    // The word IN stands for the input folder. Qt Test fills the table before init() makes the
    // folder, and every row gets another folder, so the real path is not known yet; arguments()
    // puts it in later. Capital IN must not appear in a row's arguments or errors with any other
    // meaning.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outputStart");
        QTest::addColumn<QStringList>("errors"); // the last lines of standard error

        const QString in = "IN";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: qorvex-extract [OPTIONS] INPUT...\n" << QStringList{};
        // Help wins over everything else on the line: the meaningless rule after -t is not
        // complained about, and the status is 0.
        QTest::newRow("short help") << QStringList{"-h", "-t", "bogus"} << 0 << "Usage: " << QStringList{};
        QTest::newRow("version") << QStringList{"-V"} << 0 << "qorvex-extract " QORVEX_VERSION "\n" << QStringList{};
        QTest::newRow("nothing selected")
            << QStringList{in} << 3 << ""
            << QStringList{"qorvex-extract: nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet", TryHelp};
        QTest::newRow("no input") << QStringList{"-t", "all"} << 3 << ""
                                  << QStringList{"qorvex-extract: no input file or folder given", TryHelp};
        QTest::newRow("unknown option") << QStringList{"-t", "all", "--frobnicate", in} << 3 << ""
                                        << QStringList{"qorvex-extract: Unknown option 'frobnicate'.", TryHelp};
        // The option stands last on the line, so nothing is left to be its value.
        QTest::newRow("a value missing") << QStringList{in, "-t"} << 3 << ""
                                         << QStringList{"qorvex-extract: Missing value after '-t'.", TryHelp};
        QTest::newRow("bad rule") << QStringList{"-t", "audio:", in} << 3 << ""
                                  << QStringList{"qorvex-extract: no language codes after \":\" in \"audio:\"", TryHelp};
        QTest::newRow("bad flag") << QStringList{"--with", "loud", in} << 3 << ""
                                  << QStringList{"qorvex-extract: unknown flag \"loud\" in --with (use default, forced, "
                                                 "hearing-impaired, visual-impaired, text-descriptions, original, commentary)",
                                                 TryHelp};
        // An equals sign with nothing behind it is an empty pattern and an error, unlike
        // --attachments alone, which takes every attachment.
        QTest::newRow("empty attachment globs") << QStringList{"--attachments=", in} << 3 << ""
                                                << QStringList{"qorvex-extract: empty pattern in \"\"", TryHelp};
        QTest::newRow("bad chapter format") << QStringList{"-c", "html", in} << 3 << ""
                                            << QStringList{"qorvex-extract: unknown chapter format \"html\" (use xml or simple)",
                                                           TryHelp};
        // The -a is there so that something is selected; without it, the run would stop at the
        // earlier complaint that there is nothing to extract.
        QTest::newRow("timestamps without tracks")
            << QStringList{"--timestamps", "-a", in} << 3 << ""
            << QStringList{"qorvex-extract: --timestamps and --cues need tracks: give -t or a track filter", TryHelp};
        QTest::newRow("bad policy") << QStringList{"-t", "all", "--on-conflict", "ask", in} << 3 << ""
                                    << QStringList{"qorvex-extract: unknown conflict policy \"ask\" (use skip, rename or overwrite)",
                                                   TryHelp};
        QTest::newRow("bad writer") << QStringList{"-t", "all", "--writer", "ffmpeg", in} << 3 << ""
                                    << QStringList{"qorvex-extract: bad writer \"ffmpeg\" (use auto, native or mkvextract)",
                                                   TryHelp};
        // The lowest number allowed is 1, so this is the value just below the range.
        QTest::newRow("bad jobs") << QStringList{"-t", "all", "-j", "0", in} << 3 << ""
                                  << QStringList{"qorvex-extract: bad number of jobs \"0\" (use 1 to 64)", TryHelp};
        // One misspelt placeholder is enough to refuse the run, and the message lists every valid
        // one. Adding a placeholder to the program means extending this text.
        QTest::newRow("bad pattern") << QStringList{"-t", "all", "-n", "{nmae}.{ext}", in} << 3 << ""
                                     << QStringList{"qorvex-extract: unknown placeholder \"{nmae}\" in \"{nmae}.{ext}\" (use "
                                                    "{file} {title} {number} {id} {type} {language} {lang} {lang3} "
                                                    "{bcp47} {forced} {sdh} {commentary} {default} {original} {name} "
                                                    "{codec} {ext})",
                                                    TryHelp};
        QTest::newRow("unknown preset") << QStringList{"-t", "all", "--preset", "emby", in} << 3 << ""
                                        << QStringList{"qorvex-extract: unknown preset \"emby\" (use jellyfin, plex, kodi)",
                                                       TryHelp};
        QTest::newRow("preset and names") << QStringList{"-t", "all", "--preset", "plex", "-n", "{file}.{ext}", in} << 3
                                          << ""
                                          << QStringList{"qorvex-extract: --preset and --names cannot be given together",
                                                         TryHelp};
        // A repeated option is refused rather than letting the last one win.
        QTest::newRow("output twice") << QStringList{"-t", "all", "-o", "a", "--output", "b", in} << 3 << ""
                                      << QStringList{"qorvex-extract: --output is given more than once", TryHelp};
        // The missing tool is reported after planning, because only then is it known which outputs
        // need it: the message names each of them with its track and input. The line about --help
        // is not expected here.
        QTest::newRow("mkvextract missing")
            << QStringList{"-t", "audio:por", "--mkvextract", "/nonexistent/mkvextract", in} << 3 << ""
            << QStringList{"qorvex-extract: mkvextract \"/nonexistent/mkvextract\" is not a program that can be run; these "
                           "outputs need it:",
                           "  IN/rules-2_Track1.flac (track 1 of IN/rules-2.mkv)",
                           "  IN/rules-3_Track1.aac (track 1 of IN/rules-3.mka)"};
        // Only the end of the errors is compared, so the line for the last input and the closing
        // one suffice.
        QTest::newRow("nothing matches") << QStringList{"-t", "audio:kor", in} << 3 << ""
                                         << QStringList{"qorvex-extract: IN/rules-3.mka: nothing in it matches the selection",
                                                        "qorvex-extract: nothing to extract: no input holds what the "
                                                        "selection asks for"};
        // The folder is made by arguments() before the run, inside the input folder.
        QTest::newRow("no Matroska file") << QStringList{"-t", "all", "IN/empty"} << 3 << ""
                                          << QStringList{"qorvex-extract: No Matroska file found"};
        // The path leads through a regular file, which can have nothing below it, so the folder
        // cannot be made. The message names the part of the path that is in the way.
        QTest::newRow("output folder is a file")
            << QStringList{"-t", "all", "-o", "IN/rules-1.mkv/out", in} << 3 << ""
            << QStringList{"qorvex-extract: the output folder IN/rules-1.mkv/out cannot be made: IN/rules-1.mkv is not a folder",
                           TryHelp};
        // An optional value has to be attached to its option. Standing apart, *.ttf is read as an
        // input file; as there is none of that name, the error suggests the attached spelling.
        QTest::newRow("a glob after -a") << QStringList{"-a", "*.ttf", in} << 3 << ""
                                         << QStringList{"qorvex-extract: no file *.ttf; did you mean -a'*.ttf'?", TryHelp};
    }

    // A second run of the same attachments finds them all in place: nothing to do.
    void rerunFindsItsWorkDone()
    {
        // No conflict policy is given in either run. Attachments whose bytes are already in place
        // do not count as conflicts, so the second run needs none.
        QCOMPARE(RunExtract({"-a", "-o", Out, In}).ExitCode, 0);
        const QStringList before = Tree(Root->path());
        const TCommandRun run = RunExtract({"-a", "-o", Out, In, "--report", Root->filePath("report.json")});
        QVERIFY2(run.ExitCode == 0, run.Errors.constData());
        QCOMPARE(run.ErrorLines().last(), "Nothing to do: 2 outputs already in place.");
        QVERIFY2(run.Output.contains("/font.ttf (unchanged: already in place)\n"), run.Output.constData());
        const QJsonObject report = QJsonDocument::fromJson(ReadFile(Root->filePath("report.json"))).object();
        // Both attachments, cover.jpg and font.ttf, belong to rules-1.mkv, which is the first
        // input of the report.
        QCOMPARE(report["counts"]["unchanged"].toInt(), 2);
        QCOMPARE(report["inputs"][0]["unchanged"][0]["reason"].toString(), "unchanged: already in place");
        QCOMPARE(report["inputs"][0]["outcome"].toString(), "skipped");
        // The report is the one new entry, and it can be appended at the end because report.json
        // sorts after everything below in and out.
        QCOMPARE(Tree(Root->path()), before + QStringList{"report.json"});
    }

    // Two policies times two writers make four rows. The policy skip is left out because it does
    // not report a file as already in place, as conflictPolicies() shows.
    void rerunOfTracksFindsThemInPlace_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("writer");

        for (const QString policy : {"rename", "overwrite"})
            for (const QString writer : {"auto", "mkvextract"})
                QTest::addRow("%s, %s writes", qPrintable(policy), qPrintable(writer)) << policy << writer;
    }

    // The subtitles of a season extracted again beside the first ones, a VobSub pair
    // among them: each file's bytes are there already, so nothing is written.
    void rerunOfTracksFindsThemInPlace()
    {
        QFETCH(QString, policy);
        QFETCH(QString, writer);
        // One VobSub track gives two files, an .idx and a .sub, so this input checks that both are
        // recognised as present. With the three .srt files of the rule inputs, that makes the five
        // outputs counted below.
        QVERIFY(QFile::copy(MediaPath("vobsub.mkv"), QDir(In).filePath("vobsub.mkv")));
        const QStringList arguments{"-t", "subtitles", "--writer", writer, "-o", Out, In};
        QCOMPARE(RunExtract(arguments).ExitCode, 0);
        // Taken after the first run and compared after the second. Equal bytes alone would not
        // prove that nothing was written, since writing the same track again gives the same bytes.
        const QStringList stamps = FileStamps(Out);
        QCOMPARE(Files(Out), (QStringList{"rules-1_Track4.srt", "rules-1_Track5.srt", "rules-2_Track3.srt",
                                          "vobsub_Track2.idx", "vobsub_Track2.sub"}));

        const QString report = Root->filePath("report.json");
        // Here a policy is needed: track files already in place stop a run without one, even when
        // their bytes are the same.
        const TCommandRun run = RunExtract(QStringList{"--on-conflict", policy, "--report", report} + arguments);
        QVERIFY2(run.ExitCode == 0, run.Errors.constData());
        QCOMPARE(run.ErrorLines().last(), "Nothing to do: 5 outputs already in place.");
        QVERIFY2(run.Output.contains("vobsub.mkv: skipped: nothing to do: 2 outputs already in place\n"
                                     "  " + QDir(Out).filePath("vobsub_Track2.idx").toUtf8() + " (unchanged: already in place)\n"),
                 run.Output.constData());
        QCOMPARE(FileStamps(Out), stamps);
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
        const QJsonObject json = QJsonDocument::fromJson(ReadFile(report)).object();
        QCOMPARE(json["counts"]["unchanged"].toInt(), 5);
        QCOMPARE(json["counts"]["files_written"].toInt(), 0);
        const QJsonArray inputs = json["inputs"].toArray();
        for (const QJsonValue input : inputs)
            QCOMPARE(input["outcome"].toString(), "skipped");
        // vobsub.mkv sorts after the rule files, so it is the last input, and the second entry of
        // its list is the .sub file.
        QCOMPARE(inputs.last()["unchanged"][1]["path"].toString(), QDir(Out).filePath("vobsub_Track2.sub"));
    }

    // Chapters asked of files of which one has none: it is told, with status 1 when
    // nothing else came of it.
    void absentIsTold()
    {
        // Of the three inputs, rules-2.mkv is the one without chapters, and as nothing else is
        // asked for, it ends with nothing written.
        const TCommandRun run = RunExtract({"-c", "xml", "-o", Out, In});
        QCOMPARE(run.ExitCode, 1);
        const QStringList lines = run.OutputLines();
        // The detail is looked for on the line right after the outcome, which ties it to this
        // input. indexOf gives -1 when the line is not there, hence the check before its result is
        // used.
        const qsizetype outcome = lines.indexOf(QDir(In).filePath("rules-2.mkv") + ": skipped: nothing in it matches the selection");
        QVERIFY2(outcome >= 0, run.Output.constData());
        // value() gives an empty string when there is no such line, so a missing detail fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(lines.value(outcome + 1), "  not written: no chapters in it");
        // Now rules-2.mkv gives its sound tracks, and its missing chapters no longer raise the
        // status. The policy is needed because the chapter files of the first run are still in the
        // output folder and would stop this one.
        const TCommandRun more = RunExtract({"-c", "xml", "-t", "audio", "--on-conflict", "overwrite", "-o", Out, In});
        QVERIFY2(more.ExitCode == 0, more.Output.constData());
    }

    // Both chapter formats in one run.
    void chaptersInBothFormats()
    {
        // The formats end in .xml and .txt, so the two files of one input do not meet under the
        // same name.
        const TCommandRun run = RunExtract({"-c", "xml,simple", "-o", Out, QDir(In).filePath("rules-3.mka")});
        QVERIFY2(run.ExitCode == 0, run.Errors.constData());
        QCOMPARE(Files(Out), (QStringList{"rules-3_Chapters.txt", "rules-3_Chapters.xml"}));
        QVERIFY(ReadFile(QDir(Out).filePath("rules-3_Chapters.txt")).startsWith("CHAPTER01="));
    }

    // Track numbers of several files: those numbers in each; a file without one is told.
    void numbersInEachFile()
    {
        const TCommandRun run = RunExtract({"-t", "1,3", "-o", Out, In});
        // A track number that a file lacks gives status 1 even though rules-3.mka does write its
        // track 1. Missing chapters are treated more mildly: in absentIsTold() they do not count
        // once something else is written.
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(Files(Out), (QStringList{"rules-1_Track1.avi", "rules-1_Track3.aac", "rules-2_Track1.flac",
                                          "rules-2_Track3.srt", "rules-3_Track1.aac"}));
        const QStringList lines = run.OutputLines();
        const qsizetype outcome = lines.indexOf(QDir(In).filePath("rules-3.mka") + ": done with warnings");
        QVERIFY2(outcome >= 0, run.Output.constData());
        QCOMPARE(lines.value(outcome + 1), "  not written: there is no track 3 in it");
    }

    // Nothing is written, whatever the arguments say.
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outputStart);
        QFETCH(QStringList, errors);
        // Made for every row, though just one of them names it. It has to exist before the tree is
        // recorded, or it would look like something the run had written.
        QVERIFY(QDir(In).mkdir("empty"));
        for (QString& argument : arguments)
            argument.replace("IN", In);
        for (QString& line : errors)
            line.replace("IN", In);
        const QStringList before = Tree(Root->path());

        const TCommandRun run = RunExtract(arguments);
        QCOMPARE(run.ExitCode, exitCode);
        // Rows that expect an error leave the start empty, and every text starts with an empty
        // one, so they check the error lines and the status instead.
        QVERIFY2(run.Output.startsWith(outputStart.toUtf8()), run.Output.left(200).constData());
        const QStringList lines = run.ErrorLines();
        // Compares as many lines from the end as the row lists. For a row without errors this
        // takes zero lines, so nothing is asked of standard error there.
        QCOMPARE(lines.mid(lines.size() - errors.size()), errors);
        QCOMPARE(Tree(Root->path()), before);
    }

    // An mkvextract too old to take every mode in one call: the run is refused as a
    // whole, its first calls' files thrown away.
    void refusesAnOldMkvextract()
    {
        const QString tool = Root->filePath("mkvextract");
        // The script prints the same version line whatever it is called with and writes no file.
        // Being one major version below 17, it is refused for its version.
        QVERIFY(WriteScript(tool, "echo \"mkvextract v16.0.0 ('Old') 64-bit\"\n"));
        const TCommandRun run = RunExtract({"-t", "all", "--mkvextract", tool, "-o", Out, In});
        QCOMPARE(run.ExitCode, 3);
        QCOMPARE(run.ErrorLines().last(),
                 "qorvex-extract: \"" + tool + "\" is mkvextract 16.0.0; version 17 or later is needed.");
        QCOMPARE(run.Output, QByteArray());
        // The paths are relative to the root folder, so anything written to the output folder
        // would begin with out/.
        QCOMPARE(Files(Root->path()).filter("out/"), QStringList());
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
    }

    // The fourth combination, in the settings but not on the PATH, is not listed: the first row
    // already shows that the settings win when both have the tool.
    void mkvextractOfTheWizardsSettings_data()
    {
        QTest::addColumn<bool>("inSettings");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<QString>("expected"); // the folder of the mkvextract run; empty: none

        QTest::newRow("the settings first") << true << true << "settings";
        QTest::newRow("then the PATH") << false << true << "path";
        QTest::newRow("neither") << false << false << "";
    }

    // Without --mkvextract: the MKVToolNix folder of the settings file that the wizard
    // beside the program would use, then the PATH.
    void mkvextractOfTheWizardsSettings()
    {
        QFETCH(bool, inSettings);
        QFETCH(bool, onPath);
        QFETCH(QString, expected);
        const QString real = QStandardPaths::findExecutable("mkvextract");
        QVERIFY(!real.isEmpty());
        QDir root(Root->path());
        for (const QString folder : {"bin", "settings", "path", "empty"})
            QVERIFY(root.mkdir(folder));
        // Both folders hold a link to the same real program, so either would work. Which one was
        // picked shows in the path that the dry run prints.
        QVERIFY(QFile::link(real, root.filePath("settings/mkvextract")));
        QVERIFY(QFile::link(real, root.filePath("path/mkvextract")));
        const QString program = root.filePath("bin/qorvex-extract");
        // The settings file is looked for beside the program, so the program is copied into a
        // folder of its own where the test can place one.
        QVERIFY(QFile::copy(QORVEX_EXTRACT_PATH, program));
        // When the tool is not to be found through the settings, they still name a folder, but an
        // empty one. The search then has to go on to the PATH instead of stopping at a setting
        // that leads nowhere.
        const QString folder = root.filePath(inSettings ? "settings" : "empty");
        QVERIFY(WriteFile(root.filePath("bin/QORVEXWizard.cfg"), "[Main]\nMKVToolnix_path=" + folder.toUtf8() + "/\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces the child's whole PATH, so a tool installed on this machine is not found by
        // chance. The real one was looked up above with the test's own PATH.
        environment.insert("PATH", root.filePath(onPath ? "path" : "empty"));
        // Points to a folder that is not made, so that settings of the account running the tests
        // play no part.
        environment.insert("XDG_CONFIG_HOME", root.filePath("config"));

        // Japanese sound is found in one input alone, so a single command line is expected. As a
        // dry run, it shows the chosen tool without starting an extraction.
        const TCommandRun run = RunExtract({"-t", "audio:jpn", "--dry-run", In}, program, environment);
        if (expected.isEmpty()) {
            QCOMPARE(run.ExitCode, 3);
            // The first line is compared because the outputs that need the tool are listed after
            // it. The slash after the folder is the one written in the settings file above.
            QCOMPARE(run.ErrorLines().first(), "qorvex-extract: mkvextract is neither in the MKVToolNix folder " + folder
                                                   + "/ of the wizard's settings nor on the PATH; give --mkvextract; these outputs need it:");
            return;
        }
        QCOMPARE(run.ExitCode, 0);
        const QStringList commands = run.OutputLines().filter("  $ ");
        QCOMPARE(commands.size(), 1);
        // The four characters cut off are the mark "  $ " before the command. The first word the
        // shell then reads is the program.
        QCOMPARE(ShellWordsOf(commands[0].mid(4)).first(), root.filePath(expected + "/mkvextract"));
    }

    // Without a policy, outputs in the way stop the run before anything is written, and
    // are listed, with a status of their own. Attachments with the very bytes already in
    // place are not in the way.
    void conflictsStopTheRun()
    {
        const QStringList arguments{"-t", "audio:jpn,subtitles:eng", "-a", "-o", Out, In};
        QCOMPARE(RunExtract(arguments).ExitCode, 0);
        // Changes one of the two track files. Both are still expected as conflicts, because
        // without a policy a track file counts as in the way whether or not its bytes are the
        // same.
        QVERIFY(WriteFile(QDir(Out).filePath("rules-1_Track2.ac3"), "mine"));
        const QStringList before = Tree(Root->path());

        const TCommandRun run = RunExtract(arguments);
        QCOMPARE(run.ExitCode, 4);
        const QString input = QDir(In).filePath("rules-1.mkv");
        // The whole of standard error is compared, which also shows that the two attachments in
        // place are not listed and that no progress was printed.
        QCOMPARE(run.ErrorLines(),
                 QStringList({"qorvex-extract: nothing was written: 2 outputs are in the way; choose --on-conflict skip, "
                              "rename or overwrite:",
                              "  " + Out + "/rules-1_Track2.ac3 (track 2 of " + input + "): it exists already",
                              "  " + Out + "/rules-1_Track5.srt (track 5 of " + input + "): it exists already"}));
        QCOMPARE(run.Output, QByteArray());
        QCOMPARE(Tree(Root->path()), before);
        // The tree holds names but no contents, so the file that was changed by hand is read again
        // to see that it was left alone.
        QCOMPARE(ReadFile(QDir(Out).filePath("rules-1_Track2.ac3")), QByteArray("mine"));
    }

    // Conflicts stop the run before it names the inputs it refuses: each of them is
    // named beside the conflicts.
    void conflictsNameEveryRefusedInput()
    {
        const QStringList arguments{"-t", "audio:jpn", "-o", Out, In};
        // This run has to come before the unreadable inputs are added, since a refused input would
        // turn its status from 0 into 2.
        QCOMPARE(RunExtract(arguments).ExitCode, 0);
        QVERIFY(WriteFile(QDir(Out).filePath("rules-1_Track2.ac3"), "mine"));
        const QStringList refused{QDir(In).filePath("notes-1.mkv"), QDir(In).filePath("notes-2.mkv")};
        for (const QString& path : refused)
            QVERIFY(QFile::copy(MediaPath("subtitles.srt"), path));

        const TCommandRun run = RunExtract(arguments);
        QCOMPARE(run.ExitCode, 4);
        const QStringList lines = run.ErrorLines().filter(": refused: ");
        // Checked before the loop, which reads the lines by index and relies on there being one
        // for each refused file, in order of their names.
        QCOMPARE(lines.size(), refused.size());
        for (qsizetype i = 0; i < refused.size(); ++i)
            QVERIFY2(lines[i].startsWith("qorvex-extract: " + refused[i] + ": refused: "), run.Errors.constData());
        QVERIFY(run.ErrorLines().contains("  " + Out + "/rules-1_Track2.ac3 (track 2 of " + QDir(In).filePath("rules-1.mkv")
                                          + "): it exists already"));
    }

    // The summary counts inputs and outputs separately. In each row, the files rules-2 and rules-3
    // match nothing and make up two of the skipped inputs.
    void conflictPolicies_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("last"); // the summary

        const QStringList first{"rules-1_Track2.ac3", "rules-1_Track5.srt"};
        // Skipping passes over both outputs in place, the changed and the unchanged, so rules-1
        // has nothing left to do and counts as the third skipped input.
        QTest::newRow("skip") << "skip" << first << false << "Extracted 0 files from 3 inputs: 3 skipped; not written: 2 skipped.";
        // The new file takes the next free number, and the one in the way stays under its name. In
        // the list the numbered name comes first, because a blank sorts before a dot.
        QTest::newRow("rename") << "rename" << QStringList{"rules-1_Track2 (2).ac3", "rules-1_Track2.ac3", "rules-1_Track5.srt"}
                                << false << "Extracted 1 file from 3 inputs: 1 done, 2 skipped; 1 unchanged.";
        QTest::newRow("overwrite") << "overwrite" << first << true
                                   << "Extracted 1 file from 3 inputs: 1 done, 2 skipped; 1 unchanged.";
    }

    // One output changed since the first run, one not: only the changed one is a
    // conflict the policy settles; the other is left as it is, unless skipped.
    void conflictPolicies()
    {
        QFETCH(QString, policy);
        QFETCH(QStringList, files);
        QFETCH(bool, replaced);
        QFETCH(QString, last);
        const QStringList arguments{"-t", "audio:jpn,subtitles:eng", "-o", Out, In};
        QCOMPARE(RunExtract(arguments).ExitCode, 0);
        const QString mine = QDir(Out).filePath("rules-1_Track2.ac3");
        // The true bytes are kept before the file is overwritten with other content, so that the
        // end of the test can tell a fresh extraction from the file left in place.
        const QByteArray extracted = ReadFile(mine);
        QVERIFY(WriteFile(mine, "mine"));
        const QString same = QDir(Out).filePath("rules-1_Track5.srt");
        const QStringList sameStamp = FileStamps(Out).filter("rules-1_Track5.srt");

        const TCommandRun run = RunExtract(QStringList{"--on-conflict", policy} + arguments);
        QVERIFY2(run.ExitCode == 0, run.Errors.constData());
        QCOMPARE(Files(Out), files);
        QCOMPARE(ReadFile(mine), replaced ? extracted : QByteArray("mine"));
        QCOMPARE(FileStamps(Out).filter("rules-1_Track5.srt"), sameStamp);
        // The time a run takes varies, so it is cut out of the summary. The colon after it is
        // matched without being removed: "from 3 inputs in 0:03: 1 done" becomes "from 3 inputs: 1
        // done".
        QCOMPARE(run.ErrorLines().last().remove(QRegularExpression(" in [0-9]+:[0-9]+(?=:)")), last);
        // With skip, an output that exists is passed over, so the unchanged file is reported as
        // skipped and not as already in place.
        QCOMPARE(run.Output.contains(same.toUtf8() + " (unchanged: already in place)\n"), policy != "skip");
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
    }

    void oneInputFails_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QStringList>("lines"); // of the failed input on standard output, as they start
        QTest::addColumn<QStringList>("files");

        // The expected line ends after "refused: ", which leaves the wording of the reason open.
        QTest::newRow("not Matroska") << QStringList{"-t", "audio:pt"} << "notes.mkv"
                                      << QStringList{"IN/notes.mkv: refused: "}
                                      << QStringList{"rules-2_Track1.flac", "rules-3_Track1.aac"};
    }

    // A track entry without a codec ID is damaged: the plan says so, rather than name an
    // empty codec; the file's sound track still goes ahead.
    void aDamagedTrackEntryIsNamed()
    {
        const ebml::Bytes bytes = ebml::DamagedTrackFile();
        const QString input = Root->filePath("damaged.mkv");
        QVERIFY(WriteFile(input, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
        const TCommandRun run = RunExtract({"-t", "all", "--dry-run", "-o", Out, input});
        // A damaged entry gives status 1 already in the dry run, although the other track can be
        // planned.
        QCOMPARE(run.ExitCode, 1);
        const QStringList lines = run.OutputLines();
        QVERIFY2(lines.contains("  track 2 -> " + Out + "/damaged_Track2.srt (native)"), run.Output.constData());
        const QStringList notWritten = lines.filter("not written");
        QCOMPARE(notWritten.size(), 1);
        // Just the beginning and the end are compared, because the name planned for a track
        // without a codec is not what is tested.
        QVERIFY2(notWritten[0].startsWith("  track 1 -> ")
                     && notWritten[0].endsWith("(not written: its track entry is damaged: it has no CodecID)"),
                 run.Output.constData());
    }

    // A FLAC track without its codec private data, which mkvextract fails (the engine's
    // run keeps the rest, tst_batchrun): the run warns, and the input's lines give the
    // tool's error and the track, named as the tree shows it.
    void aBadTrackCostsOnlyItself()
    {
        const QString input = QDir(In).filePath("broken.mka");
        QVERIFY(WriteFile(input, FlacWithoutCodecPrivate()));
        // Besides the broken file, the selection takes the video of rules-1 and the Portuguese
        // sound of rules-2 and rules-3. The track that cannot be extracted brings the status to 1,
        // not to the 2 of a refused input.
        const TCommandRun run = RunExtract({"-t", "video,audio:por", "-o", Out, In});
        QCOMPARE(run.ExitCode, 1);
        // The same track carries two numbers here: mkvextract counts from 0 and the program from
        // 1. The error line repeats the tool's own words with track 0; the line about the output
        // gives both numbers. The three lines must follow one another.
        QVERIFY2(LinesStartWith(run.OutputLines(),
                                {input + ": done with warnings",
                                 "  error: Track 0 with the CodecID 'A_FLAC' is missing the \"codec private\" element",
                                 "  not written: " + Out + "/broken_Track1.flac (Track 1 (mkvextract ID 0) with the CodecID "
                                                           "'A_FLAC' is missing the \"codec private\" element and cannot be "
                                                           "extracted.)"}),
                 run.Output.constData());
    }

    // One input failing among good ones: the others complete, nothing partial is left.
    void oneInputFails()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, failed);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, files);
        // A subtitle text under a Matroska name: the extension gets it picked up from the folder,
        // and reading it then fails.
        if (failed == "notes.mkv")
            QVERIFY(QFile::copy(MediaPath("subtitles.srt"), QDir(In).filePath(failed)));
        for (QString& line : lines)
            line.replace("IN", In);

        const TCommandRun run = RunExtract(selection + QStringList{"-o", Out, In});
        // Status 2 although the other inputs were extracted: one failed input decides the status
        // of the run.
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(LinesStartWith(run.OutputLines(), lines), run.Output.constData());
        QCOMPARE(Files(Out), files);
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
        // Quiet, the failure is still told, on standard error.
        QVERIFY(QDir(Out).removeRecursively());
        // The output folder was removed first, since the files of the first run would otherwise
        // stop this one as conflicts.
        const TCommandRun quiet = RunExtract(selection + QStringList{"-q", "-o", Out, In});
        QCOMPARE(quiet.ExitCode, 2);
        QCOMPARE(quiet.Output, QByteArray());
        // The same number of lines means that standard error holds the failure and nothing more,
        // neither progress nor a summary.
        QCOMPARE(quiet.ErrorLines().size(), lines.size());
        QVERIFY2(LinesStartWith(quiet.ErrorLines(), lines), quiet.Errors.constData());
    }

    // mkvextract ends with exit code 1 on a file cut in a cluster: done, with its words.
    void warningsGiveExitOne()
    {
        // The shared test file is read where it lies; the output goes to this test's own folder.
        const TCommandRun run = RunExtract({"-t", "all", "-o", Out, MediaPath("truncated.mka")});
        QCOMPARE(run.ExitCode, 1);
        const QStringList lines = run.OutputLines();
        QVERIFY(lines.contains(MediaPath("truncated.mka") + ": done with warnings"));
        QVERIFY2(lines.contains("  warning: Resync failed: no valid Matroska level 1 element found."), run.Output.constData());
        // The track extracted up to the damage is kept. A warning does not throw the output away.
        QCOMPARE(Files(Out), QStringList{"truncated_Track1.ac3"});
    }

    // Alone, the input leaves the run with nothing to write at all, yet it must end as a skipped
    // input and not as a refused run with status 3.
    void leftOutTracksAreNamed_data()
    {
        QTest::addColumn<bool>("alone");
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("alone") << true << false;
        QTest::newRow("beside another input") << false << false;
        QTest::newRow("dry run") << true << true;
    }

    // A file whose every track has a codec mkvextract cannot write (MS-MPEG4 V3 video,
    // ACM audio): each track is named with why, in the result lines and the report, or
    // in the dry run's plan; the input is skipped, and the run ends 1, alone or not.
    void leftOutTracksAreNamed()
    {
        QFETCH(bool, alone);
        QFETCH(bool, dryRun);
        const QString input = QDir(In).filePath("unwritable.mkv");
        QVERIFY(QFile::copy(MediaPath("unwritable.mkv"), input));
        const QString reportFile = Root->filePath("report.json");
        QStringList arguments{"-t", "all", "-o", Out, input};
        if (!alone)
            arguments.append(QDir(In).filePath("rules-3.mka"));
        arguments += dryRun ? QStringList{"--dry-run"} : QStringList{"--report", reportFile};

        const TCommandRun run = RunExtract(arguments);
        QCOMPARE(run.ExitCode, 1);
        const QString why = "mkvextract cannot extract any of the selected tracks";
        const QStringList lines = run.OutputLines();
        // The outcome word appears only after a real run; a dry run states the reason directly
        // behind the path.
        QVERIFY2(lines.contains(input + (dryRun ? ": " : ": skipped: ") + why), run.Output.constData());
        const QStringList codecs{"V_MPEG4/MS/V3", "A_MS/ACM"};
        for (int number = 1; number <= 2; ++number) {
            // Stops at the dot before the extension. The patterns below accept any word there, so
            // the test does not depend on the extension chosen for a codec that cannot be written.
            const QString path = QRegularExpression::escape(QStringLiteral("%1/unwritable_Track%2.").arg(Out).arg(number));
            const QString reason = QRegularExpression::escape("mkvextract cannot extract " + codecs[number - 1] + " tracks");
            // Path and reason are put in together by one call of arg(), so a percent sign in the
            // path would not be taken for the place of the next value. Both are escaped already.
            const QRegularExpression named(
                dryRun ? QStringLiteral("^  track %1 -> %2\\w+ \\(not written: %3\\)$").arg(number).arg(path, reason)
                       : QStringLiteral("^  not written: %1\\w+ \\(%2\\)$").arg(path, reason));
            QVERIFY2(lines.indexOf(named) >= 0, qPrintable(named.pattern() + '\n' + run.Output));
        }
        // In the row with a second input, that one is still extracted; in the other two, nothing
        // is.
        QCOMPARE(Files(Out), alone || dryRun ? QStringList() : QStringList{"rules-3_Track1.aac"});
        // No report was asked for in the dry run, so there is none to read.
        if (dryRun)
            return;

        const QJsonObject report = QJsonDocument::fromJson(ReadFile(reportFile)).object();
        const QJsonObject skipped = report["inputs"].toArray()[0].toObject();
        QCOMPARE(skipped["outcome"].toString(), "skipped");
        QCOMPARE(skipped["message"].toString(), why);
        const QJsonArray notWritten = skipped["not_written"].toArray();
        QCOMPARE(notWritten.size(), 2);
        for (int number = 1; number <= 2; ++number) {
            const QJsonObject entry = notWritten[number - 1].toObject();
            QCOMPARE(entry["kind"].toString(), "track");
            QCOMPARE(entry["number"].toInt(), number);
            QCOMPARE(entry["reason"].toString(), "mkvextract cannot extract " + codecs[number - 1] + " tracks");
        }
        // The count is of inputs, not of tracks: two tracks were left out, but one input was
        // skipped.
        QCOMPARE(report["counts"]["skipped"].toInt(), 1);
    }

    // A name holding a line break and an escape sequence stays on its line, and
    // sends the terminal nothing.
    void namesWithControlCharacters()
    {
        QTemporaryDir folder;
        // The name holds a real escape character and a real line break, both allowed in Linux file
        // names. Printed as they are, they would colour the terminal and split the line.
        const QString input = folder.filePath("a\x1b[31m\nb.mka");
        QVERIFY(QFile::copy(MediaPath("audio.mka"), input));
        const TCommandRun run = RunExtract({"-t", "audio", "-o", Out, input});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(!run.Output.contains('\x1b') && !run.Errors.contains('\x1b'));
        // Here the backslashes are part of the text: each control character appears as \x and two
        // hexadecimal digits. The b after \x0a is the next letter of the name and not a third
        // digit.
        const QString shown = folder.path() + "/a\\x1b[31m\\x0ab.mka";
        QVERIFY2(run.OutputLines().contains(shown + ": done"), run.Output.constData());
    }

    // Every error the tool reports is shown, also with exit code 0, and past the first
    // hundred warnings only their count.
    void toolMessagesOnStandardOutput()
    {
        const QString tool = Root->filePath("mkvextract");
        // Stands in for the tool: a version query goes to the real program, while other calls
        // print 150 warnings, let the real program extract and add an error before ending with 0.
        // The error has no line break after it, so the last line must be read even if it is
        // unfinished. Inside the script, mkvextract is looked up on the PATH, which does not hold
        // the script itself.
        QVERIFY(WriteScript(tool, "[ \"$1\" = --version ] && exec mkvextract --version\n"
                                  "i=0; while [ $i -lt 150 ]; do i=$((i+1)); echo \"#GUI#warning w$i\"; done\n"
                                  "mkvextract \"$@\"\nprintf '#GUI#error last words'\nexit 0\n"));
        const QString input = QDir(In).filePath("rules-3.mka");
        const TCommandRun run = RunExtract({"-t", "all", "--mkvextract", tool, "-o", Out, input});
        // The script ends with 0, so the status of 1 comes from the messages alone.
        QCOMPARE(run.ExitCode, 1);
        const QStringList lines = run.OutputLines();
        QVERIFY2(lines.contains(input + ": done with warnings"), run.Output.constData());
        const int error = lines.indexOf("  error: last words");
        QVERIFY(error > 0);
        // Errors are listed before warnings, although the script prints its error after them. That
        // way the limit on warnings cannot push an error out of sight.
        QCOMPARE(lines.mid(error + 1, 2), QStringList({"  warning: w1", "  warning: w2"}));
        // Of the 150 warnings, 100 are shown, which leaves the 50 counted in the last line.
        QCOMPARE(lines.filter("  warning: ").size(), 100);
        QCOMPARE(lines.last(), "  ... and 50 more warnings");
    }

    // The plan: each output and the command line, quoted so that a shell reads back
    // the very words; nothing is written, not even the output folder.
    void dryRunPrintsThePlan()
    {
        // Holds an apostrophe, double quotes, blanks and a dollar sign. Wrongly quoted, the shell
        // would end the word early or replace $HOME with a folder.
        const QString name = "it's a \"film\" $HOME";
        const QString input = QDir(In).filePath(name + ".mkv");
        // The new name sorts before rules-2.mkv, so this file stays the first in the plan.
        QVERIFY(QFile::rename(QDir(In).filePath("rules-1.mkv"), input));
        const QStringList before = Tree(Root->path());

        // The second file has neither: it is told, and nothing else comes of it.
        const TCommandRun run = RunExtract({"-t", "audio:jpn", "-c", "xml", "--dry-run", "-o", Out, In});
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(Tree(Root->path()), before);
        const QStringList lines = run.OutputLines();
        // Four lines for the first file, two for the second and three for the third: the path, the
        // outputs or what is missing, and a command line where there is something to run.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.mid(0, 3), QStringList({input, "  track 2 -> " + Out + "/" + name + "_Track2.ac3",
                                               "  chapters -> " + Out + "/" + name + "_Chapters.xml"}));
        QVERIFY(lines[3].startsWith("  $ "));
        QCOMPARE(lines.mid(4, 4), QStringList({In + "/rules-2.mkv: nothing in it matches the selection",
                                               "  not written: no chapters in it", In + "/rules-3.mka",
                                               "  chapters -> " + Out + "/rules-3_Chapters.xml"}));
        QVERIFY(lines[8].startsWith("  $ "));

        const QStringList words = ShellWordsOf(lines[3].mid(4));
        QCOMPARE(words.size(), 9);
        // The private folder's name differs from run to run, so it is taken from the command
        // itself. Word 6 is the track's ID, a colon and a path: "1:/o/.qorvex-x/track1.ac3" has
        // its last slash at 14, and 12 characters from position 2 give "/o/.qorvex-x".
        const QString privateFolder = words[6].mid(2, words[6].lastIndexOf('/') - 2);
        QVERIFY2(privateFolder.startsWith(Out + "/.qorvex-"), qPrintable(privateFolder));
        // Track 2 of the plan is ID 1 for mkvextract. Tracks and chapters go into one call, both
        // written to the private folder and not straight to their final names.
        QCOMPARE(words, QStringList({QStandardPaths::findExecutable("mkvextract"), input, "--gui-mode", "--ui-language",
                                     "en_US", "tracks", "1:" + privateFolder + "/track1.ac3", "chapters",
                                     privateFolder + "/chapters.xml"}));
    }

    // Attachments and text subtitles need no mkvextract: without one the run writes
    // them, byte-equal to what mkvextract writes, and says who wrote them.
    void nativeWritersNeedNoTool()
    {
        // No such file is made, so an output that needed the tool would stop this run with status
        // 3.
        const QString missing = Root->filePath("no/mkvextract");
        const QString report = Root->filePath("report.json");
        const QString input = QDir(In).filePath("rules-1.mkv");
        const TCommandRun run = RunExtract({"-a", "-t", "subtitles", "--mkvextract", missing, "--report", report, "-o", Out, input});
        QVERIFY2(run.ExitCode == 0, run.Errors.constData());
        QCOMPARE(Files(Out), QStringList({"cover.jpg", "font.ttf", "rules-1_Track4.srt", "rules-1_Track5.srt"}));
        const QString theirs = Root->filePath("theirs");
        QVERIFY(QDir().mkpath(theirs));
        // The comparison files come from the real tool. Its track IDs are one lower than the
        // numbers in our names, so 3 and 4 are tracks 4 and 5, while its attachment IDs start at
        // 1.
        QVERIFY(RunTool("mkvextract", {input, "tracks", "3:" + theirs + "/4.srt", "4:" + theirs + "/5.srt", "attachments",
                                       "1:" + theirs + "/font.ttf", "2:" + theirs + "/cover.jpg"}));
        const std::pair<QString, QString> same[] = {
            {"rules-1_Track4.srt", "4.srt"}, {"rules-1_Track5.srt", "5.srt"}, {"font.ttf", "font.ttf"}, {"cover.jpg", "cover.jpg"}};
        for (const auto& [ours, tools] : same)
            QCOMPARE(ReadFile(QDir(Out).filePath(ours)), ReadFile(QDir(theirs).filePath(tools)));

        const QJsonObject json = QJsonDocument::fromJson(ReadFile(report)).object();
        // No tool was run, so the report has neither a version nor a program to name. Null tells
        // this apart from an empty text.
        QVERIFY(json["tool_version"].isNull());
        const QJsonObject only = json["inputs"].toArray()[0].toObject();
        QVERIFY(only["program"].isNull());
        for (const QJsonValue entry : only["written"].toArray()) {
            QCOMPARE(entry["writer"].toString(), "native");
            QVERIFY(entry["fallback"].isNull());
        }
    }

    // The native writers open an input whose name is not UTF-8 by its very bytes.
    void nativeWritersReadNamesThatAreNotUtf8()
    {
        TTemporaryFolder folder;
        // The path is built as bytes because 0xFF cannot occur in UTF-8, and a QString would not
        // bring that byte back unchanged.
        const QByteArray input = QFile::encodeName(folder.path()) + "/r\xFF.mkv";
        QVERIFY(WriteFileAtBytes(input, ReadFile(QDir(In).filePath("rules-1.mkv"))));
        const QString report = Root->filePath("report.json");
        // The folder is passed rather than the file, so the byte need not go through a QString
        // argument; the program finds the name by reading the folder.
        const TCommandRun run = RunExtract({"-a", "-t", "subtitles", "--mkvextract", Root->filePath("none"), "--report",
                                            report, "-o", Out, folder.path()});
        QVERIFY2(run.ExitCode == 0, (run.Output + run.Errors).constData());
        const QByteArray out = QFile::encodeName(Out) + '/';
        for (const QByteArray name : {"r\xFF_Track4.srt", "r\xFF_Track5.srt", "font.ttf", "cover.jpg"}) {
            // Opened through the C library with the bytes as they are, for the same reason. It
            // shows that the byte from the input's name arrives unchanged in the output's name.
            std::FILE* file = std::fopen((out + name).constData(), "rb");
            QVERIFY2(file, name.constData());
            std::fclose(file);
        }
        const QJsonObject only = QJsonDocument::fromJson(ReadFile(report)).object()["inputs"].toArray()[0].toObject();
        // A JSON string holds Unicode text and cannot carry the odd byte, so the report gives the
        // path's bytes in Base64 beside the readable path.
        QCOMPARE(QByteArray::fromBase64(only["input_bytes"].toString().toLatin1()), input);
        QCOMPARE(only["written"].toArray().size(), 4);
    }

    // An attached file without a MIME type, which mkvextract cannot reach, is copied
    // by its number; the one after it keeps mkvextract's ID and its bytes.
    void attachmentWithoutMimeType()
    {
        // Builds one attached file: its name first, then whatever elements the caller adds.
        // Leaving out the type is thus a matter of not passing it.
        const auto attached = [](std::string_view name, std::initializer_list<ebml::Bytes> more) {
            return ebml::Master(0x61A7, {ebml::String(0x466E, name), ebml::Cat(more)});
        };
        // The file without a type comes first on purpose: only in this order do the position in
        // the file and mkvextract's ID differ for the second one.
        const ebml::Bytes file = ebml::Cat(
            {ebml::Header(),
             ebml::Master(0x18538067,
                          {ebml::Master(0x1549A966, {ebml::UInt(0x2AD7B1, 1000000)}),
                           ebml::Master(0x1941A469, {attached("plain.bin", {ebml::Binary(0x465C, {0, 1, 2, 0xFF}), ebml::UInt(0x46AE, 1)}),
                                                     attached("typed.txt", {ebml::String(0x4660, "text/plain"),
                                                                            ebml::String(0x465C, "typed"), ebml::UInt(0x46AE, 2)})}),
                           ebml::Cluster()})});
        const QString input = QDir(In).filePath("attached.mkv");
        QVERIFY(WriteFile(input, QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()))));
        const QString report = Root->filePath("report.json");
        const TCommandRun run = RunExtract({"-a", "--report", report, "-o", Out, input});
        QVERIFY2(run.ExitCode == 0, (run.Output + run.Errors).constData());
        // The length has to be given, because the expected data begins with a zero byte.
        QCOMPARE(ReadFile(QDir(Out).filePath("plain.bin")), QByteArray("\x00\x01\x02\xFF", 4));
        const QString theirs = Root->filePath("theirs.txt");
        // ID 1 gives typed.txt, the second attachment in the file: mkvextract does not count the
        // one without a type.
        QVERIFY(RunTool("mkvextract", {input, "attachments", "1:" + theirs}));
        QCOMPARE(ReadFile(QDir(Out).filePath("typed.txt")), ReadFile(theirs));
        const QJsonArray written = QJsonDocument::fromJson(ReadFile(report)).object()["inputs"].toArray()[0].toObject()["written"].toArray();
        QCOMPARE(written.size(), 2);
        // The report keeps both ways of counting: plain.bin is number 1 and has no ID for
        // mkvextract, typed.txt is number 2 with ID 1.
        QVERIFY(written[0]["id"].isNull());
        QCOMPARE(written[0]["number"].toInt(), 1);
        QCOMPARE(written[1]["id"].toInt(), 1);
        QCOMPARE(written[1]["number"].toInt(), 2);
    }

    void nativeWriterGivesWay_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("auto: mkvextract writes it instead") << "auto";
        QTest::newRow("native: it is not written") << "native";
    }

    // An ASS header of a shape the native writer leaves alone: with auto, mkvextract
    // writes the track and the report says why; with native, it is not written.
    void nativeWriterGivesWay()
    {
        QFETCH(QString, writer);
        const QString ass = Root->filePath("actor.ass");
        // The field usually called Name is called Actor in this Format line.
        QVERIFY(WriteFile(ass, "[Script Info]\nScriptType: v4.00+\n\n[Events]\nFormat: Layer, Start, End, Style, Actor, "
                               "MarginL, MarginR, MarginV, Effect, Text\nDialogue: 0,0:00:01.00,0:00:02.00,Default,Ann,0,0,0,,Hi\n"));
        const QString input = QDir(In).filePath("actor.mkv");
        QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", input, ass}));
        const QString report = Root->filePath("report.json");
        const TCommandRun run = RunExtract({"-t", "subtitles", "--writer", writer, "--report", report, "-o", Out, input});
        const QString reason = "its header has an [Events] section of another shape";
        // Both rows read the report: with native it holds the reason for the missing output, with
        // auto the reason why another writer took over.
        const QJsonObject only = QJsonDocument::fromJson(ReadFile(report)).object()["inputs"].toArray()[0].toObject();
        if (writer == "native") {
            // Being told to use the native writer alone, the run leaves the track out with a
            // warning instead of failing.
            QCOMPARE(run.ExitCode, 1);
            QCOMPARE(Files(Out), QStringList());
            QCOMPARE(only["not_written"].toArray()[0].toObject()["reason"].toString(), "needs mkvextract: " + reason);
            return;
        }
        QVERIFY2(run.ExitCode == 0, (run.Output + run.Errors).constData());
        QCOMPARE(Files(Out), QStringList{"actor_Track1.ass"});
        const QString theirs = Root->filePath("theirs.ass");
        QVERIFY(RunTool("mkvextract", {input, "tracks", "0:" + theirs}));
        // The file that went the other way must still hold what the tool writes when it is called
        // directly.
        QCOMPARE(ReadFile(QDir(Out).filePath("actor_Track1.ass")), ReadFile(theirs));
        const QJsonObject written = only["written"].toArray()[0].toObject();
        QCOMPARE(written["writer"].toString(), "mkvextract");
        QCOMPARE(written["fallback"].toString(), reason);
    }

    // OUT and IN are put in place by the test, as the folders are not known when the table is
    // filled.
    void missingToolForSomeOutputs_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        QTest::newRow("auto: the outputs that need it are named")
            << QStringList{} << 3 << "  " + QStringLiteral("OUT/rules-1_Chapters.xml (chapters of IN/rules-1.mkv)");
        QTest::newRow("native: they are not written")
            << QStringList{"--writer", "native"} << 1 << "  not written: OUT/rules-1_Chapters.xml (needs mkvextract)";
    }

    void missingToolForSomeOutputs()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        const QString input = QDir(In).filePath("rules-1.mkv");
        // Chapters need mkvextract and the font does not, so one selection has both kinds of
        // output while the tool is missing.
        const TCommandRun run = RunExtract(options + QStringList{"-c", "xml", "-a*.ttf", "--mkvextract", Root->filePath("none"),
                                                                 "-o", Out, input});
        QCOMPARE(run.ExitCode, exitCode);
        const QString expected = QString(line).replace("OUT", Out).replace("IN", In);
        // Both streams are searched: a refused run lists the outputs on standard error, while a
        // run that goes ahead names what it left out among its results.
        QVERIFY2((run.OutputLines() + run.ErrorLines()).contains(expected), (run.Output + run.Errors).constData());
        // With auto, one output that needs the tool stops everything, so the font is not written
        // either. With native, the run goes ahead without the chapters.
        QCOMPARE(Files(Out), exitCode == 3 ? QStringList() : QStringList{"font.ttf"});
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
    }

    void reportIsJson_data()
    {
        QTest::addColumn<bool>("toOutput");
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("into a file") << false << false;
        QTest::newRow("on standard output") << true << false;
        QTest::newRow("the plan of a dry run") << false << true;
        QTest::newRow("the plan on standard output") << true << true;
    }

    // The run's report, once the run is over, or the plan in its form: with "-",
    // standard output holds it alone.
    void reportIsJson()
    {
        QFETCH(bool, toOutput);
        QFETCH(bool, dryRun);
        const QString file = Root->filePath("report.json");
        QStringList arguments{"-t", "audio:jpn", "-g", "--report", toOutput ? "-" : file, "-o", Out, In};
        if (dryRun)
            arguments.prepend("--dry-run");
        // The second and third files have no tags, and nothing else is written for them.
        const TCommandRun run = RunExtract(arguments);
        QCOMPARE(run.ExitCode, 1);
        QJsonParseError error;
        // If anything else were printed to standard output along with the report, the text would
        // no longer parse, and the next check would fail.
        const QJsonObject report = QJsonDocument::fromJson(toOutput ? run.Output : ReadFile(file), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // With the report in a file, standard output keeps its usual lines: commands in a dry run,
        // outcomes otherwise.
        if (!toOutput)
            QVERIFY(run.Output.contains(dryRun ? "  $ " : ": done\n"));
        QCOMPARE(report["tool"].toString(), QStandardPaths::findExecutable("mkvextract"));
        // The version is filled in by a real run and left empty by a dry one, while the tool's
        // path is given in both.
        QCOMPARE(report["tool_version"].toString().isEmpty(), dryRun);
        const QJsonArray inputs = report["inputs"].toArray();
        QCOMPARE(inputs.size(), 3);
        QStringList written;
        for (const QJsonValue input : inputs)
            for (const QJsonValue entry : input["written"].toArray()) {
                written.append(QDir(Out).relativeFilePath(entry["path"].toString()));
                // A planned output has no size yet and is reported with 0.
                QCOMPARE(entry["size"].toInteger(), dryRun ? 0 : QFileInfo(entry["path"].toString()).size());
            }
        // Within an input, the report lists the track before the tags. The folder listing at the
        // end has them the other way round, because it is sorted by name.
        QCOMPARE(written, QStringList({"rules-1_Track2.ac3", "rules-1_Tags.xml"}));
        QCOMPARE(inputs[0]["outcome"].toString(), dryRun ? "planned" : "done");
        QCOMPARE(report["counts"]["files_written"].toInt(), dryRun ? 0 : 2);
        QVERIFY(!inputs[0]["arguments"].toArray().isEmpty());
        QCOMPARE(inputs[1]["outcome"].toString(), "skipped");
        QCOMPARE(inputs[1]["message"].toString(), "nothing in it matches the selection");
        // What was asked for but is not in the file stands in a list of its own, with the words
        // also used in the printed lines.
        QCOMPARE(inputs[1]["absent"].toArray(), QJsonArray({"no tags in it"}));
        QCOMPARE(Files(Out), dryRun ? QStringList() : QStringList({"rules-1_Tags.xml", "rules-1_Track2.ac3"}));
    }

    void namesThatAreNotUtf8_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("folder named by its whole path") << false;
        QTest::newRow("folder named from the current one") << true;
    }

    // Inputs whose names are not UTF-8, two of them told apart by one byte: each is read
    // and written by its very bytes, shown with U+FFFD, and reported with its bytes.
    void namesThatAreNotUtf8()
    {
        QFETCH(bool, relative);
        TTemporaryFolder folder;
        const QByteArray base = QFile::encodeName(folder.path()) + '/';
        // The two names differ in a single byte, and neither byte can occur in UTF-8. Turned into
        // text and back, they would become one name, and one output would land on the other.
        for (const QByteArray name : {"ep\xFE.mka", "ep\xFF.mka"})
            QVERIFY(WriteFileAtBytes(base + name, ReadFile(MediaPath("audio.mka"))));
        const QString report = Root->filePath("report.json");
        // In the second row, the program is started in the parent folder and given the bare name
        // of the folder. The expected paths stay the same, so relative inputs are shown and
        // reported with their whole path.
        const TCommandRun run =
            relative ? RunExtract({"-t", "audio", "--report", report, "-o", Out, QFileInfo(folder.path()).fileName()},
                                  QORVEX_EXTRACT_PATH, QProcessEnvironment::systemEnvironment(), QFileInfo(folder.path()).path())
                     : RunExtract({"-t", "audio", "--report", report, "-o", Out, folder.path()});
        QCOMPARE(run.ExitCode, 0);
        const QByteArray out = QFile::encodeName(Out) + '/';
        for (const QByteArray name : {"ep\xFE_Track1.flac", "ep\xFF_Track1.flac"}) {
            std::FILE* file = std::fopen((out + name).constData(), "rb");
            QVERIFY2(file, name.constData());
            std::fclose(file);
        }
        // The odd byte is shown as the replacement character, so both inputs look alike. That is
        // why the same line is expected twice.
        const QString shown = folder.path() + "/ep" + QChar::ReplacementCharacter + ".mka";
        QCOMPARE(run.OutputLines().filter(": done"), QStringList({shown + ": done", shown + ": done"}));

        const QJsonArray inputs = QJsonDocument::fromJson(ReadFile(report)).object()["inputs"].toArray();
        QCOMPARE(inputs.size(), 2);
        QCOMPARE(inputs[0]["input"].toString(), shown);
        // Only the bytes tell the two inputs apart. The second is the one with 0xFF, as 0xFE sorts
        // before it.
        QCOMPARE(QByteArray::fromBase64(inputs[1]["input_bytes"].toString().toLatin1()), base + "ep\xFF.mka");
        const QJsonObject written = inputs[1]["written"].toArray()[0].toObject();
        QCOMPARE(written["path"].toString(), Out + "/ep" + QChar::ReplacementCharacter + "_Track1.flac");
        QCOMPARE(QByteArray::fromBase64(written["path_bytes"].toString().toLatin1()), out + "ep\xFF_Track1.flac");
        QCOMPARE(PrivateFolders(Root->path()), QStringList());
    }

    void reportOnAFullDisk_data()
    {
        QTest::addColumn<bool>("toOutput");
        QTest::newRow("into a file") << false;
        QTest::newRow("on standard output") << true;
    }

    // The report that cannot be written says why, in the system's words.
    void reportOnAFullDisk()
    {
        QFETCH(bool, toOutput);
        QTemporaryDir full;
        if (!toOutput) {
            // A small file system of its own can be filled without touching the disk. Mounting
            // needs rights that a normal account lacks, so the row is skipped there.
            if (::mount("tmpfs", QFile::encodeName(full.path()).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("mounting a tmpfs needs root");
            // 64 times 1024 bytes is the size given to the mount, so no room is left for the
            // report.
            WriteFile(full.filePath("filler"), QByteArray(64 * 1024, 'x'));
        }
        const QString report = full.filePath("report.json");
        QProcess process;
        // Every write to this device fails as if the disk were full, which needs no special
        // rights.
        if (toOutput)
            process.setStandardOutputFile("/dev/full");
        process.start(QORVEX_EXTRACT_PATH, {"-t", "audio:jpn", "--report", toOutput ? "-" : report, "-o", Out, In});
        QVERIFY(process.waitForFinished(120000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // Unmounted before the checks that follow, because a failed check leaves the function at
        // once and the temporary folder could not be removed while something is mounted on it.
        if (!toOutput)
            ::umount2(QFile::encodeName(full.path()).constData(), MNT_DETACH);
        // A report that cannot be written makes the run count as failed, but the file extracted
        // before stays, as the last check shows.
        QCOMPARE(process.exitCode(), 2);
        const QString expected = toOutput ? "qorvex-extract: Can't write the report to standard output (No space left on device)"
                                          : "qorvex-extract: Can't write file " + report + " (No space left on device)";
        QVERIFY2(errors.split('\n').contains(expected), qPrintable(errors));
        QCOMPARE(Files(Out), QStringList{"rules-1_Track2.ac3"});
    }

    // Standard error is no terminal here: a plain line per input and a final line.
    void plainProgressLines()
    {
        // The plus sign joins two languages within one rule, where a comma would begin another
        // rule.
        const TCommandRun run = RunExtract({"-t", "audio:jpn+ger", "-o", Out, In});
        QCOMPARE(run.ExitCode, 0);
        // A bar is redrawn on its line with carriage returns; without a terminal, none may appear
        // in the log.
        QVERIFY(!run.Errors.contains('\r'));
        const QStringList lines = run.ErrorLines();
        QCOMPARE(lines.size(), 3);
        // The total is 2 because the progress counts inputs that have something to extract.
        // rules-3.mka has no sound in either language and turns up in the summary as the skipped
        // one of 3 inputs.
        QVERIFY2(QRegularExpression("^\\[  0%\\] 1 of 2: " + QRegularExpression::escape(In + "/rules-1.mkv") + "$")
                     .match(lines[0]).hasMatch(), qPrintable(lines[0]));
        // The percentage at the start of the second input is left open; the pattern checks just
        // its form.
        QVERIFY2(QRegularExpression("^\\[ *\\d+%\\] 2 of 2: " + QRegularExpression::escape(In + "/rules-2.mkv") + "$")
                     .match(lines[1]).hasMatch(), qPrintable(lines[1]));
        QVERIFY2(QRegularExpression("^Extracted 2 files from 3 inputs in 0:\\d\\d: 2 done, 1 skipped\\.$")
                     .match(lines[2]).hasMatch(), qPrintable(lines[2]));

        // Clears the way for the second run, which would otherwise stop at the files of the first.
        QVERIFY(QDir(Out).removeRecursively());
        const TCommandRun quiet = RunExtract({"-t", "audio:jpn+ger", "-q", "-o", Out, In});
        QCOMPARE(quiet.ExitCode, 0);
        QCOMPARE(quiet.Errors, QByteArray());
        QCOMPARE(quiet.Output, QByteArray());
        // Silence alone could also mean that nothing was done, so the files are checked as well.
        QCOMPARE(Files(Out), QStringList({"rules-1_Track2.ac3", "rules-2_Track2.ac3"}));
    }

private:
    // Held by pointer so that init() can put a new folder in its place for every row. In and Out
    // are paths below it and are valid as long as this object is.
    std::unique_ptr<TTemporaryFolder> Root;
    QString In;
    QString Out;
};

// Supplies main() with a core application and no window system, so the tests also run without a
// display. The generated file included after it is needed because the class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(TExtractCommandTest)
#include "tst_extractcommand.moc"
