#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"
#include "tests/weather/program_folder_fixture.hpp"
#include "tests/weather/shipped_translations.hpp"
#include "tests/weather/sky_condition_family.hpp"
#include "weather/skyfeed.hpp"

#include <QLabel>
#include <memory>

using namespace skyfeed;

namespace {

class TranslationWidth : public program_folder_fixture {};

// Whether the condition, at its own width in the window's font, ends before Label8 begins.
::testing::AssertionResult ends_before_label8(TForm1& window, const std::string& french) {
    window.Label9->setText(QString::fromUtf8(french));
    window.Label9->adjustSize();
    if (window.Label9->geometry().right() < window.Label8->x()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << french << "\" ends at " << window.Label9->geometry().right();
}

} // namespace

// The sky condition stands under the icon in bold 16 px, on the row where Label8 begins.
TEST_F(TranslationWidth, EveryShippedTranslationEndsBeforeLabel8) {
    write("villes.ini", "");
    TForm1 window;
    window.show();
    for (const shipped_translation& t : shipped_translations) {
        EXPECT_TRUE(ends_before_label8(window, t.french));
    }
}

TEST_F(TranslationWidth, TheWholeFamilyOfSkyConditionsEndsBeforeLabel8) {
    const pinned_locale locale("C.UTF-8");
    write("villes.ini", "");
    TForm1 window;
    window.show();
    TRADUCTIONS = std::make_unique<platform::string_list>();
    TRADUCTIONS->load_from_file(SHIPPED_DICTIONARY);
    for (const std::string& english : sky_condition_family()) {
        EXPECT_TRUE(ends_before_label8(window, TForm1::TRADUIRE(english))) << english;
    }
    TRADUCTIONS.reset();
}
