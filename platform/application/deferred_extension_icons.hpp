#pragma once

// A style that hands out the icons of the menu bar's and tool bar's extension buttons (shown only
// when the bar is too narrow for its items) as promises, read from the style's pictures the first
// time they are drawn. Every menu bar asks for one when it is made, and reading a picture by its
// file name makes Qt load every image format plug-in to recognise it: tens of milliseconds at
// start-up for an icon that a fixed window never shows. Everything else is the default style's.

#include <QProxyStyle>

namespace platform {

class deferred_extension_icons_style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace platform
