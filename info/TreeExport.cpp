#include "TreeExport.h"

#include "PathText.h"
#include "SaveWholeFile.h"

#include <QCoreApplication>
#include <QIODevice>

#include <stdexcept>

namespace
{

// The file-name part of a path with its extension (from its last ".") replaced by suffix.
QString NameWithSuffix(const QString& path, const QString& suffix)
{
    return WithoutExtension(FileNamePart(path)) + suffix;
}

// A node's text on one line: a line break inside it (an attachment named with a
// newline) would end the line early and make the rest look like a node of its own.
QString OneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028)
            || c == QChar(0x2029))
            c = QChar::ReplacementCharacter;
    return text;
}

void AddLines(const TInfoNode& node, int depth, QStringList& lines)
{
    lines.append(QString(depth, '\t') + OneLine(node.Text));
    for (const TInfoNode& child : node.Children)
        AddLines(child, depth + 1, lines);
}

QByteArray Utf16LittleEndian(const QString& text)
{
    // Code unit by code unit, so that every character, even a lone surrogate, is kept.
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

QString DefaultTextExportName(const QString& inputPath)
{
    return NameWithSuffix(inputPath, "_info.txt");
}

QString DefaultXmlExportName(const QString& inputPath)
{
    return NameWithSuffix(inputPath, "_infos.xml");
}

QStringList TreeTextLines(const std::vector<TInfoNode>& topLevelNodes)
{
    QStringList lines;
    for (const TInfoNode& node : topLevelNodes)
        AddLines(node, 0, lines);
    return lines;
}

void SaveTreeAsText(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : TreeTextLines(topLevelNodes))
        bytes += Utf16LittleEndian(line + "\r\n");

    SaveWholeFile(fileName, [&](QIODevice& file) {
        if (file.write(bytes) != bytes.size())
            throw std::runtime_error(QCoreApplication::translate("SaveFile", "write failed").toStdString());
    });
}
