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

// The text form a platform's own programs read: a byte-order mark and CR LF where
// they expect them (Windows), plain UTF-8 and LF elsewhere, so that grep and the like
// find what the tree shows.
#ifdef Q_OS_WIN
constexpr char TextStart[] = "\xEF\xBB\xBF";
constexpr char LineEnd[] = "\r\n";
#else
constexpr char TextStart[] = "";
constexpr char LineEnd[] = "\n";
#endif

// The text in UTF-8. A lone surrogate, which UTF-8 cannot hold, becomes U+FFFD, where
// Qt would write "?".
QByteArray Utf8(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text.toUtf8();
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
    QByteArray bytes(TextStart);
    for (const QString& line : TreeTextLines(topLevelNodes))
        bytes += Utf8(line) + LineEnd;

    SaveWholeFile(fileName, [&](QIODevice& file) {
        if (file.write(bytes) != bytes.size())
            throw std::runtime_error(QCoreApplication::translate("SaveFile", "write failed").toStdString());
    });
}
