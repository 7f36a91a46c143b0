/*
 * Checks the three-column event log by filling a bare QTreeWidget and reading back its header,
 * rows, icons and scroll position. Qt Test runs a slot once for every row of the `_data` slot that
 * shares its name. Tests that need a view build their own and call SetUpEventLog on it before the
 * first LogEvent, so no rows pass from one test to the next.
 */
#include "EventLog.h"

#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTime>
#include <QTreeWidget>
#include <QtTest>

class TEventLogTest : public QObject
{
    Q_OBJECT

private slots:
    void eventTimeText_data();
    void eventTimeText();
    void headerCaptions();
    void rowIcon_data();
    void rowIcon();
    void rowsAreAppendedInOrder();
    void scrollsToTheNewestRow();
};

void TEventLogTest::eventTimeText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("C") << QLocale::c() << QTime(9, 5, 7) << "09:05:07";
    // The hour stays on the 24-hour clock: 21 is not turned into 9 PM.
    QTest::newRow("English, no AM/PM") << QLocale(QLocale::English, QLocale::UnitedStates) << QTime(21, 5, 0)
                                       << "21:05:00";
    QTest::newRow("Finnish point") << QLocale(QLocale::Finnish, QLocale::Finland) << QTime(0, 0, 9) << "00.00.09";
    QTest::newRow("Canadian French word: colon")
        << QLocale(QLocale::French, QLocale::Canada) << QTime(23, 59, 59) << "23:59:59";
}

void TEventLogTest::eventTimeText()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(EventTimeText(time, locale), expected);
}

void TEventLogTest::headerCaptions()
{
    QTreeWidget view;
    SetUpEventLog(view);
    QCOMPARE(view.columnCount(), 3);
    const QTreeWidgetItem& header = *view.headerItem();
    QCOMPARE(QStringList({header.text(0), header.text(1), header.text(2)}), QStringList({"", "Time", "Event"}));
}

void TEventLogTest::rowIcon_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("standardPixmap"); // -1: no icon
    QTest::newRow("information") << int(liInformation) << int(QStyle::SP_MessageBoxInformation);
    QTest::newRow("error") << int(liError) << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("warning") << int(liWarning) << int(QStyle::SP_MessageBoxWarning);
    // The numbers that expect no icon must still log a row; rowIcon checks its time and text
    // before it looks at the icon.
    QTest::newRow("3") << 3 << -1;
    QTest::newRow("5") << 5 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void TEventLogTest::rowIcon()
{
    QFETCH(int, icon);
    QFETCH(int, standardPixmap);

    QTreeWidget view;
    SetUpEventLog(view);
    LogEvent(view, QStringLiteral("Something happened"), TLogIcon(icon));

    QCOMPARE(view.topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *view.topLevelItem(0);
    QVERIFY(row.text(0).isEmpty());
    // LogEvent is given no locale, so \D accepts whatever separator comes: 09:05:07 and 09.05.07
    // both match.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\D\\d\\d\\D\\d\\d$")).match(row.text(1)).hasMatch());
    QCOMPARE(row.text(2), QStringLiteral("Something happened"));
    if (standardPixmap < 0) {
        QVERIFY(row.icon(0).isNull());
        return;
    }
    const QIcon expected = view.style()->standardIcon(QStyle::StandardPixmap(standardPixmap), nullptr, &view);
    // QIcon has no equality operator, so both icons are rendered at 16 pixels and their images
    // compared.
    QCOMPARE(row.icon(0).pixmap(16).toImage(), expected.pixmap(16).toImage());
}

void TEventLogTest::rowsAreAppendedInOrder()
{
    QTreeWidget view;
    SetUpEventLog(view);
    const QString cyrillicAndChinese = QStringLiteral("фильм 电影.mkv opened...");
    LogEvent(view, QStringLiteral("first"), liInformation);
    LogEvent(view, cyrillicAndChinese, liWarning);

    QCOMPARE(view.topLevelItemCount(), 2);
    QCOMPARE(view.topLevelItem(0)->text(2), QStringLiteral("first"));
    QCOMPARE(view.topLevelItem(1)->text(2), cyrillicAndChinese);
    QVERIFY(view.selectedItems().isEmpty());
}

void TEventLogTest::scrollsToTheNewestRow()
{
    QTreeWidget view;
    SetUpEventLog(view);
    // Far too low for 40 rows, so the newest one can only be seen after scrolling.
    view.resize(500, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int row = 0; row < 40; ++row)
        LogEvent(view, QStringLiteral("row %1").arg(row), liInformation);

    // visualItemRect answers in viewport coordinates, so a row whose top is negative has scrolled
    // off. Index 39 is the last of the 40 rows.
    const auto newestRowShown = [&view] {
        const QRect row = view.visualItemRect(view.topLevelItem(39));
        return row.top() >= 0 && row.bottom() <= view.viewport()->height();
    };
    QTRY_VERIFY(newestRowShown());
    // With no scroll range every row would fit, and the check above would prove nothing.
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    QVERIFY(view.selectedItems().isEmpty());
}

QTEST_MAIN(TEventLogTest)
#include "tst_eventlog.moc"
