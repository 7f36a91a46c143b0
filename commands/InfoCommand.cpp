// qorvex-info: prints the information of Matroska files without a window.

#include "CodecNames.h"
#include "CommandHelp.h"
#include "InfoJson.h"
#include "InputFiles.h"
#include "MapInOrder.h"
#include "MatroskaInfo.h"
#include "PathText.h"
#include "TerminalText.h"
#include "Translations.h"
#include "TreeExport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <variant>

namespace
{

constexpr int ExitRead = 0;
constexpr int ExitNotOpened = 1; // also: a folder cannot be searched, the output cannot be written
constexpr int ExitNotRead = 2;
constexpr int ExitUsage = 3;

// The options, the help and the exit statuses.
const TCommandHelp& InfoHelp()
{
    // Built on the first call, which main reaches only after the translations are installed; built
    // earlier, the texts would be fixed in the source language for the whole process.
    static const TCommandHelp help{
        QStringLiteral("qorvex-info [OPTIONS] FILE|FOLDER..."),
        {QCoreApplication::translate(
            "InfoHelp",
            "Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree "
            "as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read "
            "whatever its extension; a folder is searched recursively for those four extensions, in sorted order.")},
        {{{},
          {{{"xml"}, {},
            //: The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.
            QCoreApplication::translate(
                "InfoHelp",
                "print the XML export instead: one tree2xml document holding one item per file")},
           {{"json"}, {},
            QCoreApplication::translate(
                "InfoHelp",
                "print the typed record instead: one JSON array holding one object per file, also for a file that "
                "could not be opened (its keys: JSON KEYS in the manual page)")},
           {{"h", "help"}, {}, QCoreApplication::translate("InfoHelp", "show this help")},
           {{"V", "version"}, {}, QCoreApplication::translate("InfoHelp", "show the version")}}}},
        QCoreApplication::translate("InfoHelp", "every argument after it is a file or folder"),
        {},
        {{ExitRead, QCoreApplication::translate("InfoHelp", "every file was read")},
         {ExitNotOpened,
          QCoreApplication::translate(
              "InfoHelp",
              "a file could not be opened or a folder could not be searched (\"Can't read folder ...\" on standard "
              "error; the other files are still read), or the output could not be written")},
         {ExitNotRead,
          QCoreApplication::translate(
              "InfoHelp",
              "a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file "
              "name and its size)")},
         {ExitUsage, QCoreApplication::translate("InfoHelp", "wrong arguments")}},
        QCoreApplication::translate(
            "InfoHelp",
            "When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why "
            "(\"qorvex-info: notes.mkv: not a Matroska file\").")};
    return help;
}

// Text and Xml are made from the information tree, Json from the typed record alone, so ReportFile
// has the tree made only for the first two.
enum class TFormat
{
    Text,
    Xml,
    Json,
};

// What Run needs. Paths has at least one entry when it comes from ParseArguments, which turns an
// empty list into a usage error.
struct TArguments
{
    QStringList Paths;
    TFormat Format = TFormat::Text;
};

// The line break is added after TerminalText has handled the text, so it is not part of what that
// function sees.
void PrintLine(const QString& line)
{
    std::fputs((TerminalText(line) + "\n").toUtf8().constData(), stderr);
}

// A message on standard error, after the program's name.
void PrintError(const QString& message)
{
    PrintLine("qorvex-info: " + message);
}

// Returns the status instead of exiting, so that ParseArguments can hand it on as the int of its
// variant and main ends the program in one place.
int ExitWithUsageError(const QString& message)
{
    PrintError(message);
    PrintLine(QCoreApplication::translate("InfoCommand", "Try 'qorvex-info --help' for more information."));
    return ExitUsage;
}

// The arguments, or the exit status when the command ends here (help, version, usage).
std::variant<TArguments, int> ParseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(ParserOptions(InfoHelp()));
    // parse only reports a wrong option by returning false, where process would print and exit by
    // itself; help and version therefore have to be answered by hand below.
    if (!parser.parse(arguments))
        return ExitWithUsageError(parser.errorText());
    // Help and version are answered before the other checks: "--help --xml --json" without a path
    // prints the help and gives 0, not a usage error.
    if (parser.isSet("help")) {
        std::fputs(HelpText(InfoHelp()).toUtf8().constData(), stdout);
        return ExitRead;
    }
    if (parser.isSet("version")) {
        std::fputs("qorvex-info " QORVEX_VERSION "\n", stdout);
        return ExitRead;
    }
    if (parser.isSet("xml") && parser.isSet("json"))
        return ExitWithUsageError(QCoreApplication::translate("InfoCommand", "--xml and --json cannot be used together"));
    TArguments parsed;
    parsed.Paths = parser.positionalArguments();
    if (parsed.Paths.isEmpty())
        return ExitWithUsageError(QCoreApplication::translate("InfoCommand", "no file or folder given"));
    // At most one of the two options is set here, so the order of the tests does not matter; with
    // neither, the format is Text.
    parsed.Format = parser.isSet("json") ? TFormat::Json : parser.isSet("xml") ? TFormat::Xml : TFormat::Text;
    return parsed;
}

// A failed load is not fatal: the reason goes to standard error, the run goes on with a
// default-constructed TCodecNames, and the exit status does not change for it.
TCodecNames LoadCodecNamesOrNone()
{
    try {
        return TCodecNames::LoadCodecNames(QCoreApplication::applicationDirPath());
    } catch (const std::exception& error) {
        PrintError(QString::fromUtf8(error.what()));
        return TCodecNames();
    }
}

// Standard output, every write checked.
class TOutput
{
public:
    // Attaches the QFile to the C stream that is already open. With a stream opened this way,
    // closing the QFile flushes it but leaves stdout itself open.
    TOutput()
    {
        if (!File.open(stdout, QIODevice::WriteOnly))
            Fail();
    }
    QIODevice& Device() { return File; }
    void Write(const QByteArray& bytes)
    {
        // A short write counts as a failure too. The bytes may only have reached a buffer, so a
        // full disk can show up as late as Flush.
        if (File.write(bytes) != bytes.size())
            Fail();
    }
    void Flush()
    {
        if (!File.flush())
            Fail();
    }
    // Takes its reason from File's last error, so it has to be called straight after the operation
    // that failed. The exception ends in main, which prints it and returns ExitNotOpened.
    [[noreturn]] void Fail()
    {
        throw std::runtime_error(QCoreApplication::translate("InfoCommand", "Can't write to standard output (%1)").arg(File.errorString()).toStdString());
    }

private:
    QFile File;
};

// Works on its own copy of the list. Each line is handled before the lines are joined, so the
// breaks between them stay out of TerminalText.
QStringList TerminalLines(QStringList lines)
{
    for (QString& line : lines)
        line = TerminalText(line);
    return lines;
}

// What one file gives, made on a worker: what to print and how it went.
struct TFileReport
{
    // What decides the exit status; the other members only decide what is printed.
    TInfoOutcome Outcome = TInfoOutcome::NotOpened;
    QString Problem;    // "notes.mkv: not a Matroska file", for standard error; empty when read
    QByteArray Printed; // its lines, or its element of the JSON array; a file not opened has no lines
    TInfoNode Root;     // for the XML document, written whole at the end
};

// Runs on worker threads, several files at once, so it only reads what it shares with the others
// (the codec names) and returns everything else. Printing and the status flags are left to the
// second function Run gives to MapInOrder.
TFileReport ReportFile(const QString& path, TFormat format, const TCodecNames& codecNames)
{
    const TInfoTree tree = format == TFormat::Json ? TInfoTree::Skipped : TInfoTree::Made;
    TMatroskaInfo info = ReadMatroskaInfo(path, codecNames, tree);
    TFileReport report;
    report.Outcome = info.Outcome;
    if (info.Outcome != TInfoOutcome::Read)
        report.Problem = QDir::toNativeSeparators(path) + ": " + OutcomeWords(info).Reason;
    // JSON is tested first because a file that was not opened still gets its object there. For the
    // other formats such a file returns with Printed and Root empty.
    if (format == TFormat::Json)
        report.Printed = CompactJson(InfoJsonObject(info));
    else if (info.Outcome == TInfoOutcome::NotOpened)
        return report;
    else if (format == TFormat::Text)
        report.Printed = (TerminalLines(TreeTextLines({info.Root})).join('\n') + '\n').toUtf8();
    else
        report.Root = std::move(info.Root);
    return report;
}

// Expands the paths, reads the files on workers and prints the reports in input order. Problems
// with single files only set a flag and the run continues; a failed write throws and ends it.
int Run(const TArguments& arguments)
{
    const TInputFiles inputs = ExpandInputs(arguments.Paths);
    // An unreadable folder counts like a file not opened: the status is 1 even if each file found
    // elsewhere was read.
    bool anyNotOpened = !inputs.UnreadableFolders.empty();
    bool anyNotRead = false;
    for (const TUnreadableFolder& folder : inputs.UnreadableFolders)
        PrintError(QCoreApplication::translate("InfoCommand", "Can't read folder %1 (%2)").arg(QDir::toNativeSeparators(folder.Path), folder.Reason));
    // Said only when no folder was refused, as the refusal already explains an empty list. With no
    // file and no refused folder both flags stay false and the status is 0.
    if (inputs.Files.isEmpty() && !anyNotOpened)
        PrintError(QCoreApplication::translate("InfoCommand", "No Matroska file found"));

    // Loaded once, before the workers start; they share it by reference, so it has to outlive the
    // MapInOrder call.
    const TCodecNames codecNames = LoadCodecNamesOrNone();
    TOutput output;
    TJsonArrayWriter json(output.Device());
    // Filled for XML only. The document is written whole, so the trees of all opened files stay in
    // memory until the last one is read.
    std::vector<TInfoNode> xmlTrees;
    // Each file is printed, in order, as soon as it is read; the next ones are read meanwhile.
    MapInOrder(
        inputs.Files, [&](const QString& path) { return ReportFile(path, arguments.Format, codecNames); },
        [&](TFileReport&& report) {
            // The problem is printed before the file's own output, and a file that was opened but
            // not read still gets both.
            if (!report.Problem.isEmpty())
                PrintError(report.Problem);
            const bool opened = report.Outcome != TInfoOutcome::NotOpened;
            // The flags are only ever raised. A missing file raises the first, a text file named
            // notes.mkv the second; one of each gives status 1, since the first is tested first at
            // the end.
            anyNotOpened = anyNotOpened || !opened;
            anyNotRead = anyNotRead || (opened && report.Outcome != TInfoOutcome::Read);
            if (arguments.Format == TFormat::Json)
                json.AddCompact(report.Printed);
            else if (arguments.Format == TFormat::Xml && opened)
                xmlTrees.push_back(std::move(report.Root));
            else
                output.Write(report.Printed);
            // Flushed after each file, so that a reader on a pipe gets it at once and a failed
            // write is noticed at that file instead of at the end.
            output.Flush();
        });
    if (arguments.Format == TFormat::Json)
        json.Finish();
    if (arguments.Format == TFormat::Xml) {
        // Also runs without any tree, so the output is still a document when no file could be
        // opened.
        WriteTreeAsXml(xmlTrees, QCoreApplication::applicationFilePath(), output.Device());
        output.Write("\n");
    }
    // The ends of the JSON array and the XML document go to the device directly, not through
    // Write, so this last flush is needed to push them out and check that.
    output.Flush();
    return anyNotOpened ? ExitNotOpened : anyNotRead ? ExitNotRead : ExitRead;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object comes first, as the translations are installed on it and its path is
    // used later; the translations come before the arguments, whose errors and help are already
    // translated.
    QCoreApplication application(argc, argv);
    // A command follows the terminal's language, not the wizard's setting.
    InstallTranslations(application, LanguageFromEnvironment(QProcessEnvironment::systemEnvironment()));
    const std::variant<TArguments, int> arguments = ParseArguments(ArgumentsFromBytes(argc, argv));
    // An int means the command has ended already, with help, version or a usage error.
    if (const int* status = std::get_if<int>(&arguments))
        return *status;
    try {
        return Run(std::get<TArguments>(arguments));
    } catch (const std::runtime_error& error) {
        // Reached when standard output fails, for one; what was printed until then stays printed.
        PrintError(QString::fromUtf8(error.what()));
        return ExitNotOpened;
    }
}
