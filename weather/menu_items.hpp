#pragma once

// The items of the place menu: an item's tag (its line of the place list, counted from 1) is its
// action's data.

class QObject;

namespace skyfeed {

// 0 for an item without a tag, and for anything that is not a menu item.
int menu_item_tag(const QObject* item);

} // namespace skyfeed
