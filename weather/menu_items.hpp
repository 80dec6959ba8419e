#pragma once

// The items of the place menu: a caption reaches the menu byte for byte, and an item's tag (its
// line of the place list, counted from 1) is its action's data.

#include <QString>
#include <string>

class QObject;

namespace skyfeed {

// A byte-order mark at the start stays part of the caption.
QString menu_caption(const std::string& caption);

// 0 for an item without a tag, and for anything that is not a menu item.
int menu_item_tag(const QObject* item);

} // namespace skyfeed
