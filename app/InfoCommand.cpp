// qorvex-info: prints the information tree of Matroska files without a window.

#include "CodecNames.h"
#include "MatroskaInfo.h"
#include "ReadError.h"
#include "TreeExport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

namespace
{

// The process exit codes; HelpText describes the same numbers, so change both together.
constexpr int ExitRead = 0;
constexpr int ExitNotOpened = 1; // also: the output cannot be written
constexpr int ExitNotRead = 2;
constexpr int ExitUsage = 3;

constexpr const char* HelpText =
    "Usage: qorvex-info [--xml] FILE...\n"
    "\n"
    "Prints the information tree of each Matroska file (.mkv, .mka, .mks, .webm),\n"
    "as the wizard shows it: one line per node, indented by tabs, in UTF-8.\n"
    "\n"
    "  --xml    print the XML export instead: one tree2xml document holding one\n"
    "           item per file\n"
    "  --help   show this help\n"
    "  --       every argument after it is a file\n"
    "\n"
    "Exit status:\n"
    "  0  every file was read\n"
    "  1  a file could not be opened (\"Can't open file ...\" on standard error;\n"
    "     the other files are still read), or the output could not be written\n"
    "  2  a file is not Matroska or its reading failed; its tree is printed as far\n"
    "     as the reading got (the file name and its size)\n"
    "  3  wrong arguments\n"
    "When both 1 and 2 happen, the status is 1.\n";

struct TArguments
{
    QStringList Files;
    bool Xml = false;
    bool Help = false;
    QString Error;
};

// Sorts the arguments in one pass and does not stop at a mistake, so a --help after an unknown
// option is still seen. Only the first unknown option is kept as the error.
TArguments ParseArguments(const QStringList& arguments)
{
    TArguments parsed;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // A lone "-" counts as a file name. Once "--" was seen this test takes everything, so in
        // "-- --xml" the second argument is a file.
        if (optionsEnded || argument == "-" || !argument.startsWith('-'))
            parsed.Files.append(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--xml")
            parsed.Xml = true;
        else if (argument == "--help" || argument == "-h")
            parsed.Help = true;
        else if (parsed.Error.isEmpty())
            parsed.Error = "Unknown option " + argument;
    }
    // An earlier error is not overwritten, and a request for help needs no file.
    if (parsed.Error.isEmpty() && !parsed.Help && parsed.Files.isEmpty())
        parsed.Error = "No file given";
    return parsed;
}

void PrintError(const QString& message)
{
    std::fputs((message + "\n").toUtf8().constData(), stderr);
}

// A names file that fails to load costs only a message: the trees are still printed, with an empty
// name table, and the exit status does not change.
TCodecNames LoadCodecNamesOrNone()
{
    try {
        return TCodecNames::LoadCodecNames(QCoreApplication::applicationDirPath());
    } catch (const std::exception& error) {
        PrintError(QString::fromUtf8(error.what()));
        return TCodecNames();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The first argument is the program itself.
    const TArguments arguments = ParseArguments(application.arguments().mid(1));
    // Tested before the error, so help wins over a wrong option and goes to standard output with
    // status 0.
    if (arguments.Help) {
        std::fputs(HelpText, stdout);
        return ExitRead;
    }
    if (!arguments.Error.isEmpty()) {
        PrintError(arguments.Error);
        std::fputs(HelpText, stderr);
        return ExitUsage;
    }

    const TCodecNames codecNames = LoadCodecNamesOrNone();
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly)) {
        PrintError("Can't write to standard output");
        return ExitNotOpened;
    }

    bool anyNotOpened = false;
    bool anyNotRead = false;
    std::vector<TInfoNode> xmlTrees;
    for (const QString& path : arguments.Files) {
        try {
            TMatroskaInfo info = ReadMatroskaInfo(path, codecNames);
            // Once set it stays set, so a good file later in the list does not hide an earlier
            // failure. The tree is still printed below, as far as it was read.
            anyNotRead = anyNotRead || info.Outcome != TInfoOutcome::Read;
            if (arguments.Xml) {
                // Only collected here, because the XML export is one document for all files; info
                // is not used after the move.
                xmlTrees.push_back(std::move(info.Root));
                continue;
            }
            for (const QString& line : TreeTextLines({info.Root}))
                output.write((line + '\n').toUtf8());
            // Flushed per file, so this tree is out before an error message about the next file
            // appears.
            output.flush();
        } catch (const TReadError& error) {
            PrintError(QString::fromUtf8(error.what()));
            // The loop goes on with the next file; this one simply adds no tree.
            anyNotOpened = true;
        }
    }
    if (arguments.Xml) {
        try {
            WriteTreeAsXml(xmlTrees, QCoreApplication::applicationFilePath(), output);
            output.write("\n");
        } catch (const std::exception& error) {
            PrintError(QString::fromUtf8(error.what()));
            // A failed export decides the status at once, whatever happened to the single files.
            return ExitNotOpened;
        }
    }
    return anyNotOpened ? ExitNotOpened : anyNotRead ? ExitNotRead : ExitRead;
}
