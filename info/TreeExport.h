#pragma once

#include "InfoNode.h"

#include <QString>
#include <vector>

// The default export names for an input path: "sample_info.txt", "sample_infos.xml".
QString DefaultTextExportName(const QString& inputPath);
QString DefaultXmlExportName(const QString& inputPath);

// Writes FF FE, then one line per node in pre-order (tabs by depth, CR LF), all in
// UTF-16LE. Raises std::runtime_error naming the file and the reason on failure.
void SaveTreeAsText(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName);

// Writes the tree2xml document (attribute app = appPath) under fileName with its
// extension replaced by ".xml". Raises std::runtime_error on failure.
void SaveTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName, const QString& appPath);
