#include "InfoTreeView.h"

#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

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

// Deletes items that left a view, a slice at a time.
class TItemReaper : public QObject
{
public:
    explicit TItemReaper(QTreeWidget& view) : QObject(&view)
    {
        Slice.setInterval(0);
        connect(&Slice, &QTimer::timeout, this, &TItemReaper::DeleteSlice);
    }
    ~TItemReaper() override { qDeleteAll(Items); }

    void Add(const QList<QTreeWidgetItem*>& items)
    {
        Items += items;
        Slice.start();
    }

private:
    // Roots of a few dozen nodes each: a slice takes a few milliseconds.
    static constexpr qsizetype KSliceSize = 100;

    void DeleteSlice()
    {
        const qsizetype count = std::min(KSliceSize, Items.size());
        qDeleteAll(Items.begin(), Items.begin() + count);
        Items.remove(0, count);
        if (Items.isEmpty())
            Slice.stop();
    }

    QList<QTreeWidgetItem*> Items;
    QTimer Slice;
};

} // namespace

QTreeWidgetItem* MakeInfoTreeItem(const TInfoNode& root)
{
    auto* item = new QTreeWidgetItem(QStringList(root.Text));
    AddChildren(*item, root);
    return item;
}

void ClearInfoTree(QTreeWidget& view)
{
    TItemReaper* reaper = nullptr;
    for (QObject* child : view.children())
        if (auto* found = dynamic_cast<TItemReaper*>(child))
            reaper = found;
    if (!reaper)
        reaper = new TItemReaper(view);
    reaper->Add(view.invisibleRootItem()->takeChildren());
}
