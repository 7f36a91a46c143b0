#include "SaveWholeFile.h"
#include "TestFiles.h"
#include "TreeExport.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <stdexcept>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// A tree of lines: 1 line exports about 100 bytes.
std::vector<TInfoNode> Tree(int lines)
{
    TInfoNode root{"large.mkv", {}};
    for (int i = 0; i < lines; ++i)
        root.Children.push_back({QString("Title : line %1 of a tree that does not fit").arg(i), {}});
    return {root};
}

// Runs a save; its message, or empty when it raised none.
QString SaveError(const std::function<void()>& save)
{
    try {
        save();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A small tmpfs mounted for the test, unmounted when it ends.
class TSmallDisk
{
public:
    explicit TSmallDisk(const char* options)
    {
        Mounted = Folder.isValid() && mount("tmpfs", QFile::encodeName(Folder.path()).constData(), "tmpfs", 0, options) == 0;
    }
    ~TSmallDisk()
    {
        if (Mounted)
            umount2(QFile::encodeName(Folder.path()).constData(), MNT_DETACH);
    }
    bool Mounted = false;
    QString Path(const QString& name) const { return Folder.filePath(name); }
    QStringList Names() const { return QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // Takes the space that is left, a byte at a time at the end.
    bool Fill() const
    {
        QFile filler(Path("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return true;
    }

private:
    QTemporaryDir Folder;
};

} // namespace

class TSaveWholeFileTest : public QObject
{
    Q_OBJECT

private:
    const QByteArray Earlier = "the earlier export, which a failed save must keep";

    static void SaveAs(bool xml, const QString& path, int lines)
    {
        if (xml)
            SaveTreeAsXml(Tree(lines), path, "app");
        else
            SaveTreeAsText(Tree(lines), path);
    }

    static QStringList Names(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static void exports_data()
    {
        QTest::addColumn<bool>("xml");
        QTest::addColumn<int>("lines");
        // A small export used to wait whole in the file's buffer, whose failed flush at
        // the commit went unnoticed: the empty file took the earlier one's place.
        QTest::newRow("small text") << false << 10;
        QTest::newRow("small xml") << true << 10;
        QTest::newRow("large text") << false << 1000;
        QTest::newRow("large xml") << true << 1000;
    }

private slots:
    void fullDiskKeepsTheEarlierFile_data() { exports_data(); }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(bool, xml);
        QFETCH(int, lines);
        const TSmallDisk disk("size=256k");
        if (!disk.Mounted)
            QSKIP("cannot mount a tmpfs here");
        const QString path = disk.Path(xml ? "info.xml" : "info.txt");
        QVERIFY(WriteFile(path, Earlier));
        QVERIFY(disk.Fill());

        const QString error = SaveError([&] { SaveAs(xml, path, lines); });
        QCOMPARE(error, "Can't write file " + path + " (No space left on device)");
        QCOMPARE(ReadFile(path), Earlier);
        QCOMPARE(disk.Names(), QStringList({"filler", QFileInfo(path).fileName()}));
    }

    // A folder that allows no temporary file beside a writable target: the file used
    // to be truncated and written in place, so that any failure lost it.
    void noTemporaryFileBesideTheTarget_data() { exports_data(); }
    void noTemporaryFileBesideTheTarget()
    {
        QFETCH(bool, xml);
        QFETCH(int, lines);
        QTemporaryDir folder;
        const QString path = folder.filePath(xml ? "info.xml" : "info.txt");
        QVERIFY(WriteFile(path, Earlier));
        const auto readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(path, readWrite));
        QVERIFY(QFile::setPermissions(folder.path(), readOnly));
        // Permissions bind root only once it has given up its rights for the call.
        const bool asRoot = geteuid() == 0;
        if (asRoot && seteuid(65534) != 0)
            QSKIP("cannot drop root rights for the call");
        const QString error = SaveError([&] { SaveAs(xml, path, lines); });
        if (asRoot)
            QVERIFY(seteuid(0) == 0);
        QFile::setPermissions(folder.path(), readOnly | QFileDevice::WriteOwner);

        QCOMPARE(error, "Can't write file " + path + " (Permission denied)");
        QCOMPARE(ReadFile(path), Earlier);
        QCOMPARE(Names(folder.path()), QStringList{QFileInfo(path).fileName()});
    }

    // A write that fails past its start (the file-size limit): no mount needed.
    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("xml");
        QTest::newRow("text") << false;
        QTest::newRow("xml") << true;
    }

    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(bool, xml);
        QTemporaryDir folder;
        const QString path = folder.filePath(xml ? "info.xml" : "info.txt");
        QVERIFY(WriteFile(path, Earlier));

        rlimit previous{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = 10000;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        const QString error = SaveError([&] { SaveAs(xml, path, 1000); });
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(error, "Can't write file " + path + " (File too large)");
        QCOMPARE(ReadFile(path), Earlier);
        QCOMPARE(Names(folder.path()), QStringList{QFileInfo(path).fileName()});
    }

    void failingWriterKeepsTheEarlierFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("info.txt");
        QVERIFY(WriteFile(path, Earlier));
        const QString error = SaveError([&] {
            SaveWholeFile(path, [](QIODevice& file) {
                file.write("half");
                throw std::runtime_error("the writer failed");
            });
        });
        QCOMPARE(error, "Can't write file " + path + " (the writer failed)");
        QCOMPARE(ReadFile(path), Earlier);
        QCOMPARE(Names(folder.path()), QStringList{"info.txt"});
    }
};

QTEST_GUILESS_MAIN(TSaveWholeFileTest)
#include "tst_savewholefile.moc"
