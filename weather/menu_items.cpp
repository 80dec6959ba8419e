#include "weather/menu_items.hpp"

#include <QAction>
#include <QStringDecoder>

namespace skyfeed {

QString menu_caption(const std::string& caption) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(caption.data(), static_cast<qsizetype>(caption.size())));
}

int menu_item_tag(const QObject* item) {
    const auto* action = qobject_cast<const QAction*>(item);
    return action == nullptr ? 0 : action->data().toInt();
}

} // namespace skyfeed
