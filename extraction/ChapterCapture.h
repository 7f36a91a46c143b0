#pragma once

#include "LineSplitter.h"

#include <QString>
#include <QStringList>

// The chapters text that mkvextract writes to its output, gathered line by line.
class TChapterCapture
{
public:
    void Clear();

    // A line of the capture, decoded from UTF-8. A line first seen unfinished
    // (otBeginningOfLine) is replaced when more of it arrives, so it is kept once.
    void AddLine(const QByteArray& line, TOutputType type);

    // Removes the tool's own lines that begin with prefix ("Warning:", "Error:") from
    // the chapters text and returns them.
    QStringList TakeToolMessages(const QString& prefix);

    const QStringList& Lines() const { return CapturedLines; }

    // Writes the text as UTF-16LE with the byte-order mark and CR LF after every line,
    // replacing an existing file. The error's description on failure, else empty.
    QString WriteTo(const QString& path) const;

private:
    QStringList CapturedLines;
    bool LastLineUnfinished = false;
};
