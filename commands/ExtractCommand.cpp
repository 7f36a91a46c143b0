// qorvex-extract: extracts streams from Matroska files by rules, without a window.

#include "CodecNames.h"
#include "ExtractOptions.h"
#include "ExtractRun.h"
#include "InputFiles.h"
#include "InputRecords.h"
#include "OutcomeTexts.h"
#include "PathText.h"
#include "PlanText.h"
#include "SignalWatch.h"
#include "TerminalText.h"
#include "ToolLocation.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>

namespace
{

void PrintLine(FILE* stream, const QString& line)
{
    std::fputs((TerminalText(line) + u'\n').toUtf8().constData(), stream);
}

// A message on standard error, after the program's name.
void PrintMessage(const QString& message)
{
    PrintLine(stderr, ProgramMessage(message));
}

void PrintLines(FILE* stream, const QStringList& lines)
{
    for (const QString& line : lines)
        PrintLine(stream, line);
}

TCodecNames LoadCodecNamesOrNone()
{
    try {
        return TCodecNames::LoadCodecNames(QCoreApplication::applicationDirPath());
    } catch (const std::exception& error) {
        PrintMessage(QString::fromUtf8(error.what()));
        return TCodecNames();
    }
}

// The report is written at the end of the run: a folder that is not there is found now.
QString ReportProblem(const QString& report)
{
    if (report.isEmpty() || report == u"-")
        return {};
    const QFileInfo file(report);
    if (!file.absoluteDir().exists())
        return QCoreApplication::translate("ExtractCommand", "the folder of the report %1 does not exist")
            .arg(QDir::toNativeSeparators(report));
    if (file.isDir())
        return QCoreApplication::translate("ExtractCommand", "the report %1 is a folder")
            .arg(QDir::toNativeSeparators(report));
    return {};
}

// The outputs that only mkvextract writes, for the message when it is missing.
QStringList OutputsNeedingTool(const TPlan& plan)
{
    QStringList lines;
    for (const TInputPlan& input : plan.Inputs)
        for (const TPlannedOutput& output : input.Outputs)
            if (output.Writer == TWriter::Tool)
                //: %1 is an output file, %2 what it holds ("track 2"), %3 the input file it comes from.
                lines.append(QCoreApplication::translate("ExtractCommand", "  %1 (%2 of %3)")
                                 .arg(QDir::toNativeSeparators(output.Path), OutputLabel(output),
                                      QDir::toNativeSeparators(input.InputPath)));
    return lines;
}

int Extract(const TExtractOptions& options)
{
    // From the start: Ctrl-C while the inputs are read and planned aborts cleanly too.
    TSignalWatch watch;
    // Our own writers alone need no tool; otherwise a missing one matters only when
    // the plan gives it something to write.
    const TToolLocation tool = options.Writers == TWriterChoice::Native
                                   ? TToolLocation{}
                                   : LocateMkvextract(options.Tool, QCoreApplication::applicationDirPath());
    if (!tool.Error.isEmpty() && options.Writers == TWriterChoice::Tool)
        return ExitWithUsageError(tool.Error);
    if (const QString problem = ReportProblem(options.Report); !problem.isEmpty())
        return ExitWithUsageError(problem);

    const TInputFiles inputs = ExpandInputs(options.Inputs);
    const bool anyFolderRefused = !inputs.UnreadableFolders.empty();
    for (const TUnreadableFolder& folder : inputs.UnreadableFolders)
        PrintMessage(QCoreApplication::translate("ExtractCommand", "Can't read folder %1 (%2)")
                         .arg(QDir::toNativeSeparators(folder.Path), folder.Reason));
    if (inputs.Files.isEmpty()) {
        PrintMessage(QCoreApplication::translate("ExtractCommand", "No Matroska file found"));
        return anyFolderRefused ? ExitFailed : ExitUsage;
    }

    std::vector<TMatroskaInfo> infos;
    std::vector<TInputRecord> records =
        ReadInputRecords(inputs.Files, LoadCodecNamesOrNone(), [&watch] { return watch.Received() != 0; });
    if (watch.Received() != 0) {
        TExtractRun run(options, anyFolderRefused, watch);
        return run.Run({tool.Path, {}});
    }
    for (TInputRecord& record : records) {
        if (!record.OpenError.isEmpty())
            PrintMessage(record.OpenError);
        infos.push_back(std::move(record.Info));
    }
    TPlan plan = MakePlan(infos, options.Selection, {tool.Path, options.OutputFolder, options.Names, options.Writers});
    infos.clear();
    if (!tool.Error.isEmpty() && plan.NeedsTool()) {
        PrintMessage(QCoreApplication::translate("ExtractCommand", "%1; these outputs need it:").arg(tool.Error));
        PrintLines(stderr, OutputsNeedingTool(plan));
        return ExitUsage;
    }
    // A selected track left out is a result of its own: the run goes on to name it.
    const bool anySelected = std::any_of(plan.Inputs.begin(), plan.Inputs.end(), [](const TInputPlan& input) {
        return !input.Outputs.empty() || !input.LeftOut.empty() || !input.Unchanged.empty() || !input.Absent.empty();
    });
    if (!anySelected) {
        for (const TInputPlan& input : plan.Inputs)
            PrintMessage(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(input.InputPath),
                                                           SkipText(input.Skip, input.SkipDetail)));
        PrintMessage(QCoreApplication::translate("ExtractCommand",
                                                 "nothing to extract: no input holds what the selection asks for"));
        const bool anyRefused = std::any_of(plan.Inputs.begin(), plan.Inputs.end(),
                                            [](const TInputPlan& input) { return IsRefusal(input.Skip); });
        return anyFolderRefused || anyRefused ? ExitFailed : ExitUsage;
    }

    const std::vector<TConflict> conflicts = FindConflicts(plan);
    if (!conflicts.empty() && options.Policy == TConflictPolicy::Refuse) {
        if (options.DryRun)
            PrintLines(stdout, DryRunLines(plan));
        std::fflush(stdout);
        // The run that would name the refused inputs does not start.
        for (const QString& line : RefusalLines(plan))
            PrintMessage(line);
        PrintMessage(QCoreApplication::translate("ExtractCommand",
                                                 "nothing was written: %n outputs are in the way; choose "
                                                 "--on-conflict skip, rename or overwrite:",
                                                 nullptr, int(conflicts.size())));
        PrintLines(stderr, ConflictLines(plan, conflicts));
        return ExitConflicts;
    }
    ResolveConflicts(plan, options.Policy);

    if (options.DryRun) {
        const TRunReport report = PlanReport(plan);
        // Standard output holds the report alone when it goes there.
        if (options.Report != u"-")
            PrintLines(stdout, DryRunLines(plan));
        if (!options.Report.isEmpty()) {
            std::fflush(stdout);
            if (const QString error = SaveReport(options.Report, report); !error.isEmpty()) {
                PrintMessage(error);
                return ExitFailed;
            }
        }
        return ExitStatusOf(RunEnding(report), anyFolderRefused);
    }
    TExtractRun run(options, anyFolderRefused, watch);
    return run.Run(plan);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // A command follows the terminal's language, not the wizard's setting.
    InstallTranslations(application, LanguageFromEnvironment(QProcessEnvironment::systemEnvironment()));
    // A reader of standard output that went away must not end the run half-way: the
    // private folders would stay.
    std::signal(SIGPIPE, SIG_IGN);
    const std::variant<TExtractOptions, int> options = ParseExtractOptions(ArgumentsFromBytes(argc, argv));
    if (const int* status = std::get_if<int>(&options))
        return *status;
    return Extract(std::get<TExtractOptions>(options));
}
