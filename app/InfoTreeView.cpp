#include "InfoTreeView.h"

#include <QTreeWidgetItem>

namespace
{

void AddChildren(QTreeWidgetItem& item, const TInfoNode& node)
{
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(node.Children.size()));
    for (const TInfoNode& child : node.Children) {
        auto* childItem = new QTreeWidgetItem(QStringList(child.Text));
        AddChildren(*childItem, child);
        children.append(childItem);
    }
    item.addChildren(children);
}

} // namespace

QTreeWidgetItem* MakeInfoTreeItem(const TInfoNode& root)
{
    auto* item = new QTreeWidgetItem(QStringList(root.Text));
    AddChildren(*item, root);
    return item;
}
