#pragma once

#include <QJsonObject>
#include <QString>

class QIODevice;
struct TMatroskaInfo;

// The JSON form of the typed record, for scripts: one object per file, snake_case
// keys, the same keys for every outcome (README lists them). UIDs are decimal strings,
// since 64 bits do not survive a reader that keeps numbers as doubles, and null where
// the file gives none; times are nanoseconds as numbers beside "hh:mm:ss.nnnnnnnnn"
// texts; binary values are base64.

QJsonObject InfoJsonObject(const TMatroskaInfo& info);

// The object as one line of JSON text, without its line end.
QByteArray CompactJson(const QJsonObject& object);

// Writes one JSON array piece by piece, so that a long list is neither held whole nor
// late: "[", each object compact on a line of its own, "]". Raises std::runtime_error
// with the device's error when a write fails.
class TJsonArrayWriter
{
public:
    explicit TJsonArrayWriter(QIODevice& device);
    void Add(const QJsonObject& object);
    void AddCompact(const QByteArray& compactJson); // made by CompactJson, perhaps on another thread
    void Finish();

private:
    QIODevice& Device;
    bool Empty = true;
    void Write(const QByteArray& bytes);
};
