#pragma once

#include "InfoNode.h"

#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;
class QXmlStreamWriter;

// The default export names for an input path: "sample_info.txt", "sample_infos.xml".
QString DefaultTextExportName(const QString& inputPath);
QString DefaultXmlExportName(const QString& inputPath);

// One line per node in pre-order: as many tabs as the node's depth, then its text,
// in which a line break (LF, CR, VT, FF, NEL, U+2028, U+2029) becomes U+FFFD.
QStringList TreeTextLines(const std::vector<TInfoNode>& topLevelNodes);

// Writes one line per node in pre-order (tabs by depth) in UTF-8: each line ending
// in LF, without a byte-order mark; on Windows after a byte-order mark, each line
// ending in CR LF. A lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
// Raises std::runtime_error naming the file and the reason on failure.
void SaveTreeAsText(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName);

// The name SaveTreeAsXml writes to: the extension (from the last "." of the file-name
// part) replaced by ".xml", or ".xml" appended: "info.txt" gives "info.xml".
QString XmlExportFileName(const QString& fileName);

// The attribute that the XML export gives a node, by its kind: "title", "video2"
// (a video track's node, "video" and the track's number), "text" for a kind without a
// name of its own.
QString XmlAttributeName(const TInfoNode& node);

// Appends the item element of node, with the attribute that XmlAttributeName names,
// and its children's elements inside it.
void AddTreeNodeToXml(const TInfoNode& node, QXmlStreamWriter& writer);

// The tree2xml document (attribute app = appPath) with one item per top-level node,
// without a declaration. Characters that XML 1.0 cannot hold become U+FFFD.
// Raises std::runtime_error when the device cannot be written.
void WriteTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& appPath, QIODevice& device);

// Writes the tree2xml document (attribute app = appPath) under fileName with its
// extension replaced by ".xml". Raises std::runtime_error on failure.
void SaveTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName, const QString& appPath);
