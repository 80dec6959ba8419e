/*
 * Fixes a main window at the given client size plus its menu bar's preferred height. It then
 * activates the layout so the size applies at once.
 */
#include "platform/application/client_area.hpp"

#include <QLayout>
#include <QMainWindow>

namespace platform {

void keep_client_area_fixed(QMainWindow& window, QSize client) {
    const QWidget* menu = window.menuWidget();
    window.setFixedSize(client.width(), client.height() + (menu ? menu->sizeHint().height() : 0));
    window.layout()->activate();
}

} // namespace platform
