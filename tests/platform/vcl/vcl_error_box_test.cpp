#include "platform/vcl/vcl_error_box.hpp"
#include "tests/support/messages_too_long.hpp"
#include "tests/support/modal_window.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

// Shows the box for message under the calculator's title, hands it to inspect and closes it.
void with_box_shown(const QString& message, const std::function<void(QMessageBox&)>& inspect) {
    const QString previous_name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(u"Calcul du levé et du coucher du soleil"_s);
    while_modal_shown([&] { show_vcl_error_box(message); },
                      [&](QWidget& shown) {
                          auto* box = qobject_cast<QMessageBox*>(&shown);
                          ASSERT_NE(box, nullptr);
                          inspect(*box);
                          box->button(QMessageBox::Ok)->click();
                      });
    QCoreApplication::setApplicationName(previous_name);
}

} // namespace

TEST(VclErrorBox, ShowsTheMessageWithAFullStopUnderTheApplicationTitle) {
    with_box_shown(u"Accès au fichier refusé"_s, [](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.windowTitle(), u"Calcul du levé et du coucher du soleil"_s);
        EXPECT_EQ(box.text(), u"Accès au fichier refusé."_s);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
    });
}

// The caption, in the bold of title bars, fits with room to spare for the bar's icon and
// buttons, also when the message is much shorter than the caption.
TEST(VclErrorBox, IsWideEnoughForItsCaption) {
    with_box_shown(u"Disque plein"_s, [](QMessageBox& box) {
        QFont bold = box.font();
        bold.setBold(true);
        const QFontMetrics caption(bold);
        EXPECT_GE(box.width(), caption.horizontalAdvance(box.windowTitle()) + 4 * caption.height());
    });
}

// Cut, the message has no full stop: the ellipsis ends it.
TEST(VclErrorBox, ShowsTheStartOfAMessageTooLongToShow) {
    for (const message_too_long& message : messages_too_long()) {
        SCOPED_TRACE(message.name);
        with_box_shown(message.text,
                       [&](QMessageBox& box) { expect_shown_cut(message.text, box); });
    }
}
