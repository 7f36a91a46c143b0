#include "PathText.h"

#include <QTest>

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
};

void TPathTextTest::Parts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");

    QTest::newRow("usual") << "/video/movie.mkv" << "movie.mkv" << "/video/" << ".mkv" << "/video/movie";
    QTest::newRow("several dots") << "/v/movie.part1.mkv" << "movie.part1.mkv" << "/v/" << ".mkv" << "/v/movie.part1";
    QTest::newRow("no dot") << "/video/movie" << "movie" << "/video/" << "" << "/video/movie";
    QTest::newRow("dot in a folder only") << "/my.videos/movie" << "movie" << "/my.videos/" << "" << "/my.videos/movie";
    QTest::newRow("no folder") << "movie.mkv" << "movie.mkv" << "" << ".mkv" << "movie";
    QTest::newRow("ends with a separator") << "/video/" << "" << "/video/" << "" << "/video/";
    QTest::newRow("colon and backslash are ordinary") << "/v/C:\\a.mkv" << "C:\\a.mkv" << "/v/" << ".mkv" << "/v/C:\\a";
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
    QTest::newRow("empty folder") << "" << "a.srt" << "a.srt";
    QTest::newRow("root") << "/" << "a.srt" << "/a.srt";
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
    QTest::newRow("empty") << "" << "";
}

void TPathTextTest::FolderWithSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    QCOMPARE(::FolderWithSeparator(folder), shown);
}

QTEST_APPLESS_MAIN(TPathTextTest)
#include "tst_pathtext.moc"
