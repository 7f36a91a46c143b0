/*
 * Checks the help text and the option lists that are built from one table describing a command. A
 * sample table goes through HelpText, and the result is compared character by character with the
 * expected screen; the same table then goes through the functions that feed the command line
 * parser. WrapText, which breaks text into lines of a given width, is tried on its own with
 * blanks, overlong words and Japanese text.
 */
#include "CommandHelp.h"

#include <QTest>

// The help printed from a command's table of options.
class TCommandHelpTest : public QObject
{
    Q_OBJECT

private slots:
    // One option that takes an optional value and one whose name is too long for its column are in
    // the table, beside plain ones.
    void layout()
    {
        // The first group has an empty title, so no heading is expected above it.
        const TCommandHelp help{
            "tool [OPTIONS] FILE...",
            {"Does one thing to each file, and this sentence is long enough to be wrapped at the width of a terminal."},
            {{{},
              {{{"t", "tracks"}, "RULES", "which tracks"},
               {{"dry-run"}, {}, "print the plan; write nothing, whatever else the other options say about the run"},
               {{"a", "attachments"}, "GLOBS", "attachments", true},
               {{"a-rather-long-option-name"}, "VALUE", "its text on a line of its own"}}},
             {"Other:", {{{"q", "quiet"}, {}, "no progress"}}}},
            "every argument after it is a file",
            {"Results on standard output."},
            {{0, "all done"}, {130, "aborted by Ctrl-C"}},
            "When both happen, the status is 130."};
        // Option texts start at column 29: the 27 characters of "  -a, --attachments[=GLOBS]" and
        // two blanks. The overlong option does not widen that column; its text moves to the next
        // line.
        QCOMPARE(HelpText(help), QString("Usage: tool [OPTIONS] FILE...\n"
                                         "\n"
                                         "Does one thing to each file, and this sentence is long enough to be wrapped at\n"
                                         "the width of a terminal.\n"
                                         "\n"
                                         "  -t, --tracks RULES         which tracks\n"
                                         "      --dry-run              print the plan; write nothing, whatever else the\n"
                                         "                             other options say about the run\n"
                                         "  -a, --attachments[=GLOBS]  attachments\n"
                                         "      --a-rather-long-option-name VALUE\n"
                                         "                             its text on a line of its own\n"
                                         "\n"
                                         "Other:\n"
                                         "  -q, --quiet                no progress\n"
                                         "      --                     every argument after it is a file\n"
                                         "\n"
                                         "Results on standard output.\n"
                                         "\n"
                                         "Exit status:\n"
                                         "  0    all done\n"
                                         "  130  aborted by Ctrl-C\n"
                                         "When both happen, the status is 130.\n"));

        // The parser sees the optional value's option as a flag; cut apart by letter.
        QCOMPARE(ParserOptions(help).size(), 5);
        // Index 2 is the attachments option.
        QCOMPARE(ParserOptions(help)[2].valueName(), QString());
        QCOMPARE(ParserOptions(help)[0].valueName(), "RULES");
        QCOMPARE(ShortFlags(help), "aq");
        QCOMPARE(ShortOptionsWithValue(help), "t");
    }

    void wrapping()
    {
        QCOMPARE(WrapText("one two three", 7), QStringList({"one two", "three"}));
        QCOMPARE(WrapText("  spaced   out  ", 79), QStringList({"spaced out"}));
        // A word wider than the line stays whole, even at its hyphens.
        QCOMPARE(WrapText("a-word-longer-than-the-width b", 5), QStringList({"a-word-longer-than-the-width", "b"}));
        QCOMPARE(WrapText("", 79), QStringList());
        // Two columns a character, no spaces: the line breaks between characters, never
        // before a closing mark.
        QCOMPARE(WrapText("日本語の文章です。", 8), QStringList({"日本語の", "文章で", "す。"}));
        // With 13 characters, the option exceeds the width of 12 and stands alone.
        QCOMPARE(WrapText("出力 --on-conflict を指定", 12), QStringList({"出力", "--on-conflict", "を指定"}));
    }
};

QTEST_GUILESS_MAIN(TCommandHelpTest)
#include "tst_commandhelp.moc"
