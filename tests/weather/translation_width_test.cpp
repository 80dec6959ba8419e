#include "platform/lcl/string_list.hpp"
#include "tests/weather/program_folder_fixture.hpp"
#include "tests/weather/shipped_translations.hpp"
#include "weather/skyfeed.hpp"

#include <QLabel>

using namespace skyfeed;

namespace {

class TranslationWidth : public program_folder_fixture {};

} // namespace

// The sky condition stands under the icon in bold 16 px, on the row where Label8 begins.
TEST_F(TranslationWidth, EveryShippedTranslationEndsBeforeLabel8) {
    write("villes.ini", "");
    TForm1 window;
    window.show();
    for (const shipped_translation& t : shipped_translations) {
        window.Label9->setText(QString::fromUtf8(t.french));
        window.Label9->adjustSize();
        EXPECT_LT(window.Label9->geometry().right(), window.Label8->x())
            << t.french << " ends at " << window.Label9->geometry().right();
    }
}
