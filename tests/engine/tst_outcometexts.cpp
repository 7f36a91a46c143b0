// The rules of the words of outcomes, conflicts and summaries that the wizard and
// qorvex-extract both print: what a text is made of, plurals, which reason is chosen.
#include "OutcomeTexts.h"

#include <QTest>

// QTest keeps table values as variants, so an enum used as a column type has to be known to Qt's
// metatype system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(TSkipReason)

namespace
{

// Sets just the three fields the texts are chosen from. The lists of files and the counts stay
// empty, and a test that needs them fills them in afterwards. A skipped report made without a
// reason carries None, which the summary still counts as skipped.
TInputReport Report(TInputOutcome outcome, const QString& message, TSkipReason skip = TSkipReason::None)
{
    TInputReport report;
    report.Outcome = outcome;
    report.Message = message;
    report.Skip = skip;
    return report;
}

// The private name, the ID and the rest stay at their defaults, since labels and conflict lines
// are built from the kind, the number and the path alone.
TPlannedOutput Output(TOutputKind kind, int number, const QString& path)
{
    TPlannedOutput output;
    output.Kind = kind;
    output.Number = number;
    output.Path = path;
    return output;
}

} // namespace

// QTest runs each slot once per row of the slot with the same name and "_data". The two slots
// without such a partner, conflictLines and summaries, run once and hold their cases in their own
// bodies.
class TOutcomeTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void skipReasons_data();
    void skipReasons();
    void refusals_data();
    void refusals();
    void toolCannotExtract_data();
    void toolCannotExtract();
    void toolEndings_data();
    void toolEndings();
    void inputOutcomes_data();
    void inputOutcomes();
    void conflictLines();
    void summaries();
};

// What the detail means depends on the reason: for a failed read it replaces the general words
// "the file is damaged", for outputs in place it is a count, and for a refused tool it is the
// whole text.
void TOutcomeTextsTest::skipReasons_data()
{
    QTest::addColumn<TSkipReason>("reason");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");
    QTest::newRow("runs") << TSkipReason::None << "" << "";
    QTest::newRow("damaged") << TSkipReason::ReadFailed << "" << "cannot be read: the file is damaged";
    QTest::newRow("the reader's words") << TSkipReason::ReadFailed << "the file ends inside its EBML header"
                                        << "cannot be read: the file ends inside its EBML header";
    // The count arrives as text and is put into the sentence: "36" gives "36 outputs already in
    // place".
    QTest::newRow("every output in place") << TSkipReason::AllUnchanged << "36"
                                           << "nothing to do: 36 outputs already in place";
    // Here the detail is passed through with nothing in front of it, so it must be readable by
    // itself.
    QTest::newRow("tool refused") << TSkipReason::ToolRefused << "mkvextract 9.0.0 is too old"
                                  << "mkvextract 9.0.0 is too old";
}

void TOutcomeTextsTest::skipReasons()
{
    QFETCH(TSkipReason, reason);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    QCOMPARE(SkipText(reason, detail), text);
}

// An input that cannot be opened or read is refused; one with nothing to do, skipped.
void TOutcomeTextsTest::refusals_data()
{
    QTest::addColumn<TSkipReason>("reason");
    QTest::addColumn<bool>("refusal");
    QTest::newRow("runs") << TSkipReason::None << false;
    QTest::newRow("not opened") << TSkipReason::NotOpened << true;
    QTest::newRow("not Matroska") << TSkipReason::NotMatroska << true;
    QTest::newRow("damaged") << TSkipReason::ReadFailed << true;
    QTest::newRow("nothing selected") << TSkipReason::NothingSelected << false;
    QTest::newRow("all left out") << TSkipReason::AllLeftOut << false;
    QTest::newRow("every output skipped") << TSkipReason::EveryOutputSkipped << false;
    QTest::newRow("every output in place") << TSkipReason::AllUnchanged << false;
    // Despite the word in its name this is no refusal of the input: the tool was turned down, not
    // the file, so the input is reported as skipped.
    QTest::newRow("tool refused") << TSkipReason::ToolRefused << false;
}

void TOutcomeTextsTest::refusals()
{
    QFETCH(TSkipReason, reason);
    QFETCH(bool, refusal);
    QCOMPARE(IsRefusal(reason), refusal);
}

void TOutcomeTextsTest::toolCannotExtract_data()
{
    QTest::addColumn<QString>("codecId");
    QTest::addColumn<QString>("text");
    // The codec ID is shown as the file has it, slashes included, because this is a message and
    // not a file name.
    QTest::newRow("a codec") << "V_MPEG4/ISO/ASP" << "mkvextract cannot extract V_MPEG4/ISO/ASP tracks";
    // Not "mkvextract cannot extract  tracks": the entry, not the tool, is at fault.
    QTest::newRow("no codec ID") << "" << "its track entry is damaged: it has no CodecID";
}

void TOutcomeTextsTest::toolCannotExtract()
{
    QFETCH(QString, codecId);
    QFETCH(QString, text);
    QCOMPARE(ToolCannotExtractText(codecId), text);
}

// The braces hold the outcome, the exit code and the system's error text. An empty expected text
// means the ending needs no message.
void TOutcomeTextsTest::toolEndings_data()
{
    QTest::addColumn<TCommandEnd>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("succeeded") << TCommandEnd{TCommandOutcome::Succeeded, 0, {}} << "";
    // Exit code 1 with warnings gives no text, so it is the outcome that decides and not whether
    // the code is zero.
    QTest::newRow("warnings") << TCommandEnd{TCommandOutcome::SucceededWithWarnings, 1, {}} << "";
    QTest::newRow("failed") << TCommandEnd{TCommandOutcome::Failed, 2, {}} << "mkvextract ended with exit code 2.";
    // The exit code has no meaning when the tool never ran, so the text leaves it out and gives
    // the system's reason in brackets instead.
    QTest::newRow("not started") << TCommandEnd{TCommandOutcome::FailedToStart, 0, "No such file or directory"}
                                 << R"(Can't run "/opt/mkv tools/mkvextract" (No such file or directory).)";
}

// The tool by its name, but the whole path of one that could not be run.
void TOutcomeTextsTest::toolEndings()
{
    QFETCH(TCommandEnd, end);
    QFETCH(QString, text);
    // One path serves each row: a tool that ran and failed is called "mkvextract", while one that
    // did not start is shown with its folder. The space in "mkv tools" is why the quotes around
    // the path matter.
    QCOMPARE(ToolEndText("/opt/mkv tools/mkvextract", end), text);
}

void TOutcomeTextsTest::inputOutcomes_data()
{
    QTest::addColumn<TInputReport>("report");
    QTest::addColumn<QString>("text");
    // With an empty message the word stands alone, without a colon after it.
    QTest::newRow("done") << Report(TInputOutcome::Done, {}) << "done";
    QTest::newRow("failed") << Report(TInputOutcome::Failed, "mkvextract crashed. Its partial files were removed.")
                            << "failed: mkvextract crashed. Its partial files were removed.";
    QTest::newRow("skipped") << Report(TInputOutcome::Skipped, "nothing in it matches the selection", TSkipReason::NothingSelected)
                             << "skipped: nothing in it matches the selection";
    // The outcome is Skipped here as in the row above. Only the skip reason differs, and
    // NotMatroska turns the word into "refused", in line with IsRefusal.
    QTest::newRow("refused") << Report(TInputOutcome::Skipped, "not a Matroska file", TSkipReason::NotMatroska)
                             << "refused: not a Matroska file";
}

void TOutcomeTextsTest::inputOutcomes()
{
    QFETCH(TInputReport, report);
    QFETCH(QString, text);
    QCOMPARE(InputOutcomeText(report), text);
}

// Each conflict with the output it stops, named as the dry run names outputs.
void TOutcomeTextsTest::conflictLines()
{
    TPlan plan;
    plan.Inputs.resize(2);
    plan.Inputs[0].InputPath = "/in/movie.mkv";
    plan.Inputs[0].Outputs = {Output(TOutputKind::Track, 2, "/out/movie_Track2.ac3")};
    plan.Inputs[1].InputPath = "/in/other.mkv";
    // Just the first of these three is in a conflict; the others are there for the labels below,
    // where an attachment is numbered by itself and the cues and timestamps name the track they
    // come from.
    plan.Inputs[1].Outputs = {Output(TOutputKind::Cues, 3, "/out/movie/cues.txt"),
                              Output(TOutputKind::Attachment, 1, "/out/font.ttf"),
                              Output(TOutputKind::Timestamps, 1, "/out/t.txt")};
    // The first two numbers are indexes into the plan, input and then output: {1, 0} is the cues
    // file of other.mkv. For Exists the path is the output's own, for Blocked it is what stands
    // where a folder is needed.
    const std::vector<TConflict> conflicts{{0, 0, TConflictKind::Exists, "/out/movie_Track2.ac3"},
                                           {1, 0, TConflictKind::Blocked, "/out/movie"}};
    QStringList lines;
    for (const TConflict& conflict : conflicts)
        lines.append(ConflictLine(plan, conflict));
    QCOMPARE(lines, QStringList({"/out/movie_Track2.ac3 (track 2 of /in/movie.mkv): it exists already",
                                 "/out/movie/cues.txt (cues of track 3 of /in/other.mkv): /out/movie is in the way of its folder"}));
    QStringList labels;
    for (const TPlannedOutput& output : plan.Inputs[1].Outputs)
        labels.append(OutputLabel(output));
    QCOMPARE(labels, QStringList({"cues of track 3", "attachment 1", "timestamps of track 1"}));
    QCOMPARE(NotWrittenText("movie_Track1.m4v", "mkvextract did not write it."),
             "not written: movie_Track1.m4v (mkvextract did not write it.)");
    // Without a path the reason becomes the whole text and loses its outer brackets; the ones seen
    // here belong to the reason itself.
    QCOMPARE(NotWrittenText("", "904 tracks were not read (past the reader's limits)"),
             "not written: 904 tracks were not read (past the reader's limits)");
}

void TOutcomeTextsTest::summaries()
{
    TRunReport report;
    TInputReport done = Report(TInputOutcome::Done, {});
    // The number of files in a summary comes from the sizes of these lists, so empty entries are
    // enough: 4 here and 1 below make "5 files".
    done.Written.resize(4);
    TInputReport warned = Report(TInputOutcome::DoneWithWarnings, {});
    warned.Written.resize(1);
    report.Inputs = {done, warned, Report(TInputOutcome::Failed, "x"), Report(TInputOutcome::Skipped, "y")};
    // The time is in milliseconds and is cut to whole seconds, not rounded: 64,900 gives 1:04.
    // Nothing was left unwritten, so that part of the sentence is absent.
    QCOMPARE(RunSummaryText(report, 64'900), "Extracted 5 files from 4 inputs in 1:04: 1 done, 1 with warnings, 1 failed, 1 skipped.");

    // The files of the plan that are not there, by why: a failed input's are all lost.
    TInputReport failed = Report(TInputOutcome::Failed, "x");
    // A failed input counts with its planned outputs. In the sum below "4 failed" is these 3 and
    // the one the warned input did not get; the unplaced entry in the failed input's own list adds
    // no fifth.
    failed.Planned = 3;
    warned.Skipped.resize(2);
    TUnwrittenOutput notPlaced;
    notPlaced.Reason = "mkvextract did not write it.";
    TUnwrittenOutput leftOut;
    leftOut.Reason = "needs mkvextract";
    // This flag, not the reason's words, moves an entry from "failed" to "left out". Both inputs
    // have one such entry, hence "2 left out".
    leftOut.LeftOut = true;
    warned.NotWritten = {notPlaced, leftOut};
    failed.NotWritten = {leftOut, notPlaced};
    report.Inputs = {done, warned, failed};
    // Without a duration the words "in 1:04" fall away and the rest keeps its form.
    QCOMPARE(RunSummaryText(report, std::nullopt),
             "Extracted 5 files from 3 inputs: 1 done, 1 with warnings, 1 failed; not written: 2 skipped, 2 left out, 4 failed.");

    // Files in place already are counted apart; a run that found them all has nothing to do.
    done.Unchanged.resize(3);
    // With the failed input gone, its three failures and its left-out entry go from the sums too.
    // The three unchanged files are not added to the five extracted.
    report.Inputs = {done, warned};
    QCOMPARE(RunSummaryText(report, std::nullopt),
             "Extracted 5 files from 2 inputs: 1 done, 1 with warnings; 3 unchanged; not written: 2 skipped, 1 left out, 1 failed.");
    TInputReport inPlace = Report(TInputOutcome::Skipped, "nothing to do: 2 outputs already in place");
    inPlace.Skip = TSkipReason::AllUnchanged;
    inPlace.Unchanged.resize(2);
    TInputReport nothing = Report(TInputOutcome::Skipped, "nothing in it matches the selection");
    nothing.Skip = TSkipReason::NothingSelected;
    report.Inputs = {inPlace, nothing, inPlace};
    // The two inputs in place give 2 + 2 = 4, and the one with nothing selected adds none and does
    // not change the wording. The duration is given but not shown, as nothing was extracted.
    QCOMPARE(RunSummaryText(report, 4'000), "Nothing to do: 4 outputs already in place.");

    report.Inputs = {Report(TInputOutcome::Done, {})};
    report.Inputs[0].Written.resize(1);
    // Both nouns turn singular at one, each by its own count.
    QCOMPARE(RunSummaryText(report, 4'000), "Extracted 1 file from 1 input in 0:04: 1 done.");

    // An aborted run gets another sentence, without the counts by outcome. The input that was not
    // started still counts among the "2 inputs".
    report.Aborted = true;
    report.Inputs.push_back(Report(TInputOutcome::Aborted, "Not started."));
    QCOMPARE(RunSummaryText(report, 4'000),
             "Aborted after 0:04: extracted 1 file from 2 inputs; the files of the inputs that were running were removed.");
    QCOMPARE(RunSummaryText(report, std::nullopt),
             "Aborted: extracted 1 file from 2 inputs; the files of the inputs that were running were removed.");
}

// No test needs a window, so a core application is enough. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TOutcomeTextsTest)
#include "tst_outcometexts.moc"
