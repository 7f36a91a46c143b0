// Writes the one-track file of each asked codec ID into a folder as <n>.mkv and
// prints "<n> <codec ID> <extension of the table>", tab-separated, a line each: the
// inputs of capture-mkvextract.sh.

#include "CodecSamples.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: codec-track-files FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    const QStringList ids = AskedCodecIds();
    for (qsizetype n = 0; n < ids.size(); ++n) {
        QFile file(folder.filePath(QString::number(n) + QStringLiteral(".mkv")));
        const QByteArray bytes = OneTrackFile(ids[n]);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "codec-track-files: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        std::printf("%lld\t%s\t%s\n", static_cast<long long>(n), qPrintable(ids[n]), qPrintable(CodecExtension(ids[n])));
    }
    return 0;
}
