#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <vector>

// A command's options, help and exit statuses in one table: the parser is set up from
// it and --help is printed from it (and the manual page made from --help), so that an
// option cannot be known to one and missing from the other.

struct THelpOption
{
    QStringList Names;  // one-letter names first: {"t", "tracks"}
    QString ValueName;  // "RULES"; empty for a flag
    QString Text;       // what it does: one paragraph, wrapped when printed
    // The value is optional, given only after "=" or right after the letter
    // ("--attachments=GLOBS", "-aGLOBS"): the parser sees a flag.
    bool OptionalValue = false;
};

struct THelpSection
{
    QString Heading; // empty: none
    std::vector<THelpOption> Options;
};

struct TExitStatus
{
    int Code = 0;
    QString Text;
};

struct TCommandHelp
{
    QString Usage;                // "qorvex-info [OPTIONS] FILE|FOLDER..."
    QStringList Description;      // paragraphs before the options
    std::vector<THelpSection> Sections;
    QString EndOfOptions;         // what "--" does, shown as the last option
    QStringList Notes;            // paragraphs after the options
    std::vector<TExitStatus> ExitStatuses;
    QString ExitNote;             // a paragraph after the statuses; empty: none
};

// The help as --help prints it, no line wider than 79 columns.
QString HelpText(const TCommandHelp& help);

// The option as the parser knows it: the value name only when it must follow.
QCommandLineOption ParserOption(const THelpOption& option);

// Every option of the table, for QCommandLineParser::addOptions.
QList<QCommandLineOption> ParserOptions(const TCommandHelp& help);

// The one-letter options that take no value after them, and those that take one.
QString ShortFlags(const TCommandHelp& help);
QString ShortOptionsWithValue(const TCommandHelp& help);

// The words of the text in lines of at most `width` columns; a longer word stands alone.
// Chinese and Japanese text, which has no spaces, breaks between its characters.
QStringList WrapText(const QString& text, int width);
