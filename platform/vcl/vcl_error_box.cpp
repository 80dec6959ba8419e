#include "platform/vcl/vcl_error_box.hpp"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void show_vcl_error_box(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message + u'.',
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
