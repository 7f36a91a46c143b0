/*
 * Tests how files get into the window, by dialog, drop, command line or tree menu, and what then
 * shows in the tree, log, path fields and page 2's list. Files are read in the background, so a
 * test opens them, waits with WaitForInputs or a helper that waits, and only then looks. Three
 * tests act while reading still goes on: they count progress, replace the queue or close the
 * window. The last ones cover the output folder dialog and the text and XML exports.
 */
#include "EbmlWriter.h"
#include "MainFormFixture.h"
#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QXmlStreamReader>

#include "PathText.h"
#include "ThreadPoolWait.h"

class TOpenFilesTest : public QObject, private TMainFormFixture
{
    Q_OBJECT

    // A folder of copies of a small Matroska file, each a file of its own.
    QString MakeFolder(const QString& name, int count)
    {
        // The name may hold subfolders, such as "series/season 2"; mkpath creates the levels in
        // between.
        const QString folder = Root->filePath(name);
        QDir().mkpath(folder);
        // Numbered from 1 without padding: a count of 2 gives "part 1.mks" and "part 2.mks".
        for (int i = 1; i <= count; ++i)
            QFile::copy(Media("subtitles.mks"), QStringLiteral("%1/part %2.mks").arg(folder).arg(i));
        return folder;
    }

    // Climbs from any node to its top-level one, whose text is the file's name.
    static QString RootText(QModelIndex index)
    {
        while (index.parent().isValid())
            index = index.parent();
        return index.data().toString();
    }

    // The file names in the order of the tree, which lets a test check both the content and the
    // order of the queue in one comparison.
    QStringList Roots() const
    {
        QStringList texts;
        for (int i = 0; i < TreeRootCount(); ++i)
            texts.append(TreeRoot(i).data().toString());
        return texts;
    }

private slots:
    void initTestCase() { FindMedia(); }
    void init() { CreateForm(); }
    void cleanup() { DestroyForm(); }

    void openingFillsTreeLogAndOutput();
    void pathOutsideAscii();
    void chapterControlsFollowTheQueue();
    void droppingTwoFilesOnAnyPage();
    void commandLineFilesAreOpened();
    void dropOfFilesAndAFolderMakesAQueue();
    void refusedFileGetsAWarningAndNoRoot();
    void filesNotReadAreNamedUnderTheTree();
    void damagedFilesAreNamedUnderTheTree();
    void treeMenuAddsAndRemovesFiles();
    void ticksStayWhenTheQueueChanges();
    void countWhileReading();
    void replacedWhileReading();
    void closedWhileReading();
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
    // The start message and the row for the opened file.
    QCOMPARE(Log().topLevelItemCount(), 2);
    QCOMPARE(LogText(1), QStringLiteral("movie.mkv opened..."));
    QVERIFY(!Log().topLevelItem(1)->icon(0).isNull());
    QVERIFY(Control<QMenu>("SaveInfosas1").menuAction()->isEnabled());

    QCOMPARE(TreeRootCount(), 1);
    const QModelIndex root = TreeRoot(0);
    QCOMPARE(root.data().toString(), QStringLiteral("movie.mkv"));
    QVERIFY(Tree().isExpanded(root));
    QCOMPARE(Tree().currentIndex(), root);
    QStringList children;
    for (int i = 0; i < Tree().model()->rowCount(root); ++i)
        children.append(Tree().model()->index(i, 0, root).data().toString());
    // Only the size has a fixed place, as the first child; the other nodes are looked for anywhere
    // on this level.
    QVERIFY(children.first().startsWith(QStringLiteral("Size : ")));
    QVERIFY(children.contains(QStringLiteral("Title : Movie title")));
    QVERIFY(children.contains(QStringLiteral("Total Tracks : 4")));
    QVERIFY(children.contains(QStringLiteral("Total Attached Files : 2")));
    // Only the file's own node is opened out; the nodes below it stay folded.
    QVERIFY(!Tree().isExpanded(Tree().model()->index(1, 0, root)));
    QCOMPARE(Tree().accessibleName(), QStringLiteral("Information tree"));

    // Page 2: the file's streams, then what else it offers.
    const QListWidget& streams = Control<QListWidget>("StreamsCheckListBox");
    // Four tracks, two attachments, two chapter editions and four further rows make 12. The
    // editions therefore sit at rows 6 and 7, and "Tags" at 8.
    QCOMPARE(streams.count(), 4 + 2 + 2 + 4);
    QVERIFY(streams.item(0)->text().startsWith(QStringLiteral("Track 1: Video, ")));
    // Two editions: each row named as the tree names it.
    QCOMPARE(streams.item(6)->text(), QStringLiteral("Chapters Entry 1: 2 chapters"));
    QCOMPARE(streams.item(7)->text(), QStringLiteral("Chapters Entry 2: 1 chapter"));
    QCOMPARE(streams.item(8)->text(), QStringLiteral("Tags"));
    // The settings window's example of a track name is made from the file.
    QCOMPARE(Control<QLabel>("lbNameExample").text(), QStringLiteral("Example: movie_Track1.m4v"));
    // A newly opened file offers every row for ticking and has none ticked.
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
    QCOMPARE(TreeRoot(0).data().toString(), QStringLiteral("фильм 电影.mkv"));
    // More than two children show that the file was really read through this path and not merely
    // listed by name.
    QVERIFY(Tree().model()->rowCount(TreeRoot(0)) > 2);
}

void TOpenFilesTest::chapterControlsFollowTheQueue()
{
    // The label and both radio buttons must switch together, so one answer stands for all three.
    // QVERIFY returns nothing from its function and cannot be used in a lambda that returns a
    // bool, hence qFatal.
    const auto chapterControlsEnabled = [this] {
        const bool label = Control<QLabel>("lbSavingChap").isEnabled();
        if (label != Control<QRadioButton>("rbOGM").isEnabled() || label != Control<QRadioButton>("rbXML").isEnabled())
            qFatal("the chapter-format controls differ");
        return label;
    };
    // A text file with a Matroska file's extension: it has to be refused for its content, as its
    // name gives nothing away.
    const QString notMatroska = Root->filePath(QStringLiteral("notes.mkv"));
    QVERIFY(QFile::copy(Media("notes.txt"), notMatroska));

    OpenByDialog(Media("movie.mkv"));
    QVERIFY(chapterControlsEnabled());
    OpenByDialog(notMatroska); // refused: nothing of the earlier file counts
    QVERIFY(!chapterControlsEnabled());
    QCOMPARE(TreeRootCount(), 0);
    QCOMPARE(Control<QListWidget>("StreamsCheckListBox").count(), 0);
    QVERIFY(Control<QLineEdit>("edInput").text().isEmpty());
    QVERIFY(!Button(TWizardButton::Next).isEnabled());

    // This file is read without trouble but has no chapters, so the format controls stay disabled.
    OpenByDialog(Media("audio.mka"));
    QVERIFY(!chapterControlsEnabled());
    OpenByDialog({Media("audio.mka"), Media("movie.mkv")}); // one of them has chapters
    QVERIFY(chapterControlsEnabled());
    QVERIFY(Dialogs.Messages().isEmpty());
}

void TOpenFilesTest::droppingTwoFilesOnAnyPage()
{
    // The log is on this page, so the drop lands on a widget that has nothing to do with choosing
    // input.
    Wizard().ShowPage(2);
    DropAndWait(*Log().viewport(), {Media("movie.mkv"), Media("audio.mka")});

    QCOMPARE(Log().topLevelItemCount(), 3);
    QCOMPARE(LogText(1), QStringLiteral("movie.mkv opened..."));
    QCOMPARE(LogText(2), QStringLiteral("audio.mka opened..."));
    QCOMPARE(Roots(), QStringList({"movie.mkv", "audio.mka"}));
    // The first file is selected, and the input names it.
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    QCOMPARE(Control<QLineEdit>("edOutput").text(), MediaDir + u'/');
    QCOMPARE(Wizard().CurrentPage(), 2);

    // Page 1's Next was enabled although another page was shown.
    Wizard().ShowPage(0);
    QVERIFY(Button(TWizardButton::Next).isEnabled());
    QVERIFY(Dialogs.Messages().isEmpty());
}

void TOpenFilesTest::commandLineFilesAreOpened()
{
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(MediaDir));
    // Relative names, one of them with "./", as a shell would pass them on.
    Form->OpenInputs({QStringLiteral("movie.mkv"), QStringLiteral("./subtitles.mks")});
    // The folder is changed back before the files are waited for, so the names have to be resolved
    // during the call above; resolved later, they would point elsewhere.
    QDir::setCurrent(saved);
    WaitForInputs();

    QCOMPARE(Roots(), QStringList({"movie.mkv", "subtitles.mks"}));
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    QCOMPARE(Control<QLineEdit>("edOutput").text(), MediaDir + u'/');
    QVERIFY(Button(TWizardButton::Next).isEnabled());
}

void TOpenFilesTest::dropOfFilesAndAFolderMakesAQueue()
{
    MakeFolder(QStringLiteral("series/season 2"), 2);
    // Lies beside the subfolder, so the drop has to take files from two levels of the same folder.
    QVERIFY(QFile::copy(Media("audio.mka"), Root->filePath(QStringLiteral("series/theme.mka"))));
    Wizard().ShowPage(2);

    DropAndWait(*Log().viewport(), {Media("movie.mkv"), Media("audio.mka"), Media("subtitles.mks"),
                                    Root->filePath(QStringLiteral("series"))});

    // The folder's names in order: "season 2" before "theme.mka".
    QCOMPARE(Roots(), QStringList({"movie.mkv", "audio.mka", "subtitles.mks", "part 1.mks", "part 2.mks", "theme.mka"}));
    QCOMPARE(Control<QGroupBox>("gbInfo").title(), QStringLiteral("Information (6 files)"));
    // One row for each of the six files, after the start message.
    QCOMPARE(Log().topLevelItemCount(), 7);
    QCOMPARE(LogText(6), QStringLiteral("theme.mka opened..."));
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    // The log shows its newest row.
    const auto newestRowShown = [this] {
        const QRect row = Log().visualItemRect(Log().topLevelItem(Log().topLevelItemCount() - 1));
        return row.top() >= 0 && row.bottom() <= Log().viewport()->height();
    };
    // Retried, because the view may scroll only once pending events have been handled.
    QTRY_VERIFY(newestRowShown());

    // Page 2 offers rules for all six files; selecting another file's node moves the
    // input, not the rules.
    const QListWidget& streams = Control<QListWidget>("StreamsCheckListBox");
    // With several files the rows are rules that say how many files they apply to; only one of the
    // six has video.
    QCOMPARE(streams.item(0)->text(), QStringLiteral("Video — 1 of 6 files"));
    const int rules = streams.count();
    // This is a node below the sixth file, not the file's own, so the input has to be found from
    // its top-level parent.
    Tree().setCurrentIndex(Tree().model()->index(0, 0, TreeRoot(5)));
    QCOMPARE(Control<QLineEdit>("edInput").text(), Root->filePath(QStringLiteral("series/theme.mka")));
    QCOMPARE(streams.count(), rules);
    // The keyboard moves through the tree as well.
    Tree().setFocus();
    QTest::keyClick(&Tree(), Qt::Key_Home);
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    // End goes to the last node in view, which belongs to the last file whether or not that file
    // is opened out.
    QTest::keyClick(&Tree(), Qt::Key_End);
    QCOMPARE(Control<QLineEdit>("edInput").text(), Root->filePath(QStringLiteral("series/theme.mka")));
}

void TOpenFilesTest::refusedFileGetsAWarningAndNoRoot()
{
    const QString notMatroska = Root->filePath(QStringLiteral("notes.mkv"));
    QVERIFY(QFile::copy(Media("notes.txt"), notMatroska));

    // The refused file comes first, to show that it neither stops the next one nor becomes the
    // input. The log keeps the order of the drop.
    DropAndWait(Tree(), {notMatroska, Media("movie.mkv")});

    QCOMPARE(Roots(), QStringList("movie.mkv"));
    QCOMPARE(LogText(1), QStringLiteral("notes.mkv: not a Matroska file"));
    const QIcon warning = Log().style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &Log());
    QCOMPARE(Log().topLevelItem(1)->icon(0).pixmap(16).toImage(), warning.pixmap(16).toImage());
    QCOMPARE(LogText(2), QStringLiteral("movie.mkv opened..."));
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    QVERIFY(Dialogs.Messages().isEmpty());
}

// Files that cannot be read are named where the user looks, before any run.
void TOpenFilesTest::filesNotReadAreNamedUnderTheTree()
{
    const QString notMatroska = Root->filePath(QStringLiteral("notes.mkv"));
    QVERIFY(QFile::copy(Media("notes.txt"), notMatroska));
    const QString missing = Root->filePath(QStringLiteral("missing.mkv"));
    const QLabel& notice = Control<QLabel>("lbNotRead");
    QVERIFY(notice.isHidden());

    // One file fails for its content and the other because it does not exist, so the notice has to
    // give a reason for each.
    Form->OpenInputs({notMatroska, missing});
    WaitForInputs();
    QVERIFY(!notice.isHidden());
    QCOMPARE(notice.text(), QStringLiteral("2 files cannot be read: notes.mkv (not a Matroska file), "
                                           "missing.mkv (No such file or directory)"));
    // One line break for two files: the tool tip gives each its own line.
    QCOMPARE(notice.toolTip().count(u'\n'), 1);
    QCOMPARE(Control<QGroupBox>("gbInfo").title(), QStringLiteral("Information (0 files read, 2 not read)"));
    QVERIFY(!Button(TWizardButton::Next).isEnabled());

    // The drop replaces the queue, and the failures of the old one go with it.
    DropAndWait(Tree(), {Media("movie.mkv")});
    QVERIFY(notice.isHidden());
    QCOMPARE(Control<QGroupBox>("gbInfo").title(), QStringLiteral("Information"));
}

// A file read with a damaged track entry is named in the same notice.
void TOpenFilesTest::damagedFilesAreNamedUnderTheTree()
{
    const ebml::Bytes bytes = ebml::DamagedTrackFile();
    const QString damaged = Root->filePath(QStringLiteral("damaged.mkv"));
    // The length is given explicitly, so zero bytes in the data do not cut the file short.
    QVERIFY(WriteFile(damaged, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
    const QLabel& notice = Control<QLabel>("lbNotRead");
    Form->OpenInputs({damaged});
    WaitForInputs();
    QVERIFY(!notice.isHidden());
    QCOMPARE(notice.text(), QStringLiteral("1 file is damaged: damaged.mkv (track 1 lacks TrackType, CodecID)"));
}

void TOpenFilesTest::treeMenuAddsAndRemovesFiles()
{
    OpenByDialog(Media("movie.mkv"));
    const QString folder = MakeFolder(QStringLiteral("more"), 1);
    // Both menu actions ask at once, so the answers are queued before each trigger.
    Dialogs.Files.push_back({Media("audio.mka"), Media("subtitles.mks")});
    Control<QAction>("AddFiles1").trigger();
    WaitForInputs();
    Dialogs.Paths.push_back(folder);
    Control<QAction>("AddFolder1").trigger();
    WaitForInputs();
    // Adding appends to the queue, where opening by dialog would replace it, and the input stays
    // on the first file.
    QCOMPARE(Roots(), QStringList({"movie.mkv", "audio.mka", "subtitles.mks", "part 1.mks"}));
    QCOMPARE(Dialogs.Asked.back().Text, MediaDir + u'/'); // the folder dialog starts at the input
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));

    Tree().setCurrentIndex(TreeRoot(1));
    // Removes the file whose node is current, here audio.mka.
    Control<QAction>("RemoveFile1").trigger();
    WaitForInputs();
    QCOMPARE(Roots(), QStringList({"movie.mkv", "subtitles.mks", "part 1.mks"}));
    // The selection went to a neighbour, and the input with it; page 2's rules count
    // the files left.
    const QString selected = RootText(Tree().currentIndex());
    // Which neighbour is selected is left open; what matters is that the tree and the input name
    // the same file.
    QCOMPARE(FileNamePart(Control<QLineEdit>("edInput").text()), selected);
    const QListWidget& streams = Control<QListWidget>("StreamsCheckListBox");
    QVERIFY2(streams.item(0)->text().endsWith(QStringLiteral(" of 3 files")), qPrintable(streams.item(0)->text()));

    // `left` is the number of files expected after the removal, so the three remaining files go to
    // 2, 1 and 0. Nothing is selected anew in between: each removal has to leave a current node
    // for the next one.
    for (int left = 2; left >= 0; --left) {
        Control<QAction>("RemoveFile1").trigger();
        WaitForInputs();
        QCOMPARE(TreeRootCount(), left);
        // One file left: its own streams.
        if (left == 1)
            QVERIFY2(streams.item(0)->text().startsWith(QStringLiteral("Track 1: ")), qPrintable(streams.item(0)->text()));
    }
    QVERIFY(Control<QLineEdit>("edInput").text().isEmpty());
    QCOMPARE(Control<QListWidget>("StreamsCheckListBox").count(), 0);
    QVERIFY(!Button(TWizardButton::Next).isEnabled());
    // With the queue empty there is nothing left to remove or to export.
    QVERIFY(!Control<QAction>("RemoveFile1").isEnabled());
    QVERIFY(!Control<QMenu>("SaveInfosas1").menuAction()->isEnabled());
}

// Wiring only; which ticks a refill keeps is the wizard's TStreamChoiceList's to say:
// a tick reaches the model, and the ticks it keeps when the queue changes reach the list.
void TOpenFilesTest::ticksStayWhenTheQueueChanges()
{
    QListWidget& streams = Control<QListWidget>("StreamsCheckListBox");
    // Collects the texts of the ticked rows, so a comparison shows both which rule is ticked and
    // its current count.
    const auto ticks = [&streams] {
        QStringList ticked;
        for (int row = 0; row < streams.count(); ++row)
            if (streams.item(row)->checkState() == Qt::Checked)
                ticked.append(streams.item(row)->text());
        return ticked;
    };
    OpenByDialog({Media("movie.mkv"), Media("audio.mka")});
    Wizard().ShowPage(1);
    // value(0) gives null when nothing matches, so a changed text fails the check below and is not
    // followed as a pointer.
    QListWidgetItem* audio = streams.findItems(QStringLiteral("Audio: Japanese (jpn) — 1 of 2 files"), Qt::MatchExactly).value(0);
    QVERIFY(audio);
    audio->setCheckState(Qt::Checked);
    QCOMPARE(ticks(), QStringList(audio->text()));
    QVERIFY(Button(TWizardButton::Next).isEnabled());

    // A file added and one removed again: the rule keeps its tick, with the new count.
    Dialogs.Files.push_back({Media("subtitles.mks")});
    Control<QAction>("AddFiles1").trigger();
    WaitForInputs();
    // The same rule with a larger total: the new file has no Japanese audio, so 1 of 2 becomes 1
    // of 3.
    QCOMPARE(ticks(), QStringList("Audio: Japanese (jpn) — 1 of 3 files"));
    QVERIFY(Button(TWizardButton::Next).isEnabled());
    // The file just added is the third root; removing it brings back the earlier count.
    Tree().setCurrentIndex(TreeRoot(2));
    Control<QAction>("RemoveFile1").trigger();
    WaitForInputs();
    QCOMPARE(ticks(), QStringList("Audio: Japanese (jpn) — 1 of 2 files"));

    // Other files replace the queue: nothing is ticked.
    OpenByDialog({Media("movie.mkv"), Media("audio.mka")});
    // The very same two files are opened again, yet the tick is gone: opening starts afresh, while
    // adding and removing keep the ticks.
    QVERIFY(ticks().isEmpty());
    QVERIFY(!Button(TWizardButton::Next).isEnabled());
}

void TOpenFilesTest::countWhileReading()
{
    // Enough files for progress to be reported while some are still unread.
    const QString folder = MakeFolder(QStringLiteral("many"), 150);
    QStringList captions;
    // After the window's own handler: the caption as the user sees it.
    connect(&Queue(), &TInputQueue::ProgressChanged, this,
            [this, &captions] { captions.append(Control<QGroupBox>("gbInfo").title()); });

    DropAndWait(Tree(), {folder});

    const QRegularExpression partway(QStringLiteral("^Information \\((\\d+) of 150 files read\\)$"));
    // How many reports come, and at which counts, depends on timing, so one caption strictly
    // between 0 and 150 is enough. "40 of 150" would count, "0 of 150" would not.
    QVERIFY(std::any_of(captions.begin(), captions.end(), [&](const QString& caption) {
        const QRegularExpressionMatch match = partway.match(caption);
        return match.hasMatch() && match.captured(1).toInt() > 0 && match.captured(1).toInt() < 150;
    }));
    // Once everything is read, the caption drops the "of" form and gives just the total.
    QCOMPARE(captions.last(), QStringLiteral("Information (150 files)"));
    QCOMPARE(TreeRootCount(), 150);

    // One file again: the caption as it always was.
    OpenByDialog(Media("movie.mkv"));
    QCOMPARE(Control<QGroupBox>("gbInfo").title(), QStringLiteral("Information"));
}

void TOpenFilesTest::replacedWhileReading()
{
    const QString folder = MakeFolder(QStringLiteral("many"), 60);
    Form->OpenInputs({folder});
    // Waits until the first results are in, so the queue is replaced in the middle of reading and
    // not before it.
    QTRY_VERIFY(TreeRootCount() > 0); // passes of the folder are out

    OpenByDialog(Media("audio.mka"));
    QVERIFY(WaitForThreadPool()); // the folder's passes still out come back too

    // Results that arrive late for the replaced folder must add no root, no log row and no input.
    QCOMPARE(Roots(), QStringList("audio.mka"));
    QCOMPARE(LogText(Log().topLevelItemCount() - 1), QStringLiteral("audio.mka opened..."));
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("audio.mka"));
    QVERIFY(!Control<QLabel>("lbSavingChap").isEnabled());
}

void TOpenFilesTest::closedWhileReading()
{
    const QString folder = MakeFolder(QStringLiteral("many"), 60);
    Form->OpenInputs({folder});
    // Makes sure the folder is already being worked on when the window closes.
    QTRY_VERIFY(Queue().KnownCount() > 0);

    // Reading, unlike a running extraction, does not keep the window from closing.
    QVERIFY(Form->close());
    Form.reset();
    QVERIFY(WaitForThreadPool()); // the passes still out end without a window
}

void TOpenFilesTest::outputFolderDialog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    // A closing slash is added to the chosen folder, but "/" in the next row already ends in one
    // and must not become "//".
    QTest::newRow("folder") << "/srv/out" << "/srv/out/";
    QTest::newRow("root") << "/" << "/";
    // An empty answer means cancelled and leaves the field as it was. "<media>" is replaced with
    // the media folder in the test itself.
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
    // The dialog starts in the current output folder, which opening the file had set to the file's
    // own.
    QCOMPARE(Dialogs.Asked.back().Text, MediaDir + u'/');
    QCOMPARE(Control<QLineEdit>("edInput").text(), Media("movie.mkv"));
    QCOMPARE(Log().topLevelItemCount(), 2);
}

// `action` is the name of the menu entry to trigger, and `confirmed` the name chosen in the
// dialog, where empty means cancelled.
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
    // A cancelled dialog must give an empty path; joining an empty name to the folder would give
    // the folder itself.
    Dialogs.Paths.push_back(confirmed.isEmpty() ? QString() : Root->filePath(confirmed));

    Control<QAction>(action.toLatin1().constData()).trigger();

    QCOMPARE(Dialogs.Asked.back().What, TAskedDialog::SaveFile);
    // In the input file's folder.
    QCOMPARE(Dialogs.Asked.back().Text, MediaDir + u'/' + defaultName);
    QCOMPARE(Dialogs.Asked.back().Filters, QStringList(filter));
    QVERIFY(Dialogs.Messages().isEmpty());
    // Only names of the form info.* are looked at, so anything else the fixture or the window puts
    // into this folder does not count.
    const QStringList files = QDir(Root->path()).entryList({QStringLiteral("info.*")}, QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList(written));
    // Nothing was written after a cancel, so there is no file to open below.
    if (written.isEmpty())
        return;

    QFile file(Root->filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (action == QStringLiteral("xtFile1")) {
        QVERIFY(bytes.startsWith("movie.mkv\n\tSize : "));
        // One tab for each level of the tree: the track count is below the file, the track below
        // the count.
        QVERIFY(bytes.contains("\n\tTotal Tracks : 4\n\t\tTrack 1 [Video]\n"));
        // Returns here because the text export is not XML and would fail the parsing below.
        return;
    }
    QXmlStreamReader xml(bytes);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("tree2xml"));
    QCOMPARE(xml.attributes().value(QStringLiteral("app")).toString(),
             QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    // The first element inside the outermost one stands for the file and carries its name without
    // the folder.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.attributes().value(QStringLiteral("file")).toString(), QStringLiteral("movie.mkv"));
}

void TOpenFilesTest::exportErrorShowsErrorBox()
{
    OpenByDialog(Media("movie.mkv"));
    // The folder "missing" does not exist, so the file cannot be created there.
    Dialogs.Paths.push_back(Root->filePath(QStringLiteral("missing/info.txt")));

    Control<QAction>("xtFile1").trigger();

    QCOMPARE(Dialogs.Messages().size(), 1);
    // The message has to be an error that names the file; the rest of its wording is left open.
    QVERIFY(Dialogs.Messages()[0].startsWith(QStringLiteral("error:")));
    QVERIFY(Dialogs.Messages()[0].contains(QStringLiteral("info.txt")));
    QVERIFY(Form->isVisible());
}

QTEST_MAIN(TOpenFilesTest)
#include "tst_openfiles.moc"
