#pragma once

#include <QList>
#include <QString>
#include <QTest>

// One row of page 3's event log as a test sees it: its text and its icon (the event
// log's numbers: 0 information, 1 error, 2 warning; -1 when the row shows none of them).
struct TLogRow
{
    QString Message;
    int Icon = 0;

    bool operator==(const TLogRow& other) const = default;
};

using TLogRows = QList<TLogRow>;

namespace QTest
{
template <>
inline char* toString(const TLogRow& row)
{
    return toString(QStringLiteral("(%1, %2)").arg(row.Message).arg(row.Icon));
}
} // namespace QTest
