// The weather window's program: one window, its place menu and the weather of the place chosen.

#include "platform/application/application.hpp"
#include "platform/application/deferred_extension_icons.hpp"
#include "platform/application/deferred_icon.hpp"
#include "platform/application/png_image.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/error_box.hpp"
#include "platform/lcl/program_folder.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QIcon>
#include <QPixmap>
#include <clocale>
#include <cstdio>

namespace {

// The program's icon, for the windows without one of their own (the main window has one). Set
// before the main window is up, it would be read whole and sent to the display with that window,
// which takes it for a moment before its own: so it is set once the main window is shown, or
// before an earlier error box. Its pictures, in the sizes that the build drew (MAIN_ICON_SIZES),
// are read when a window first asks for them.
void give_the_program_its_icon() {
    if (!QGuiApplication::windowIcon().isNull()) {
        return;
    }
    QGuiApplication::setWindowIcon(platform::deferred_icon([] {
        QIcon icon;
        for (const int size : {MAIN_ICON_SIZES}) {
            icon.addPixmap(QPixmap::fromImage(
                platform::png_image_file(QStringLiteral(":/nimbel/main_icon_%1.png").arg(size))));
        }
        return icon;
    }));
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // Taken now, so that later files are found beside this very program. Without it the program
    // has no files to read or write, and stops before it shows anything.
    try {
        platform::program_folder();
    } catch (const platform::runtime_error& error) {
        std::fprintf(stderr, "nimbel: %s\n", error.what());
        return 1;
    }

    platform::application application(argc, argv);
    QApplication::setStyle(new platform::deferred_extension_icons_style);
    platform::set_exception_reporter(platform::error_box([](const std::string& message) {
        give_the_program_its_icon();
        return platform::ask_whether_to_go_on(message);
    }));
    // Held for the run; without them every request says why in the status bar.
    if (const std::string problem = skyfeed::hold_feed_settings(platform::program_folder());
        !problem.empty()) {
        platform::report_exception(platform::runtime_error(problem));
    }

    skyfeed::TForm1 window;
    window.show();
    give_the_program_its_icon();
    application.exec();
    return 0;
}
