#include "weather/window_placement.hpp"

#include "weather/skyfeed.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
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
    std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
    for (const QRect& screen : screens) {
        const QPoint placed(
            into_range(corner.x(), size.width(), screen.left(), screen.left() + screen.width()),
            into_range(corner.y(), size.height(), screen.top(), screen.top() + screen.height()));
        const std::int64_t dx = std::int64_t{placed.x()} - corner.x();
        const std::int64_t dy = std::int64_t{placed.y()} - corner.y();
        const std::int64_t distance = dx * dx + dy * dy;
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
