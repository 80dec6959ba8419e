#include "platform/vcl/vcl_error_box.hpp"

#include "platform/core/shown_text.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {

namespace {

// Window managers draw the caption in bold beside an icon and up to four title-bar buttons; the
// message box's own estimate leaves no room for them, so a caption longer than the message
// comes out cut in its middle.
void make_room_for_the_caption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont caption_font = box.font();
    caption_font.setBold(true);
    const QFontMetrics caption(caption_font);
    const int title_bar_controls = 5 * (caption.height() + 4);
    grid->addItem(new QSpacerItem(caption.horizontalAdvance(box.windowTitle()) + title_bar_controls,
                                  0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void show_vcl_error_box(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    shown_text(message + u'.'), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    make_room_for_the_caption(box);
    box.exec();
}

} // namespace platform
