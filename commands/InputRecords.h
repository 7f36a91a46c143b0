#pragma once

#include "MatroskaInfo.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TCodecNames;

// The typed records of qorvex-extract's inputs, read by information passes on worker
// threads, so that a folder of thousands of files plans at once.

struct TInputRecord
{
    // A file that could not be opened has only its Path (and Size -1), which the plan
    // takes as "cannot be opened".
    TMatroskaInfo Info;
    QString OpenError; // "Can't open file ..."; empty when it was opened
};

// In the order of the paths. A path that is neither a regular file nor a link to one
// (a pipe, a device) is not opened: reading it could block. Once stopped (asked
// between files, from any thread) says so, the files not yet read stay unread.
std::vector<TInputRecord> ReadInputRecords(const QStringList& paths, const TCodecNames& codecNames,
                                           const std::function<bool()>& stopped = [] { return false; });
