/*
 * Drives the main window as a user would, with scripted dialogs in place of real ones. Controls
 * are found by name and clicked, answers are queued in Dialogs before the click that needs them,
 * and the outcome is read from the log, the wizard's page and Dialogs.Asked. The settings are
 * written when the form is destroyed, so several tests reset Form themselves and then look at the
 * file, or build a second form on the same folder to see what it reads back.
 */
#include "HeaderPanel.h"
#include "MainFormFixture.h"
#include "WindowPlacement.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>

// Qt Test keeps table values in QVariant, so the flags type must be declared before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(TWizardButtons)

class TMainFormTest : public QObject, private TMainFormFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { FindMedia(); }
    // Qt Test calls this before each data row as well as before each plain test, so log rows,
    // pages and recorded dialogs never carry over.
    void init() { CreateForm(); }
    void cleanup() { DestroyForm(); }

    void startUp();
    void pageButtons_data();
    void pageButtons();
    void nextOnlyAfterOpening();
    void settingsButtonShowsSettingsModally();
    void cancelEndsWithoutQuestionAndWritesSettings();
    void unwritableSettingsShowError();
    void finishAsks_data();
    void finishAsks();
    void closeRefusedWhileProcessRuns();
    void settingsFileThatIsNotSettingsIsKept();
    void windowRemembersItsState();
};

void TMainFormTest::startUp()
{
    QCOMPARE(Form->windowTitle(), QStringLiteral("QORVEX Wizard"));
    QCOMPARE(Wizard().CurrentPage(), 0);

    QCOMPARE(Log().topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *Log().topLevelItem(0);
    // The version macro is a string literal which the compiler joins to its two neighbours.
    QCOMPARE(row.text(2), QStringLiteral("QORVEX Wizard " QORVEX_VERSION " loaded..."));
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
    // With no file open there is nothing to export.
    QVERIFY(!Control<QMenu>("SaveInfosas1").menuAction()->isEnabled());
    QVERIFY(Control<QRadioButton>("rbOGM").isChecked());
    QCOMPARE(Control<QLabel>("lbPercent").text(), QStringLiteral("0 %"));
    QCOMPARE(Control<QPushButton>("btAbort").text(), QStringLiteral("&Cancel"));
    QVERIFY(Dialogs.Asked.empty());
}

// Visible and enabled are separate columns because a button may be shown and yet refuse a click,
// as Next does on page 1 until a file is open.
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
    // An empty TWizardButtons: Back and Finish are both shown, but neither can be clicked until a
    // run has ended.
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

    // Goes straight to the page; clicking through is impossible while Next is disabled.
    Wizard().ShowPage(page);

    // Pages count from 0 but their widgets are named from 1, so page 2 is looked up as "Page3".
    const auto* header = Form->findChild<QWidget*>(QStringLiteral("Page%1").arg(page + 1))->findChild<THeaderPanel*>();
    QCOMPARE(header->Caption(), caption);
    QCOMPARE(header->Comment(), comment);
    QVERIFY(header->isVisible());

    struct TExpected
    {
        TWizardButton Button;
        const char* Caption;
    };
    using enum TWizardButton;
    // All five buttons are checked on every page, so one that is missing from the visible set is
    // proved hidden, not just left out.
    for (const TExpected& expected : {TExpected{Back, "< &Back"}, TExpected{Next, "&Next >"},
                                      TExpected{Finish, "&Finish"}, TExpected{Cancel, "&Cancel"},
                                      TExpected{Help, "&Settings"}})
    {
        const QPushButton& button = Button(expected.Button);
        QCOMPARE(button.text(), QString::fromLatin1(expected.Caption));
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
    // The enabled state belongs to the page: page 2 has no tick yet, so its Next is disabled,
    // while page 1's is still enabled after going back.
    QVERIFY(!next.isEnabled());
    Button(TWizardButton::Back).click();
    QCOMPARE(Wizard().CurrentPage(), 0);
    QVERIFY(next.isEnabled());

    // The cancelled dialog is recorded too, which makes two. The cast gives both sides of the
    // comparison the same type.
    QCOMPARE(Dialogs.Asked.size(), std::size_t(2));
    QCOMPARE(Dialogs.Asked[0].What, TAskedDialog::OpenFile);
    QCOMPARE(Dialogs.Asked[0].Filters,
             QStringList({"Matroska Files (*.mkv *.mka *.mks *.webm)", "MKV Video Files (*.mkv)",
                          "MKA Audio Files (*.mka)", "WebM Files (*.webm)", "All Files (*)"}));
    // The second dialog opens where the first file was.
    QCOMPARE(Dialogs.Asked[1].Text, QString());
    OpenByDialog(QString());
    // The earlier two dialogs were asked before any file was open. This one comes after movie.mkv,
    // so it starts in that file's folder.
    QCOMPARE(Dialogs.Asked[2].Text, MediaDir + u'/');
}

// The window shows the settings in use, and what its OK accepted is what it shows
// the next time.
void TMainFormTest::settingsButtonShowsSettingsModally()
{
    auto& settings = Control<QDialog>("SetForm");
    auto& folder = Control<QLineEdit>("edQORVEXSettings");
    bool shownModally = false;
    // The click on Settings does not return while the modal window is open, so the inspection is
    // queued beforehand and runs in the dialog's own event loop. It must end by pressing OK, or
    // the test would hang.
    QTimer::singleShot(0, &settings, [&] {
        shownModally = settings.isVisible() && settings.isModal();
        folder.setText(QStringLiteral("/opt/accepted/"));
        Control<QPushButton>("btOk").click();
    });
    Button(TWizardButton::Help).click();
    QVERIFY(shownModally);
    QVERIFY(!settings.isVisible());

    // Typed while the window is hidden, never accepted: not the settings.
    folder.setText(QStringLiteral("/opt/typed/"));
    // Opening the window again has to refill the field from the accepted settings, so
    // "/opt/typed/" must be gone by the time the timer reads it.
    QString shown;
    QTimer::singleShot(0, &settings, [&] {
        shown = folder.text();
        Control<QPushButton>("btOk").click();
    });
    Button(TWizardButton::Help).click();
    QCOMPARE(shown, QStringLiteral("/opt/accepted/"));
}

void TMainFormTest::cancelEndsWithoutQuestionAndWritesSettings()
{
    TypeSetting("edQORVEXSettings", QStringLiteral("/opt/typed"));
    // The form only signals that the program should end; the test connects that to quit() itself.
    connect(Form.get(), &TMainForm::ProgramEndRequested, qApp, &QCoreApplication::quit);
    // quit() has no effect before the event loop runs, so the click is queued to happen inside
    // exec().
    QTimer::singleShot(0, &Button(TWizardButton::Cancel), &QPushButton::click);
    // If the signal never comes, the loop ends after ten seconds with code 1. The comparison with
    // 0 below then fails and the test does not hang.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(Dialogs.Asked.empty());
    // Cancel alone writes nothing yet; the file appears only when the form is destroyed below.
    QVERIFY(!QFile::exists(Root->filePath(QStringLiteral("QORVEXWizard.cfg"))));

    Form.reset();
    // In the INI format the part before the slash is the section, so this reads MKVToolnix_path
    // under [Main].
    QSettings file(Root->filePath(QStringLiteral("QORVEXWizard.cfg")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Main/MKVToolnix_path")).toString(), QStringLiteral("/opt/typed"));
    QVERIFY(Dialogs.Asked.empty());
}

void TMainFormTest::unwritableSettingsShowError()
{
    // The fixture's form goes first, so its own write at the end is over before the configuration
    // path changes.
    Form.reset();
    // Nobody, root included, can create a folder below a regular file.
    const QString regularFile = Root->filePath(QStringLiteral("file"));
    QFile file(regularFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The configuration folder and the program folder handed to the form both lie below the
    // regular file, so the settings can be written in neither.
    qputenv("XDG_CONFIG_HOME", (regularFile + QStringLiteral("/config")).toUtf8());
    Form = std::make_unique<TMainForm>(Dialogs, regularFile + QStringLiteral("/bin"));

    // Destroying the form tries to write the settings. The error has to come through Dialogs,
    // which outlives the form.
    Form.reset();

    const QStringList messages = Dialogs.Messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("error:Unable to write to " + regularFile + "/config/qorvex-wizard/QORVEXWizard.cfg ("),
             qPrintable(messages[0]));
}

void TMainFormTest::finishAsks_data()
{
    QTest::addColumn<TMessageAnswer>("answer");
    QTest::addColumn<int>("ends");
    // The number is how many times ProgramEndRequested must be emitted.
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
    // Page 3 opens with both buttons disabled, and click() does nothing on a disabled button.
    Wizard().SetButtonEnabled(2, TWizardButton::Finish, true);
    Wizard().SetButtonEnabled(2, TWizardButton::Back, true);
    Dialogs.Answers.push_back(answer);

    Button(TWizardButton::Finish).click();

    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(Dialogs.Asked[0].Kind, TMessageKind::Confirmation);
    QCOMPARE(Dialogs.Asked[0].Buttons, TMessageButtons::YesNo);
    QCOMPARE(Dialogs.Asked[0].Text, QStringLiteral("Are you sure you want to quit the Wizard ?"));
    QCOMPARE(end.count(), ends);
    // Whatever the answer, the form neither closes nor changes page; a Yes shows only in the
    // signal.
    QCOMPARE(Wizard().CurrentPage(), 2);
    QVERIFY(Button(TWizardButton::Finish).isEnabled());
    QVERIFY(Form->isVisible());
}

void TMainFormTest::closeRefusedWhileProcessRuns()
{
    bool running = true;
    // The query reads the variable by reference, so setting it to false below changes the answer
    // without another call.
    Form->SetProcessRunningQuery([&running] { return running; });

    // close() returns false when the window ignores the close event.
    QVERIFY(!Form->close());
    QVERIFY(Form->isVisible());
    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
    QCOMPARE(Dialogs.Asked[0].Kind, TMessageKind::Warning);
    QCOMPARE(Dialogs.Asked[0].Buttons, TMessageButtons::Yes);
    QCOMPARE(Dialogs.Asked[0].Text, QStringLiteral("Wait...Process is running !!!"));

    running = false;
    QVERIFY(Form->close());
    QVERIFY(!Form->isVisible());
    // Still the one warning from before: closing with nothing running asks no question.
    QCOMPARE(Dialogs.Asked.size(), std::size_t(1));
}

void TMainFormTest::settingsFileThatIsNotSettingsIsKept()
{
    Form.reset();
    const QString fileName = Root->filePath(QStringLiteral("QORVEXWizard.cfg"));
    // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
    // the E of "ELF" is one.
    static const char bytes[] = "\x7f" "ELF\x02\x01\x01\0\0\0[Main\xff\xfe\n=\x01";
    // The data holds zero bytes, so its length is passed explicitly, less the literal's
    // terminator; going by the pointer alone would stop at the first zero.
    const QByteArray garbage(bytes, sizeof bytes - 1);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    // Built on the same folder, so this form finds the garbage where it expects its settings. The
    // log then holds the start message and one warning.
    Form = std::make_unique<TMainForm>(Dialogs, Root->path());
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QCOMPARE(Log().topLevelItemCount(), 2);
    QVERIFY(LogText(1).startsWith(fileName + QStringLiteral(" cannot be read as settings")));
    const QIcon warning = Log().style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &Log());
    QCOMPARE(Log().topLevelItem(1)->icon(0).pixmap(16).toImage(), warning.pixmap(16).toImage());

    Form.reset(); // the settings are written at the end
    QVERIFY(Dialogs.Asked.empty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Destroying the form would normally write settings here, so equal bytes prove that the
    // unreadable file was not overwritten.
    QCOMPARE(file.readAll(), garbage);
}

QTEST_MAIN(TMainFormTest)
#include "tst_mainform.moc"

// Size, chapter format and the dialogs' folders come back at the next start, through
// the settings file.
void TMainFormTest::windowRemembersItsState()
{
    // An empty saved rectangle stands for a first start, so the window must have the geometry
    // worked out from the screen alone.
    QCOMPARE(Form->geometry(), MainWindowGeometry(QRect(), Form->screen()->availableGeometry()));
    // The position is moved as well, but only the size is compared after the restart.
    const QRect geometry(Form->geometry().topLeft() + QPoint(5, 5), QSize(700, 500));
    Form->setGeometry(geometry);
    Control<QRadioButton>("rbXML").setChecked(true);
    OpenByDialog(Media("movie.mkv"));
    const QString output = Root->filePath(QStringLiteral("out"));
    // Queued before the click, which asks for the folder at once.
    Dialogs.Paths.push_back(output);
    Control<QToolButton>("ImgOutput").click();
    Form.reset();

    // Emptied while no form exists, so whatever Asked holds below comes from the second start.
    Dialogs = TScriptedDialogs();
    Form = std::make_unique<TMainForm>(Dialogs, Root->path());
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QCOMPARE(Form->geometry().size(), geometry.size());
    QVERIFY(Control<QRadioButton>("rbXML").isChecked());
    // A cancelled dialog is enough here: the folder it started in is recorded all the same.
    OpenByDialog(QString());
    QCOMPARE(Dialogs.Asked.back().Text, MediaDir + u'/');
    Control<QToolButton>("ImgOutput").click();
    QCOMPARE(Dialogs.Asked.back().Text, output + u'/');
}
