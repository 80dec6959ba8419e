#pragma once

// Where the window stands: wholly on one screen. A position where the whole window fits in a
// screen's available area is kept; any other is moved the least distance that brings the
// window wholly onto a screen, the nearest one. A window larger than a screen keeps its top
// left corner on it.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace skyfeed {

// corner and size: the window with its frame, in screen pixels (a corner read from a file may
// lie anywhere in the integer range); screens: their available areas. Without any screen the
// position is kept.
QPoint position_on_screens(QPoint corner, QSize size, const QList<QRect>& screens);

} // namespace skyfeed
