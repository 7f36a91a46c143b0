#include "InfoTreeView.h"

#include <QTreeWidget>

namespace
{

void AddChildren(QTreeWidgetItem& item, const TInfoNode& node)
{
    for (const TInfoNode& child : node.Children)
        AddChildren(*new QTreeWidgetItem(&item, {child.Text}), child);
}

TInfoNode NodeOf(const QTreeWidgetItem& item)
{
    TInfoNode node{item.text(0), {}};
    node.Children.reserve(item.childCount());
    for (int i = 0; i < item.childCount(); ++i)
        node.Children.push_back(NodeOf(*item.child(i)));
    return node;
}

} // namespace

void ShowInfoTree(QTreeWidget& view, const TInfoNode& root)
{
    view.clear();
    AddChildren(*new QTreeWidgetItem(&view, {root.Text}), root);
}

std::vector<TInfoNode> InfoTreeNodes(const QTreeWidget& view)
{
    std::vector<TInfoNode> nodes;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        nodes.push_back(NodeOf(*view.topLevelItem(i)));
    return nodes;
}
