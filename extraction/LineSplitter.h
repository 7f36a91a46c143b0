#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>

#include <vector>

enum TOutputType
{
    otEntireLine,      // a completed line
    otBeginningOfLine, // text so far of a line whose end has not arrived yet
};

struct TOutputLine
{
    QByteArray Text;
    TOutputType Type = otEntireLine;

    bool operator==(const TOutputLine& other) const = default;
};

// Splits a process's output, as it arrives in reads of any size, into lines. CR, LF
// and CR LF each end a line, also when the CR ends one read and the LF starts the
// next; NUL bytes are dropped.
class TLineSplitter
{
public:
    // The lines that this read completes, as otEntireLine (a line begun in an earlier
    // read comes whole), then the text left without a line end as otBeginningOfLine.
    std::vector<TOutputLine> Feed(QByteArrayView bytes);

    // Forgets everything, for the next process. Text left without a line end was
    // already delivered by the read that brought it.
    void Reset();

private:
    QByteArray PendingLine;
    bool LastWasCarriageReturn = false;
};

Q_DECLARE_METATYPE(TOutputType)
