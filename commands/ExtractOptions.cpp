#include "ExtractOptions.h"

#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace
{

constexpr int MaxJobs = 64;

constexpr const char* HelpText =
    "Usage: qorvex-extract [OPTIONS] INPUT...\n"
    "\n"
    "Extracts tracks, attachments, chapters, tags and more from Matroska files by\n"
    "rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own\n"
    "writers, which read only what they need, everything else with MKVToolNix's\n"
    "mkvextract (one call per input). Outputs go into a private folder inside the\n"
    "output folder, then are moved into place; nothing is overwritten or left\n"
    "half-written.\n"
    "\n"
    "INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried\n"
    "whatever its extension) or folders, searched recursively for those four\n"
    "extensions, in a stable (sorted) order.\n"
    "\n"
    "Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):\n"
    "  -t, --tracks RULES         which tracks: \"all\"; track numbers as the tree\n"
    "                             shows them, \"1,3\" (only with a single input file);\n"
    "                             or rules TYPE[:LANGS] joined by \",\", TYPE = video\n"
    "                             | audio | subtitles | all, LANGS = language codes\n"
    "                             joined by \"+\": \"audio:jpn,subtitles:eng+und\". A\n"
    "                             code \"pt\" or \"por\" matches ISO 639-2 \"por\" and BCP\n"
    "                             47 \"pt\", \"pt-BR\", \"pt-PT\"; \"pt-BR\" matches only\n"
    "                             that; \"und\" matches tracks marked undetermined (a\n"
    "                             track without a language element counts as \"eng\",\n"
    "                             Matroska's default)\n"
    "      --codec GLOB           only tracks whose codec ID matches GLOB\n"
    "                             (\"S_TEXT/*\", \"A_AAC*\")\n"
    "      --track-name TEXT      only tracks whose name contains TEXT\n"
    "                             (case-insensitive)\n"
    "      --with FLAGS           only tracks with every one of these flags set\n"
    "      --without FLAGS        only tracks with none of these flags set\n"
    "                             FLAGS: comma-separated, of default, forced,\n"
    "                             hearing-impaired, visual-impaired,\n"
    "                             text-descriptions, original, commentary\n"
    "                             (--codec, --track-name, --with, --without without\n"
    "                             -t filter all tracks)\n"
    "  -a, --attachments[=GLOBS]  attachments: all of them; with GLOBS\n"
    "                             (comma-separated) only those whose stored name or\n"
    "                             MIME type matches one (\"*.ttf,*.otf\", \"font/*\").\n"
    "                             \"-a\" or \"--attachments\" alone: all;\n"
    "                             \"--attachments=GLOBS\" or \"-aGLOBS\": filtered\n"
    "  -c, --chapters FORMAT      the chapters, FORMAT xml or simple\n"
    "  -g, --tags                 the tags (XML)\n"
    "      --cuesheet             a cue sheet\n"
    "      --timestamps           the timestamps (v2) of every selected track\n"
    "      --cues                 the cues of every selected track that has cue points\n"
    "                             (mkvmerge writes them for video tracks, and for\n"
    "                             audio in files without video)\n"
    "\n"
    "Output:\n"
    "  -o, --output DIR           output folder (default: each input's own folder)\n"
    "  -n, --names PATTERN        track output names (default\n"
    "                             \"{file}_Track{number}.{ext}\"); placeholders {file}\n"
    "                             {number} {id} {type} {language} {name} {codec}\n"
    "                             {ext}; a \"/\" makes subfolders\n"
    "      --subfolder PATTERN    a subfolder per input for all its outputs, e.g.\n"
    "                             \"{file}\" (other outputs: \"{file}_Chapters.xml\" /\n"
    "                             \"{file}_Chapters.txt\", \"{file}_Tags.xml\",\n"
    "                             \"{file}.cue\",\n"
    "                             \"{file}_Track{number}_timestamps.txt\",\n"
    "                             \"{file}_Track{number}_cues.txt\"; attachments keep\n"
    "                             their stored names)\n"
    "      --on-conflict POLICY   skip | rename | overwrite; without it, outputs\n"
    "                             that already exist or collide stop the run before\n"
    "                             anything is written, and are listed\n"
    "  -j, --jobs N               inputs extracted at once (default 1)\n"
    "      --dry-run              print the plan (each output path and the command\n"
    "                             line); write nothing\n"
    "      --report FILE          write a JSON report of the run to FILE (\"-\" =\n"
    "                             standard output)\n"
    "      --mkvextract PATH      the mkvextract to run (default: the wizard's\n"
    "                             settings, then PATH); not needed when only\n"
    "                             native writers run\n"
    "      --writer WHO           auto | native | mkvextract (default auto: our own\n"
    "                             writers where they can, mkvextract for the rest\n"
    "                             and where they give way); native: our own\n"
    "                             writers only, what needs mkvextract is not\n"
    "                             written; mkvextract: the tool for everything\n"
    "  -q, --quiet                no progress and no per-file lines; only errors\n"
    "  -h, --help                 this help\n"
    "  -V, --version              the version\n"
    "      --                     every argument after it is an input\n"
    "\n"
    "Progress: on a terminal (standard error is a tty and not --quiet) one progress\n"
    "bar for the whole run and the current file with an estimate of the time left,\n"
    "on standard error; otherwise plain lines. Results (each file written, each\n"
    "input's outcome) on standard output; messages on standard error. Ctrl-C aborts\n"
    "cleanly (the tool is killed, partial files and private folders removed).\n"
    "\n"
    "Exit status:\n"
    "  0    all done\n"
    "  1    done, with warnings\n"
    "  2    some input refused or failed (the others still extracted), a folder\n"
    "       could not be searched, or the report could not be written\n"
    "  3    bad arguments or nothing selected (also: conflicts without\n"
    "       --on-conflict; mkvextract missing, when some output needs it, or\n"
    "       older than version 17)\n"
    "  130  aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)\n";

// The short options and whether they take a value; "a" takes an optional one.
constexpr const char* ShortFlags = "gqhVa";
constexpr const char* ShortWithValue = "tconj";

// A value option given twice would silently lose one of them.
std::optional<QString> SingleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw TRuleError(QStringLiteral("--%1 is given more than once").arg(option.names().last()));
    return values.first();
}

// Options that take a list may be given again: their lists are joined.
std::optional<QString> JoinedValues(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return std::nullopt;
    return values.join(u',');
}

TWriterChoice ParseWriters(const QString& text)
{
    if (text == u"auto")
        return TWriterChoice::Auto;
    if (text == u"native")
        return TWriterChoice::Native;
    if (text == u"mkvextract")
        return TWriterChoice::Tool;
    throw TRuleError(QStringLiteral("bad writer \"%1\" (use auto, native or mkvextract)").arg(text));
}

int ParseJobs(const QString& text)
{
    bool isNumber = false;
    const int jobs = text.trimmed().toInt(&isNumber);
    if (!isNumber || jobs < 1 || jobs > MaxJobs)
        throw TRuleError(QStringLiteral("bad number of jobs \"%1\" (use 1 to %2)").arg(text, QString::number(MaxJobs)));
    return jobs;
}

} // namespace

int ExitWithUsageError(const QString& message)
{
    std::fputs(("qorvex-extract: " + message + "\n").toUtf8().constData(), stderr);
    std::fputs("Try 'qorvex-extract --help' for more information.\n", stderr);
    return ExitUsage;
}

TOptionalValues CutAttachmentGlobs(const QStringList& arguments)
{
    TOptionalValues cut;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
            cut.Arguments.append(argument);
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            cut.Arguments.append(argument);
            continue;
        }
        if (argument.startsWith(u"--attachments=")) {
            cut.AttachmentGlobs.append(argument.mid(argument.indexOf(u'=') + 1));
            cut.Arguments.append(QStringLiteral("--attachments"));
            continue;
        }
        QString kept = argument;
        // A cluster of short options, "-ga*.ttf": the first "a" takes the rest, as
        // the value of a value option does; an unknown letter is left to the parser.
        for (qsizetype i = 1; i < argument.size() && !argument.startsWith(u"--"); ++i) {
            const char letter = argument[i].toLatin1();
            if (letter == 'a') {
                QString rest = argument.mid(i + 1);
                if (!rest.isEmpty()) {
                    cut.AttachmentGlobs.append(rest.startsWith(u'=') ? rest.mid(1) : rest);
                    kept = argument.left(i + 1);
                }
                break;
            }
            if (letter == 0 || !QByteArrayView(ShortFlags).contains(letter) || QByteArrayView(ShortWithValue).contains(letter))
                break;
        }
        cut.Arguments.append(kept);
    }
    return cut;
}

std::variant<TExtractOptions, int> ParseExtractOptions(const QStringList& arguments)
{
    const auto option = [](const QStringList& names, const QString& valueName = {}) {
        return QCommandLineOption(names, {}, valueName);
    };
    const QCommandLineOption tracks = option({"t", "tracks"}, "RULES");
    const QCommandLineOption codec = option({"codec"}, "GLOB");
    const QCommandLineOption trackName = option({"track-name"}, "TEXT");
    const QCommandLineOption with = option({"with"}, "FLAGS");
    const QCommandLineOption without = option({"without"}, "FLAGS");
    const QCommandLineOption attachments = option({"a", "attachments"});
    const QCommandLineOption chapters = option({"c", "chapters"}, "FORMAT");
    const QCommandLineOption tags = option({"g", "tags"});
    const QCommandLineOption cuesheet = option({"cuesheet"});
    const QCommandLineOption timestamps = option({"timestamps"});
    const QCommandLineOption cues = option({"cues"});
    const QCommandLineOption output = option({"o", "output"}, "DIR");
    const QCommandLineOption names = option({"n", "names"}, "PATTERN");
    const QCommandLineOption subfolder = option({"subfolder"}, "PATTERN");
    const QCommandLineOption onConflict = option({"on-conflict"}, "POLICY");
    const QCommandLineOption jobs = option({"j", "jobs"}, "N");
    const QCommandLineOption dryRun = option({"dry-run"});
    const QCommandLineOption report = option({"report"}, "FILE");
    const QCommandLineOption mkvextract = option({"mkvextract"}, "PATH");
    const QCommandLineOption writer = option({"writer"}, "WHO");
    const QCommandLineOption quiet = option({"q", "quiet"});
    const QCommandLineOption help = option({"h", "help"});
    const QCommandLineOption version = option({"V", "version"});

    QCommandLineParser parser;
    parser.addOptions({tracks, codec, trackName, with, without, attachments, chapters, tags, cuesheet, timestamps,
                       cues, output, names, subfolder, onConflict, jobs, dryRun, report, mkvextract, writer, quiet,
                       help, version});
    const TOptionalValues cut = CutAttachmentGlobs(arguments);
    if (!parser.parse(cut.Arguments))
        return ExitWithUsageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(HelpText, stdout);
        return ExitDone;
    }
    if (parser.isSet(version)) {
        std::fputs("qorvex-extract " QORVEX_VERSION "\n", stdout);
        return ExitDone;
    }

    TExtractOptions options;
    try {
        TSelectionTexts texts;
        texts.Tracks = JoinedValues(parser, tracks);
        texts.Codec = SingleValue(parser, codec);
        texts.TrackName = SingleValue(parser, trackName);
        texts.With = JoinedValues(parser, with);
        texts.Without = JoinedValues(parser, without);
        texts.Attachments = parser.isSet(attachments);
        // A bare -a beside filtered ones still asks for every attachment.
        const QStringList found = parser.optionNames();
        const qsizetype given = found.count(QStringLiteral("a")) + found.count(QStringLiteral("attachments"));
        const bool everyAttachment = given > cut.AttachmentGlobs.size();
        if (!cut.AttachmentGlobs.isEmpty() && !everyAttachment)
            texts.AttachmentGlobs = cut.AttachmentGlobs.join(u',');
        texts.Chapters = SingleValue(parser, chapters);
        texts.Tags = parser.isSet(tags);
        texts.Cuesheet = parser.isSet(cuesheet);
        texts.Timestamps = parser.isSet(timestamps);
        texts.Cues = parser.isSet(cues);
        options.Selection = ParseSelection(texts);

        if (const std::optional<QString> pattern = SingleValue(parser, names)) {
            CheckNamePattern(*pattern, TPatternUse::Track);
            options.Names.Track = *pattern;
        }
        if (const std::optional<QString> pattern = SingleValue(parser, subfolder)) {
            CheckNamePattern(*pattern, TPatternUse::Subfolder);
            options.Names.Subfolder = *pattern;
        }
        if (const std::optional<QString> policy = SingleValue(parser, onConflict))
            options.Policy = ParseConflictPolicy(*policy);
        if (const std::optional<QString> count = SingleValue(parser, jobs))
            options.Jobs = ParseJobs(*count);
        options.OutputFolder = SingleValue(parser, output).value_or(QString());
        if (parser.isSet(output) && options.OutputFolder.isEmpty())
            throw TRuleError(QStringLiteral("empty output folder"));
        options.Report = SingleValue(parser, report).value_or(QString());
        if (parser.isSet(report) && options.Report.isEmpty())
            throw TRuleError(QStringLiteral("empty report file name"));
        options.Tool = SingleValue(parser, mkvextract).value_or(QString());
        if (parser.isSet(mkvextract) && options.Tool.isEmpty())
            throw TRuleError(QStringLiteral("empty mkvextract path"));
        if (const std::optional<QString> who = SingleValue(parser, writer))
            options.Writers = ParseWriters(*who);
    } catch (const TRuleError& error) {
        return ExitWithUsageError(error.Message());
    }
    options.DryRun = parser.isSet(dryRun);
    options.Quiet = parser.isSet(quiet);
    if (options.DryRun && !options.Report.isEmpty())
        return ExitWithUsageError(QStringLiteral("--report cannot be used with --dry-run, which runs nothing"));
    options.Inputs = parser.positionalArguments();
    if (options.Inputs.isEmpty())
        return ExitWithUsageError(QStringLiteral("no input file or folder given"));
    return options;
}
