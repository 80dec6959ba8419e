#include "weather/window_placement.hpp"

#include "weather/skyfeed.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace skyfeed {

namespace {

// The least move along one axis that brings [start, start + length) into [low, high).
int into_range(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint position_on_screens(QPoint corner, QSize size, const QList<QRect>& screens) {
    QPoint best = corner;
    // In double: a corner read from a file may lie anywhere in the integer range, where two
    // squared distances add up beyond any 64-bit integer (2^62 + 2^62 from INT_MIN, INT_MIN).
    double best_distance = std::numeric_limits<double>::infinity();
    for (const QRect& screen : screens) {
        const QPoint placed(
            into_range(corner.x(), size.width(), screen.left(), screen.left() + screen.width()),
            into_range(corner.y(), size.height(), screen.top(), screen.top() + screen.height()));
        const double dx = double(placed.x()) - corner.x();
        const double dy = double(placed.y()) - corner.y();
        const double distance = dx * dx + dy * dy;
        if (distance < best_distance) {
            best = placed;
            best_distance = distance;
        }
    }
    return best;
}

void TForm1::place_wholly_on_a_screen() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(screen->availableGeometry());
    }
    // pos() is the frame's corner; the frame is known once the platform has shown the window.
    const QPoint placed = position_on_screens(pos(), frameGeometry().size(), screens);
    if (placed != pos()) {
        move(placed);
    }
}

} // namespace skyfeed
