#include "QueueTexts.h"

#include "InfoOutcome.h"
#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "PathText.h"

#include <QDir>
#include <QStringList>

namespace
{

// Files named in the notice itself; the details name them all.
constexpr std::size_t KNamedFiles = 3;

QString Files(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

} // namespace

QString QueueCaption(const TInputQueue& queue)
{
    const QString caption = QStringLiteral("Information");
    const int known = queue.KnownCount();
    const int read = queue.ReadCount();
    const int notRead = static_cast<int>(queue.NotReadFiles().size());
    if (queue.IsBusy())
        return known > 1 ? caption + QStringLiteral(" (%1 of %2 files read)").arg(queue.SettledCount()).arg(known) : caption;
    if (notRead > 0)
        return caption + QStringLiteral(" (%1 read, %2 not read)").arg(Files(read)).arg(notRead);
    return read > 1 ? caption + QStringLiteral(" (%1 files)").arg(read) : caption;
}

QString ReadingText(const TInputQueue& queue)
{
    if (!queue.IsBusy())
        return {};
    if (queue.KnownCount() == 0)
        return QStringLiteral("Searching for files...");
    return QStringLiteral("Reading %1 of %2 files...").arg(queue.SettledCount()).arg(queue.KnownCount());
}

TNotReadNotice NotReadNotice(const std::vector<std::shared_ptr<const TMatroskaInfo>>& notRead)
{
    if (notRead.empty())
        return {};
    QStringList named;
    QStringList details;
    for (const auto& info : notRead) {
        const QString reason = OutcomeWords(*info).Reason;
        if (static_cast<std::size_t>(named.size()) < KNamedFiles)
            named.append(QStringLiteral("%1 (%2)").arg(FileNamePart(info->Path), reason));
        details.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(info->Path), reason));
    }
    const std::size_t more = notRead.size() - static_cast<std::size_t>(named.size());
    if (more > 0)
        named.append(QStringLiteral("and %1 more").arg(more));
    const int count = static_cast<int>(notRead.size());
    return {QStringLiteral("%1 cannot be read: %2").arg(Files(count), named.join(u", ")), details.join(u'\n')};
}

TInfoRefs RunFiles(const TInputQueue& queue)
{
    TInfoRefs files;
    for (const auto& file : queue.SettledFiles())
        files.push_back(file.get());
    return files;
}
