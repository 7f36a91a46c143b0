#pragma once

#include <QRect>
#include <QSize>

// Where the windows open, from the available screen area alone.

// The main window: about two thirds of the screen, at least 760x520 and at most
// 1400x950, never larger than the screen.
inline constexpr double KMainWindowShare = 2.0 / 3.0;
inline const QSize KMainWindowSmallest(760, 520);
inline const QSize KMainWindowLargest(1400, 950);

// A share of the available size, within the bounds, never larger than the screen.
QSize ShareOfScreen(const QSize& available, double share, const QSize& smallest, const QSize& largest);

// The main window's geometry: the remembered one when it is valid and its title bar
// part lies on the screen, cut down to the screen's size; otherwise the share of the
// screen, centred.
QRect MainWindowGeometry(const QRect& remembered, const QRect& available);
