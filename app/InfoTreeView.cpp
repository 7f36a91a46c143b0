#include "InfoTreeView.h"

#include "InfoTreeModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

namespace
{

// Keeps the tree's only column at least as wide as the view, so that a row's
// highlight and clicks reach across the whole view while longer texts still scroll.
class TFullWidthColumn : public QObject
{
public:
    explicit TFullWidthColumn(QTreeView& view) : QObject(&view), View(view)
    {
        View.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            View.header()->setMinimumSectionSize(View.viewport()->width());
        return false;
    }

private:
    QTreeView& View;
};

} // namespace

void SetUpInfoTreeView(QTreeView& view, TInfoTreeModel& model)
{
    view.setModel(&model);
    view.setHeaderHidden(true);
    view.setIndentation(21);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every node is one line of text: the view need not measure rows one by one.
    view.setUniformRowHeights(true);
    view.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view.header()->setStretchLastSection(false);
    new TFullWidthColumn(view);
    QObject::connect(view.selectionModel(), &QItemSelectionModel::currentChanged, &view,
                     [&view](const QModelIndex& current) {
                         if (current.isValid())
                             view.expand(current);
                     });
}
