#include "MainFormFixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QXmlStreamReader>

class TOpenFilesTest : public QObject, private TMainFormFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { FindMedia(); }
    void init() { CreateForm(); }
    void cleanup() { DestroyForm(); }

    void openingFillsTreeLogAndOutput();
    void pathOutsideAscii();
    void chapterControlsFollowReadFiles();
    void droppingTwoFilesOnAnyPage();
    void folderThatCannotBeOpenedStopsTheDrop();
    void outputFolderDialog_data();
    void outputFolderDialog();
    void exports_data();
    void exports();
    void exportErrorShowsErrorBox();
};

void TOpenFilesTest::openingFillsTreeLogAndOutput()
{
    OpenByDialog(Media("movie.mkv"));

    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    QCOMPARE(Control<QLineEdit>("edOutput").text(), MediaDir + u'/');
    QCOMPARE(Log().topLevelItemCount(), 2);
    QCOMPARE(LogText(1), QStringLiteral("movie.mkv opened..."));
    QVERIFY(!Log().topLevelItem(1)->icon(0).isNull());
    QVERIFY(Control<QMenu>("SaveInfosas1").menuAction()->isEnabled());

    QCOMPARE(Tree().topLevelItemCount(), 1);
    QTreeWidgetItem& root = *Tree().topLevelItem(0);
    QCOMPARE(root.text(0), QStringLiteral("movie.mkv"));
    QVERIFY(root.isExpanded());
    QCOMPARE(Tree().currentItem(), &root);
    QVERIFY(root.child(0)->text(0).startsWith(QStringLiteral("Size : ")));
    QStringList children;
    for (int i = 0; i < root.childCount(); ++i)
        children.append(root.child(i)->text(0));
    QVERIFY(children.contains(QStringLiteral("Title : Movie title")));
    QVERIFY(children.contains(QStringLiteral("Total Tracks : 4")));
    QVERIFY(children.contains(QStringLiteral("Total Attached Files : 2")));
    QVERIFY(!root.child(1)->isExpanded());

    const QListWidget& streams = Control<QListWidget>("StreamsCheckListBox");
    QCOMPARE(streams.count(), 4 + 2 + 2);
    QVERIFY(streams.item(0)->text().startsWith(QStringLiteral("Track 1 : Video ")));
    QCOMPARE(streams.item(7)->text(), QStringLiteral("Chapters"));
    for (int i = 0; i < streams.count(); ++i) {
        QVERIFY(streams.item(i)->flags().testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(streams.item(i)->checkState(), Qt::Unchecked);
    }
    QVERIFY(Dialogs.Messages().isEmpty());
}

void TOpenFilesTest::pathOutsideAscii()
{
    const QString path = Root->filePath(QStringLiteral("фильм 电影.mkv"));
    QVERIFY(QFile::copy(Media("movie.mkv"), path));

    OpenByDialog(path);

    QCOMPARE(Control<QLineEdit>("edInput").text(), path);
    QCOMPARE(LogText(1), QStringLiteral("фильм 电影.mkv opened..."));
    QCOMPARE(Tree().topLevelItem(0)->text(0), QStringLiteral("фильм 电影.mkv"));
    QVERIFY(Tree().topLevelItem(0)->childCount() > 2);
}

void TOpenFilesTest::chapterControlsFollowReadFiles()
{
    const auto chapterControlsEnabled = [this] {
        const bool label = Control<QLabel>("lbSavingChap").isEnabled();
        if (label != Control<QRadioButton>("rbOGM").isEnabled() || label != Control<QRadioButton>("rbXML").isEnabled())
            qFatal("the chapter-format controls differ");
        return label;
    };
    const QString notMatroska = Root->filePath(QStringLiteral("notes.mkv"));
    QVERIFY(QFile::copy(Media("notes.txt"), notMatroska));

    OpenByDialog(Media("movie.mkv"));
    QVERIFY(chapterControlsEnabled());
    OpenByDialog(notMatroska); // refused: the controls keep their state
    QVERIFY(chapterControlsEnabled());
    QCOMPARE(Tree().topLevelItem(0)->childCount(), 1);
    QVERIFY(Control<QListWidget>("StreamsCheckListBox").count() == 0);

    OpenByDialog(Media("audio.mka"));
    QVERIFY(!chapterControlsEnabled());
    OpenByDialog(notMatroska);
    QVERIFY(!chapterControlsEnabled());
    QVERIFY(Dialogs.Messages().isEmpty());
}

void TOpenFilesTest::droppingTwoFilesOnAnyPage()
{
    Wizard().ShowPage(2);
    Drop(*Log().viewport(), {Media("movie.mkv"), Media("audio.mka")});

    QTRY_COMPARE(Log().topLevelItemCount(), 3);
    QCOMPARE(LogText(1), QStringLiteral("movie.mkv opened..."));
    QCOMPARE(LogText(2), QStringLiteral("audio.mka opened..."));
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("audio.mka"));
    QCOMPARE(Control<QLineEdit>("edOutput").text(), MediaDir + u'/');
    QCOMPARE(Tree().topLevelItem(0)->text(0), QStringLiteral("audio.mka"));
    QVERIFY(Tree().topLevelItem(0)->childCount() > 2);
    QCOMPARE(Wizard().CurrentPage(), 2);

    // Page 1's Next was enabled although another page was shown.
    Wizard().ShowPage(0);
    QVERIFY(Button(TWizardButton::Next).isEnabled());
    QVERIFY(Dialogs.Messages().isEmpty());
}

void TOpenFilesTest::folderThatCannotBeOpenedStopsTheDrop()
{
    OpenByDialog(Media("audio.mka"));
    const QString folder = Root->filePath(QStringLiteral("folder.mkv"));
    QVERIFY(QDir().mkpath(folder));

    Drop(Tree(), {folder, Media("movie.mkv")});

    QTRY_COMPARE(Dialogs.Messages(), QStringList(QStringLiteral("error:Can't open file ") + folder));
    QCOMPARE(Log().topLevelItemCount(), 3);
    QCOMPARE(LogText(2), QStringLiteral("folder.mkv opened..."));
    QCOMPARE(Control<QLineEdit>("edInput").text(), folder);
    QCOMPARE(Tree().topLevelItemCount(), 1);
    QCOMPARE(Tree().topLevelItem(0)->text(0), QStringLiteral("folder.mkv"));
    QCOMPARE(Tree().topLevelItem(0)->childCount(), 0);
    QCOMPARE(Control<QListWidget>("StreamsCheckListBox").count(), 0);
}

void TOpenFilesTest::outputFolderDialog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/srv/out" << "/srv/out/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("cancelled") << "" << "<media>/";
}

void TOpenFilesTest::outputFolderDialog()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    OpenByDialog(Media("movie.mkv"));
    Dialogs.Paths.push_back(chosen);

    Control<QToolButton>("ImgOutput").click();

    QCOMPARE(Control<QLineEdit>("edOutput").text(), expected.replace(QStringLiteral("<media>"), MediaDir));
    QCOMPARE(Dialogs.Asked.back().What, TAskedDialog::Folder);
    QCOMPARE(Dialogs.Asked.back().Text, MediaDir + u'/');
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    QCOMPARE(Log().topLevelItemCount(), 2);
}

void TOpenFilesTest::exports_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("confirmed");
    QTest::addColumn<QString>("written"); // empty: nothing written
    QTest::newRow("text") << "xtFile1" << "movie_info.txt" << "Txt Files (*.txt)" << "info.txt" << "info.txt";
    QTest::newRow("text cancelled") << "xtFile1" << "movie_info.txt" << "Txt Files (*.txt)" << "" << "";
    QTest::newRow("xml") << "XMLFile1" << "movie_infos.xml" << "XML Files (*.xml)" << "info.xml" << "info.xml";
    QTest::newRow("xml cancelled") << "XMLFile1" << "movie_infos.xml" << "XML Files (*.xml)" << "" << "";
}

void TOpenFilesTest::exports()
{
    QFETCH(QString, action);
    QFETCH(QString, defaultName);
    QFETCH(QString, filter);
    QFETCH(QString, confirmed);
    QFETCH(QString, written);
    OpenByDialog(Media("movie.mkv"));
    Dialogs.Paths.push_back(confirmed.isEmpty() ? QString() : Root->filePath(confirmed));

    Control<QAction>(action.toLatin1().constData()).trigger();

    QCOMPARE(Dialogs.Asked.back().What, TAskedDialog::SaveFile);
    // In the input file's folder.
    QCOMPARE(Dialogs.Asked.back().Text, MediaDir + u'/' + defaultName);
    QCOMPARE(Dialogs.Asked.back().Filters, QStringList(filter));
    QVERIFY(Dialogs.Messages().isEmpty());
    const QStringList files = QDir(Root->path()).entryList({QStringLiteral("info.*")}, QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList(written));
    if (written.isEmpty())
        return;

    QFile file(Root->filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (action == QStringLiteral("xtFile1")) {
        const QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        QVERIFY(text.startsWith(QStringLiteral("movie.mkv\r\n\tSize : ")));
        QVERIFY(text.contains(QStringLiteral("\r\n\tTotal Tracks : 4\r\n\t\tTrack 1 [Video]\r\n")));
        return;
    }
    QXmlStreamReader xml(bytes);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("tree2xml"));
    QCOMPARE(xml.attributes().value(QStringLiteral("app")).toString(),
             QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.attributes().value(QStringLiteral("file")).toString(), QStringLiteral("movie.mkv"));
}

void TOpenFilesTest::exportErrorShowsErrorBox()
{
    OpenByDialog(Media("movie.mkv"));
    Dialogs.Paths.push_back(Root->filePath(QStringLiteral("missing/info.txt")));

    Control<QAction>("xtFile1").trigger();

    QCOMPARE(Dialogs.Messages().size(), 1);
    QVERIFY(Dialogs.Messages()[0].startsWith(QStringLiteral("error:")));
    QVERIFY(Dialogs.Messages()[0].contains(QStringLiteral("info.txt")));
    QVERIFY(Form->isVisible());
}

QTEST_MAIN(TOpenFilesTest)
#include "tst_openfiles.moc"
