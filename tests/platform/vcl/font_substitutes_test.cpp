/*
 * After substitute_windows_fonts, MS Sans Serif and Tahoma at 8 points must draw a French sample
 * no wider than Arial at 8 points; a failure reports the family each one resolves to.
 */
#include "platform/vcl/font_substitutes.hpp"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace platform;

TEST(FontSubstitutes, WindowsFontsAreNoWiderThanArial) {
    substitute_windows_fonts();
    const QString text = "Lever astronomique du soleil";
    QFont arial("Arial");
    arial.setPointSize(8);
    const int arial_width = QFontMetrics(arial).horizontalAdvance(text);
    for (const char* family : {"MS Sans Serif", "Tahoma"}) {
        QFont font(family);
        font.setPointSize(8);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), arial_width)
            << family << " shows as " << QFontInfo(font).family().toStdString();
    }
}
