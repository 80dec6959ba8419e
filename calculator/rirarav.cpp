// The program rirarav (executable coucher): the sunrise and sunset calculator.

#include "calculator/rirarav_soleil.hpp"
#include "platform/application/application.hpp"
#include "platform/application/deferred_extension_icons.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/vcl/font_substitutes.hpp"
#include "platform/vcl/vcl_error_box.hpp"

#include <QApplication>
#include <memory>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    platform::application application(argc, argv);
    // The title is the caption of the program's message boxes.
    QCoreApplication::setApplicationName(u"Calcul du levé et du coucher du soleil"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    platform::set_exception_reporter([](const std::exception& error) {
        platform::show_vcl_error_box(QString::fromUtf8(error.what()));
    });
    platform::substitute_windows_fonts();
    QApplication::setStyle(new platform::deferred_extension_icons_style);

    // The help window and the place editor are made the first time they open.
    const auto main_window = std::make_unique<rirarav_soleil::TForm1>();
    rirarav_soleil::Form1 = main_window.get();

    rirarav_soleil::Form1->show();
    return application.exec();
}
