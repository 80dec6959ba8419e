/*
 * Sizes QLabels to their text, because nothing else resizes them in forms that have no layouts.
 */
#include "platform/vcl/label_auto_size.hpp"

namespace platform {

void size_label_to_text(QLabel& label) {
    if (label.wordWrap()) {
        // Keeps the width and sets the height that this width needs for the wrapped text.
        label.resize(label.width(), label.heightForWidth(label.width()));
    } else {
        label.adjustSize();
    }
}

void size_labels_to_text(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        size_label_to_text(*label);
    }
}

} // namespace platform
