/*
 * Wraps the toolbar extension button icons in an icon engine that asks the base style for the real
 * icon only when the icon is first painted, sized or turned into a pixmap. All other standard
 * icons go straight through QProxyStyle.
 */
#include "platform/vcl/deferred_extension_icons.hpp"

#include <QIconEngine>
#include <QPainter>
#include <functional>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Each drawing call goes through icon(), which makes the real icon on its first use and reuses it
// afterwards.
class deferred_icon_engine : public QIconEngine {
public:
    explicit deferred_icon_engine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // A copy carries make_ and any icon already made, so a clone made after first use does not ask
    // again.
    QIconEngine* clone() const override { return new deferred_icon_engine(*this); }

private:
    // Not const: the first call fills icon_, so later calls return the same QIcon.
    const QIcon& icon() {
        if (!icon_) {
            icon_ = make_();
        }
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon deferred_extension_icons_style::standardIcon(StandardPixmap which, const QStyleOption* option,
                                                   const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        // The engine keeps this style and which, and calls baseStyle() only on first use, which
        // bypasses this proxy's override and avoids building another deferred icon.
        return QIcon(
            new deferred_icon_engine([this, which] { return baseStyle()->standardIcon(which); }));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace platform
