/*
 * Checks how the report of a run becomes a JSON document and how it is reduced to one ending. The
 * tests fill the report structures by hand, so the paths in them are only text and no tool is run.
 * One test compares the whole JSON text, one looks into a single entry made from a plan, and a
 * table pairs reports with the ending expected of them. Two helpers build the inputs for that
 * table, which depends on outcomes, skip reasons and which lists are filled.
 */
#include "RunReport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// Lets a test table hold the enum in a column. The macro has to stand outside any namespace and
// before the first use of the type there.
Q_DECLARE_METATYPE(TRunEnding)

namespace
{

// The skip reason matters for skipped inputs: NothingSelected leaves a run Done, while NotMatroska
// makes it Failed.
TInputReport Input(TInputOutcome outcome, TSkipReason skip = TSkipReason::None)
{
    TInputReport input;
    input.Outcome = outcome;
    input.Skip = skip;
    return input;
}

// An input of a run or a dry run with what the plan lacks or leaves out.
TInputReport Lacking(TInputOutcome outcome, bool written, bool notWritten, bool absent, bool unchanged)
{
    // Each flag puts one entry in its list, blank except for Absent, since the rows ask only
    // whether a list is empty. The calls pass bare bools in the order written, not written,
    // absent, unchanged: "false, false, true, false" is an input that only lacks something.
    TInputReport input = Input(outcome);
    if (written)
        input.Written.push_back({});
    if (notWritten)
        input.NotWritten.push_back({});
    if (absent)
        input.Absent = QStringList{"no tags in it"};
    if (unchanged)
        input.Unchanged.push_back({});
    return input;
}

} // namespace

class TRunReportTest : public QObject
{
    Q_OBJECT

private slots:
    void Json();
    void WhatTheReaderPassedOver();
    void Endings_data();
    void Endings();
};

// Every key, in the document the command writes for --report.
void TRunReportTest::Json()
{
    TRunReport report;
    report.Tool = "/usr/bin/mkvextract";
    report.ToolVersion = "74.0.0";
    // This input fills most of the lists and fields, while the other two leave many at their
    // defaults, so the document shows both the filled and the null or empty form of a key.
    TInputReport done;
    done.InputPath = "/video/movie.mkv";
    done.Outcome = TInputOutcome::DoneWithWarnings;
    done.Program = "/usr/bin/mkvextract";
    // Arguments stay a list and become one JSON string each; they are not joined into a command
    // line.
    done.Arguments = QStringList{"/video/movie.mkv", "--gui-mode", "tracks", "1:/video/.q/1.ac3"};
    done.ExitCode = 1;
    done.Warnings = QStringList{"A warning"};
    // Counts warnings beyond those in the list: the document shows one text under "warnings" and
    // this number under "more_warnings".
    done.MoreWarnings = 1999900;
    // The values are the kind, ID, number, path, size, writer and fallback, in that order. The
    // empty fallback becomes null in the document.
    done.Written.push_back({TOutputKind::Track, 1, 2, "/video/movie_Track2.ac3", 32256, TWriter::Tool, {}});
    done.Written.push_back({TOutputKind::Track, 3, 4, "/video/movie_Track4.srt", 900, TWriter::Native, {}});
    // A fallback text is written out as it is, next to the tool as the writer.
    done.Written.push_back({TOutputKind::Track, 4, 5, "/video/movie_Track5.ass", 800, TWriter::Tool, "bzlib compression"});
    // An ID of -1 means none and becomes null, while the number 3 is kept.
    done.Written.push_back({TOutputKind::Attachment, -1, 3, "/video/font.ttf", 700, TWriter::Native, {}});
    // Chapters have neither ID nor number: -1 and 0 both become null.
    done.NotWritten.push_back({TOutputKind::Chapters, -1, 0, "/video/movie_Chapters.xml", "mkvextract did not write it."});
    done.Unchanged.push_back({TOutputKind::Attachment, 2, 2, "/video/logo.png", "unchanged: already in place"});
    done.Absent = QStringList{"no tags in it"};
    // The exit code is left unset, which gives null and not 0, so it cannot be taken for a
    // success.
    TInputReport failed;
    failed.InputPath = "/video/other.mkv";
    failed.Outcome = TInputOutcome::Failed;
    failed.Message = "mkvextract crashed. Its partial files were removed.";
    failed.Program = "/usr/bin/mkvextract";
    failed.Errors = QStringList{"An error"};
    failed.PartialFilesRemoved = true;
    failed.CleanupError = "none really";
    // Its outcome is not set, yet the document has "skipped": that is the default of a new input
    // report.
    TInputReport skipped;
    skipped.InputPath = "/video/empty.mkv";
    skipped.Message = "Nothing selected in it.";
    report.Inputs = {done, failed, skipped};

    // QJsonObject keeps its keys sorted, so they stand here in alphabetical order whatever the
    // order they were added in. The counts follow from the inputs: the four written entries of the
    // first give "files_written" 4, and its outcome counts under "done_with_warnings" and not also
    // under "done".
    const QByteArray expected = R"({
    "aborted": false,
    "counts": {
        "aborted": 0,
        "done": 0,
        "done_with_warnings": 1,
        "failed": 1,
        "files_written": 4,
        "inputs": 3,
        "skipped": 1,
        "unchanged": 1
    },
    "inputs": [
        {
            "absent": [
                "no tags in it"
            ],
            "arguments": [
                "/video/movie.mkv",
                "--gui-mode",
                "tracks",
                "1:/video/.q/1.ac3"
            ],
            "cleanup_error": null,
            "errors": [
            ],
            "exit_code": 1,
            "input": "/video/movie.mkv",
            "input_bytes": null,
            "message": null,
            "more_errors": 0,
            "more_warnings": 1999900,
            "not_written": [
                {
                    "id": null,
                    "kind": "chapters",
                    "number": null,
                    "path": "/video/movie_Chapters.xml",
                    "path_bytes": null,
                    "reason": "mkvextract did not write it."
                }
            ],
            "outcome": "done_with_warnings",
            "partial_files_removed": false,
            "program": "/usr/bin/mkvextract",
            "unchanged": [
                {
                    "id": 2,
                    "kind": "attachment",
                    "number": 2,
                    "path": "/video/logo.png",
                    "path_bytes": null,
                    "reason": "unchanged: already in place"
                }
            ],
            "warnings": [
                "A warning"
            ],
            "written": [
                {
                    "fallback": null,
                    "id": 1,
                    "kind": "track",
                    "number": 2,
                    "path": "/video/movie_Track2.ac3",
                    "path_bytes": null,
                    "size": 32256,
                    "writer": "mkvextract"
                },
                {
                    "fallback": null,
                    "id": 3,
                    "kind": "track",
                    "number": 4,
                    "path": "/video/movie_Track4.srt",
                    "path_bytes": null,
                    "size": 900,
                    "writer": "native"
                },
                {
                    "fallback": "bzlib compression",
                    "id": 4,
                    "kind": "track",
                    "number": 5,
                    "path": "/video/movie_Track5.ass",
                    "path_bytes": null,
                    "size": 800,
                    "writer": "mkvextract"
                },
                {
                    "fallback": null,
                    "id": null,
                    "kind": "attachment",
                    "number": 3,
                    "path": "/video/font.ttf",
                    "path_bytes": null,
                    "size": 700,
                    "writer": "native"
                }
            ]
        },
        {
            "absent": [
            ],
            "arguments": [
            ],
            "cleanup_error": "none really",
            "errors": [
                "An error"
            ],
            "exit_code": null,
            "input": "/video/other.mkv",
            "input_bytes": null,
            "message": "mkvextract crashed. Its partial files were removed.",
            "more_errors": 0,
            "more_warnings": 0,
            "not_written": [
            ],
            "outcome": "failed",
            "partial_files_removed": true,
            "program": "/usr/bin/mkvextract",
            "unchanged": [
            ],
            "warnings": [
            ],
            "written": [
            ]
        },
        {
            "absent": [
            ],
            "arguments": [
            ],
            "cleanup_error": null,
            "errors": [
            ],
            "exit_code": null,
            "input": "/video/empty.mkv",
            "input_bytes": null,
            "message": "Nothing selected in it.",
            "more_errors": 0,
            "more_warnings": 0,
            "not_written": [
            ],
            "outcome": "skipped",
            "partial_files_removed": false,
            "program": null,
            "unchanged": [
            ],
            "warnings": [
            ],
            "written": [
            ]
        }
    ],
    "refusal": null,
    "tool": "/usr/bin/mkvextract",
    "tool_version": "74.0.0"
}
)";
    // The comparison is byte for byte, so the indent of four spaces, the empty arrays on two lines
    // and the newline at the end all matter.
    QCOMPARE(RunReportJson(report).toJson(QJsonDocument::Indented), expected);
}

// Tracks the reader passed over are one entry with no path, no ID and no number.
void TRunReportTest::WhatTheReaderPassedOver()
{
    TInputPlan input;
    TPlannedOutput unread;
    // Only the kind is set; the ID, the number and the path keep the defaults that the report must
    // show as null, null and an empty text.
    unread.Kind = TOutputKind::Track;
    input.LeftOut.push_back({unread, "904 tracks were not read (past the reader's limits)"});
    TRunReport report;
    TInputReport skipped;
    // PlannedReport turns what the plan left out into entries not written. Only that list is taken
    // over; the rest of the input report keeps its defaults.
    skipped.NotWritten = PlannedReport(input).NotWritten;
    report.Inputs.push_back(skipped);
    const QJsonObject entry = RunReportJson(report).object()["inputs"][0]["not_written"][0].toObject();
    QCOMPARE(entry["kind"].toString(), "track");
    // A key that is absent would give an undefined value, for which isNull() is false, so this
    // also proves that the key is there.
    QVERIFY(entry["id"].isNull());
    QVERIFY(entry["number"].isNull());
    QCOMPARE(entry["path"].toString(), "");
    QCOMPARE(entry["reason"].toString(), "904 tracks were not read (past the reader's limits)");
}

void TRunReportTest::Endings_data()
{
    QTest::addColumn<TRunReport>("report");
    QTest::addColumn<TRunEnding>("ending");

    const TInputReport done = Input(TInputOutcome::Done);
    // Most rows need only the inputs: the refusal is then empty and the run not aborted, so the
    // ending depends on the inputs alone.
    const auto run = [](std::vector<TInputReport> inputs, QString refusal = {}, bool aborted = false) {
        TRunReport report;
        report.Refusal = std::move(refusal);
        report.Aborted = aborted;
        report.Inputs = std::move(inputs);
        return report;
    };
    // An input skipped because nothing in it was selected does not spoil the ending.
    QTest::newRow("done") << run({done, Input(TInputOutcome::Skipped, TSkipReason::NothingSelected)}) << TRunEnding::Done;
    QTest::newRow("nothing to do") << run({Lacking(TInputOutcome::Skipped, false, false, false, true)}) << TRunEnding::Done;
    QTest::newRow("the tool warned") << run({done, Input(TInputOutcome::DoneWithWarnings)}) << TRunEnding::DoneWithWarnings;
    // The input's own outcome is Done, but one output that was not written is enough to turn the
    // run into one with warnings.
    QTest::newRow("an output not written") << run({Lacking(TInputOutcome::Done, true, true, false, false)})
                                           << TRunEnding::DoneWithWarnings;
    // What an input lacks counts only when that input has nothing written and nothing already in
    // place. This row and the next two show the three cases: lacking alone warns, while lacking
    // with a written or an unchanged output ends as Done.
    QTest::newRow("lacking what was asked, nothing else")
        << run({done, Lacking(TInputOutcome::Skipped, false, false, true, false)}) << TRunEnding::DoneWithWarnings;
    QTest::newRow("lacking, but written") << run({Lacking(TInputOutcome::Done, true, false, true, false)}) << TRunEnding::Done;
    QTest::newRow("lacking, but in place") << run({Lacking(TInputOutcome::Skipped, false, false, true, true)})
                                           << TRunEnding::Done;
    // A failure outranks a warning, even when the input with the warning comes first.
    QTest::newRow("a failed input") << run({Input(TInputOutcome::DoneWithWarnings), Input(TInputOutcome::Failed)})
                                    << TRunEnding::Failed;
    // The outcome is only Skipped; the reason NotMatroska is what makes the run count as failed.
    QTest::newRow("a refused input") << run({done, Input(TInputOutcome::Skipped, TSkipReason::NotMatroska)})
                                     << TRunEnding::Failed;
    // An abort outranks the failed input that came before it.
    QTest::newRow("aborted") << run({Input(TInputOutcome::Failed), Input(TInputOutcome::Aborted)}, {}, true)
                             << TRunEnding::Aborted;
    // The refusal text outranks the abort: the aborted flag is set here too, and the ending is
    // still Refused.
    QTest::newRow("the tool refused") << run({Input(TInputOutcome::Skipped, TSkipReason::ToolRefused)}, "too old", true)
                                      << TRunEnding::Refused;
    // A dry run's inputs are planned: they warn for what they leave out.
    QTest::newRow("planned") << run({Lacking(TInputOutcome::Planned, true, false, false, false)}) << TRunEnding::Done;
    // Differs from the row above only in the output not written, which warns for a planned input
    // as it does for a done one.
    QTest::newRow("planned, a track left out") << run({Lacking(TInputOutcome::Planned, true, true, false, false)})
                                               << TRunEnding::DoneWithWarnings;
}

// How a whole run ends, the first that applies of the refusal, the abort, a failure
// and a warning.
void TRunReportTest::Endings()
{
    QFETCH(TRunReport, report);
    QFETCH(TRunEnding, ending);
    QCOMPARE(RunEnding(report), ending);
}

// Creates a QCoreApplication and no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TRunReportTest)
#include "tst_runreport.moc"
