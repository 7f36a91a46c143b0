#pragma once

#include "InfoNode.h"

#include <vector>

class QTreeWidget;

// Shows a tree of node texts in the view, replacing what it showed: the root as the
// only top-level item, every node collapsed.
void ShowInfoTree(QTreeWidget& view, const TInfoNode& root);

// The view's tree as the exports read it: its top-level nodes with their children.
std::vector<TInfoNode> InfoTreeNodes(const QTreeWidget& view);
