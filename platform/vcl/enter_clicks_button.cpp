/*
 * Makes Return and keypad Enter click the push button that receives them. One filter object, owned
 * by the window, is installed on each push button found when the function is called. Buttons added
 * to the window later are not covered.
 */
#include "platform/vcl/enter_clicks_button.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

namespace {

class enter_clicks_button : public QObject {
public:
    using QObject::QObject;

protected:
    // Every other event, Space included, goes on to the button unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        if (!key->isAutoRepeat()) {
            // The cast holds because the filter is installed only on QPushButtons in
            // let_enter_click_focused_buttons.
            static_cast<QPushButton*>(watched)->click();
        }
        // Auto-repeats are also consumed, so holding the key clicks only once.
        return true;
    }
};

} // namespace

void let_enter_click_focused_buttons(QWidget& window) {
    auto* filter = new enter_clicks_button(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // This also stops the button from becoming a dialog's default.
        button->setAutoDefault(false);
        button->installEventFilter(filter);
    }
}

} // namespace platform
