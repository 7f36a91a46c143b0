/*
 * Turns the command line of qorvex-extract into a TExtractOptions, or into the status the command
 * ends with. One table describes the options, and the parser, the help text and the lists of short
 * letters are derived from it. Arguments first pass through CutAttachmentGlobs, which takes the
 * optional values off -a, then through QCommandLineParser, and only then are the texts checked and
 * stored. A rule broken on the way is thrown as TRuleError and ends in ParseExtractOptions as a
 * usage error. The helpers that look at the disk run last.
 */
#include "ExtractOptions.h"

#include "CommandHelp.h"
#include "NamePresets.h"
#include "RuleTexts.h"

#include "ShellWords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace
{

// Upper bound for ParseJobs, itself included: 64 passes, 65 is refused. The error text is filled
// from the same constant.
constexpr int MaxJobs = 64;

// "jellyfin \"{file}...\", plex ..."
QString PresetsText()
{
    QStringList texts;
    for (const TNamePresetRow& row : NamePresetRows)
        texts.append(QStringLiteral("%1 \"%2\"").arg(QLatin1String(row.Word), QLatin1String(row.Pattern)));
    return texts.join(QStringLiteral(", "));
}

// The options, the help and the exit statuses.
const TCommandHelp& ExtractHelp()
{
    // Built on the first call and kept from then on, so the texts stay in the language in force at
    // that moment; a translator installed later changes nothing here. The long names are the keys
    // ParseExtractOptions asks the parser for, so a name changed here must be changed there too.
    // The statuses come from the header's constants, which keeps the help in step with the values
    // returned.
    static const TCommandHelp help{
        QStringLiteral("qorvex-extract [OPTIONS] INPUT..."),
        {QCoreApplication::translate(
            "ExtractHelp",
            "Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text "
            "subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with "
            "MKVToolNix's mkvextract (one call per input). Outputs go into a private folder inside the output folder, "
            "then are moved into place; nothing is overwritten or left half-written."),
         QCoreApplication::translate(
             "ExtractHelp",
             "INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or "
             "folders, searched recursively for those four extensions, in a stable (sorted) order.")},
        //: The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.
        {{QCoreApplication::translate(
            "ExtractHelp",
            "Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):"),
          {{{"t", "tracks"}, "RULES",
            QCoreApplication::translate(
                "ExtractHelp",
                "which tracks: \"all\"; track numbers as the tree shows them, \"1,3\" (in each input file; a file "
                "without one is told); or rules TYPE[:LANGS] joined by \",\", TYPE = %1 (also sub, subs, subtitle), "
                "LANGS = language codes joined by \"+\": \"audio:jpn,subtitles:eng+und\". A code \"pt\" or \"por\" "
                "matches ISO 639-2 \"por\" and BCP 47 \"pt\", \"pt-BR\", \"pt-PT\"; \"pt-BR\" matches only that; "
                "\"und\" matches tracks marked undetermined (a track without a language element counts as \"eng\", "
                "Matroska's default)")
                .arg(TrackKindWords().join(QStringLiteral(" | ")))},
           {{"codec"}, "GLOB",
            QCoreApplication::translate(
                "ExtractHelp",
                "only tracks whose codec ID matches GLOB (\"S_TEXT/*\", \"A_AAC*\")")},
           {{"track-name"}, "TEXT",
            QCoreApplication::translate("ExtractHelp", "only tracks whose name contains TEXT (case-insensitive)")},
           {{"with"}, "FLAGS",
            QCoreApplication::translate("ExtractHelp", "only tracks with every one of these flags set")},
           {{"without"}, "FLAGS",
            QCoreApplication::translate(
                "ExtractHelp",
                "only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, "
                "--track-name, --with and --without filter all tracks")
                .arg(TrackFlagWords().join(QStringLiteral(", ")))},
           {{"a", "attachments"}, "GLOBS",
            QCoreApplication::translate(
                "ExtractHelp",
                "attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME "
                "type matches one (\"*.ttf,*.otf\", \"font/*\"), given as \"--attachments=GLOBS\" or \"-aGLOBS\""),
            true},
           {{"c", "chapters"}, "FORMAT",
            QCoreApplication::translate(
                "ExtractHelp",
                "the chapters, FORMAT xml or simple, or both: \"xml,simple\" (or -c twice)")},
           {{"g", "tags"}, {}, QCoreApplication::translate("ExtractHelp", "the tags (XML)")},
           {{"cuesheet"}, {}, QCoreApplication::translate("ExtractHelp", "a cue sheet")},
           {{"timestamps"}, {},
            QCoreApplication::translate("ExtractHelp", "the timestamps (v2) of every selected track")},
           {{"cues"}, {},
            QCoreApplication::translate(
                "ExtractHelp",
                "the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for "
                "audio in files without video)")}}},
         {QCoreApplication::translate("ExtractHelp", "Output:"),
          {{{"o", "output"}, "DIR",
            QCoreApplication::translate(
                "ExtractHelp",
                "output folder, made when missing (default: each input's own folder); a file there or on its way is "
                "refused")},
           {{"n", "names"}, "PATTERN",
            QCoreApplication::translate(
                "ExtractHelp",
                "track output names (default \"{file}_Track{number}.{ext}\"); placeholders %1; a \"/\" makes "
                "subfolders; separators before a placeholder that gives nothing are dropped")
                .arg(PlaceholderNames())},
           {{"preset"}, "SERVER",
            QCoreApplication::translate(
                "ExtractHelp",
                "track output names that a media server reads beside the video: %1; tracks of one input that would get "
                "the same name get their track name (or \"Track N\") after {file}; not with -n")
                .arg(PresetsText())},
           {{"subfolder"}, "PATTERN",
            QCoreApplication::translate(
                "ExtractHelp",
                "a subfolder per input for all its outputs, e.g. \"{file}\" (other outputs: \"{file}_Chapters.xml\" / "
                "\"{file}_Chapters.txt\", \"{file}_Tags.xml\", \"{file}.cue\", "
                "\"{file}_Track{number}_timestamps.txt\", \"{file}_Track{number}_cues.txt\"; attachments keep their "
                "stored names)")},
           {{"on-conflict"}, "POLICY",
            QCoreApplication::translate(
                "ExtractHelp",
                "skip | rename | overwrite; without it, outputs that already exist or collide stop the run before "
                "anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or "
                "are written there by another input, is unchanged: no conflict, not written twice. Under rename and "
                "overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that "
                "a run made again writes nothing twice")},
           {{"j", "jobs"}, "N", QCoreApplication::translate("ExtractHelp", "inputs extracted at once (default 1)")},
           {{"dry-run"}, {},
            QCoreApplication::translate(
                "ExtractHelp",
                "print the plan (each output path, each selected track left out, the command line); write nothing but "
                "the report")},
           {{"report"}, "FILE",
            QCoreApplication::translate(
                "ExtractHelp",
                "write a JSON report of the run to FILE (\"-\" = standard output; its keys: REPORT FORMAT in the "
                "manual page); with --dry-run, the plan in its form (outcome \"planned\")")},
           {{"mkvextract"}, "PATH",
             QCoreApplication::translate(
                 "ExtractHelp",
                 "the mkvextract to run (default: the wizard's settings, then PATH); not needed when only native "
                 "writers run")},
            {{"writer"}, "WHO",
             QCoreApplication::translate(
                 "ExtractHelp",
                 "auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest "
                 "and where they give way); native: our own writers only, what needs mkvextract is not written; "
                 "mkvextract: the tool for everything")},
           {{"q", "quiet"}, {},
            QCoreApplication::translate("ExtractHelp", "no progress and no per-file lines; only errors")},
           {{"h", "help"}, {}, QCoreApplication::translate("ExtractHelp", "this help")},
           {{"V", "version"}, {}, QCoreApplication::translate("ExtractHelp", "the version")}}}},
        QCoreApplication::translate("ExtractHelp", "every argument after it is an input"),
        {QCoreApplication::translate(
            "ExtractHelp",
            "Results (each file written, each input's outcome, each selected track left out because mkvextract cannot "
            "write its codec) on standard output; messages on standard error. Progress on standard error: on a "
            "terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn "
            "in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a "
            "plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private "
            "folders removed).")},
        {{ExitDone,
         QCoreApplication::translate(
             "ExtractHelp",
             "all done, or nothing to do: every output already in place, unchanged")},
         {ExitWarnings,
          QCoreApplication::translate(
              "ExtractHelp",
              "done, with warnings, or a selected track left out (an input whose every selected track is left out is "
              "skipped; also a track mkvextract failed on, the others written without it, and a track number a file "
              "does not have), or selected tracks or attachments past the reader's limits not read, or chapters, tags "
              "or cues asked of a file that has none and gave nothing else")},
         {ExitFailed,
          QCoreApplication::translate(
              "ExtractHelp",
              "some input refused or failed (the others still extracted), a folder could not be searched, or the "
              "report could not be written")},
         {ExitUsage,
          QCoreApplication::translate(
              "ExtractHelp",
              "bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than "
              "version 17, or not answering --version within 10 seconds)")},
         {ExitConflicts,
          QCoreApplication::translate("ExtractHelp", "outputs in the way without --on-conflict: nothing was written")},
         {ExitInterrupted,
          QCoreApplication::translate(
              "ExtractHelp",
              "aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)")}},
        {}};
    return help;
}

// A value option given twice would silently lose one of them.
std::optional<QString> SingleValue(const QCommandLineParser& parser, const QString& name)
{
    // The parser gathers values by option, not by spelling, so "-n A --names B" arrives here as
    // two values. "--output=" yields one empty string, which differs from no value at all: the
    // caller gets a set optional and has to refuse the empty text itself where it matters.
    const QStringList values = parser.values(name);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw TRuleError(QCoreApplication::translate("ExtractOptions", "--%1 is given more than once").arg(name));
    return values.first();
}

// Options that take a list may be given again: their lists are joined.
std::optional<QString> JoinedValues(const QCommandLineParser& parser, const QString& name)
{
    // "-c xml -c simple" comes back as "xml,simple", the same text as a single "-c xml,simple", so
    // the code that reads the list meets one form only.
    const QStringList values = parser.values(name);
    if (values.isEmpty())
        return std::nullopt;
    return values.join(u',');
}

// Words are matched exactly, so "Native" ends in the error. Without --writer this is not called
// and the Auto preset in TExtractOptions stands.
TWriterChoice ParseWriters(const QString& text)
{
    if (text == u"auto")
        return TWriterChoice::Auto;
    if (text == u"native")
        return TWriterChoice::Native;
    if (text == u"mkvextract")
        return TWriterChoice::Tool;
    throw TRuleError(QCoreApplication::translate("ExtractOptions", "bad writer \"%1\" (use auto, native or mkvextract)").arg(text));
}

int ParseJobs(const QString& text)
{
    bool isNumber = false;
    // toInt reports through isNumber both text that is no number and a value too big for an int,
    // so a huge count is refused and does not wrap round. " 4 " gives 4, as the spaces are
    // trimmed; "2x" and an empty text fail.
    const int jobs = text.trimmed().toInt(&isNumber);
    // Both markers are filled by one arg call in a single pass, so a "%2" typed by the user is
    // shown as typed and not replaced by the limit.
    if (!isNumber || jobs < 1 || jobs > MaxJobs)
        throw TRuleError(QCoreApplication::translate("ExtractOptions", "bad number of jobs \"%1\" (use 1 to %2)").arg(text, QString::number(MaxJobs)));
    return jobs;
}

// "-a *.ttf": the shell expanded nothing, and the glob would be read as an input.
// Returns it when it names no file.
QString GlobTakenForAnInput(const QStringList& arguments)
{
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        // After "--" even "-a" is an input, so nothing beyond it can be a misplaced glob.
        if (arguments[i] == u"--")
            break;
        // Only the bare spellings matter: in "-a*.ttf" the value is already attached, and the
        // argument after it is meant as an input.
        const bool bare = arguments[i] == u"--attachments" || arguments[i] == u"-a";
        const QString& next = arguments[i + 1];
        static const QRegularExpression glob(QStringLiteral(R"([*?[])"));
        // A real file may have such characters in its name: "-a Film[1].mkv" is a valid command
        // when that file exists, hence the look at the disk. A next argument starting with "-" is
        // another option and leaves -a bare on purpose.
        if (bare && !next.startsWith(u'-') && next.contains(glob) && !QFileInfo::exists(next))
            return next;
    }
    return {};
}

// An output folder that cannot be one: a file stands at its path or on its way. A
// folder that is missing is made by the run.
QString OutputFolderProblem(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    // Climbs from the folder towards the root until something exists, since the nearest existing
    // ancestor decides whether the rest can be made. With /srv/out/a asked for and /srv/out a
    // plain file, the first step finds nothing, the second finds the file, and the message names
    // /srv/out. The path is made absolute first so that a relative folder can be climbed beyond
    // the current directory.
    for (QFileInfo step(QFileInfo(folder).absoluteFilePath());; step = QFileInfo(step.absolutePath())) {
        // exists() follows links and is false for one whose target is gone. isSymLink() catches
        // that case, so a dangling link counts as in the way instead of being climbed past.
        if (step.exists() || step.isSymLink()) {
            if (step.isDir())
                return {};
            const QString shown = QDir::toNativeSeparators(folder);
            // Only the wording depends on this: the folder itself is in the way, or one of its
            // ancestors is.
            if (step.absoluteFilePath() == QFileInfo(folder).absoluteFilePath())
                return QCoreApplication::translate("ExtractOptions", "the output folder %1 is not a folder").arg(shown);
            return QCoreApplication::translate("ExtractOptions", "the output folder %1 cannot be made: %2 is not a folder")
                .arg(shown, QDir::toNativeSeparators(step.filePath()));
        }
        // The root has no parent to climb to, so the loop, which has no condition of its own, must
        // stop here.
        if (step.isRoot())
            return {};
    }
}

} // namespace

QString ProgramMessage(const QString& message)
{
    return QStringLiteral("qorvex-extract: ") + message;
}

int ExitWithUsageError(const QString& message)
{
    std::fputs((ProgramMessage(message) + u'\n').toUtf8().constData(), stderr);
    std::fputs(QCoreApplication::translate("ExtractOptions", "Try 'qorvex-extract --help' for more information.")
                   .append(u'\n')
                   .toUtf8()
                   .constData(),
               stderr);
    // Handed back so that a caller can print and leave in one statement; in ParseExtractOptions
    // the int fills the status side of the variant.
    return ExitUsage;
}

TOptionalValues CutAttachmentGlobs(const QStringList& arguments)
{
    // The first list tells which letters may stand before an "a" in a cluster, the second which
    // ones claim the rest of the argument. Both come from the table the parser is built from, so a
    // new short option is known here at once.
    const QString flags = ShortFlags(ExtractHelp());
    const QString withValue = ShortOptionsWithValue(ExtractHelp());
    TOptionalValues cut;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // Inputs, the values of other options and the program name in front pass through
        // unchanged, as does a lone "-", which is no option.
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
            cut.Arguments.append(argument);
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            cut.Arguments.append(argument);
            continue;
        }
        // Cuts at the first "=", so a glob may contain more of them. An empty value is stored as
        // well, which keeps the number of globs equal to the number of options that came with a
        // value; ParseExtractOptions relies on that count.
        if (argument.startsWith(u"--attachments=")) {
            cut.AttachmentGlobs.append(argument.mid(argument.indexOf(u'=') + 1));
            cut.Arguments.append(QStringLiteral("--attachments"));
            continue;
        }
        QString kept = argument;
        // A cluster of short options, "-ga*.ttf": the first "a" takes the rest, as
        // the value of a value option does; an unknown letter is left to the parser.
        for (qsizetype i = 1; i < argument.size() && !argument.startsWith(u"--"); ++i) {
            const QChar letter = argument[i];
            if (letter == u'a') {
                // In "-ga*.ttf" the "g" is a flag without a value, so the loop goes on; the "a" at
                // index 2 leaves "*.ttf" as the glob and "-ga" as the argument kept. For a plain
                // "-ga" the rest is empty and the argument passes whole.
                QString rest = argument.mid(i + 1);
                if (!rest.isEmpty()) {
                    // A "=" right after the letter is a separator and not part of the glob, so
                    // "-a=*.ttf" and "-a*.ttf" mean the same.
                    cut.AttachmentGlobs.append(rest.startsWith(u'=') ? rest.mid(1) : rest);
                    kept = argument.left(i + 1);
                }
                break;
            }
            // A letter that takes a value owns what follows it: in "-oalbum" the "a" belongs to
            // the folder name and must not be cut.
            if (!flags.contains(letter) || withValue.contains(letter))
                break;
        }
        // One argument goes out for each that came in, so the order of options and inputs stays as
        // typed.
        cut.Arguments.append(kept);
    }
    return cut;
}

std::variant<TExtractOptions, int> ParseExtractOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(ParserOptions(ExtractHelp()));
    const TOptionalValues cut = CutAttachmentGlobs(arguments);
    // parse() only reports a failure, where process() would print and end the program itself; the
    // hint and the status are thus left to ExitWithUsageError.
    if (!parser.parse(cut.Arguments))
        return ExitWithUsageError(parser.errorText());
    // Help and version are answered before the rules are checked, so "--help" works without an
    // input and beside a bad value. An option unknown to the parser has already ended in an error
    // above.
    if (parser.isSet("help")) {
        std::fputs(HelpText(ExtractHelp()).toUtf8().constData(), stdout);
        return ExitDone;
    }
    if (parser.isSet("version")) {
        std::fputs("qorvex-extract " QORVEX_VERSION "\n", stdout);
        return ExitDone;
    }

    TExtractOptions options;
    try {
        TSelectionTexts texts;
        texts.Tracks = JoinedValues(parser, "tracks");
        texts.Codec = SingleValue(parser, "codec");
        texts.TrackName = SingleValue(parser, "track-name");
        texts.With = JoinedValues(parser, "with");
        texts.Without = JoinedValues(parser, "without");
        texts.Attachments = parser.isSet("attachments");
        // A bare -a beside filtered ones still asks for every attachment.
        const QStringList found = parser.optionNames();
        // optionNames() lists an option once for each time it was given, under the spelling used,
        // so both names are added up. "-a*.ttf --attachments" makes 2 given against 1 glob, and
        // the filter is dropped; "-a*.ttf -a*.otf" makes 2 against 2, and the globs are joined to
        // "*.ttf,*.otf".
        const qsizetype given = found.count(QStringLiteral("a")) + found.count(QStringLiteral("attachments"));
        const bool everyAttachment = given > cut.AttachmentGlobs.size();
        if (!cut.AttachmentGlobs.isEmpty() && !everyAttachment)
            texts.AttachmentGlobs = cut.AttachmentGlobs.join(u',');
        texts.Chapters = JoinedValues(parser, "chapters");
        texts.Tags = parser.isSet("tags");
        texts.Cuesheet = parser.isSet("cuesheet");
        texts.Timestamps = parser.isSet("timestamps");
        texts.Cues = parser.isSet("cues");
        options.Selection = ParseSelection(texts);

        if (const std::optional<QString> pattern = SingleValue(parser, "names")) {
            CheckNamePattern(*pattern, TPatternUse::Track);
            options.Names.Track = *pattern;
        }
        if (const std::optional<QString> preset = SingleValue(parser, "preset")) {
            // Both options decide the track names. The clash is refused before ApplyNamePreset is
            // handed the Names that already hold the pattern of -n.
            if (parser.isSet("names"))
                throw TRuleError(QCoreApplication::translate("ExtractOptions", "--preset and --names cannot be given together"));
            ApplyNamePreset(options.Names, ParseNamePreset(*preset));
        }
        // Read after the preset, so a subfolder given by the user is written into Names last and
        // holds whatever the preset put there.
        if (const std::optional<QString> pattern = SingleValue(parser, "subfolder")) {
            CheckNamePattern(*pattern, TPatternUse::Subfolder);
            options.Names.Subfolder = *pattern;
        }
        if (const std::optional<QString> policy = SingleValue(parser, "on-conflict"))
            options.Policy = ParseConflictPolicy(*policy);
        if (const std::optional<QString> count = SingleValue(parser, "jobs"))
            options.Jobs = ParseJobs(*count);
        options.OutputFolder = SingleValue(parser, "output").value_or(QString());
        // An empty folder in TExtractOptions means each input's own, so an explicit empty value,
        // as from an unset variable in --output "$DIR", must be refused or the outputs would land
        // beside the inputs. The report and the tool need the same check, as their empty text also
        // means "not given".
        if (parser.isSet("output") && options.OutputFolder.isEmpty())
            throw TRuleError(QCoreApplication::translate("ExtractOptions", "empty output folder"));
        options.Report = SingleValue(parser, "report").value_or(QString());
        if (parser.isSet("report") && options.Report.isEmpty())
            throw TRuleError(QCoreApplication::translate("ExtractOptions", "empty report file name"));
        options.Tool = SingleValue(parser, "mkvextract").value_or(QString());
        if (parser.isSet("mkvextract") && options.Tool.isEmpty())
            throw TRuleError(QCoreApplication::translate("ExtractOptions", "empty mkvextract path"));
        if (const std::optional<QString> who = SingleValue(parser, "writer"))
            options.Writers = ParseWriters(*who);
    } catch (const TRuleError& error) {
        return ExitWithUsageError(error.Message());
    }
    options.DryRun = parser.isSet("dry-run");
    options.Quiet = parser.isSet("quiet");
    options.Inputs = parser.positionalArguments();
    if (options.Inputs.isEmpty())
        return ExitWithUsageError(QCoreApplication::translate("ExtractOptions", "no input file or folder given"));
    // Looks at the arguments as typed, not at cut.Arguments: there "-a*.ttf" has become a bare
    // "-a", and a missing input after it with a "[" in its name would be mistaken for its glob.
    // The suggestion is quoted so that the shell leaves the glob alone when it is pasted.
    if (const QString glob = GlobTakenForAnInput(arguments); !glob.isEmpty())
        return ExitWithUsageError(QCoreApplication::translate("ExtractOptions", "no file %1; did you mean -a%2?").arg(glob, ShellQuoted(glob)));
    // Asked before the run starts, so a wrong folder is told as a usage error while nothing has
    // been extracted yet.
    if (const QString problem = OutputFolderProblem(options.OutputFolder); !problem.isEmpty())
        return ExitWithUsageError(problem);
    return options;
}
