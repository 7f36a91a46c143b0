#include "SaveWholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <stdexcept>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace
{

// What the exports write to: every byte goes to the file at once (nothing waits in a
// buffer for the commit, whose flush failure QSaveFile does not count), and a short
// write is tried again, so that a failure is met with the system's reason.
class TFileWriter : public QIODevice
{
public:
    explicit TFileWriter(QSaveFile& file)
        : File(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool Failed = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            const qint64 written = File.write(data + done, size - done);
            if (written <= 0) {
                setErrorString(File.errorString());
                Failed = true;
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    QSaveFile& File;
};

// The data on the disk before the file takes the earlier one's place: a network or
// full disk may only say now that it could not keep what it took.
QString SyncError(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return QString::fromStdString(std::generic_category().message(errno));
#else
    Q_UNUSED(file);
#endif
    return {};
}

} // namespace

void SaveWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    const auto fail = [&](const QString& reason) {
        throw std::runtime_error(QCoreApplication::translate("SaveFile", "Can't write file %1 (%2)")
                                     .arg(QDir::toNativeSeparators(fileName), reason)
                                     .toStdString());
    };
    // Always through a temporary file: writing in place when none can be made beside
    // the target (QSaveFile's direct-write fallback) would lose the earlier file to
    // any failure. Until the commit, the earlier file is untouched; a QSaveFile left
    // uncommitted removes its temporary file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file.errorString());
    TFileWriter writer(file);
    try {
        write(writer);
    } catch (const std::runtime_error& error) {
        fail(writer.Failed ? writer.errorString() : QString::fromUtf8(error.what()));
    }
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
    if (const QString reason = SyncError(file); !reason.isEmpty())
        fail(reason);
    if (!file.commit())
        fail(file.errorString());
}
