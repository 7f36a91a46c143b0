/*
 * Cuts a byte stream into lines, keeping the unfinished one in PendingLine between reads. Feed
 * appends runs of ordinary bytes and completes lines through EndLine. Finish gives what is left,
 * and Reset clears the state before another stream.
 */
#include "LineSplitter.h"

#include <algorithm>

namespace
{

bool IsSpecial(char byte)
{
    return byte == '\0' || byte == '\r' || byte == '\n';
}

} // namespace

std::vector<TOutputLine> TLineSplitter::Feed(QByteArrayView bytes)
{
    std::vector<TOutputLine> lines;
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size) {
        const char byte = data[at];
        if (byte == '\0') {
            ++at;
            continue;
        }
        if (byte == '\r' || byte == '\n') {
            // An LF right after a CR belongs to the same line end: "a\r\n" gives one line, "a\n\n"
            // gives two, the second empty.
            if (!(byte == '\n' && LastWasCarriageReturn))
                EndLine(lines);
            LastWasCarriageReturn = byte == '\r';
            ++at;
            continue;
        }
        LastWasCarriageReturn = false;
        // A run of ordinary bytes is appended at once, cut where a line is full.
        const qsizetype runEnd = std::find_if(data + at, data + size, IsSpecial) - data;
        while (at < runEnd) {
            // Cut only when another ordinary byte follows, so a line of exactly MaxLineLength
            // brings no empty line after it.
            if (PendingLine.size() == MaxLineLength)
                EndLine(lines);
            const qsizetype take = std::min(runEnd - at, MaxLineLength - PendingLine.size());
            PendingLine.append(data + at, take);
            at += take;
        }
    }
    // With 10 bytes delivered, the text comes again at 20 or more.
    if (!PendingLine.isEmpty() && PendingLine.size() >= 2 * DeliveredLength) {
        lines.push_back({PendingLine, otBeginningOfLine});
        DeliveredLength = PendingLine.size();
    }
    return lines;
}

std::optional<TOutputLine> TLineSplitter::Finish()
{
    if (PendingLine.isEmpty())
        return std::nullopt;
    std::vector<TOutputLine> lines;
    EndLine(lines);
    return std::move(lines.front());
}

void TLineSplitter::Reset()
{
    PendingLine.clear();
    DeliveredLength = 0;
    LastWasCarriageReturn = false;
}

void TLineSplitter::EndLine(std::vector<TOutputLine>& lines)
{
    lines.push_back({std::move(PendingLine), otEntireLine});
    PendingLine = QByteArray();
    DeliveredLength = 0;
}
