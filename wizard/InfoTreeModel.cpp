/*
 * Serves the nodes of the read files to Qt's views as a one-column tree, reading them in place
 * from shared records. Beside the nodes runs a second tree of places, since an index needs a
 * parent and a row; each index carries a pointer to its place, and PlaceOf gets it back. Asking
 * for a child's index makes the places of that whole sibling group through ChildPlaces, while row
 * counts and texts come straight from the nodes. A root's Row must equal its position in Roots,
 * because the way back from an index to its file relies on it.
 */
#include "InfoTreeModel.h"

#include "MatroskaInfo.h"

#include <algorithm>

// Where a node sits: what an index points to. A node's children get their places all
// at once, on first demand, and keep their addresses until their root goes.
struct TInfoTreeModel::TPlace
{
    const TInfoNode* Node = nullptr;
    TPlace* Parent = nullptr; // null for a root
    int Row = 0;              // among its parent's children, or among the roots
    // Resized once, from empty to the node's child count: indexes and the Parent pointers one
    // level down hold addresses into it.
    std::vector<TPlace> Children;
};

struct TInfoTreeModel::TRoot
{
    quint64 Id = 0;
    std::shared_ptr<const TMatroskaInfo> Info; // keeps the nodes alive
    TPlace Place;
};

TInfoTreeModel::TInfoTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
}

TInfoTreeModel::~TInfoTreeModel() = default;

void TInfoTreeModel::AddFiles(std::vector<TInfoTreeFile> files)
{
    // With two roots shown, an empty batch would announce rows 2 to 1, a range that ends before it
    // starts.
    if (files.empty())
        return;
    const int first = static_cast<int>(Roots.size());
    beginInsertRows({}, first, first + static_cast<int>(files.size()) - 1);
    Roots.reserve(Roots.size() + files.size());
    for (TInfoTreeFile& file : files) {
        auto root = std::make_unique<TRoot>();
        root->Id = file.Id;
        root->Info = std::move(file.Info);
        // Info must not be null. The node lies inside the record, so the root's share in it has to
        // last as long as the place.
        root->Place.Node = &root->Info->Root;
        root->Place.Row = static_cast<int>(Roots.size());
        Roots.push_back(std::move(root));
    }
    endInsertRows();
}

void TInfoTreeModel::RemoveFile(quint64 id)
{
    const QModelIndex root = FileIndex(id);
    if (!root.isValid())
        return;
    const int row = root.row();
    beginRemoveRows({}, row, row);
    Roots.erase(Roots.begin() + row);
    // The roots behind the gap have moved up one: removing row 1 of four turns rows 2 and 3 into 1
    // and 2.
    for (auto later = Roots.begin() + row; later != Roots.end(); ++later)
        --(*later)->Place.Row;
    endRemoveRows();
}

void TInfoTreeModel::Clear()
{
    beginResetModel();
    Roots.clear();
    endResetModel();
}

quint64 TInfoTreeModel::FileId(const QModelIndex& index) const
{
    const TPlace* place = PlaceOf(index);
    if (!place)
        return 0;
    while (place->Parent)
        place = place->Parent;
    return Roots[place->Row]->Id;
}

QModelIndex TInfoTreeModel::FileIndex(quint64 id) const
{
    const auto root = std::find_if(Roots.begin(), Roots.end(), [id](const auto& r) { return r->Id == id; });
    return root == Roots.end() ? QModelIndex() : createIndex((*root)->Place.Row, 0, &(*root)->Place);
}

const TInfoNode* TInfoTreeModel::Node(const QModelIndex& index) const
{
    const TPlace* place = PlaceOf(index);
    return place ? place->Node : nullptr;
}

QModelIndex TInfoTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < static_cast<int>(Roots.size()) ? createIndex(row, 0, &Roots[row]->Place) : QModelIndex();
    const std::vector<TPlace>& children = ChildPlaces(*PlaceOf(parent));
    if (row >= static_cast<int>(children.size()))
        return {};
    return createIndex(row, 0, &children[row]);
}

QModelIndex TInfoTreeModel::parent(const QModelIndex& index) const
{
    const TPlace* place = PlaceOf(index);
    if (!place || !place->Parent)
        return {};
    return createIndex(place->Parent->Row, 0, place->Parent);
}

// Answered from the nodes, so that a view draws a node's expand sign without making
// its children's places.
int TInfoTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(Roots.size());
    if (parent.column() != 0)
        return 0;
    return static_cast<int>(PlaceOf(parent)->Node->Children.size());
}

int TInfoTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TInfoTreeModel::data(const QModelIndex& index, int role) const
{
    const TPlace* place = PlaceOf(index);
    if (!place || role != Qt::DisplayRole)
        return {};
    return place->Node->Text;
}

namespace
{

// A template, because a free function cannot name the model's private TPlace but can deduce it.
template <typename TPlace>
std::size_t CountPlaces(const TPlace& place)
{
    std::size_t count = 1;
    for (const TPlace& child : place.Children)
        count += CountPlaces(child);
    return count;
}

} // namespace

std::size_t TInfoTreeModel::PlacesMade() const
{
    std::size_t count = 0;
    for (const auto& root : Roots)
        count += CountPlaces(root->Place);
    return count;
}

TInfoTreeModel::TPlace* TInfoTreeModel::PlaceOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TPlace*>(index.internalPointer()) : nullptr;
}

const std::vector<TInfoTreeModel::TPlace>& TInfoTreeModel::ChildPlaces(TPlace& place) const
{
    const std::vector<TInfoNode>& nodes = place.Node->Children;
    // Differing sizes mean the places are not made yet; a leaf has none on either side and skips
    // this. The full resize comes before any child's address is handed out.
    if (place.Children.size() != nodes.size()) {
        place.Children.resize(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            place.Children[i] = {&nodes[i], &place, static_cast<int>(i), {}};
    }
    return place.Children;
}
