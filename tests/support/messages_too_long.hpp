#pragma once

// Error messages that hold far more outside text than a box can show, and what a box must make
// of them: the start of the message, cut with an ellipsis, in a box no taller than the screen.

#include "platform/core/shown_text.hpp"
#include "tests/support/qt_printers.hpp"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

struct message_too_long {
    const char* name;
    QString text;
};

inline std::vector<message_too_long> messages_too_long() {
    using namespace Qt::Literals::StringLiterals;
    return {
        {"one long name", u"Cannot open file \"/opt/nimbel/icons/"_s + QString(2 << 20, u'I') +
                              u".png\": File name too long"_s},
        {"words", u"unsupported encoding \""_s + u"mot "_s.repeated(256 * 1024) + u'"'},
        {"short lines", u"ligne\n"_s.repeated(256 * 1024)},
    };
}

inline void expect_shown_cut(const QString& message, const QMessageBox& box) {
    const QString shown = box.text();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(message.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(shown.size(), platform::shown_text_characters);
    // However many lines the message had; a long word may still make a box as wide as the screen.
    EXPECT_LE(box.frameGeometry().height(), box.screen()->availableGeometry().height());
}
