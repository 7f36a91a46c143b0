#pragma once

#include <QString>

struct TMatroskaInfo;

// How the information pass over one file ended: decided once, by the pass, and worded
// by OutcomeWords wherever it is told.
enum class TInfoOutcome
{
    Read,
    NotOpened,   // missing, unreadable, or not a regular file; Error holds the system's reason
    Refused,     // not a Matroska file: no EBML header (Error says what is there), or another document type
    Unsupported, // a Matroska file of a newer version than the reader reads; Error says so
    Incomplete,  // a Matroska file without a Segment, or cut short before its first Cluster; Error says which
    ReadFailed,  // a Matroska file whose reading stopped at damage; Error says where
};

struct TOutcomeWords
{
    QString Word;    // the JSON form's "outcome": "read", "not_opened", "not_matroska", "read_failed"
    QString Message; // the JSON form's "message"
    QString Reason;  // why the file was not read, for a person ("not a Matroska file"); empty when read
};

TOutcomeWords OutcomeWords(const TMatroskaInfo& info);
