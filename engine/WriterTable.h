#pragma once

#include "Plan.h"

#include <QString>
#include <QStringView>

#include <atomic>

class TNativeInput;
struct TNativeResult;
struct TPlaceAt;

// Who writes an output: the one table, keyed by the output's kind and, for a track,
// its codec ID. A row names our own writer (if any), mkvextract's mode for it and the
// names of its file in the input's private folder. The plan, the native writers'
// dispatch and the input's job all read it here; a new writer is a row and its files.

// Our own writer of an output: writes it to target, a name in a folder held open that
// does not exist yet (and beside it the output's other files, under OutputFiles'
// names), reading the input through input. stop is read between pieces of work.
using TNativeWrite = TNativeResult (*)(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                                       const std::atomic<bool>& stop);

struct TWriterRow
{
    TOutputKind Kind = TOutputKind::Track;
    QStringView CodecId; // of a track, matched exactly; empty: the kind's row, for every other codec
    TNativeWrite Native = nullptr; // nullptr: none of ours
    QStringView ToolMode;          // mkvextract's mode that writes it; empty: the tool cannot
    bool ToolWithId = false;       // the mode takes "<id>:<path>", not the path alone
    // The output's file in the private folder, for the tool and for our writer: "{id}"
    // stands for mkvextract's ID, "{number}" for the number the list shows, "{ext}" for
    // the extension. The files beside it take their own extensions (OutputFiles).
    QStringView ToolName;
    QStringView NativeName;
    QStringView Extension; // of the output; empty: its own (a track's codec's, the chapter format's)
};

// The row of an output of the kind; a track's by its codec ID.
const TWriterRow& WriterRow(TOutputKind kind, QStringView codecId = {});

// Whether one of our writers can write the output: its row has one, and an
// attachment's data is in the file.
bool NativeWrites(const TPlannedOutput& output);

// Whether mkvextract can write the output: its kind has a mode, a track's codec is
// one the tool extracts (CodecTable.h), an attachment has an ID the tool reaches.
bool ToolWrites(const TPlannedOutput& output);

// The output's file name in the private folder for its writer.
QString PrivateName(const TPlannedOutput& output, QStringView extension);

// The output, planned for a writer of ours, handed to the tool: its writer and its
// private name change, its extension stays.
void HandToTool(TPlannedOutput& output);

// Why an output is not written when only mkvextract could write it: "needs
// mkvextract", with the reason our writer gave way when there is one.
QString NeedsToolText(const QString& reason = {});
