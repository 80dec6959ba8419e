#include "platform/vcl/vcl_error_box.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(VclErrorBox, ShowsTheMessageWithAFullStopUnderTheApplicationTitle) {
    const QString previous_name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(u"Calcul du levé et du coucher du soleil"_qs);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowTitle(), u"Calcul du levé et du coucher du soleil"_qs);
        EXPECT_EQ(box->text(), u"Accès au fichier refusé."_qs);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    show_vcl_error_box(u"Accès au fichier refusé"_qs);
    QCoreApplication::setApplicationName(previous_name);
    EXPECT_TRUE(seen);
}
