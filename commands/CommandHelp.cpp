/*
 * Turns a command's option table into the text that --help prints and into the options that
 * QCommandLineParser takes. HelpText builds a list of lines in reading order and joins them at the
 * end. Paragraphs and item texts pass through WrapText, which cuts them into pieces a line may end
 * after and fills lines by terminal columns rather than by characters. The parser functions walk
 * the same sections and options. Nothing is kept between calls, but an option needs at least one
 * name, since its first name is read unchecked.
 */
#include "CommandHelp.h"

#include <QCoreApplication>

#include <string_view>
#include <utility>
#include <vector>

namespace
{

constexpr int Width = 79;
// Leaves 79 - 29 = 50 columns for the text.
constexpr int TextColumn = 29; // where an option's text starts
constexpr int StatusColumn = 7;

// "  -t, --tracks RULES", "      --codec GLOB", "  -a, --attachments[=GLOBS]"
QString OptionNames(const THelpOption& option)
{
    QStringList names;
    for (const QString& name : option.Names)
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    // Four spaces stand in for "-t, ", so that long names line up whether or not a letter comes
    // before them.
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
    // Strictly less, so that at least one space parts label and text: a label of 28 columns shares
    // the line, one of 29 gets its own.
    if (label.size() < column) {
        // An empty text wraps to no lines at all; value(0) then gives an empty string where an
        // index would be out of range.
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

// Chinese and Japanese put no spaces between words: a line may end after any of their
// characters, which take two columns.
bool IsWide(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
           || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF60);
}

// Marks that never start a line: they stay with the character before them.
bool ClosesText(char32_t c)
{
    return std::u32string_view(U"、。，．：；！？）」』】〕ー").find(c) != std::u32string_view::npos;
}

// Counts whole code points, so a character stored as a surrogate pair is not counted twice.
int ShownWidth(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += IsWide(c) ? 2 : 1;
    return columns;
}

// A piece of text that a line may end after, and whether a space stands before it.
struct TLinePiece
{
    QString Text;
    bool SpaceBefore = false;
};

// Splits at spaces, then around each wide character: "abc漢字。" gives "abc", "漢" and "字。", and only
// "abc" has SpaceBefore set.
std::vector<TLinePiece> LinePieces(const QString& text)
{
    std::vector<TLinePiece> pieces;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool spaceBefore = true;
        QString run;
        for (const char32_t c : word.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            // With spaceBefore already false, this word has added a piece, so back() exists and
            // belongs to it. A mark that opens a word or follows a run goes into the run instead.
            if (ClosesText(c) && run.isEmpty() && !spaceBefore) {
                pieces.back().Text += character;
            } else if (IsWide(c) && !ClosesText(c)) {
                // The first piece pushed takes the word's space and clears the flag, so the wide
                // character after a run gets none.
                if (!run.isEmpty())
                    pieces.push_back({std::exchange(run, QString()), std::exchange(spaceBefore, false)});
                pieces.push_back({character, std::exchange(spaceBefore, false)});
            } else {
                run += character;
            }
        }
        if (!run.isEmpty())
            pieces.push_back({run, spaceBefore});
    }
    return pieces;
}

} // namespace

QStringList WrapText(const QString& text, int width)
{
    QStringList lines;
    QString line;
    int used = 0;
    for (const TLinePiece& piece : LinePieces(text)) {
        const int columns = ShownWidth(piece.Text);
        const int gap = piece.SpaceBefore ? 1 : 0;
        // The test for an empty line lets a piece wider than the width through without adding a
        // blank line before it. At width 10, "one two three" breaks before "three", as 7 + 1 + 5 =
        // 13.
        if (!line.isEmpty() && used + gap + columns > width) {
            lines.append(line);
            line.clear();
            used = 0;
        }
        // A piece that starts a line loses its space, the first piece of the text included.
        if (!line.isEmpty() && piece.SpaceBefore) {
            line += u' ';
            ++used;
        }
        line += piece.Text;
        used += columns;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

QString HelpText(const TCommandHelp& help)
{
    // The usage line, headings and labels are added unwrapped, so the table itself must keep them
    // within Width.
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
    // Without a value name the parser does not take the next argument as the option's value.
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

// Looks at the first name alone, so a letter listed after a long name is missed. An optional value
// counts as a flag here: "a" with [=GLOBS] is listed, "t" with RULES is left to
// ShortOptionsWithValue.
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
