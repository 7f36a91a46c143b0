#pragma once

#include "MessageKinds.h"

#include <QMetaType>
#include <QString>

// What a run of page 3 asks the window to show.

// A message box.
struct TMessageBox
{
    TMessageKind Icon = TMessageKind::Information;
    TMessageButtons Button = TMessageButtons::Ok;
    QString Text;
};

// How a run of page 3 ended.
enum class TRunEnd
{
    Complete,
    CompleteWithWarnings, // the tool warned, or some file or output is not there
    Failed,
    Aborted,
};

// What page 3 says of a run that is over: its header's caption and comment, and the
// label beside the bar ("Process Complete", ..., "Complete").
struct TRunEndTexts
{
    QString Caption;
    QString Comment;
    QString Label;
};

TRunEndTexts RunEndTexts(TRunEnd end);

// Where the bar stands once the run is over: full after a complete run, where it
// stopped after a failed or aborted one.
inline int RunEndPosition(TRunEnd end, int position)
{
    return end == TRunEnd::Complete || end == TRunEnd::CompleteWithWarnings ? 100 : position;
}

// Page 3's header while a run goes on.
QString RunningCaption();
QString RunningComment();

// Page 2's refusals, which both runs give.
QString MissingToolFolderText();

Q_DECLARE_METATYPE(TMessageBox)
Q_DECLARE_METATYPE(TRunEnd)
