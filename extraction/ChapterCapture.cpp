/*
 * Collects a tool's UTF-8 output as text lines and saves them as a UTF-16LE file. Clear comes
 * before a new capture, AddLine takes the lines as they arrive, and TakeToolMessages sorts out the
 * tool's own lines before WriteTo puts the rest on disk.
 */
#include "ChapterCapture.h"

#include "Formatting.h"

#include <QSaveFile>

void TChapterCapture::Clear()
{
    CapturedLines.clear();
    LastLineUnfinished = false;
}

void TChapterCapture::AddLine(const QByteArray& line, TOutputType type)
{
    QString text = Utf8ToText(std::string_view(line.constData(), line.size()));
    // Removed before the check for an empty list, so a first line that arrives in two parts loses
    // its mark both times.
    if (LastLineUnfinished)
        CapturedLines.removeLast();
    // The XML form starts with a UTF-8 byte-order mark; the file gets its own.
    if (CapturedLines.isEmpty() && text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    CapturedLines.append(text);
    LastLineUnfinished = type == otBeginningOfLine;
}

QStringList TChapterCapture::TakeToolMessages(const QString& prefix)
{
    QStringList messages;
    CapturedLines.removeIf([&](const QString& line) {
        if (!line.startsWith(prefix))
            return false;
        messages.append(line);
        return true;
    });
    return messages;
}

QString TChapterCapture::WriteTo(const QString& path) const
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : CapturedLines) {
        const QString withEnd = line + QStringLiteral("\r\n");
        // Low byte first: U+0416 becomes 16 04. A character outside the BMP goes out as its two
        // surrogates.
        for (const QChar c : withEnd) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
    }
    // QSaveFile replaces the target at commit, so a failed write leaves an old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}
