/*
 * Runs a program with --version, reads the version from its first line of output and refuses one
 * older than OldestToolVersion. Start begins both the program and the timer, and whichever ends
 * first settles the check: the program's end leads to parsing, the timer's end kills it and
 * reports the refusal. Output collects the lines in between, so it is cleared before each start.
 */
#include "ToolVersion.h"

#include "OutcomeTexts.h"
#include "Plan.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{

constexpr qsizetype MaxAnswerShown = 200;

} // namespace

QString TToolVersion::Text() const
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Patch);
}

std::optional<TToolVersion> ParseToolVersion(QByteArrayView output)
{
    // The patch number may be missing: "v17.0" gives an empty third capture, which toInt turns
    // into 0. At most four digits a field keep toInt from overflowing.
    static const QRegularExpression pattern(QStringLiteral(R"(^\S+ v(\d{1,4})\.(\d{1,4})(?:\.(\d{1,4}))?(?:\s|$))"));
    const qsizetype lineEnd = output.indexOf('\n');
    const QString line = QString::fromUtf8(lineEnd < 0 ? output : output.first(lineEnd)).trimmed();
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return TToolVersion{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

TToolVersionCheck::TToolVersionCheck(std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent)
{
    Limit.setSingleShot(true);
    Limit.setInterval(limit);
    connect(&Limit, &QTimer::timeout, this, &TToolVersionCheck::TimeUp);
    Runner.SetEnvironment(ToolEnvironment());
    connect(&Runner, &TConsoleRunner::NewLine, this, [this](const QByteArray& line, TOutputType type) {
        // The size is tested before a line is added, so the text can pass the limit by one line,
        // after which further lines are dropped.
        if (type == otEntireLine && Output.size() < MaxLineLength)
            Output += line + '\n';
    });
    connect(&Runner, &TConsoleRunner::Terminated, this, &TToolVersionCheck::RunnerTerminated);
}

void TToolVersionCheck::Start(const QString& program)
{
    Output.clear();
    TCommand command(program);
    command.AddWord(QStringLiteral("--version"));
    Runner.Start(command);
    Limit.start();
}

void TToolVersionCheck::Stop()
{
    Limit.stop();
    Runner.Stop();
}

void TToolVersionCheck::TimeUp()
{
    Runner.Stop();
    const double seconds = std::chrono::duration<double>(Limit.intervalAsDuration()).count();
    emit Checked({}, QCoreApplication::translate("ToolVersion", "\"%1\" did not answer --version within %2 seconds.")
                         .arg(Runner.Command().Program(), QString::number(seconds)));
}

void TToolVersionCheck::RunnerTerminated(const TCommandEnd& end)
{
    Limit.stop();
    const QString program = Runner.Command().Program();
    // Stop and TimeUp both end here as Stopped: the first wants no Checked and the second has
    // emitted its own, so a signal here would be one too many.
    if (end.Outcome == TCommandOutcome::Stopped)
        return;
    if (end.Outcome == TCommandOutcome::FailedToStart) {
        emit Checked({}, ToolEndText(program, end));
        return;
    }
    const std::optional<TToolVersion> version = ParseToolVersion(Output);
    // An answer that parses is still refused when the run did not complete.
    if (!IsCompleted(end.Outcome) || !version) {
        const QString answer = QString::fromUtf8(Output).trimmed().left(MaxAnswerShown);
        emit Checked({}, QCoreApplication::translate(
                             "ToolVersion", "Can't tell the version of \"%1\" from its answer to --version: \"%2\".")
                             .arg(program, answer));
        return;
    }
    // Fields compare in order of declaration, major first: 16.9.9 is refused, 17.0.0 passes.
    if (*version < OldestToolVersion) {
        //: %1 is the program's path, %2 its version, %3 the oldest major version that works.
        emit Checked(*version, QCoreApplication::translate("ToolVersion",
                                                           "\"%1\" is mkvextract %2; version %3 or later is needed.")
                                   .arg(program, version->Text(), QString::number(OldestToolVersion.Major)));
        return;
    }
    emit Checked(*version, {});
}
