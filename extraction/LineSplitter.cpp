/*
 * Cuts a byte stream into lines, carrying the unfinished rest and a trailing CR over from one Feed
 * to the next, so Reset must separate two streams.
 */
#include "LineSplitter.h"

std::vector<TOutputLine> TLineSplitter::Feed(QByteArrayView bytes)
{
    std::vector<TOutputLine> lines;
    for (const char byte : bytes) {
        // Skipped before the CR flag is touched, so a NUL between CR and LF does not split the
        // pair.
        if (byte == '\0')
            continue;
        if (byte == '\n' && LastWasCarriageReturn) {
            LastWasCarriageReturn = false;
            continue;
        }
        LastWasCarriageReturn = byte == '\r';
        if (byte == '\r' || byte == '\n') {
            lines.push_back({PendingLine, otEntireLine});
            PendingLine.clear();
        } else {
            PendingLine.append(byte);
        }
    }
    // PendingLine is kept: the reads "ab" and "c\n" give "ab" unfinished, then "abc" whole.
    if (!PendingLine.isEmpty())
        lines.push_back({PendingLine, otBeginningOfLine});
    return lines;
}

void TLineSplitter::Reset()
{
    PendingLine.clear();
    LastWasCarriageReturn = false;
}
