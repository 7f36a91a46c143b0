/*
 * Checks the turning of a list of given paths into the list of files to read: the order of names,
 * the test for Matroska extensions, and the search of folders. The search tests share one pattern:
 * Make builds a small tree of empty files, ExpandInputs runs on it, and the result is compared
 * whole, so both the files found and their order count. One temporary folder serves the whole run,
 * and init empties it before each test function and data row. Tests that change the process's
 * current folder or user put it back before comparing, because a failed comparison returns at
 * once.
 */
#include "InputFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TInputFilesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Folder;

    // Only builds the name. The file need not exist, which the tests for missing files and
    // dangling links rely on.
    QString Path(const QString& name) const { return Folder.filePath(name); }

    // Empty files and folders under the test folder; a name ending in "/" is a folder.
    void Make(const QStringList& names) const
    {
        // Parent folders come into being on the way: "top/a/clip.webm" also creates "top" and
        // "top/a". Files have no content, so these tests can depend on names, links and
        // permissions alone.
        for (const QString& name : names) {
            if (name.endsWith('/'))
                QVERIFY(QDir().mkpath(Path(name)));
            else
                QVERIFY(QDir().mkpath(QFileInfo(Path(name)).path()) && WriteFile(Path(name), {}));
        }
    }

    // Paths relative to the test folder, for short expectations.
    QStringList Relative(const QStringList& paths) const
    {
        QStringList relative;
        // A path outside the test folder stays whole, so a stray result shows up in the comparison
        // instead of being cut to something misleading.
        for (const QString& path : paths)
            relative.append(path.startsWith(Folder.path() + '/') ? path.mid(Folder.path().size() + 1) : path);
        return relative;
    }

private slots:
    void init()
    {
        // The QTemporaryDir member lives as long as the test object, so its folder is emptied by
        // removing it and creating it again under the same path.
        QDir(Folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(Folder.path()));
    }

    void nameOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Plain code unit order would put "Part 10" first, since '1' sorts before '2'. By value, 2
        // comes before 10.
        QTest::newRow("digit runs by value") << "Part 2.mkv" << "Part 10.mkv";
        QTest::newRow("longer runs of zeros") << "x9" << "x0010";
        QTest::newRow("case folded") << "apple" << "Banana";
        // Both runs are worth 1, so the tie falls to code units: '0' sorts before '1'. Without a
        // tie-break, two different names would count as equal.
        QTest::newRow("equal values, then code units") << "file01" << "file1";
        QTest::newRow("equal when folded, then code units") << "Movie" << "movie";
        QTest::newRow("prefix first") << "a" << "a1";
        // Unfolded, "É" (U+00C9) sorts before "é" (U+00E9) and the pair would be reversed. Folding
        // makes the letters equal, and 3 before 4 decides.
        QTest::newRow("beyond ASCII") << QString::fromUtf8("épisode 3") << QString::fromUtf8("Épisode 4");
    }

    void nameOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QVERIFY(NameBefore(a, b));
        // A sort needs a strict order: a pair may not hold in both directions, and a name may not
        // come before itself.
        QVERIFY(!NameBefore(b, a));
        QVERIFY(!NameBefore(a, a));
    }

    void matroskaExtensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matroska");
        QTest::newRow("mkv") << "a.mkv" << true;
        QTest::newRow("mka upper case") << "a.MKA" << true;
        QTest::newRow("mks mixed case") << "a.MkS" << true;
        QTest::newRow("webm") << "dir.x/a.webm" << true;
        QTest::newRow("mp4") << "a.mp4" << false;
        // Only the last extension of the last path component decides, in either case of letters.
        QTest::newRow("partial download") << "a.mkv.part" << false;
        QTest::newRow("extension in a folder name") << "a.mkv/b" << false;
        QTest::newRow("no extension") << "mkv" << false;
    }

    void matroskaExtensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, matroska);
        QCOMPARE(IsMatroskaFileName(name), matroska);
    }

    void filesStayAsGiven()
    {
        Make({"notes.txt", "b.mkv"});
        // Paths that name no folder pass through untouched: neither the extension filter nor a
        // check for existence drops them, and they aren't sorted.
        const QStringList given{Path("notes.txt"), Path("missing.mkv"), Path("b.mkv"), "-"};
        const TInputFiles inputs = ExpandInputs(given);
        QCOMPARE(inputs.Files, given);
        QVERIFY(inputs.UnreadableFolders.empty());
    }

    void foldersSearchedRecursivelyInOrder()
    {
        // Files and subfolders are ordered together by name at each level, and a subfolder's files
        // stand at its place. The folder "c.mkv" is searched despite its extension and isn't
        // listed itself, while "episode 2" precedes "Episode 10" by value.
        Make({"top/Episode 10.mkv", "top/episode 2.MKV", "top/b/sound.mka", "top/b/sub.Mks", "top/a/clip.webm",
              "top/a/clip.mp4", "top/a/clip.mkv.part", "top/c.mkv/inside.mkv", "top/empty/", "top/notes.txt"});
        QCOMPARE(Relative(ExpandInputs({Path("top")}).Files),
                 QStringList({"top/a/clip.webm", "top/b/sound.mka", "top/b/sub.Mks", "top/c.mkv/inside.mkv",
                              "top/episode 2.MKV", "top/Episode 10.mkv"}));
    }

    void pathsKeepTheGivenFolder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("found");
        QTest::newRow("relative") << "top" << "top/x.mkv";
        QTest::newRow("trailing separator") << "top/" << "top/x.mkv";
        QTest::newRow("dot") << "./top" << "./top/x.mkv";
        QTest::newRow("current folder") << "." << "./top/x.mkv";
    }

    void pathsKeepTheGivenFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, found);
        Make({"top/x.mkv"});
        const QString previous = QDir::currentPath();
        QDir::setCurrent(Folder.path());
        const TInputFiles inputs = ExpandInputs({given});
        // Restored before the comparison: a failure there would otherwise leave later tests with a
        // current folder that init removes.
        QDir::setCurrent(previous);
        QCOMPARE(inputs.Files, QStringList{found});
    }

    void eachFileOnce()
    {
        Make({"top/a.mkv", "top/sub/b.mkv", "other/c.mkv"});
        QVERIFY(QFile::link(Path("top/a.mkv"), Path("other/link to a.mkv")));
        QVERIFY(QFile::link(Path("top/sub"), Path("other/sub link")));
        // The first mention fixes a file's place, so b.mkv leads although "top" would list a.mkv
        // first. Later spellings, a link to the file, and a link to its folder all lead to files
        // already listed.
        const TInputFiles inputs = ExpandInputs({Path("top/sub/b.mkv"), Path("top"), Path("top/./a.mkv"),
                                                 Path("other"), Path("top/sub"), Path("top/")});
        QCOMPARE(Relative(inputs.Files), QStringList({"top/sub/b.mkv", "top/a.mkv", "other/c.mkv"}));
    }

    void linksFollowedAndLoopsCut()
    {
        Make({"top/a.mkv", "top/deep/b.mkv", "outside/c.mkv", "outside/d.avi"});
        // One link leads back to a folder above and the other to the folder that holds it.
        // Following either without remembering visited folders would not end.
        QVERIFY(QFile::link(Path("top"), Path("top/deep/loop")));
        QVERIFY(QFile::link(Path("top/deep"), Path("top/deep/self")));
        QVERIFY(QFile::link(Path("outside"), Path("top/outside link")));
        // The link's own name decides, not its target's: named.mkv is listed though it leads to
        // d.avi, while d.avi itself is passed over in "outside link". A link to nothing is left
        // out and isn't reported as an unreadable folder.
        QVERIFY(QFile::link(Path("outside/d.avi"), Path("top/named.mkv")));
        QVERIFY(QFile::link(Path("nowhere.mkv"), Path("top/dangling.mkv")));
        const TInputFiles inputs = ExpandInputs({Path("top")});
        QCOMPARE(Relative(inputs.Files),
                 QStringList({"top/a.mkv", "top/deep/b.mkv", "top/named.mkv", "top/outside link/c.mkv"}));
        QVERIFY(inputs.UnreadableFolders.empty());
    }

    // A search of /proc would reach the folder elsewhere through /proc/PID/cwd, and the
    // whole system through /proc/PID/root.
    void systemFoldersNotEntered()
    {
        Make({"top/a.mkv", "elsewhere/e.mkv"});
        for (const QString system : {"/proc", "/sys", "/dev"})
            QVERIFY(QFile::link(system, Path("top" + system)));
        const QString current = QDir::currentPath();
        // Makes e.mkv reachable through this process's own entry in /proc, so entering that folder
        // would add a file to the result.
        QVERIFY(QDir::setCurrent(Path("elsewhere")));
        const TInputFiles inputs = ExpandInputs({Path("top")});
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(Relative(inputs.Files), QStringList{"top/a.mkv"});
        QVERIFY(inputs.UnreadableFolders.empty());
    }

    void unreadableFoldersSkippedAndNamed()
    {
        Make({"top/a.mkv", "top/locked/hidden.mkv", "top/z.mkv"});
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // QTemporaryDir gives rights to its owner alone. Another user must be able to pass through
        // it for the search below to meet only the locked folder as an obstacle.
        QVERIFY(QFile::setPermissions(Folder.path(), open));
        QVERIFY(QFile::setPermissions(Path("top/locked"), QFileDevice::Permissions()));
        // Permissions bind root only once it has given up its rights for the call.
        const bool asRoot = geteuid() == 0;
        if (asRoot && seteuid(65534) != 0)
            QSKIP("cannot drop root rights for the call");
        const TInputFiles inputs = ExpandInputs({Path("top")});
        if (asRoot)
            QVERIFY(seteuid(0) == 0);
        // Opened again before the comparisons, so that the folder can be emptied even when one of
        // them fails.
        QFile::setPermissions(Path("top/locked"), open);

        // z.mkv sorts after "locked", so finding it shows that the search went on past the folder
        // it could not open.
        QCOMPARE(Relative(inputs.Files), QStringList({"top/a.mkv", "top/z.mkv"}));
        QCOMPARE(inputs.UnreadableFolders.size(), 1u);
        QCOMPARE(inputs.UnreadableFolders[0].Path, Path("top/locked"));
        QCOMPARE(inputs.UnreadableFolders[0].Reason, QString("Permission denied"));
    }
};

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TInputFilesTest)
#include "tst_inputfiles.moc"
