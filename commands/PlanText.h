#pragma once

#include "Plan.h"

#include <QString>
#include <QStringList>

#include <vector>

// The plan as qorvex-extract prints it: what --dry-run shows and the conflicts that
// stop a run.

// Per input: its path, then one line per output ("  track 2 -> /out/a_Track2.ac3"),
// the outputs the skip policy left out, the selected tracks the tool cannot write
// ("  track 1 -> /out/a_Track1.m4v (not written: ...)"), and the tool's command line
// after "  $ ", as a shell reads it back; or "path: why nothing is done" and the
// tracks left out.
QStringList DryRunLines(const TPlan& plan);

// One line per input the plan refuses, as the run would print it: "/in/notes.mkv:
// refused: not a Matroska file". One that could not be opened is left out: reading the
// inputs named it already.
QStringList RefusalLines(const TPlan& plan);

// One line per conflict: "  /out/a.ac3 (track 2 of /in/a.mkv): it exists already".
QStringList ConflictLines(const TPlan& plan, const std::vector<TConflict>& conflicts);
