// Every control a keyboard reaches has a name a screen reader can say, and no two
// mnemonics of one page or dialog ask for the same key.
#include "ConflictDialog.h"
#include "EventLog.h"
#include "MainFormFixture.h"
#include "SetForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QTimer>

namespace
{

enum class TWindow
{
    Page1,
    Page2,
    Page3,
    Settings,
    ConflictDialog
};

QString Described(const QWidget& widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName());
}

// The text that carries a widget's mnemonic: a button's caption, a group's title,
// a label's text when it has a buddy.
QString MnemonicText(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy())
        return label->text();
    return {};
}

// The problems of a window and its shown widgets: a window or a focusable widget
// without an accessible name, a mnemonic that two of them use.
QStringList Problems(QWidget& window)
{
    QStringList problems;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
        !accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
        problems << Described(window) + QStringLiteral(" has no accessible name");
    QMap<QKeySequence, QString> mnemonics;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (widget->focusPolicy() & Qt::TabFocus) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                problems << Described(*widget) + QStringLiteral(" has no accessible name");
        }
        const QKeySequence key = QKeySequence::mnemonic(MnemonicText(*widget));
        if (key.isEmpty())
            continue;
        if (mnemonics.contains(key))
            problems << QStringLiteral("%1 and %2 share %3").arg(mnemonics[key], Described(*widget), key.toString());
        mnemonics[key] = Described(*widget);
    }
    return problems;
}

} // namespace

class TAccessibleNamesTest : public QObject, private TMainFormFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { FindMedia(); }
    void init() { CreateForm(); }
    void cleanup() { DestroyForm(); }
    void everyControlIsNamedAndKeysAreUnique_data();
    void everyControlIsNamedAndKeysAreUnique();
    void tabGoesThroughThePageThenItsButtons_data();
    void tabGoesThroughThePageThenItsButtons();
    void eventLogIconsAreNamed_data();
    void eventLogIconsAreNamed();
};

void TAccessibleNamesTest::everyControlIsNamedAndKeysAreUnique_data()
{
    QTest::addColumn<TWindow>("window");
    QTest::newRow("page 1") << TWindow::Page1;
    QTest::newRow("page 2") << TWindow::Page2;
    QTest::newRow("page 3") << TWindow::Page3;
    QTest::newRow("settings") << TWindow::Settings;
    QTest::newRow("conflict dialog") << TWindow::ConflictDialog;
}

void TAccessibleNamesTest::everyControlIsNamedAndKeysAreUnique()
{
    QFETCH(TWindow, window);
    // A file read: the tree and the list have rows, the settings an example.
    OpenByDialog(Media("movie.mkv"));

    QStringList problems;
    switch (window) {
    case TWindow::Page1:
    case TWindow::Page2:
    case TWindow::Page3:
        Wizard().ShowPage(static_cast<int>(window) - static_cast<int>(TWindow::Page1));
        problems = Problems(*Form);
        break;
    case TWindow::Settings: {
        auto& settings = Control<TSetForm>("SetForm");
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        problems = Problems(settings);
        settings.hide();
        break;
    }
    case TWindow::ConflictDialog: {
        const TConflictList conflicts{QStringLiteral("1 output exists already: 1 track, in 1 file."),
                                      {{QStringLiteral("/films/movie.mkv"),
                                        {QStringLiteral("track 2: /out/movie_Track2.ac3 — it exists already")}}}};
        QTimer::singleShot(0, this, [&problems] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                problems << QStringLiteral("no dialog");
                return;
            }
            problems = Problems(*dialog);
            dialog->close();
        });
        QSize size;
        ShowConflictDialog(Form.get(), conflicts, size);
        break;
    }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TAccessibleNamesTest::tabGoesThroughThePageThenItsButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("page 1") << 0
                            << QStringList{"edInput", "ImgInput", "edOutput", "ImgOutput", "InfoTreeView",
                                           "HelpButton", "NextButton", "CancelButton"};
    // Next waits for a tick.
    QTest::newRow("page 2") << 1
                            << QStringList{"StreamsCheckListBox", "btCheckAll", "btCheckNone", "rbOGM", "rbXML",
                                           "HelpButton", "BackButton", "CancelButton"};
    QTest::newRow("page 3") << 2 << QStringList{"ETAListView"};
}

// From the page's first control, Tab reaches every control of the page as it reads,
// then the buttons below it, and comes back.
void TAccessibleNamesTest::tabGoesThroughThePageThenItsButtons()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    OpenByDialog(Media("movie.mkv"));
    Wizard().ShowPage(page);

    const auto reachable = [](const QWidget& widget) {
        return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus);
    };
    QWidget& first = Control<QWidget>(qPrintable(order.first()));
    QStringList reached{first.objectName()};
    for (QWidget* widget = first.nextInFocusChain(); widget != &first; widget = widget->nextInFocusChain())
        if (reachable(*widget))
            reached << widget->objectName();
    QCOMPARE(reached, order);
}

void TAccessibleNamesTest::eventLogIconsAreNamed_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("name");
    QTest::newRow("information") << int(liInformation) << "Information";
    QTest::newRow("error") << int(liError) << "Error";
    QTest::newRow("warning") << int(liWarning) << "Warning";
}

// A row's icon says what kind of event it is: a screen reader says it in words.
void TAccessibleNamesTest::eventLogIconsAreNamed()
{
    QFETCH(int, icon);
    QFETCH(QString, name);
    Wizard().ShowPage(2);
    QTreeWidget& log = Log();
    LogEvent(log, QStringLiteral("an event"), static_cast<TLogIcon>(icon));

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&log);
    QVERIFY(view && view->tableInterface());
    QAccessibleTableInterface& table = *view->tableInterface();
    // The view lays its new row out once the event loop runs.
    const int row = log.topLevelItemCount() - 1;
    QTRY_VERIFY(table.rowCount() > row);
    QAccessibleInterface* cell = table.cellAt(row, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
}

QTEST_MAIN(TAccessibleNamesTest)
#include "tst_accessiblenames.moc"
