/*
 * Checks the information tree's item model against real media files: how it announces rows, when
 * it makes places for child nodes, and whether an index leads back to its node and file. The tests
 * build a model of their own and fill it through ReadFiles, which ties a file's id to its place in
 * the media table, so expected ids can be written as plain numbers. Signal spies are set up just
 * before the change they watch, and PlacesMade tells how much of the tree has been built. One test
 * holds the shown tree against the text export, another leaves the judging to Qt's model tester.
 */
#include "CodecNames.h"
#include "InfoTreeModel.h"
#include "MatroskaInfo.h"
#include "TestFiles.h"
#include "TreeExport.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace
{

const char* const KMediaNames[] = {"movie.mkv", "audio.mka", "subtitles.mks", "rules-1.mkv"};

// The files as the queue hands them on: ids rise from 1 in media order.
std::vector<TInfoTreeFile> ReadFiles(std::initializer_list<int> which)
{
    std::vector<TInfoTreeFile> files;
    for (const int i : which)
        files.push_back({static_cast<quint64>(i + 1),
                         std::make_shared<TMatroskaInfo>(ReadMatroskaInfo(MediaPath(KMediaNames[i]), TCodecNames()))});
    return files;
}

// The ids of the top-level rows from top to bottom, which shows both what the model holds and in
// which order.
QList<quint64> RootIds(const TInfoTreeModel& model)
{
    QList<quint64> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.FileId(model.index(row, 0)));
    return ids;
}

// What the model shows below parent, as the text export writes it: tabs by depth.
void AddShownLines(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QStringList& lines)
{
    // Depth first, a node before its children, which is the order of the export's lines. Asking
    // for each index also makes the model build every level it passes.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines.append(QString(depth, u'\t') + index.data().toString());
        AddShownLines(model, index, depth + 1, lines);
    }
}

} // namespace

class TInfoTreeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsComeAsOneInsertionPerBatch();
    void childrenAreMadeWhenAskedFor();
    void indexesLeadBackToTheirFile();
    void removingAFileKeepsTheOthersReachable();
    void clearingIsOneReset();
    void showsTheNodesTheExportsWrite();
    void staysAConsistentModel();
};

// A batch of several files must give one rowsInserted covering them all, and an empty batch must
// give none, so three calls end in two signals. The signal's arguments 1 and 2 are the first and
// last new row: 0 to 2 for the three files, then 3 to 3.
void TInfoTreeModelTest::rowsComeAsOneInsertionPerBatch()
{
    TInfoTreeModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.AddFiles(ReadFiles({0, 1, 2}));
    model.AddFiles({});
    model.AddFiles(ReadFiles({3}));

    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted[0][1].toInt(), 0);
    QCOMPARE(inserted[0][2].toInt(), 2);
    QCOMPARE(inserted[1][1].toInt(), 3);
    QCOMPARE(inserted[1][2].toInt(), 3);
    QCOMPARE(RootIds(model), QList<quint64>({1, 2, 3, 4}));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("movie.mkv"));
    QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral("rules-1.mkv"));
}

void TInfoTreeModelTest::childrenAreMadeWhenAskedFor()
{
    TInfoTreeModel model;
    const std::vector<TInfoTreeFile> files = ReadFiles({0, 1});
    model.AddFiles(files);
    QCOMPARE(model.PlacesMade(), std::size_t(2));

    // Counting children and telling that there are some makes nothing.
    const QModelIndex movie = model.index(0, 0);
    // Taken from the file's own nodes, so the expected counts don't depend on the model: two
    // places for the files, then one more for each child of the movie.
    const std::size_t children = files[0].Info->Root.Children.size();
    QVERIFY(model.hasChildren(movie));
    QCOMPARE(model.rowCount(movie), static_cast<int>(children));
    QCOMPARE(model.PlacesMade(), std::size_t(2));

    // The first child asked for makes its siblings, not their children.
    const QModelIndex size = model.index(0, 0, movie);
    QVERIFY(size.data().toString().startsWith(QStringLiteral("Size : ")));
    QCOMPARE(model.PlacesMade(), 2 + children);
    // A row just past the end and a second column both give an invalid index, and a refused
    // request must not make places either.
    QVERIFY(!model.index(static_cast<int>(children), 0, movie).isValid());
    QVERIFY(!model.index(0, 1, movie).isValid());
    QCOMPARE(model.PlacesMade(), 2 + children);
}

// The files go in as {1, 0}, so row and id differ: audio.mka is row 0 with id 2, movie.mkv is row
// 1 with id 1. A model that took one for the other would fail here.
void TInfoTreeModelTest::indexesLeadBackToTheirFile()
{
    TInfoTreeModel model;
    const std::vector<TInfoTreeFile> files = ReadFiles({1, 0});
    model.AddFiles(files);

    // The movie's first track and its first detail.
    const TInfoNode& root = files[1].Info->Root;
    // The first child of the root that has children of its own, so that there is a third level to
    // test parent() on.
    const auto track = std::find_if(root.Children.begin(), root.Children.end(),
                                    [](const TInfoNode& node) { return !node.Children.empty(); });
    QVERIFY(track != root.Children.end());
    const int trackRow = static_cast<int>(track - root.Children.begin());
    const QModelIndex movie = model.FileIndex(1);
    QCOMPARE(movie.row(), 1);
    const QModelIndex trackIndex = model.index(trackRow, 0, movie);
    const QModelIndex detail = model.index(0, 0, trackIndex);

    // The model shows the file's own nodes, not copies.
    QCOMPARE(model.Node(movie), &root);
    QCOMPARE(model.Node(trackIndex), &*track);
    QCOMPARE(model.Node(detail), &track->Children[0]);
    QCOMPARE(model.parent(detail), trackIndex);
    QCOMPARE(model.parent(trackIndex), movie);
    QVERIFY(!model.parent(movie).isValid());
    QCOMPARE(model.FileId(detail), quint64(1));
    QCOMPARE(model.FileId(model.index(0, 0)), quint64(2));
    QCOMPARE(model.FileId({}), quint64(0));
    QVERIFY(!model.FileIndex(7).isValid());
    QCOMPARE(model.Node({}), nullptr);
}

void TInfoTreeModelTest::removingAFileKeepsTheOthersReachable()
{
    TInfoTreeModel model;
    model.AddFiles(ReadFiles({0, 1, 2, 3}));
    // A child of the last file, held as a persistent index: its parent moves from row 3 to row 2
    // when file 2 goes, and the index has to stay valid through that.
    const QPersistentModelIndex laterChild = model.index(1, 0, model.FileIndex(4));
    const TInfoNode* laterNode = model.Node(laterChild);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.RemoveFile(2);
    model.RemoveFile(9); // not shown: nothing happens

    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(removed[0][2].toInt(), 1);
    QCOMPARE(RootIds(model), QList<quint64>({1, 3, 4}));
    // The rows after it moved up; what points into them still finds its file.
    QVERIFY(laterChild.isValid());
    QCOMPARE(model.Node(laterChild), laterNode);
    QCOMPARE(model.parent(laterChild), model.index(2, 0));
    QCOMPARE(model.FileId(laterChild), quint64(4));
}

void TInfoTreeModelTest::clearingIsOneReset()
{
    TInfoTreeModel model;
    model.AddFiles(ReadFiles({0, 1, 2, 3}));
    // Makes the first file's child places, so that Clear has more than the top-level rows to drop
    // before PlacesMade can be 0.
    model.index(0, 0, model.index(0, 0));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.Clear();

    QCOMPARE(reset.size(), 1);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.PlacesMade(), std::size_t(0));
    model.AddFiles(ReadFiles({2}));
    QCOMPARE(RootIds(model), QList<quint64>({3}));
}

// Every node of every file is shown, in order and at its depth, as the text export
// writes it from the same nodes.
void TInfoTreeModelTest::showsTheNodesTheExportsWrite()
{
    TInfoTreeModel model;
    const std::vector<TInfoTreeFile> files = ReadFiles({0, 1, 2, 3});
    model.AddFiles(files);
    std::vector<TInfoNode> roots;
    for (int row = 0; row < model.rowCount(); ++row)
        roots.push_back(*model.Node(model.index(row, 0)));

    QStringList shown;
    AddShownLines(model, {}, 0, shown);

    QCOMPARE(shown, TreeTextLines(roots));
    // Keeps the comparison from passing on two lists that are empty or nearly so.
    QVERIFY(shown.size() > 40);
}

void TInfoTreeModelTest::staysAConsistentModel()
{
    TInfoTreeModel model;
    // Attached while the model is still empty, so the tester follows each insertion, removal and
    // reset; what it finds wrong is reported as a failure of this test. Files 1 and 4 are the
    // first and last rows, the two ends of the list.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.AddFiles(ReadFiles({0, 1}));
    model.AddFiles(ReadFiles({2, 3}));
    model.RemoveFile(1);
    model.RemoveFile(4);
    model.Clear();
    model.AddFiles(ReadFiles({3}));
}

QTEST_GUILESS_MAIN(TInfoTreeModelTest)
#include "tst_infotreemodel.moc"
