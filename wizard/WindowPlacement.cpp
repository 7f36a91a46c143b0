/*
 * Works out window sizes and positions from the rectangles passed in; MainWindowGeometry turns to
 * ShareOfScreen only when the remembered place cannot be used.
 */
#include "WindowPlacement.h"

#include <algorithm>

QSize ShareOfScreen(const QSize& available, double share, const QSize& smallest, const QSize& largest)
{
    // The screen's limit comes last and so beats the lower bound: two thirds of 700 is 466, raised
    // to 760, then cut to 700. std::clamp needs low <= high.
    const auto side = [share](int screen, int low, int high) {
        return std::min(screen, std::clamp(static_cast<int>(screen * share), low, high));
    };
    return {side(available.width(), smallest.width(), largest.width()),
            side(available.height(), smallest.height(), largest.height())};
}

QRect MainWindowGeometry(const QRect& remembered, const QRect& available)
{
    // Its top strip, where a title bar would be grabbed, must be reachable.
    const QRect top(remembered.topLeft(), QSize(remembered.width(), std::min(remembered.height(), 40)));
    if (remembered.isValid() && available.intersects(top)) {
        // Only the size is cut; the top left corner stays where it was.
        QRect kept = remembered;
        kept.setSize(remembered.size().boundedTo(available.size()));
        return kept;
    }
    QRect centred(QPoint(), ShareOfScreen(available.size(), KMainWindowShare, KMainWindowSmallest, KMainWindowLargest));
    centred.moveCenter(available.center());
    return centred;
}
