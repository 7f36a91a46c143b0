#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>

#include <optional>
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

// The longest line delivered. A longer one is cut into lines of this length, so that
// a tool printing megabytes without a line end costs memory and work in proportion to
// what it prints, never more.
inline constexpr qsizetype MaxLineLength = 64 * 1024;

// Splits a process's output, as it arrives in reads of any size, into lines. CR, LF
// and CR LF each end a line, also when the CR ends one read and the LF starts the
// next; NUL bytes are dropped.
class TLineSplitter
{
public:
    // The lines that this read completes, as otEntireLine (a line begun in an earlier
    // read comes whole), then the text left without a line end as otBeginningOfLine.
    // That text is only delivered again once it has at least doubled, so that the
    // beginnings of a line add up to less than twice its length.
    std::vector<TOutputLine> Feed(QByteArrayView bytes);

    // At the end of the output: the text left without a line end, as the entire
    // line it is now (a tool's last message may lack its line end).
    std::optional<TOutputLine> Finish();

    // Forgets everything, for the next process.
    void Reset();

private:
    void EndLine(std::vector<TOutputLine>& lines);

    QByteArray PendingLine;
    qsizetype DeliveredLength = 0; // of PendingLine, as its last otBeginningOfLine
    bool LastWasCarriageReturn = false;
};

Q_DECLARE_METATYPE(TOutputType)
