// The weather window's program: one window, its place menu and the weather of the place chosen.

#include "platform/application/application.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/error_box.hpp"
#include "platform/lcl/program_folder.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QIcon>
#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // Taken now, so that later files are found beside this very program.
    platform::executable_path();

    platform::application application(argc, argv);
    QIcon main_icon;
    for (const int size : {256, 128, 64, 48, 32, 16}) {
        main_icon.addFile(QStringLiteral(":/nimbel/main_icon_%1.png").arg(size), QSize(size, size));
    }
    application.setWindowIcon(main_icon);
    platform::set_exception_reporter(platform::error_box());
    // Held for the run; without them every request says why in the status bar.
    if (const std::string problem = skyfeed::hold_feed_settings(platform::program_folder());
        !problem.empty()) {
        platform::report_exception(platform::runtime_error(problem));
    }

    skyfeed::TForm1 window;
    window.show();
    application.exec();
    return 0;
}
