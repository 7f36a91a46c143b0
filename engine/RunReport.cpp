/*
 * Turns a plan into reports, and reports into totals, one ending and JSON. PlannedReport sets down
 * what is known of an input before it runs; PlanReport completes that for a dry run, with the tool
 * call and the files as if written. Counts and RunEnding read the finished input reports and store
 * nothing, so they can be asked at any time. RunReportJson takes its totals from Counts and spells
 * outcomes, kinds and writers with the name functions here.
 */
#include "RunReport.h"

#include "OutcomeTexts.h"
#include "PathText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace
{

// A default QJsonValue is null, so the key stays in the object when there is no text.
QJsonValue TextOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonValue NumberOrNull(int number, bool applies)
{
    return applies ? QJsonValue(number) : QJsonValue();
}

// The kinds whose id and number mean something in the report. For chapters, tags and a cuesheet
// both come out as null, whatever the fields hold.
bool HasId(TOutputKind kind)
{
    return kind == TOutputKind::Track || kind == TOutputKind::Attachment || kind == TOutputKind::Timestamps
        || kind == TOutputKind::Cues;
}

// Serves TWrittenFile and TUnwrittenOutput, which share these four fields; the caller adds what
// only one of them has.
template <typename TOutput>
QJsonObject OutputJson(const TOutput& output)
{
    // The limits differ because the unset values do: an id of 0 is valid and -1 means none, while
    // numbers start at 1 and 0 means none.
    return {{QStringLiteral("kind"), OutputKindName(output.Kind)},
            {QStringLiteral("id"), NumberOrNull(output.Id, HasId(output.Kind) && output.Id >= 0)},
            {QStringLiteral("number"), NumberOrNull(output.Number, HasId(output.Kind) && output.Number > 0)},
            {QStringLiteral("path"), ShownPath(output.Path)},
            {QStringLiteral("path_bytes"), PathBytesJson(output.Path)}};
}

QJsonObject InputJson(const TInputReport& input)
{
    QJsonArray written;
    for (const TWrittenFile& file : input.Written) {
        QJsonObject object = OutputJson(file);
        object.insert(QStringLiteral("size"), file.Size);
        object.insert(QStringLiteral("writer"), WriterName(file.Writer));
        object.insert(QStringLiteral("fallback"), TextOrNull(file.Fallback));
        written.append(object);
    }
    const auto withReasons = [](const std::vector<TUnwrittenOutput>& outputs) {
        QJsonArray array;
        for (const TUnwrittenOutput& output : outputs) {
            QJsonObject object = OutputJson(output);
            object.insert(QStringLiteral("reason"), output.Reason);
            array.append(object);
        }
        return array;
    };
    // An exit code is null when the tool gave none, so that it can't be taken for the 0 of a
    // success; the 0 in value_or is then dropped by NumberOrNull.
    return {{QStringLiteral("input"), ShownPath(input.InputPath)},
            {QStringLiteral("input_bytes"), PathBytesJson(input.InputPath)},
            {QStringLiteral("outcome"), OutcomeName(input.Outcome)},
            {QStringLiteral("message"), TextOrNull(ShownPath(input.Message))},
            {QStringLiteral("program"), TextOrNull(input.Program)},
            {QStringLiteral("arguments"), QJsonArray::fromStringList(input.Arguments)},
            {QStringLiteral("exit_code"), NumberOrNull(input.ExitCode.value_or(0), input.ExitCode.has_value())},
            {QStringLiteral("warnings"), QJsonArray::fromStringList(input.Warnings)},
            {QStringLiteral("errors"), QJsonArray::fromStringList(input.Errors)},
            {QStringLiteral("more_warnings"), input.MoreWarnings},
            {QStringLiteral("more_errors"), input.MoreErrors},
            {QStringLiteral("written"), written},
            {QStringLiteral("not_written"), withReasons(input.NotWritten)},
            {QStringLiteral("unchanged"), withReasons(input.Unchanged)},
            {QStringLiteral("absent"), QJsonArray::fromStringList(input.Absent)},
            {QStringLiteral("partial_files_removed"), input.PartialFilesRemoved},
            {QStringLiteral("cleanup_error"), TextOrNull(input.CleanupError)}};
}

} // namespace

// An output can stand for several files, so each gets an entry of its own, with the kind, id and
// number repeated. The outcome keeps its default, Skipped, until the caller sets another.
TInputReport PlannedReport(const TInputPlan& input)
{
    TInputReport report;
    report.InputPath = input.InputPath;
    // The last field, LeftOut, is true only for these. Counts uses it to tell files the plan gave
    // up from files lost in the run.
    for (const TOutputAside& leftOut : input.LeftOut) {
        const TPlannedOutput& output = leftOut.Output;
        for (const TOutputFile& file : OutputFiles(output))
            report.NotWritten.push_back({output.Kind, output.Id, output.Number, file.Path, leftOut.Reason, true});
    }
    for (const auto& [output, reason] : input.Skipped)
        for (const TOutputFile& file : OutputFiles(output))
            report.Skipped.push_back({output.Kind, output.Id, output.Number, file.Path, reason, false});
    for (const auto& [output, reason] : input.Unchanged)
        for (const TOutputFile& file : OutputFiles(output))
            report.Unchanged.push_back({output.Kind, output.Id, output.Number, file.Path, reason, false});
    report.Absent = input.Absent;
    // Counts files, not outputs, and leaves out those set aside above. Counts relies on this to
    // work out what a failed input lost.
    for (const TPlannedOutput& output : input.Outputs)
        report.Planned += static_cast<int>(OutputFiles(output).size());
    return report;
}

TRunReport PlanReport(const TPlan& plan)
{
    TRunReport report;
    report.Tool = plan.Tool;
    for (const TInputPlan& input : plan.Inputs) {
        TInputReport planned = PlannedReport(input);
        if (input.Runs()) {
            planned.Outcome = TInputOutcome::Planned;
            // When no tool is needed, the program stays empty and the arguments too: null and an
            // empty array in the JSON.
            if (NeedsTool(input)) {
                planned.Program = plan.Tool;
                planned.Arguments = ToolArguments(input);
            }
            // The size is 0 and the fallback empty, as nothing has been written yet.
            for (const TPlannedOutput& output : input.Outputs)
                for (const TOutputFile& file : OutputFiles(output))
                    planned.Written.push_back({output.Kind, output.Id, output.Number, file.Path, 0, output.Writer, {}});
        } else {
            planned.Skip = input.Skip;
            planned.Message = SkipText(input.Skip, input.SkipDetail);
        }
        report.Inputs.push_back(std::move(planned));
    }
    return report;
}

TRunCounts TRunReport::Counts() const
{
    // Each input adds to at most one outcome counter; a Planned one adds to none. The file
    // counters are summed separately, whatever the outcome.
    TRunCounts counts;
    for (const TInputReport& input : Inputs) {
        switch (input.Outcome) {
        case TInputOutcome::Done:
            ++counts.Done;
            break;
        case TInputOutcome::DoneWithWarnings:
            ++counts.DoneWithWarnings;
            break;
        case TInputOutcome::Failed:
            ++counts.Failed;
            break;
        case TInputOutcome::Aborted:
            ++counts.Aborted;
            break;
        case TInputOutcome::Skipped:
            ++counts.Skipped;
            break;
        case TInputOutcome::Planned:
            break;
        }
        // A dry run's written files are those it would write.
        if (input.Outcome != TInputOutcome::Planned)
            counts.FilesWritten += static_cast<int>(input.Written.size());
        counts.FilesSkipped += static_cast<int>(input.Skipped.size());
        counts.FilesUnchanged += static_cast<int>(input.Unchanged.size());
        // A failed input's losses are worked out once, from Planned, so its NotWritten entries
        // count only if the plan left them out. With 5 files planned, none written, 2 entries lost
        // and 1 left out, FilesFailed grows by 5 and FilesLeftOut by 1; counting the 2 as well
        // would give 7. The max keeps the difference from going below zero.
        const bool failed = input.Outcome == TInputOutcome::Failed;
        for (const TUnwrittenOutput& output : input.NotWritten)
            if (output.LeftOut || !failed)
                ++(output.LeftOut ? counts.FilesLeftOut : counts.FilesFailed);
        // A failed input keeps nothing of what it was to write.
        if (failed)
            counts.FilesFailed += std::max(input.Planned - static_cast<int>(input.Written.size()), 0);
    }
    return counts;
}

// The order of the tests is the order of precedence: an aborted run with a failed input is
// Aborted, and one failed input outweighs any number of warnings.
TRunEnding RunEnding(const TRunReport& report)
{
    if (!report.Refusal.isEmpty())
        return TRunEnding::Refused;
    if (report.Aborted)
        return TRunEnding::Aborted;
    const auto any = [&report](auto test) { return std::any_of(report.Inputs.begin(), report.Inputs.end(), test); };
    if (any([](const TInputReport& input) { return input.Outcome == TInputOutcome::Failed || IsRefusal(input.Skip); }))
        return TRunEnding::Failed;
    // Something absent is a warning only if the input gave no file at all. An input that lacks one
    // thing but has one file written or unchanged is still Done. Files left out by the conflict
    // policy are in Skipped, not in NotWritten, and don't warn.
    const bool anyWarned = any([](const TInputReport& input) {
        return input.Outcome == TInputOutcome::DoneWithWarnings || !input.NotWritten.empty()
            || (!input.Absent.empty() && input.Written.empty() && input.Unchanged.empty());
    });
    return anyWarned ? TRunEnding::DoneWithWarnings : TRunEnding::Done;
}

QString OutcomeName(TInputOutcome outcome)
{
    // There is no default case, so a compiler can point out an enumerator that isn't handled.
    // Planned leaves the switch for the return below it, which gives every path a value.
    switch (outcome) {
    case TInputOutcome::Done:
        return QStringLiteral("done");
    case TInputOutcome::DoneWithWarnings:
        return QStringLiteral("done_with_warnings");
    case TInputOutcome::Failed:
        return QStringLiteral("failed");
    case TInputOutcome::Aborted:
        return QStringLiteral("aborted");
    case TInputOutcome::Skipped:
        return QStringLiteral("skipped");
    case TInputOutcome::Planned:
        break;
    }
    return QStringLiteral("planned");
}

// Built like OutcomeName, with Cues as the kind that leaves the switch. The text goes into the
// JSON as the value of "kind", so a change here changes the report's format.
QString OutputKindName(TOutputKind kind)
{
    switch (kind) {
    case TOutputKind::Track:
        return QStringLiteral("track");
    case TOutputKind::Attachment:
        return QStringLiteral("attachment");
    case TOutputKind::Chapters:
        return QStringLiteral("chapters");
    case TOutputKind::Tags:
        return QStringLiteral("tags");
    case TOutputKind::Cuesheet:
        return QStringLiteral("cuesheet");
    case TOutputKind::Timestamps:
        return QStringLiteral("timestamps");
    case TOutputKind::Cues:
        break;
    }
    return QStringLiteral("cues");
}

// Any writer other than Native is named as the tool.
QString WriterName(TWriter writer)
{
    return writer == TWriter::Native ? QStringLiteral("native") : QStringLiteral("mkvextract");
}

QJsonDocument RunReportJson(const TRunReport& report)
{
    const TRunCounts counts = report.Counts();
    QJsonArray inputs;
    for (const TInputReport& input : report.Inputs)
        inputs.append(InputJson(input));
    // The five outcome counts add up to "inputs" less those only planned. A dry run of 3 inputs, 1
    // of them skipped, gives inputs 3, skipped 1 and 0 for the rest, and files_written is 0
    // although the inputs list their files under "written".
    const QJsonObject countsObject{{QStringLiteral("inputs"), static_cast<int>(report.Inputs.size())},
                                   {QStringLiteral("done"), counts.Done},
                                   {QStringLiteral("done_with_warnings"), counts.DoneWithWarnings},
                                   {QStringLiteral("failed"), counts.Failed},
                                   {QStringLiteral("aborted"), counts.Aborted},
                                   {QStringLiteral("skipped"), counts.Skipped},
                                   {QStringLiteral("files_written"), counts.FilesWritten},
                                   {QStringLiteral("unchanged"), counts.FilesUnchanged}};
    return QJsonDocument(QJsonObject{{QStringLiteral("tool"), report.Tool},
                                     {QStringLiteral("tool_version"), TextOrNull(report.ToolVersion)},
                                     {QStringLiteral("refusal"), TextOrNull(report.Refusal)},
                                     {QStringLiteral("aborted"), report.Aborted},
                                     {QStringLiteral("counts"), countsObject},
                                     {QStringLiteral("inputs"), inputs}});
}
