/*
 * Makes an icon whose engine calls its maker once, on the first paint, pixmap or size query. It
 * keeps the result and passes every query to it.
 */
#include "platform/application/deferred_icon.hpp"

#include <QIconEngine>
#include <QPainter>
#include <optional>
#include <utility>

namespace platform {

namespace {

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
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // A clone copies the maker and any icon already made; a clone taken before first use calls the
    // maker itself.
    QIconEngine* clone() const override { return new deferred_icon_engine(*this); }

private:
    const QIcon& icon() {
        // icon_ stays empty until the first query and holds the made icon from then on.
        if (!icon_) {
            icon_ = make_();
        }
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon deferred_icon(std::function<QIcon()> make) {
    // The QIcon takes ownership of the engine.
    return QIcon(new deferred_icon_engine(std::move(make)));
}

} // namespace platform
