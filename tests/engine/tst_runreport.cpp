#include "RunReport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

class TRunReportTest : public QObject
{
    Q_OBJECT

private slots:
    void Json();
    void WhatTheReaderPassedOver();
};

// Every key, in the document the command writes for --report.
void TRunReportTest::Json()
{
    TRunReport report;
    report.Tool = "/usr/bin/mkvextract";
    report.ToolVersion = "74.0.0";
    TInputReport done;
    done.InputPath = "/video/movie.mkv";
    done.Outcome = TInputOutcome::DoneWithWarnings;
    done.Program = "/usr/bin/mkvextract";
    done.Arguments = QStringList{"/video/movie.mkv", "--gui-mode", "tracks", "1:/video/.q/1.ac3"};
    done.ExitCode = 1;
    done.Warnings = QStringList{"A warning"};
    done.MoreWarnings = 1999900;
    done.Written.push_back({TOutputKind::Track, 1, 2, "/video/movie_Track2.ac3", 32256, TWriter::Tool, {}});
    done.Written.push_back({TOutputKind::Track, 3, 4, "/video/movie_Track4.srt", 900, TWriter::Native, {}});
    done.Written.push_back({TOutputKind::Track, 4, 5, "/video/movie_Track5.ass", 800, TWriter::Tool, "bzlib compression"});
    done.Written.push_back({TOutputKind::Attachment, -1, 3, "/video/font.ttf", 700, TWriter::Native, {}});
    done.NotWritten.push_back({TOutputKind::Chapters, -1, 0, "/video/movie_Chapters.xml", "mkvextract did not write it."});
    done.Unchanged.push_back({TOutputKind::Attachment, 2, 2, "/video/logo.png", "unchanged: already in place"});
    done.Absent = QStringList{"no tags in it"};
    TInputReport failed;
    failed.InputPath = "/video/other.mkv";
    failed.Outcome = TInputOutcome::Failed;
    failed.Message = "mkvextract crashed. Its partial files were removed.";
    failed.Program = "/usr/bin/mkvextract";
    failed.Errors = QStringList{"An error"};
    failed.PartialFilesRemoved = true;
    failed.CleanupError = "none really";
    TInputReport skipped;
    skipped.InputPath = "/video/empty.mkv";
    skipped.Message = "Nothing selected in it.";
    report.Inputs = {done, failed, skipped};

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
    QCOMPARE(RunReportJson(report).toJson(QJsonDocument::Indented), expected);
}

// Tracks the reader passed over are one entry with no path, no ID and no number.
void TRunReportTest::WhatTheReaderPassedOver()
{
    TInputPlan input;
    TPlannedOutput unread;
    unread.Kind = TOutputKind::Track;
    input.LeftOut.push_back({unread, "904 tracks were not read (past the reader's limits)"});
    TRunReport report;
    TInputReport skipped;
    skipped.NotWritten = PlannedReport(input).NotWritten;
    report.Inputs.push_back(skipped);
    const QJsonObject entry = RunReportJson(report).object()["inputs"][0]["not_written"][0].toObject();
    QCOMPARE(entry["kind"].toString(), "track");
    QVERIFY(entry["id"].isNull());
    QVERIFY(entry["number"].isNull());
    QCOMPARE(entry["path"].toString(), "");
    QCOMPARE(entry["reason"].toString(), "904 tracks were not read (past the reader's limits)");
}

QTEST_GUILESS_MAIN(TRunReportTest)
#include "tst_runreport.moc"
