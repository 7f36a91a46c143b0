#include "TreeExport.h"

#include "ItemKind.h"
#include "PathText.h"
#include "SaveWholeFile.h"

#include <QXmlStreamWriter>

#include <stdexcept>

namespace
{

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML 1.0 cannot hold most control characters, lone surrogates, U+FFFE and U+FFFF,
// not even as references; the writer would drop the whole value. They become U+FFFD.
QString XmlSafeText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        if (IsXmlChar(c))
            safe += QString::fromUcs4(&c, 1);
        else
            safe += QChar::ReplacementCharacter;
    return safe;
}

} // namespace

QString XmlExportFileName(const QString& fileName)
{
    return WithoutExtension(fileName) + ".xml";
}

void AddTreeNodeToXml(const TInfoNode& node, QXmlStreamWriter& writer)
{
    writer.writeStartElement("item");
    writer.writeAttribute(ItemKindAttribute(node.Text), XmlSafeText(node.Text));
    for (const TInfoNode& child : node.Children)
        AddTreeNodeToXml(child, writer);
    writer.writeEndElement();
}

void WriteTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& appPath, QIODevice& device)
{
    QXmlStreamWriter writer(&device);
    writer.writeStartElement("tree2xml");
    writer.writeAttribute("app", XmlSafeText(appPath));
    for (const TInfoNode& node : topLevelNodes)
        AddTreeNodeToXml(node, writer);
    writer.writeEndElement();
    if (writer.hasError())
        throw std::runtime_error(device.errorString().toStdString());
}

void SaveTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName, const QString& appPath)
{
    SaveWholeFile(XmlExportFileName(fileName),
                  [&](QIODevice& file) { WriteTreeAsXml(topLevelNodes, appPath, file); });
}
