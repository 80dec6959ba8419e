/*
 * size_labels_to_text, run over a window, and size_label_to_text, run on one label, must set a
 * label to its size hint while keeping its position. A word-wrapped label must keep its width and
 * grow down.
 */
#include "platform/vcl/label_auto_size.hpp"

#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

TEST(LabelAutoSize, ALabelTakesTheSizeOfItsText) {
    QWidget window;
    QLabel label("Lever astronomique du soleil", &window);
    // 20 by 5 is far smaller than the text, so the resize shows.
    label.setGeometry(16, 200, 20, 5);
    size_labels_to_text(window);
    EXPECT_EQ(label.pos(), QPoint(16, 200));
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));

    label.setText("08:41:00");
    size_label_to_text(label);
    EXPECT_EQ(label.size(), label.sizeHint());
}

TEST(LabelAutoSize, AWordWrappedLabelKeepsItsWidthAndGrowsDown) {
    QWidget window;
    QLabel label("Pour localiser une ville et avoir sa longitude et sa latitude, vous pouvez "
                 "aller sur le site :",
                 &window);
    label.setWordWrap(true);
    label.setGeometry(8, 64, 150, 5);
    size_labels_to_text(window);
    EXPECT_EQ(label.width(), 150);
    // The test expects the sentence to wrap onto at least two lines within 150 pixels.
    EXPECT_GE(label.height(), 2 * label.fontMetrics().height());
}
