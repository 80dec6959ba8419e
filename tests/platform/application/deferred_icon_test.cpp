#include "platform/application/deferred_icon.hpp"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using platform::deferred_icon;

namespace {

QIcon two_sizes() {
    QIcon icon;
    for (const auto& [size, colour] : {std::pair{16, Qt::red}, std::pair{32, Qt::blue}}) {
        QPixmap picture(size, size);
        picture.fill(colour);
        icon.addPixmap(picture);
    }
    return icon;
}

QImage picture(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Nothing is made until the icon is asked for; then once, whatever is asked and by how many
// copies; and every answer is the made icon's own.
TEST(DeferredIcon, MakesItsPicturesOnceOnFirstUseAndAnswersAsThem) {
    int made = 0;
    const QIcon icon = deferred_icon([&made] {
        ++made;
        return two_sizes();
    });
    const QIcon copy = icon;
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    const QIcon expected = two_sizes();
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    EXPECT_EQ(made, 1);
    for (const int size : {8, 16, 24, 32, 64}) {
        EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        EXPECT_EQ(picture(copy, size), picture(expected, size)) << size;
    }
    EXPECT_EQ(made, 1);
}
