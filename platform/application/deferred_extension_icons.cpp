/*
 * Replaces only the two extension-button icons with deferred ones that ask the base style for the
 * picture when first used. Every other icon comes from the proxy's default path.
 */
#include "platform/application/deferred_extension_icons.hpp"

#include "platform/application/deferred_icon.hpp"

namespace platform {

QIcon deferred_extension_icons_style::standardIcon(StandardPixmap which, const QStyleOption* option,
                                                   const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        return deferred_icon([this, which] { return baseStyle()->standardIcon(which); });
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace platform
