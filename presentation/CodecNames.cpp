#include "CodecNames.h"

#include "CodecTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

// The built-in text lives in this static library; without this call the linker
// may leave it out of the program.
static void RegisterBuiltInCodecNames()
{
    Q_INIT_RESOURCE(codecnames);
}

namespace
{

const QString OverrideFileName = QStringLiteral("CodecsFriendlyNames.ini");
const QString BuiltInResource = QStringLiteral(":/CODECS_FRIENDLY_NAMES");

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("CodecNames", "Cannot read the codec names file \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), file.errorString())
                .toStdString());
    return bytes;
}

// Lines end at CR LF, a lone CR or a lone LF; a last line without an end counts too.
// Latin-1 keeps every byte, control characters included.
QStringList SplitLines(const QByteArray& bytes)
{
    const QString text = QString::fromLatin1(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace

TCodecNames::TCodecNames(QStringList lines)
    : CodecNamesLines(std::move(lines))
{
    for (const QString& line : CodecNamesLines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).toCaseFolded();
        if (!FirstValueByKey.contains(key))
            FirstValueByKey.insert(key, line.mid(equals + 1));
    }
}

TCodecNames TCodecNames::LoadCodecNames(const QString& programFolder)
{
    RegisterBuiltInCodecNames();
    const QString overridePath = QDir(programFolder).filePath(OverrideFileName);
    // Only a file replaces the built-in text; a folder of that name does not.
    if (QFileInfo(overridePath).isFile())
        return TCodecNames(SplitLines(ReadWholeFile(overridePath)));
    TCodecNames names(SplitLines(ReadWholeFile(BuiltInResource)));
    names.BuiltIn = true;
    return names;
}

QString TCodecNames::CodecFriendlyName(const QString& key) const
{
    if (key.isEmpty())
        return {};
    const auto found = FirstValueByKey.constFind(key.toCaseFolded());
    // The first matching line decides, even when its value is empty.
    const QString value = found != FirstValueByKey.cend() ? *found : BuiltIn ? BuiltInCodecName(key) : QString();
    if (value.isEmpty())
        return key;
    return value + QStringLiteral(" (") + key + u')';
}
