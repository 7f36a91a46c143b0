#pragma once

#include "MessageKinds.h"

#include <QString>

class QLocale;
class QTime;
class QTreeWidget;

// The time of an event as "hh:mm:ss" (24-hour clock, two digits each), separated by
// the locale's time separator.
QString EventTimeText(const QTime& time, const QLocale& locale);

// The locale's time separator, as its short time format writes it between the hours
// and the minutes; ":" when the format puts a word or nothing there.
QString TimeSeparator(const QLocale& locale);

// Gives a list view the event log's three columns: the icon alone (30 pixels), "Time"
// (60 pixels) and "Event" (400 pixels), and its scrolling to the newest row.
void SetUpEventLog(QTreeWidget& view);

// Appends one row: the icon (none for a value TLogIcon does not name), the current
// local time and the message. The view scrolls to its newest row once the rows of the
// moment are in; no row is selected.
void LogEvent(QTreeWidget& view, const QString& message, TLogIcon icon);
