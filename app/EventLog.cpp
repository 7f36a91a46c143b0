#include "EventLog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

namespace
{

enum TEventLogColumn { KIconColumn, KTimeColumn, KEventColumn };

// An icon's picture, with the word a screen reader says for it.
struct TLogIconLook
{
    QStyle::StandardPixmap Picture;
    const char* Name;
};

std::optional<TLogIconLook> LogIconLook(TLogIcon icon)
{
    switch (icon) {
    case liInformation:
        return TLogIconLook{QStyle::SP_MessageBoxInformation, QT_TRANSLATE_NOOP("TEventLog", "Information")};
    case liError: return TLogIconLook{QStyle::SP_MessageBoxCritical, QT_TRANSLATE_NOOP("TEventLog", "Error")};
    case liWarning: return TLogIconLook{QStyle::SP_MessageBoxWarning, QT_TRANSLATE_NOOP("TEventLog", "Warning")};
    }
    return std::nullopt;
}

// Sizes a row for its text wrapped at its column's width, which the view does not
// do by itself: a tool's error line or a failed command line is longer than the
// "Event" column and is shown whole on several lines.
class TWrappingDelegate : public QStyledItemDelegate
{
public:
    explicit TWrappingDelegate(QTreeView& view) : QStyledItemDelegate(&view), View(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem bounded(option);
        bounded.rect = QRect(0, 0, View.columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(bounded, index);
    }

private:
    QTreeView& View;
};

// Keeps the newest row in sight: a logged row scrolls the view to its end once the
// rows of the moment are in (many rows logged at once lay the view out once, not once
// per row), and the view stays at its end while it grows or a scroll bar appears,
// until the user scrolls elsewhere.
class TNewestRowFollower : public QObject
{
public:
    explicit TNewestRowFollower(QTreeView& view) : QObject(&view), View(view)
    {
        Scroll.setSingleShot(true);
        Scroll.setInterval(0);
        QScrollBar& bar = *View.verticalScrollBar();
        connect(&Scroll, &QTimer::timeout, this, [this] { View.scrollToBottom(); });
        connect(&bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
            if (AtEnd)
                View.verticalScrollBar()->setValue(maximum);
        });
        connect(&bar, &QScrollBar::valueChanged, this,
                [this](int value) { AtEnd = value == View.verticalScrollBar()->maximum(); });
    }

    void RowAdded()
    {
        AtEnd = true;
        Scroll.start();
    }

private:
    QTreeView& View;
    QTimer Scroll;
    bool AtEnd = true;
};

bool IsHourLetter(QChar c)
{
    return c == u'h' || c == u'H';
}

} // namespace

QString TimeSeparator(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    qsizetype at = 0;
    while (at < format.size() && !IsHourLetter(format[at]))
        ++at;
    while (at < format.size() && IsHourLetter(format[at]))
        ++at;
    const qsizetype minutes = format.indexOf(u'm', at);
    const QString separator = format.mid(at, minutes - at);
    const bool usable = minutes > at && std::none_of(separator.begin(), separator.end(), [](QChar c) {
                            return c.isLetter() || c == u'\'';
                        });
    return usable ? separator : QStringLiteral(":");
}

QString EventTimeText(const QTime& time, const QLocale& locale)
{
    const QString separator = TimeSeparator(locale);
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return twoDigits(time.hour()) + separator + twoDigits(time.minute()) + separator + twoDigits(time.second());
}

void SetUpEventLog(QTreeWidget& view)
{
    view.setColumnCount(3);
    view.setHeaderLabels({QString(), QCoreApplication::translate("TEventLog", "Time"), QCoreApplication::translate("TEventLog", "Event")});
    view.setRootIsDecorated(false);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    // Reached by Tab, so that the keyboard and a screen reader can go through the rows.
    view.setFocusPolicy(Qt::TabFocus);
    view.setIconSize(QSize(16, 16));
    view.setWordWrap(true);
    view.setItemDelegate(new TWrappingDelegate(view));
    QHeaderView& header = *view.header();
    header.setSectionsMovable(false);
    header.setSectionResizeMode(KIconColumn, QHeaderView::Fixed);
    header.setSectionResizeMode(KTimeColumn, QHeaderView::Fixed);
    // The messages take the rest of the log's width and wrap there.
    header.setSectionResizeMode(KEventColumn, QHeaderView::Stretch);
    header.resizeSection(KIconColumn, 30);
    header.resizeSection(KTimeColumn, 60);
    QObject::connect(&header, &QHeaderView::sectionResized, &view, [&view] { view.doItemsLayout(); });
    new TNewestRowFollower(view);
}

void LogEvent(QTreeWidget& view, const QString& message, TLogIcon icon)
{
    auto* row = new QTreeWidgetItem(&view);
    if (const std::optional<TLogIconLook> look = LogIconLook(icon)) {
        row->setIcon(KIconColumn, view.style()->standardIcon(look->Picture, nullptr, &view));
        row->setData(KIconColumn, Qt::AccessibleTextRole, QCoreApplication::translate("TEventLog", look->Name));
    }
    row->setText(KTimeColumn, EventTimeText(QTime::currentTime(), QLocale::system()));
    row->setText(KEventColumn, message);
    for (QObject* child : view.children())
        if (auto* follower = dynamic_cast<TNewestRowFollower*>(child))
            follower->RowAdded();
}
