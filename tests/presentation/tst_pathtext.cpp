/*
 * Checks the helpers that split and join paths and those that carry file names as text without
 * losing a byte. Most tests work on strings alone and compare sample rows with exact results.
 * PathFromBytes and PathBytes must undo each other for names that are not UTF-8, while ShownPath
 * gives the readable form, which may be the same for different files. AbsolutePathKeepsBytes is
 * the one test that touches the disk and changes the current folder of the process.
 */
#include "PathText.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The path rules on this platform: only "/" separates; ":" and "\" are ordinary.
class TPathTextTest : public QObject
{
    Q_OBJECT

private slots:
    void Parts_data();
    void Parts();
    void JoinPath_data();
    void JoinPath();
    void FolderWithSeparator_data();
    void FolderWithSeparator();
    void PathBytes_data();
    void PathBytes();
    void BytesNeverConfused();
    void AbsolutePathKeepsBytes();
};

void TPathTextTest::Parts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");

    // The folder keeps its final separator and the extension its dot, so folder plus file name, or
    // the path without extension plus the extension, gives back the whole path.
    QTest::newRow("usual") << "/video/movie.mkv" << "movie.mkv" << "/video/" << ".mkv" << "/video/movie";
    QTest::newRow("several dots") << "/v/movie.part1.mkv" << "movie.part1.mkv" << "/v/" << ".mkv" << "/v/movie.part1";
    QTest::newRow("no dot") << "/video/movie" << "movie" << "/video/" << "" << "/video/movie";
    // Only a dot after the last separator starts an extension; otherwise this path would be cut to
    // "/my".
    QTest::newRow("dot in a folder only") << "/my.videos/movie" << "movie" << "/my.videos/" << "" << "/my.videos/movie";
    QTest::newRow("no folder") << "movie.mkv" << "movie.mkv" << "" << ".mkv" << "movie";
    QTest::newRow("ends with a separator") << "/video/" << "" << "/video/" << "" << "/video/";
    QTest::newRow("colon and backslash are ordinary") << "/v/C:\\a.mkv" << "C:\\a.mkv" << "/v/" << ".mkv" << "/v/C:\\a";
    // A leading dot counts like any other, so the whole name is the extension and only the folder
    // remains without it.
    QTest::newRow("hidden file") << "/v/.notes" << ".notes" << "/v/" << ".notes" << "/v/";
}

void TPathTextTest::Parts()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, extension);
    QFETCH(QString, withoutExtension);
    QCOMPARE(FileNamePart(path), fileName);
    QCOMPARE(FolderPart(path), folder);
    QCOMPARE(ExtensionPart(path), extension);
    QCOMPARE(WithoutExtension(path), withoutExtension);
}

void TPathTextTest::JoinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");

    QTest::newRow("with separator") << "/out/" << "a.srt" << "/out/a.srt";
    QTest::newRow("without separator") << "/out" << "a.srt" << "/out/a.srt";
    // No separator is added to an empty folder, since "/a.srt" would point to the root instead of
    // the current folder.
    QTest::newRow("empty folder") << "" << "a.srt" << "a.srt";
    QTest::newRow("root") << "/" << "a.srt" << "/a.srt";
    QTest::newRow("relative path") << "/out" << "show/a.srt" << "/out/show/a.srt";
    // An empty name adds nothing, not even a separator.
    QTest::newRow("empty name") << "/out" << "" << "/out";
}

void TPathTextTest::JoinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(::JoinPath(folder, name), joined);
}

void TPathTextTest::FolderWithSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");

    QTest::newRow("folder") << "/home/user/Videos" << "/home/user/Videos/";
    QTest::newRow("already ends with one") << "/home/user/" << "/home/user/";
    QTest::newRow("root") << "/" << "/";
    // Empty stays empty; a lone "/" would name the root.
    QTest::newRow("empty") << "" << "";
}

void TPathTextTest::FolderWithSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    QCOMPARE(::FolderWithSeparator(folder), shown);
}

void TPathTextTest::PathBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QString>("shown");

    const QString replacement(QChar::ReplacementCharacter);
    QTest::newRow("ASCII") << QByteArray("/v/movie.mkv") << false << "/v/movie.mkv";
    QTest::newRow("UTF-8") << QByteArray("/v/\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80.mkv") << false
                           << QString::fromUtf8("/v/\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80.mkv");
    // A name may really contain U+FFFD, encoded as EF BF BD. It is shown just like the broken name
    // in the next row, so only HoldsRawBytes can tell the two apart, not the shown text.
    QTest::newRow("U+FFFD itself is UTF-8") << QByteArray("ep\xEF\xBF\xBD.mkv") << false << "ep" + replacement + ".mkv";
    QTest::newRow("byte 0xFF") << QByteArray("ep\xFF.mkv") << true << "ep" + replacement + ".mkv";
    QTest::newRow("Latin-1 name") << QByteArray("caf\xE9.mkv") << true << "caf" + replacement + ".mkv";
    // Each undecodable byte shows as its own U+FFFD: the two bytes of this cut sequence give two.
    QTest::newRow("cut sequence") << QByteArray("a\xE2\x82") << true << "a" + replacement + replacement;
    // C0 AF is an over-long form of "/" and must not turn into a separator. The literal is split
    // because "b" is a hex digit and would be read as part of the escape.
    QTest::newRow("over-long slash") << QByteArray("a\xC0\xAF" "b") << true << "a" + replacement + replacement + "b";
    // These bytes would encode U+DCFF, a lone surrogate, which UTF-8 does not allow; the name must
    // still come back as the same three bytes.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB3\xBF") << true << replacement.repeated(3);
    // This would be U+110000, one past the last code point.
    QTest::newRow("beyond Unicode") << QByteArray("\xF4\x90\x80\x80") << true << replacement.repeated(4);
}

// Every name goes to a text and back to its very bytes; what is not UTF-8 shows as U+FFFD.
void TPathTextTest::PathBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, raw);
    QFETCH(QString, shown);
    const QString path = PathFromBytes(bytes);
    QCOMPARE(::PathBytes(path), bytes);
    QCOMPARE(HoldsRawBytes(path), raw);
    QCOMPARE(ShownPath(path), shown);
}

void TPathTextTest::BytesNeverConfused()
{
    // The first three names are all shown alike, yet each needs a text of its own, or opening one
    // file could reach another. The last guards against "?" standing in for a bad byte.
    const QList<QByteArray> names{"ep\xFE.mkv", "ep\xFF.mkv", "ep\xEF\xBF\xBD.mkv", "ep?.mkv"};
    QSet<QString> texts;
    for (const QByteArray& name : names)
        texts.insert(PathFromBytes(name));
    QCOMPARE(texts.size(), names.size());
}

// Made absolute in a current folder whose name is not UTF-8, a relative path keeps the
// bytes of both.
void TPathTextTest::AbsolutePathKeepsBytes()
{
    QTemporaryDir root;
    // The folder name is built as bytes and made with mkdir, so the byte FF reaches the file
    // system unchanged.
    const QByteArray folder = QFile::encodeName(root.path()) + "/in\xFF";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const QByteArray previous = QFile::encodeName(QDir::currentPath());
    QCOMPARE(::chdir(folder.constData()), 0);
    // Neither "sub" here nor "x" below exists, so dots and doubled separators must be resolved in
    // the text, without asking the file system.
    const QString absolute = AbsolutePath(PathFromBytes("./sub/../ep\xFE.mkv"));
    const QString already = AbsolutePath(PathFromBytes(folder + "//x/./ep\xFE.mkv"));
    // The old folder is restored before the results are compared, because a failing QCOMPARE
    // returns at once and would leave the process inside the temporary folder.
    QCOMPARE(::chdir(previous.constData()), 0);
    QCOMPARE(::PathBytes(absolute), folder + "/ep\xFE.mkv");
    QCOMPARE(::PathBytes(already), folder + "/x/ep\xFE.mkv");
}

QTEST_APPLESS_MAIN(TPathTextTest)
#include "tst_pathtext.moc"
