#pragma once

class QTreeView;
class TInfoTreeModel;

// Makes the view show the information tree: one column as wide as its texts and at
// least as wide as the view, rows of one height, the current node expanded.
void SetUpInfoTreeView(QTreeView& view, TInfoTreeModel& model);
