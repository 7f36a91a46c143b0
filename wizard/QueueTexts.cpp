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

// A file of the notice with what is said of it.
struct TFileNote
{
    const TMatroskaInfo* Info;
    QString Reason;
};

// What is damaged in a file that was read: "track 1 lacks TrackType, CodecID; track 3
// lacks CodecID"; empty when nothing is.
QString DamageText(const TMatroskaInfo& info)
{
    QStringList tracks;
    for (const TTrackInfo& track : info.Tracks)
        if (!track.MissingElements.isEmpty())
            //: %1 is a track's number, %2 the elements its entry lacks: "TrackType, CodecID".
            tracks.append(QCoreApplication::translate("QueueTexts", "track %1 lacks %2")
                              .arg(QString::number(track.Number), track.MissingElements.join(QStringLiteral(", "))));
    return tracks.join(QStringLiteral("; "));
}

// Adds the sentence of the files, the first few named, on a line of its own, and a
// line of details per file.
void AddSentence(TNotReadNotice& notice, const char* sentence, const std::vector<TFileNote>& notes)
{
    if (notes.empty())
        return;
    QStringList named;
    QStringList details;
    for (const TFileNote& note : notes) {
        if (static_cast<std::size_t>(named.size()) < KNamedFiles)
            named.append(QStringLiteral("%1 (%2)").arg(FileNamePart(note.Info->Path), note.Reason));
        details.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(note.Info->Path), note.Reason));
    }
    const int more = static_cast<int>(notes.size()) - static_cast<int>(named.size());
    //: The files past those named: "notes.mkv (not a Matroska file), and 4 more".
    if (more > 0)
        named.append(QCoreApplication::translate("QueueTexts", "and %n more", nullptr, more));
    const QString text = QCoreApplication::translate("QueueTexts", sentence, nullptr, static_cast<int>(notes.size()))
                             .arg(named.join(u", "));
    notice.Text += (notice.Text.isEmpty() ? QString() : QStringLiteral("\n")) + text;
    notice.Details += (notice.Details.isEmpty() ? QString() : QStringLiteral("\n")) + details.join(u'\n');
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

TNotReadNotice NotReadNotice(const std::vector<std::shared_ptr<const TMatroskaInfo>>& notRead,
                             const std::vector<std::shared_ptr<const TMatroskaInfo>>& read)
{
    std::vector<TFileNote> notes;
    for (const auto& info : notRead)
        notes.push_back({info.get(), OutcomeWords(*info).Reason});
    TNotReadNotice notice;
    //: %1 names the files with why: "notes.mkv (not a Matroska file), a.mkv (...)".
    AddSentence(notice, QT_TRANSLATE_N_NOOP("QueueTexts", "%n files cannot be read: %1"), notes);
    notes.clear();
    for (const auto& info : read)
        if (const QString damage = DamageText(*info); !damage.isEmpty())
            notes.push_back({info.get(), damage});
    //: %1 names the files with what is damaged: "a.mkv (track 1 lacks CodecID)".
    AddSentence(notice, QT_TRANSLATE_N_NOOP("QueueTexts", "%n files are damaged: %1"), notes);
    return notice;
}

TInfoRefs RunFiles(const TInputQueue& queue)
{
    TInfoRefs files;
    for (const auto& file : queue.SettledFiles())
        files.push_back(file.get());
    return files;
}
