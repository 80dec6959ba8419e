/*
 * Compares each icon of deferred_extension_icons_style with the same standard icon from its base
 * style, pixel by pixel, at three sizes. Both toolbar extension buttons are compared, and one
 * other pixmap as well.
 */
#include "platform/application/deferred_extension_icons.hpp"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using platform::deferred_extension_icons_style;

namespace {

QImage picture(const QIcon& icon, int size) {
    // Both pictures are put in one format first, so that only their pixels can differ.
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Deferred or not, every icon draws as the default style draws it, at every size.
TEST(DeferredExtensionIcons, DrawTheDefaultStylesPictures) {
    deferred_extension_icons_style style;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxCritical}) {
        const QIcon icon = style.standardIcon(which);
        const QIcon expected = style.baseStyle()->standardIcon(which);
        ASSERT_FALSE(icon.isNull()) << which;
        for (const int size : {8, 16, 32}) {
            EXPECT_EQ(picture(icon, size), picture(expected, size)) << which << " at " << size;
        }
    }
}
