#pragma once

#include "Plan.h"
#include "RuleTexts.h"

#include <QString>
#include <QStringList>

#include <variant>

// qorvex-extract's command line, read into what the run needs.

constexpr int ExitDone = 0;
constexpr int ExitWarnings = 1;
constexpr int ExitFailed = 2;   // some input refused or failed
constexpr int ExitUsage = 3;    // bad arguments, nothing selected, no usable mkvextract
constexpr int ExitConflicts = 4; // outputs in the way, without --on-conflict
constexpr int ExitInterrupted = 130; // 128 + SIGINT

struct TExtractOptions
{
    QStringList Inputs;
    TSelection Selection;
    TOutputNames Names;
    QString OutputFolder;  // empty: each input's own folder
    TConflictPolicy Policy = TConflictPolicy::Refuse;
    int Jobs = 1;
    bool DryRun = false;
    QString Report;        // empty: none; "-": standard output
    QString Tool;          // as given; empty: the wizard's settings, then PATH
    TWriterChoice Writers = TWriterChoice::Auto;
    bool Quiet = false;
};

// What the command line says: the options, or that the command ends here with this
// status (after help, the version, or a usage error, each already printed).
std::variant<TExtractOptions, int> ParseExtractOptions(const QStringList& arguments);

// A message of the program for standard error: "qorvex-extract: <message>".
QString ProgramMessage(const QString& message);

// Prints ProgramMessage(message) and the hint to --help on standard error.
int ExitWithUsageError(const QString& message);

// "-a" takes an optional value the GNU way ("-aGLOBS", "--attachments=GLOBS"), which
// QCommandLineParser cannot express: the value is cut off here, before parsing, and
// the option left bare. Arguments after "--" stay as they are.
struct TOptionalValues
{
    QStringList Arguments;     // with "-a" bare
    QStringList AttachmentGlobs; // each value given, in order
};
TOptionalValues CutAttachmentGlobs(const QStringList& arguments);
