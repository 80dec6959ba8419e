#pragma once

// Stands in for the LCL memo that the weather window keeps hidden. Not QPlainTextEdit, which
// would hold the body as Unicode text and lose the bytes that are not valid UTF-8.
//
// The hidden memo of the weather window: it holds the received body as one byte string, never
// converted, and a caret. It is never shown, so it is an object of the window and not a widget.

#include <QObject>
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class text_memo : public QObject {
public:
    explicit text_memo(QObject* owner) : QObject(owner) {}

    const std::string& text() const { return text_; }
    void set_text(std::string text) {
        text_ = std::move(text);
        caret_ = std::min(caret_, text_.size());
    }
    void clear() { set_text({}); }
    // Adds the bytes at the end of the text as they are, no line end between; the caret stays.
    void append(std::string_view bytes) { text_.append(bytes); }

    // The caret is a byte offset into the text; it never stands beyond the end.
    std::size_t caret() const { return caret_; }
    void set_caret(std::size_t caret) { caret_ = std::min(caret, text_.size()); }

private:
    std::string text_;
    std::size_t caret_ = 0;
};

} // namespace platform
