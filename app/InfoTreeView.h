#pragma once

#include "InfoNode.h"

class QTreeWidgetItem;

// A top-level item for a file's tree, made whole before it joins a view (one change
// of the view instead of one per node): the root with its children, every node
// collapsed.
QTreeWidgetItem* MakeInfoTreeItem(const TInfoNode& root);
