#include "SaveWholeFile.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

void SaveWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(fileName);
    // Folders that allow no temporary file beside the target are written in place.
    file.setDirectWriteFallback(true);
    const auto fail = [&] {
        throw std::runtime_error(QString("Can't write file %1 (%2)")
                                     .arg(QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    try {
        write(file);
    } catch (const std::runtime_error&) {
        fail();
    }
    if (!file.commit())
        fail();
}
