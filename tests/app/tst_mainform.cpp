#include "HeaderPanel.h"
#include "MainForm.h"
#include "ScriptedDialogs.h"
#include "Wizard.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TWizardButtons)

class TMainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void pageButtons_data();
    void pageButtons();
    void nextOnlyAfterOpening();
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
    void settingsButtonShowsSettingsModally();
    void cancelEndsWithoutQuestionAndWritesSettings();
    void finishAsks_data();
    void finishAsks();
    void closeRefusedWhileProcessRuns();

private:
    template <typename T>
    T& Control(const char* name) const
    {
        T* control = Form->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }
    TWizard& Wizard() const { return Control<TWizard>("Wizard"); }
    QPushButton& Button(TWizardButton button) const { return Wizard().Button(button); }
    QTreeWidget& Tree() const { return Control<QTreeWidget>("InfoTreeView"); }
    QTreeWidget& Log() const { return Control<QTreeWidget>("ETAListView"); }
    QString LogText(int row) const { return Log().topLevelItem(row)->text(2); }
    QString Media(const char* name) const { return MediaDir + u'/' + QString::fromLatin1(name); }
    void OpenByDialog(const QString& path);
    void Drop(QWidget& target, const QStringList& paths);

    QString MediaDir;
    std::unique_ptr<QTemporaryDir> Root;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TMainForm> Form;
};

void TMainFormTest::initTestCase()
{
    MediaDir = qEnvironmentVariable("QORVEX_MEDIA_DIR");
    QVERIFY2(QFile::exists(Media("movie.mkv")), "the media fixture has run");
}

void TMainFormTest::init()
{
    Root = std::make_unique<QTemporaryDir>();
    QVERIFY(Root->isValid());
    qputenv("XDG_CONFIG_HOME", Root->filePath(QStringLiteral("config")).toUtf8());
    Dialogs = TScriptedDialogs();
    Form = std::make_unique<TMainForm>(Dialogs, Root->path());
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

void TMainFormTest::cleanup()
{
    Form.reset();
    Root.reset();
}

void TMainFormTest::OpenByDialog(const QString& path)
{
    Dialogs.Paths.push_back(path);
    Control<QToolButton>("ImgInput").click();
}

void TMainFormTest::Drop(QWidget& target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QVERIFY(drop.isAccepted());
}

void TMainFormTest::startUp()
{
    QCOMPARE(Form->windowTitle(), QStringLiteral("QORVEX Wizard"));
    QCOMPARE(Form->size(), QSize(574, 418));
    QCOMPARE(Wizard().CurrentPage(), 0);

    QCOMPARE(Log().topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *Log().topLevelItem(0);
    QCOMPARE(row.text(2), QStringLiteral("QORVEX Wizard 1.2 loaded..."));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\D\\d\\d\\D\\d\\d$")).match(row.text(1)).hasMatch());
    const QIcon information = Log().style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &Log());
    QCOMPARE(row.icon(0).pixmap(16).toImage(), information.pixmap(16).toImage());

    // The start message is written once, not at every show.
    Form->hide();
    Form->show();
    QCOMPARE(Log().topLevelItemCount(), 1);

    QVERIFY(Control<QLineEdit>("edInput").text().isEmpty());
    QVERIFY(Control<QLineEdit>("edInput").isReadOnly());
    QCOMPARE(Form->focusWidget(), &Control<QLineEdit>("edInput"));
    QVERIFY(!Control<QMenu>("SaveInfosas1").menuAction()->isEnabled());
    QCOMPARE(Control<QTreeWidget>("InfoTreeView").indentation(), 21);
    QVERIFY(Control<QRadioButton>("rbOGM").isChecked());
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("0 %"));
    QCOMPARE(Control<QPushButton>("btAbort").text(), QStringLiteral("&Cancel"));
    QVERIFY(Dialogs.Asked.empty());
}

void TMainFormTest::pageButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<TWizardButtons>("visible");
    QTest::addColumn<TWizardButtons>("enabled");

    using enum TWizardButton;
    QTest::newRow("page 1") << 0 << "Input and Output Selection"
                            << "Select your input file and choose an output folder..."
                            << TWizardButtons(Next | Cancel | Help) << TWizardButtons(Cancel | Help);
    QTest::newRow("page 2") << 1 << "Selection for Extraction"
                            << "Select tracks, chapters and attached streams from your input file..."
                            << TWizardButtons(Back | Next | Cancel | Help) << TWizardButtons(Back | Cancel | Help);
    QTest::newRow("page 3")
        << 2 << "Process Running"
        << "Wait and Relax...if you want you can abort the process and go back to change settings."
        << TWizardButtons(Back | Finish) << TWizardButtons();
}

void TMainFormTest::pageButtons()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, comment);
    QFETCH(TWizardButtons, visible);
    QFETCH(TWizardButtons, enabled);

    Wizard().ShowPage(page);

    const auto* header = Form->findChild<QWidget*>(QStringLiteral("Page%1").arg(page + 1))->findChild<THeaderPanel*>();
    QCOMPARE(header->Caption(), caption);
    QCOMPARE(header->Comment(), comment);
    QVERIFY(header->isVisible());
    QCOMPARE(header->height(), 70);

    struct TExpected
    {
        TWizardButton Button;
        const char* Caption;
    };
    using enum TWizardButton;
    for (const TExpected& expected : {TExpected{Back, "< &Back"}, TExpected{Next, "&Next >"},
                                      TExpected{Finish, "&Finish"}, TExpected{Cancel, "&Cancel"},
                                      TExpected{Help, "&Settings"}})
    {
        const QPushButton& button = Button(expected.Button);
        QCOMPARE(button.text(), QString::fromLatin1(expected.Caption));
        QCOMPARE(button.width(), 75);
        QCOMPARE(button.isVisible(), visible.testFlag(expected.Button));
        QCOMPARE(button.isEnabled(), enabled.testFlag(expected.Button));
    }
}

void TMainFormTest::nextOnlyAfterOpening()
{
    QPushButton& next = Button(TWizardButton::Next);
    OpenByDialog(QString()); // cancelled
    QVERIFY(!next.isEnabled());
    QVERIFY(Control<QLineEdit>("edInput").text().isEmpty());
    QCOMPARE(Log().topLevelItemCount(), 1);

    OpenByDialog(Media("movie.mkv"));
    QVERIFY(next.isEnabled());
    next.click();
    QCOMPARE(Wizard().CurrentPage(), 1);
    QVERIFY(!next.isEnabled());
    Button(TWizardButton::Back).click();
    QCOMPARE(Wizard().CurrentPage(), 0);
    QVERIFY(next.isEnabled());

    QCOMPARE(Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(Dialogs.Asked[0].What, TAskedDialog::OpenFile);
    QCOMPARE(Dialogs.Asked[0].Filters,
             QStringList({"Matroska Files (*.mkv *.mka *.mks)", "MKV Video Files (*.mkv)",
                          "MKA Audio Files (*.mka)", "All Files (*)"}));
    // The second dialog opens where the first file was.
    QCOMPARE(Dialogs.Asked[1].Text, QString());
    OpenByDialog(QString());
    QCOMPARE(Dialogs.Asked[2].Text, MediaDir + u'/');
}

void TMainFormTest::openingFillsTreeLogAndOutput()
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
    for (int i = 0; i < streams.count(); ++i)
    {
        QVERIFY(streams.item(i)->flags().testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(streams.item(i)->checkState(), Qt::Unchecked);
    }
    QVERIFY(Dialogs.Messages().isEmpty());
}

void TMainFormTest::pathOutsideAscii()
{
    const QString path = Root->filePath(QStringLiteral("фильм 电影.mkv"));
    QVERIFY(QFile::copy(Media("movie.mkv"), path));

    OpenByDialog(path);

    QCOMPARE(Control<QLineEdit>("edInput").text(), path);
    QCOMPARE(LogText(1), QStringLiteral("фильм 电影.mkv opened..."));
    QCOMPARE(Tree().topLevelItem(0)->text(0), QStringLiteral("фильм 电影.mkv"));
    QVERIFY(Tree().topLevelItem(0)->childCount() > 2);
}

void TMainFormTest::chapterControlsFollowReadFiles()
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

void TMainFormTest::droppingTwoFilesOnAnyPage()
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

void TMainFormTest::folderThatCannotBeOpenedStopsTheDrop()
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

void TMainFormTest::outputFolderDialog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/srv/out" << "/srv/out/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("cancelled") << "" << "<media>/";
}

void TMainFormTest::outputFolderDialog()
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

void TMainFormTest::exports_data()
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

void TMainFormTest::exports()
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
    QCOMPARE(Dialogs.Asked.back().Text, defaultName);
    QCOMPARE(Dialogs.Asked.back().Filters, QStringList(filter));
    QVERIFY(Dialogs.Messages().isEmpty());
    const QStringList files = QDir(Root->path()).entryList({QStringLiteral("info.*")}, QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList(written));
    if (written.isEmpty())
        return;

    QFile file(Root->filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (action == QStringLiteral("xtFile1"))
    {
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

void TMainFormTest::exportErrorShowsErrorBox()
{
    OpenByDialog(Media("movie.mkv"));
    Dialogs.Paths.push_back(Root->filePath(QStringLiteral("missing/info.txt")));

    Control<QAction>("xtFile1").trigger();

    QCOMPARE(Dialogs.Messages().size(), 1);
    QVERIFY(Dialogs.Messages()[0].startsWith(QStringLiteral("error:")));
    QVERIFY(Dialogs.Messages()[0].contains(QStringLiteral("info.txt")));
    QVERIFY(Form->isVisible());
}

void TMainFormTest::settingsButtonShowsSettingsModally()
{
    auto& settings = Control<QDialog>("SetForm");
    bool shownModally = false;
    QTimer::singleShot(0, &settings, [&] {
        shownModally = settings.isVisible() && settings.isModal();
        Control<QPushButton>("btOk").click();
    });

    Button(TWizardButton::Help).click();

    QVERIFY(shownModally);
    QVERIFY(!settings.isVisible());
}

void TMainFormTest::cancelEndsWithoutQuestionAndWritesSettings()
{
    Control<QLineEdit>("edQORVEXSettings").setText(QStringLiteral("/opt/typed"));
    connect(Form.get(), &TMainForm::ProgramEndRequested, qApp, &QCoreApplication::quit);
    QTimer::singleShot(0, &Button(TWizardButton::Cancel), &QPushButton::click);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(Dialogs.Asked.empty());
    QVERIFY(!QFile::exists(Root->filePath(QStringLiteral("QORVEXWizard.cfg"))));

    Form.reset();
    QSettings file(Root->filePath(QStringLiteral("QORVEXWizard.cfg")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Main/MKVToolnix_path")).toString(), QStringLiteral("/opt/typed"));
    QVERIFY(Dialogs.Asked.empty());
}

void TMainFormTest::finishAsks_data()
{
    QTest::addColumn<TMessageAnswer>("answer");
    QTest::addColumn<int>("ends");
    QTest::newRow("yes") << TMessageAnswer::Yes << 1;
    QTest::newRow("no") << TMessageAnswer::No << 0;
}

void TMainFormTest::finishAsks()
{
    QFETCH(TMessageAnswer, answer);
    QFETCH(int, ends);
    QSignalSpy end(Form.get(), &TMainForm::ProgramEndRequested);
    // What the end of a run does.
    Wizard().ShowPage(2);
    Wizard().SetButtonEnabled(2, TWizardButton::Finish, true);
    Wizard().SetButtonEnabled(2, TWizardButton::Back, true);
    Dialogs.Answers.push_back(answer);

    Button(TWizardButton::Finish).click();

    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(Dialogs.Asked[0].Kind, TMessageKind::Confirmation);
    QCOMPARE(Dialogs.Asked[0].Buttons, TMessageButtons::YesNo);
    QCOMPARE(Dialogs.Asked[0].Text, QStringLiteral("Are you sure you want to quit the Wizard ?"));
    QCOMPARE(end.count(), ends);
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(Button(TWizardButton::Finish).isEnabled());
    QVERIFY(Form->isVisible());
}

void TMainFormTest::closeRefusedWhileProcessRuns()
{
    bool running = true;
    Form->SetProcessRunningQuery([&running] { return running; });

    QVERIFY(!Form->close());
    QVERIFY(Form->isVisible());
    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(Dialogs.Asked[0].Kind, TMessageKind::Warning);
    QCOMPARE(Dialogs.Asked[0].Buttons, TMessageButtons::Yes);
    QCOMPARE(Dialogs.Asked[0].Text, QStringLiteral("Wait...Process is running !!!"));

    running = false;
    QVERIFY(Form->close());
    QVERIFY(!Form->isVisible());
    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
}

QTEST_MAIN(TMainFormTest)
#include "tst_mainform.moc"
