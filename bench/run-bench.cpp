// Runs one input through the engine's run without a window, as qorvex-extract does:
// the version check, the private folder, the one mkvextract call, the moves into
// place.
//
// usage: run-bench MKVEXTRACT INPUT OUTPUT_FOLDER OUTPUT...
//   OUTPUT  KIND[:ID]=NAME, KIND one of track, attachment, chapters, tags, cuesheet,
//           timestamps, cues ("track:0=long.wav", "tags=tags.xml")
// Prints the seconds from the start of the run to its end and exits with 0 when the
// input is done without warnings.

#include "BatchRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>

namespace
{

std::optional<TOutputKind> KindNamed(const QString& name)
{
    for (const TOutputKind kind : {TOutputKind::Track, TOutputKind::Attachment, TOutputKind::Chapters, TOutputKind::Tags,
                                   TOutputKind::Cuesheet, TOutputKind::Timestamps, TOutputKind::Cues})
        if (OutputKindName(kind) == name)
            return kind;
    return std::nullopt;
}

std::optional<TPlannedOutput> ParseOutput(const QString& text, const QString& folder)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringList kindAndId = text.left(equals).split(u':');
    const std::optional<TOutputKind> kind = KindNamed(kindAndId.front());
    if (!kind)
        return std::nullopt;
    TPlannedOutput output;
    output.Kind = *kind;
    output.Id = kindAndId.size() > 1 ? kindAndId[1].toInt() : -1;
    output.Path = folder + u'/' + text.mid(equals + 1);
    output.PrivateName = text.mid(equals + 1);
    return output;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fputs("usage: run-bench MKVEXTRACT INPUT OUTPUT_FOLDER KIND[:ID]=NAME...\n", stderr);
        return 2;
    }
    const QString folder = arguments[3];
    TInputPlan input;
    input.InputPath = arguments[2];
    input.OutputFolder = folder;
    input.PrivateFolder = folder + QStringLiteral("/.qorvex-bench");
    for (const QString& text : arguments.mid(4)) {
        const std::optional<TPlannedOutput> output = ParseOutput(text, folder);
        if (!output) {
            std::fprintf(stderr, "not an output: %s\n", qPrintable(text));
            return 2;
        }
        input.Outputs.push_back(*output);
    }

    TBatchRun run;
    QObject::connect(&run, &TBatchRun::Finished, &application, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    run.Start(TPlan{arguments[1], {input}}, TConflictPolicy::Refuse);
    application.exec();
    std::printf("%.6f\n", clock.nsecsElapsed() / 1e9);
    const TInputReport& report = run.Report().Inputs.front();
    if (report.Outcome != TInputOutcome::Done)
        std::fprintf(stderr, "%s: %s\n", qPrintable(OutcomeName(report.Outcome)), qPrintable(report.Message));
    return report.Outcome == TInputOutcome::Done ? 0 : 1;
}
