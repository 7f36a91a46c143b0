/*
 * Checks on real folders how private folders are made, files moved or exchanged, folder trees
 * removed and changed inputs noticed. A place is a TPlaceAt, the descriptor of an open folder with
 * a name in it and the full path; TOpenFolder builds it and has to stay alive while the place is
 * in use. Cases that need a second or a read-only file system mount a tmpfs and are skipped when
 * that fails. Functions that return a QString give an empty one on success, and on failure a
 * message with the system's reason, which the tests compare word for word.
 */
#include "FilePlacement.h"
#include "InputFingerprint.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>

using TMoveWay = TMoveOutcome (*)(const TPlaceAt&, const TPlaceAt&);

// Lets a pointer to a move function be a column of test data, so that one test body can run every
// way.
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
    // Runs before the member Folder removes its directory, which could not be removed while
    // something is mounted on it. MNT_DETACH takes the mount away even if a handle into it is
    // still open.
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

// A folder held open, with its path.
struct TOpenFolder
{
    explicit TOpenFolder(const QString& path)
        : Path(path)
        , Handle(TFolderHandle::Open(path))
    {
    }
    // The name is encoded for system calls relative to the descriptor; the full path serves
    // messages and the tests' own reading and writing.
    TPlaceAt At(const QString& name) const { return {Handle.Fd(), QFile::encodeName(name), Path + '/' + name}; }

    QString Path;
    TFolderHandle Handle;
};

// Masks out the file type and keeps the permissions with the setuid, setgid and sticky bits: a
// folder's 040700 gives 0700. If stat fails, the zeroed struct gives 0, which matches no mode
// expected here.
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
    void ExchangesFiles();
    void FolderPath();
    void FolderTreeRemovedWithoutFollowingLinks();
    void FolderTreeSwappedMeanwhile();
    void FingerprintTellsAChange();
};

void TFilePlacementTest::PrivateFolderForItsOwnerOnly()
{
    QTemporaryDir out;
    const TOpenFolder folder(out.path());
    TFolderHandle made;
    QCOMPARE(CreateFolderAt(folder.At(".qorvex-1"), true, made), QString());
    QVERIFY(made.IsOpen());
    // Compares identities, not names: the handle must be of the very folder that now stands at the
    // path.
    QVERIFY(made.Id() == FileIdOf(out.filePath(".qorvex-1")));
    // Mode keeps the setgid and sticky bits, so this rules them out as well as any right for group
    // or others.
    QCOMPARE(Mode(out.filePath(".qorvex-1")), 0700);
}

void TFilePlacementTest::PrivateFolderRefusesWhatStandsThere_data()
{
    QTest::addColumn<QString>("standing");
    QTest::newRow("folder") << "folder";
    QTest::newRow("file") << "file";
    // A link to a missing target looks like a free name to a check that follows links, yet the
    // name is taken.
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
    const TOpenFolder parent(out.path());
    TFolderHandle made;
    // The system says "File exists" for a file, a folder and a dangling link alike, so the three
    // rows share one message.
    QCOMPARE(CreateFolderAt(parent.At(".qorvex-1"), true, made),
             QString("Can't create folder \"%1\" (File exists).").arg(path));
    QVERIFY(!made.IsOpen());
    // Had the link been followed, the new folder would stand here.
    QVERIFY(!QFileInfo::exists(out.filePath("nowhere")));
    if (standing == "file")
        QCOMPARE(ReadFile(path), "mine");
}

void TFilePlacementTest::ErrorsCarryTheSystemsReason()
{
    // Mounted read-only from the start, so every attempt to create something in it fails, even for
    // root.
    TMountedTmpfs readOnly(true);
    if (readOnly.Path().isEmpty())
        QSKIP("mounting a tmpfs needs root");
    const QString path = readOnly.Path() + "/.qorvex-1";
    const TOpenFolder parent(readOnly.Path());
    TFolderHandle folder;
    QCOMPARE(CreateFolderAt(parent.At(".qorvex-1"), true, folder),
             QString("Can't create folder \"%1\" (Read-only file system).").arg(path));
    QStringList made;
    // The path asked for is two folders deep, but the message names the first one that could not
    // be made, not the whole path.
    QCOMPARE(CreateFolderPath(path + "/sub", made), QString("Can't create folder \"%1\" (Read-only file system).").arg(path));
    QVERIFY(made.isEmpty());
}

void TFilePlacementTest::MovesWithoutReplacing_data()
{
    QTest::addColumn<TMoveWay>("way");
    QTest::addColumn<bool>("onTmpfs");
    // The single ways are also run directly, because the result of MoveWithoutReplacing does not
    // tell which way it took.
    const QList<QPair<const char*, TMoveWay>> ways{{"first way offered", &MoveWithoutReplacing},
                                                   {"rename", &RenameWithoutReplacing},
                                                   {"link", &LinkWithoutReplacing},
                                                   {"placeholder", &PlaceholderWithoutReplacing}};
    // Four ways on two file systems give eight rows, such as "rename" and "rename, tmpfs".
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
    // Mounted for every row but used only when onTmpfs is set; without root the other rows still
    // run in the temporary folder.
    TMountedTmpfs tmpfs;
    const QString folder = onTmpfs ? tmpfs.Path() : temporary.path();
    if (folder.isEmpty())
        QSKIP("mounting a tmpfs needs root");
    const QDir out(folder);
    QVERIFY(out.mkdir(".private"));
    const TOpenFolder target(folder);
    // A folder inside the target folder, so both places are on one file system, as a rename or a
    // hard link requires.
    const TOpenFolder source(out.filePath(".private"));
    const TPlaceAt written = source.At("track.ac3");
    QVERIFY(WriteFile(written.Path, "extracted"));

    QVERIFY(WriteFile(out.filePath("file.ac3"), "mine"));
    QVERIFY(out.mkdir("folder.ac3"));
    QVERIFY(QFile::link(out.filePath("nowhere"), out.filePath("link.ac3")));
    // The same source is offered three times, so each refusal has to leave it in place for the
    // next attempt and for the real move below.
    for (const QString name : {"file.ac3", "folder.ac3", "link.ac3"})
        QCOMPARE(way(written, target.At(name)), (TMoveOutcome{TMoveResult::TargetExists, {}}));
    QCOMPARE(ReadFile(out.filePath("file.ac3")), "mine");
    QVERIFY(!QFileInfo::exists(out.filePath("nowhere")));
    QCOMPARE(ReadFile(written.Path), "extracted");

    // A default TMoveOutcome is the success value: moved, with no error text.
    QCOMPARE(way(written, target.At("track.ac3")), TMoveOutcome{});
    QCOMPARE(ReadFile(out.filePath("track.ac3")), "extracted");
    // A way that first gives the file a second name has to take the old one away too.
    QVERIFY(!QFileInfo::exists(written.Path));

    const TPlaceAt missing = source.At("gone.ac3");
    QCOMPARE(way(missing, target.At("gone.ac3")),
             (TMoveOutcome{TMoveResult::Failed, QString("Can't move \"%1\" to \"%2\" (No such file or directory).")
                                                    .arg(missing.Path, out.filePath("gone.ac3"))}));
    // A way that claims the target name first must give it up again when the source turns out to
    // be missing, or an empty file would stay here.
    QVERIFY(!QFileInfo::exists(out.filePath("gone.ac3")));
}

void TFilePlacementTest::MoveAcrossFileSystemsFails()
{
    // A fresh mount is a file system of its own, even where the temporary folder lies on a tmpfs
    // as well.
    TMountedTmpfs tmpfs;
    if (tmpfs.Path().isEmpty())
        QSKIP("mounting a tmpfs needs root");
    QTemporaryDir other;
    const TOpenFolder from(other.path());
    const TOpenFolder to(tmpfs.Path());
    const TPlaceAt written = from.At("track.ac3");
    QVERIFY(WriteFile(written.Path, "extracted"));
    const TPlaceAt target = to.At("track.ac3");
    // The move is refused and not turned into a copy: the source stays whole and nothing appears
    // at the target.
    QCOMPARE(MoveWithoutReplacing(written, target),
             (TMoveOutcome{TMoveResult::Failed,
                           QString("Can't move \"%1\" to \"%2\" (Invalid cross-device link).").arg(written.Path, target.Path)}));
    QVERIFY(!QFileInfo::exists(target.Path));
    QCOMPARE(ReadFile(written.Path), "extracted");
}

void TFilePlacementTest::MovesReplacing()
{
    QTemporaryDir out;
    const TOpenFolder folder(out.path());
    QVERIFY(WriteFile(out.filePath("new"), "extracted"));
    QVERIFY(WriteFile(out.filePath("old"), "earlier"));
    QCOMPARE(MoveReplacing(folder.At("new"), folder.At("old")), QString());
    QCOMPARE(ReadFile(out.filePath("old")), "extracted");
    QVERIFY(!QFileInfo::exists(out.filePath("new")));

    // Written again, as the first move took the name away.
    QVERIFY(WriteFile(out.filePath("new"), "extracted"));
    // A file cannot be renamed over a folder, so even the replacing move fails here and names the
    // system's reason.
    QVERIFY(QDir(out.path()).mkpath("folder/inside"));
    QCOMPARE(MoveReplacing(folder.At("new"), folder.At("folder")),
             QString("Can't move \"%1\" to \"%2\" (Is a directory).").arg(out.filePath("new"), out.filePath("folder")));
}

// An exchange swaps the two, and a second one takes it back.
void TFilePlacementTest::ExchangesFiles()
{
    QTemporaryDir out;
    const TOpenFolder folder(out.path());
    QVERIFY(WriteFile(out.filePath("new"), "extracted"));
    QVERIFY(WriteFile(out.filePath("old"), "earlier"));
    QCOMPARE(ExchangeFiles(folder.At("new"), folder.At("old")), TMoveOutcome{});
    QCOMPARE(ReadFile(out.filePath("old")), "extracted");
    QCOMPARE(ReadFile(out.filePath("new")), "earlier");
    QCOMPARE(ExchangeFiles(folder.At("new"), folder.At("old")), TMoveOutcome{});
    QCOMPARE(ReadFile(out.filePath("old")), "earlier");
    // An exchange needs both files. Where a move would find a free name and succeed, this fails
    // because "gone" does not exist.
    QCOMPARE(ExchangeFiles(folder.At("new"), folder.At("gone")),
             (TMoveOutcome{TMoveResult::Failed,
                           QString("Can't move \"%1\" to \"%2\" (No such file or directory).").arg(out.filePath("new"), out.filePath("gone"))}));
}

void TFilePlacementTest::FolderPath()
{
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir("there"));
    QStringList made;
    QCOMPARE(CreateFolderPath(out.filePath("there/a/b/"), made), QString());
    // Only folders made by the call are listed, parents before children: "there" stood already and
    // is not in the list. The slash at the end of the path adds no empty entry.
    QCOMPARE(made, (QStringList{out.filePath("there/a"), out.filePath("there/a/b")}));
    QCOMPARE(CreateFolderPath(out.filePath("there/a/b"), made), QString());
    // The list is not cleared by a call: with nothing left to make, the two entries of the first
    // call remain.
    QCOMPARE(made.size(), 2);

    QVERIFY(WriteFile(out.filePath("file"), "mine"));
    // The message names the file that is in the way, not the folder asked for beneath it.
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
    // A link inside the tree to a folder outside it: a removal that went through it would delete
    // elsewhere/mine.
    QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath(".private/sub/link")));

    const TOpenFolder folder(out.path());
    const TOpenFolder privateFolder(dir.filePath(".private"));
    // Takes both the name and an open handle of the tree, so that the two can be compared before
    // the name is removed.
    QCOMPARE(RemoveFolderTree(folder.At(".private"), privateFolder.Handle), QString());
    QVERIFY(!QFileInfo::exists(dir.filePath(".private")));
    QCOMPARE(ReadFile(dir.filePath("elsewhere/mine")), "mine");
    // A tree already gone counts as removed, so a repeated clean-up reports no error.
    QCOMPARE(RemoveFolderTree(folder.At(".private"), privateFolder.Handle), QString());
}

// The folder held open is emptied where it was moved to; what took its name stays.
void TFilePlacementTest::FolderTreeSwappedMeanwhile()
{
    QTemporaryDir out;
    QDir dir(out.path());
    QVERIFY(dir.mkdir(".private"));
    QVERIFY(WriteFile(dir.filePath(".private/partial.ac3"), "part"));
    const TOpenFolder folder(out.path());
    // Opened before the rename: the handle stays with the folder under its new name, while the
    // name ".private" comes to stand for another folder.
    const TOpenFolder privateFolder(dir.filePath(".private"));
    QVERIFY(dir.rename(".private", "moved"));
    QVERIFY(dir.mkdir(".private"));
    QVERIFY(WriteFile(dir.filePath(".private/theirs"), "theirs"));

    QCOMPARE(RemoveFolderTree(folder.At(".private"), privateFolder.Handle), QString());
    QCOMPARE(ReadFile(dir.filePath(".private/theirs")), "theirs");
    QVERIFY(QDir(dir.filePath("moved")).isEmpty());
}

void TFilePlacementTest::FingerprintTellsAChange()
{
    QTemporaryDir out;
    const QString path = out.filePath("movie.mkv");
    QVERIFY(WriteFile(path, "0123456789"));
    const std::optional<TInputFingerprint> before = FingerprintOf(path);
    QVERIFY(before);
    QCOMPARE(before->Size, 10);
    // Reading an unchanged file twice must give equal fingerprints, or every input would look
    // changed.
    QCOMPARE(FingerprintOf(path), before);

    // The same size, written again a moment later.
    QFile file(path);
    // setFileTime works only on an open file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Sets the time back by a minute instead of waiting for the clock to move on. The size stays
    // 10, so the times have to tell the change.
    QVERIFY(file.setFileTime(QFileInfo(path).lastModified().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    const std::optional<TInputFingerprint> touched = FingerprintOf(path);
    QVERIFY(touched && touched != before);
    QCOMPARE(touched->Size, 10);

    QVERIFY(QFile::resize(path, 4));
    QCOMPARE(FingerprintOf(path)->Size, 4);

    QString error;
    // A missing file gives an empty optional, and the error is the bare reason of the system,
    // without the path.
    QVERIFY(!FingerprintOf(out.filePath("gone.mkv"), &error));
    QCOMPARE(error, QString("No such file or directory"));
}

QTEST_GUILESS_MAIN(TFilePlacementTest)
#include "tst_fileplacement.moc"
