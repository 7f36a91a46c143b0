#include "FilePlacement.h"
#include "InputFingerprint.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>

using TMoveWay = TMoveOutcome (*)(const QString&, const QString&);

Q_DECLARE_METATYPE(TMoveWay)

namespace
{

// A tmpfs mounted for one test, where the system lets us (as root); an empty path
// otherwise.
class TMountedTmpfs
{
public:
    explicit TMountedTmpfs(bool readOnly = false)
    {
        if (::mount("tmpfs", Folder.path().toLocal8Bit().constData(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=4m") == 0)
            Mounted = true;
    }
    ~TMountedTmpfs()
    {
        if (Mounted)
            ::umount2(Folder.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    QString Path() const { return Mounted ? Folder.path() : QString(); }

private:
    QTemporaryDir Folder;
    bool Mounted = false;
};

int Mode(const QString& path)
{
    struct stat status {};
    ::stat(path.toLocal8Bit().constData(), &status);
    return status.st_mode & 07777;
}

} // namespace

class TFilePlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void PrivateFolderForItsOwnerOnly();
    void PrivateFolderRefusesWhatStandsThere_data();
    void PrivateFolderRefusesWhatStandsThere();
    void ErrorsCarryTheSystemsReason();
    void MovesWithoutReplacing_data();
    void MovesWithoutReplacing();
    void MoveAcrossFileSystemsFails();
    void MovesReplacing();
    void FolderPathAndItsRemovalWhileEmpty();
    void FolderTreeRemovedWithoutFollowingLinks();
    void FingerprintTellsAChange();
};

void TFilePlacementTest::PrivateFolderForItsOwnerOnly()
{
    QTemporaryDir out;
    const QString path = out.filePath(".qorvex-1");
    QCOMPARE(CreatePrivateFolder(path), QString());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(Mode(path), 0700);
}

void TFilePlacementTest::PrivateFolderRefusesWhatStandsThere_data()
{
    QTest::addColumn<QString>("standing");
    QTest::newRow("folder") << "folder";
    QTest::newRow("file") << "file";
    QTest::newRow("link to nowhere") << "link";
}

void TFilePlacementTest::PrivateFolderRefusesWhatStandsThere()
{
    QFETCH(QString, standing);
    QTemporaryDir out;
    const QString path = out.filePath(".qorvex-1");
    if (standing == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (standing == "file")
        QVERIFY(WriteFile(path, "mine"));
    else
        QVERIFY(QFile::link(out.filePath("nowhere"), path));
    QCOMPARE(CreatePrivateFolder(path), QString("Can't create folder \"%1\" (File exists).").arg(path));
    QVERIFY(!QFileInfo::exists(out.filePath("nowhere")));
    if (standing == "file")
        QCOMPARE(ReadFile(path), "mine");
}

void TFilePlacementTest::ErrorsCarryTheSystemsReason()
{
    TMountedTmpfs readOnly(true);
    if (readOnly.Path().isEmpty())
        QSKIP("mounting a tmpfs needs root");
    const QString path = readOnly.Path() + "/.qorvex-1";
    QCOMPARE(CreatePrivateFolder(path), QString("Can't create folder \"%1\" (Read-only file system).").arg(path));
    QStringList made;
    QCOMPARE(CreateFolderPath(path + "/sub", made), QString("Can't create folder \"%1\" (Read-only file system).").arg(path));
    QVERIFY(made.isEmpty());
}

void TFilePlacementTest::MovesWithoutReplacing_data()
{
    QTest::addColumn<TMoveWay>("way");
    QTest::addColumn<bool>("onTmpfs");
    const QList<QPair<const char*, TMoveWay>> ways{{"first way offered", &MoveWithoutReplacing},
                                                   {"rename", &RenameWithoutReplacing},
                                                   {"link", &LinkWithoutReplacing},
                                                   {"placeholder", &PlaceholderWithoutReplacing}};
    for (const auto& [name, way] : ways) {
        QTest::addRow("%s", name) << way << false;
        QTest::addRow("%s, tmpfs", name) << way << true;
    }
}

// Each way moves onto a free name, and leaves a file, a folder or a link that stands
// at the target as it is.
void TFilePlacementTest::MovesWithoutReplacing()
{
    QFETCH(TMoveWay, way);
    QFETCH(bool, onTmpfs);
    QTemporaryDir temporary;
    TMountedTmpfs tmpfs;
    const QString folder = onTmpfs ? tmpfs.Path() : temporary.path();
    if (folder.isEmpty())
        QSKIP("mounting a tmpfs needs root");
    const QDir out(folder);
    QVERIFY(out.mkdir(".private"));
    const QString written = out.filePath(".private/track.ac3");
    QVERIFY(WriteFile(written, "extracted"));

    QVERIFY(WriteFile(out.filePath("file.ac3"), "mine"));
    QVERIFY(out.mkdir("folder.ac3"));
    QVERIFY(QFile::link(out.filePath("nowhere"), out.filePath("link.ac3")));
    for (const QString name : {"file.ac3", "folder.ac3", "link.ac3"})
        QCOMPARE(way(written, out.filePath(name)), (TMoveOutcome{TMoveResult::TargetExists, {}}));
    QCOMPARE(ReadFile(out.filePath("file.ac3")), "mine");
    QVERIFY(!QFileInfo::exists(out.filePath("nowhere")));
    QCOMPARE(ReadFile(written), "extracted");

    QCOMPARE(way(written, out.filePath("track.ac3")), TMoveOutcome{});
    QCOMPARE(ReadFile(out.filePath("track.ac3")), "extracted");
    QVERIFY(!QFileInfo::exists(written));

    const QString missing = out.filePath(".private/gone.ac3");
    const QString target = out.filePath("gone.ac3");
    QCOMPARE(way(missing, target),
             (TMoveOutcome{TMoveResult::Failed,
                           QString("Can't move \"%1\" to \"%2\" (No such file or directory).").arg(missing, target)}));
    QVERIFY(!QFileInfo::exists(target));
}

void TFilePlacementTest::MoveAcrossFileSystemsFails()
{
    TMountedTmpfs tmpfs;
    if (tmpfs.Path().isEmpty())
        QSKIP("mounting a tmpfs needs root");
    QTemporaryDir other;
    const QString written = other.filePath("track.ac3");
    QVERIFY(WriteFile(written, "extracted"));
    const QString target = tmpfs.Path() + "/track.ac3";
    QCOMPARE(MoveWithoutReplacing(written, target),
             (TMoveOutcome{TMoveResult::Failed,
                           QString("Can't move \"%1\" to \"%2\" (Invalid cross-device link).").arg(written, target)}));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(ReadFile(written), "extracted");
}

void TFilePlacementTest::MovesReplacing()
{
    QTemporaryDir out;
    QVERIFY(WriteFile(out.filePath("new"), "extracted"));
    QVERIFY(WriteFile(out.filePath("old"), "earlier"));
    QCOMPARE(MoveReplacing(out.filePath("new"), out.filePath("old")), QString());
    QCOMPARE(ReadFile(out.filePath("old")), "extracted");
    QVERIFY(!QFileInfo::exists(out.filePath("new")));

    QVERIFY(WriteFile(out.filePath("new"), "extracted"));
    QVERIFY(QDir(out.path()).mkpath("folder/inside"));
    QCOMPARE(MoveReplacing(out.filePath("new"), out.filePath("folder")),
             QString("Can't move \"%1\" to \"%2\" (Is a directory).").arg(out.filePath("new"), out.filePath("folder")));
}

void TFilePlacementTest::FolderPathAndItsRemovalWhileEmpty()
{
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir("there"));
    QStringList made;
    QCOMPARE(CreateFolderPath(out.filePath("there/a/b/"), made), QString());
    QCOMPARE(made, (QStringList{out.filePath("there/a"), out.filePath("there/a/b")}));
    QCOMPARE(CreateFolderPath(out.filePath("there/a/b"), made), QString());
    QCOMPARE(made.size(), 2);

    QVERIFY(WriteFile(out.filePath("there/a/kept"), "mine"));
    RemoveEmptyFolders(made);
    QVERIFY(!QFileInfo::exists(out.filePath("there/a/b")));
    QCOMPARE(ReadFile(out.filePath("there/a/kept")), "mine");

    QVERIFY(WriteFile(out.filePath("file"), "mine"));
    QCOMPARE(CreateFolderPath(out.filePath("file/sub"), made),
             QString("Can't create folder \"%1\" (File exists).").arg(out.filePath("file")));
}

void TFilePlacementTest::FolderTreeRemovedWithoutFollowingLinks()
{
    QTemporaryDir out;
    QDir dir(out.path());
    QVERIFY(dir.mkpath(".private/sub/deeper"));
    QVERIFY(dir.mkdir("elsewhere"));
    QVERIFY(WriteFile(dir.filePath("elsewhere/mine"), "mine"));
    QVERIFY(WriteFile(dir.filePath(".private/partial.ac3"), "part"));
    QVERIFY(WriteFile(dir.filePath(".private/sub/deeper/partial.srt"), "part"));
    QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath(".private/sub/link")));

    QCOMPARE(RemoveFolderTree(dir.filePath(".private")), QString());
    QVERIFY(!QFileInfo::exists(dir.filePath(".private")));
    QCOMPARE(ReadFile(dir.filePath("elsewhere/mine")), "mine");
    QCOMPARE(RemoveFolderTree(dir.filePath(".private")), QString());
}

void TFilePlacementTest::FingerprintTellsAChange()
{
    QTemporaryDir out;
    const QString path = out.filePath("movie.mkv");
    QVERIFY(WriteFile(path, "0123456789"));
    const std::optional<TInputFingerprint> before = FingerprintOf(path);
    QVERIFY(before);
    QCOMPARE(before->Size, 10);
    QCOMPARE(FingerprintOf(path), before);

    // The same size, written again a moment later.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QFileInfo(path).lastModified().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    const std::optional<TInputFingerprint> touched = FingerprintOf(path);
    QVERIFY(touched && touched != before);
    QCOMPARE(touched->Size, 10);

    QVERIFY(QFile::resize(path, 4));
    QCOMPARE(FingerprintOf(path)->Size, 4);

    QString error;
    QVERIFY(!FingerprintOf(out.filePath("gone.mkv"), &error));
    QCOMPARE(error, QString("No such file or directory"));
}

QTEST_GUILESS_MAIN(TFilePlacementTest)
#include "tst_fileplacement.moc"
