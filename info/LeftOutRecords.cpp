#include "LeftOutRecords.h"

#include <QStringList>

QString LeftOutText(const TLeftOutRecords& leftOut)
{
    QStringList parts;
    for (const TLeftOutKind& kind : LeftOutKinds)
        if (const std::uint64_t count = leftOut.*kind.Count; count > 0)
            parts.append(QStringLiteral("%1 %2").arg(count).arg(QLatin1String(kind.Words)));
    return parts.join(QStringLiteral(", "));
}
