#pragma once

#include "InfoNode.h"

class QTreeWidgetItem;

// A top-level item for a file's tree, made whole before it joins a view (one change
// of the view instead of one per node): the root with its children, every node
// collapsed.
QTreeWidgetItem* MakeInfoTreeItem(const TInfoNode& root);

class QTreeWidget;

// Empties the view at once. The items it held are deleted a slice at a time from the
// event loop (the rest when the view goes), so that emptying a tree of thousands of
// files does not hold the window up.
void ClearInfoTree(QTreeWidget& view);
