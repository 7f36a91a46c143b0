/*
 * Joins the non-zero counts into one comma-separated text, in the order of the LeftOutKinds table;
 * a count above INT_MAX is shown as INT_MAX, since translate takes an int.
 */
#include "LeftOutRecords.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <climits>

QString LeftOutText(const TLeftOutRecords& leftOut)
{
    QStringList parts;
    for (const TLeftOutKind& kind : LeftOutKinds)
        if (const std::uint64_t count = leftOut.*kind.Count; count > 0)
            parts.append(QCoreApplication::translate("LeftOutRecords", kind.Words, nullptr,
                                                     int(std::min<std::uint64_t>(count, INT_MAX))));
    return parts.join(QStringLiteral(", "));
}
