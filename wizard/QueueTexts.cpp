#include "QueueTexts.h"

#include "InfoOutcome.h"
#include "InputQueue.h"
#include "MatroskaInfo.h"
#include "PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace
{

// Files named in the notice itself; the details name them all.
constexpr std::size_t KNamedFiles = 3;

QString Files(int count)
{
    return QCoreApplication::translate("QueueTexts", "%n files", nullptr, count);
}

} // namespace

QString QueueCaption(const TInputQueue& queue)
{
    //: The caption of the information tree's box.
    const QString caption = QCoreApplication::translate("QueueTexts", "Information");
    const int known = queue.KnownCount();
    const int read = queue.ReadCount();
    const int notRead = static_cast<int>(queue.NotReadFiles().size());
    if (queue.IsBusy())
        return known > 1 ? QCoreApplication::translate("QueueTexts", "Information (%1 of %2 files read)")
                               .arg(queue.SettledCount())
                               .arg(known)
                         : caption;
    if (notRead > 0)
        //: %1 is a number of files read ("3 files"), %2 the number of files not read.
        return QCoreApplication::translate("QueueTexts", "Information (%1 read, %2 not read)")
            .arg(Files(read))
            .arg(notRead);
    return read > 1 ? QCoreApplication::translate("QueueTexts", "Information (%n files)", nullptr, read) : caption;
}

QString ReadingText(const TInputQueue& queue)
{
    if (!queue.IsBusy())
        return {};
    if (queue.KnownCount() == 0)
        return QCoreApplication::translate("QueueTexts", "Searching for files...");
    return QCoreApplication::translate("QueueTexts", "Reading %1 of %2 files...")
        .arg(queue.SettledCount())
        .arg(queue.KnownCount());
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
    const int more = static_cast<int>(notRead.size()) - static_cast<int>(named.size());
    //: The files not read past those named: "notes.mkv (not a Matroska file), and 4 more".
    if (more > 0)
        named.append(QCoreApplication::translate("QueueTexts", "and %n more", nullptr, more));
    const int count = static_cast<int>(notRead.size());
    //: %1 names the files with why: "notes.mkv (not a Matroska file), a.mkv (...)".
    const QString text = QCoreApplication::translate("QueueTexts", "%n files cannot be read: %1", nullptr, count);
    return {text.arg(named.join(u", ")), details.join(u'\n')};
}

TInfoRefs RunFiles(const TInputQueue& queue)
{
    TInfoRefs files;
    for (const auto& file : queue.SettledFiles())
        files.push_back(file.get());
    return files;
}
