#include "CommandHelp.h"

#include <QCoreApplication>

namespace
{

constexpr int Width = 79;
constexpr int TextColumn = 29; // where an option's text starts
constexpr int StatusColumn = 7;

// "  -t, --tracks RULES", "      --codec GLOB", "  -a, --attachments[=GLOBS]"
QString OptionNames(const THelpOption& option)
{
    QStringList names;
    for (const QString& name : option.Names)
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    if (option.Names.first().size() > 1)
        text.prepend(QStringLiteral("    "));
    if (option.OptionalValue)
        text += QStringLiteral("[=%1]").arg(option.ValueName);
    else if (!option.ValueName.isEmpty())
        text += u' ' + option.ValueName;
    return QStringLiteral("  ") + text;
}

// The label, then the text wrapped beside it from the column on; on the next line when
// the label reaches the column.
void AddItem(QStringList& lines, const QString& label, const QString& text, int column)
{
    const QStringList wrapped = WrapText(text, Width - column);
    const QString indent(column, u' ');
    qsizetype first = 0;
    if (label.size() < column) {
        lines.append(label.leftJustified(column) + wrapped.value(0));
        first = 1;
    } else {
        lines.append(label);
    }
    for (qsizetype i = first; i < wrapped.size(); ++i)
        lines.append(indent + wrapped[i]);
}

void AddParagraphs(QStringList& lines, const QStringList& paragraphs)
{
    for (const QString& paragraph : paragraphs) {
        lines.append(QString());
        lines += WrapText(paragraph, Width);
    }
}

} // namespace

QStringList WrapText(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QString HelpText(const TCommandHelp& help)
{
    QStringList lines{QCoreApplication::translate("CommandHelp", "Usage: %1").arg(help.Usage)};
    AddParagraphs(lines, help.Description);
    for (const THelpSection& section : help.Sections) {
        lines.append(QString());
        if (!section.Heading.isEmpty())
            lines.append(section.Heading);
        for (const THelpOption& option : section.Options)
            AddItem(lines, OptionNames(option), option.Text, TextColumn);
    }
    if (!help.EndOfOptions.isEmpty())
        AddItem(lines, QStringLiteral("      --"), help.EndOfOptions, TextColumn);
    AddParagraphs(lines, help.Notes);
    if (!help.ExitStatuses.empty()) {
        lines.append(QString());
        lines.append(QCoreApplication::translate("CommandHelp", "Exit status:"));
        for (const TExitStatus& status : help.ExitStatuses)
            AddItem(lines, QStringLiteral("  %1").arg(status.Code), status.Text, StatusColumn);
        if (!help.ExitNote.isEmpty())
            lines += WrapText(help.ExitNote, Width);
    }
    return lines.join(u'\n') + u'\n';
}

QCommandLineOption ParserOption(const THelpOption& option)
{
    return QCommandLineOption(option.Names, option.Text, option.OptionalValue ? QString() : option.ValueName);
}

QList<QCommandLineOption> ParserOptions(const TCommandHelp& help)
{
    QList<QCommandLineOption> options;
    for (const THelpSection& section : help.Sections)
        for (const THelpOption& option : section.Options)
            options.append(ParserOption(option));
    return options;
}

QString ShortFlags(const TCommandHelp& help)
{
    QString letters;
    for (const THelpSection& section : help.Sections)
        for (const THelpOption& option : section.Options)
            if (option.Names.first().size() == 1 && (option.ValueName.isEmpty() || option.OptionalValue))
                letters += option.Names.first();
    return letters;
}

QString ShortOptionsWithValue(const TCommandHelp& help)
{
    QString letters;
    for (const THelpSection& section : help.Sections)
        for (const THelpOption& option : section.Options)
            if (option.Names.first().size() == 1 && !option.ValueName.isEmpty() && !option.OptionalValue)
                letters += option.Names.first();
    return letters;
}
