#pragma once

#include "InfoNode.h"

#include <QAbstractItemModel>

#include <memory>
#include <vector>

struct TMatroskaInfo;

// A read file as the tree shows it: the queue's id for it and its record.
struct TInfoTreeFile
{
    quint64 Id = 0;
    std::shared_ptr<const TMatroskaInfo> Info;
};

// The information tree: one root per read file, over the files' own nodes, which it
// shares and never copies. Files come in batches, each one insertion, so that a view
// lays itself out once per batch. The index data of a node's children is made the
// first time a view asks for them, which a tree view does when the node is expanded:
// thousands of files cost one small record each until they are opened.
class TInfoTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TInfoTreeModel(QObject* parent = nullptr);
    ~TInfoTreeModel() override;

    // Appends the files' roots in the order given, as one insertion.
    void AddFiles(std::vector<TInfoTreeFile> files);
    // Takes a file's root away; nothing happens for an id not shown.
    void RemoveFile(quint64 id);
    // Empties the tree as one reset.
    void Clear();

    // The id of the file an index belongs to, at any depth; 0 for an invalid index.
    quint64 FileId(const QModelIndex& index) const;
    // The root of a file; invalid for an id not shown.
    QModelIndex FileIndex(quint64 id) const;
    // The node an index shows; null for an invalid index.
    const TInfoNode* Node(const QModelIndex& index) const;
    // How many nodes have their index data made, roots included.
    std::size_t PlacesMade() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct TPlace;
    struct TRoot;

    TPlace* PlaceOf(const QModelIndex& index) const;
    const std::vector<TPlace>& ChildPlaces(TPlace& place) const;

    std::vector<std::unique_ptr<TRoot>> Roots;
};
