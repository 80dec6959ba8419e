#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"
#include "weather/skyfeed.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using skyfeed::TForm1;
using skyfeed::TRADUCTIONS;

namespace {

// The dictionary exists for one translation, as it does for one refresh.
std::string translated(const std::string& phrase, const std::string& dictionary) {
    TRADUCTIONS = std::make_unique<platform::string_list>();
    TRADUCTIONS->set_text(dictionary);
    std::string result = TForm1::TRADUIRE(phrase);
    TRADUCTIONS.reset();
    return result;
}

} // namespace

TEST(Translation, MovesTheFirstWordThenAppliesTheRulesInFileOrder) {
    const pinned_locale locale("C.UTF-8");
    const struct {
        const char* phrase;
        const char* dictionary; // its lines, in file order
        const char* expected;
    } cases[] = {
        {"Scattered Showers", "", "Showers Scattered "},
        {"Scattered Showers", "Showers=averses\nScattered=éparses", "Averses éparses "},
        {"SCATTERED SHOWERS", "showers=averses\nscattered=éparses", "Averses éparses "},
        {"Mostly Cloudy", "Cloudy=nuageux\nMostly=plutôt", "Plutôt nuageux"},
        {"Light Rain", "Rain=pluie\nLight Rain=pluie faible", "Light pluie"},
        {"Light Rain", "Light Rain=pluie faible\nRain=pluie", "Pluie faible"},
        {"Freezing Rain", "Rain=pluie\nFreezing pluie=pluie verglaçante", "Pluie verglaçante"},
        {"Sunny", "Sun=soleil", "Soleilny"},
        {"Fog", "Fog=Fog dense\nfog=brume", "Fog dense dense"},
        {"Red Sky", "", "Sky Red "},
        {"ed Sky", "", "Ed Sky"},
        {" Scattered Showers", "", " Scattered Showers"},
        {"Scattered", "", "Scattered"},
        {"Scattered ", "", " Scattered "},
        {"Mixed  Rain", "", " Rain Mixed "},
        {"Clear", "Clear=éclaircies", "éclaircies"},
        {"Showers", "Showers=", ""},
        {"Rain Showers", "Showers = averses", "Rain Showers"},
        {"steady", "[Pression]\n\n=stable\n;steady", "Steady"},
        {"Rain", "Rain=pluie=averse", "Pluie=averse"},
        {"Cloudy", "Cloudy=nuageux\nnuageux=couvert", "Couvert"},
        {"", "Rain=pluie", ""},
        // Only the blank splits, only ASCII "ed" counts, and only the first word moves.
        {"Scattered\tShowers", "", "Scattered\tShowers"},
        {"Light Scattered Showers", "", "Light Scattered Showers"},
        {"ScatterED Showers", "", "Showers ScatterED "},
        {"Scattereé Showers", "", "Scattereé Showers"},
        // Rules match French letters in either case under a UTF-8 locale.
        {"Averses éparses", "ÉPARSES=dispersées", "Averses dispersées"},
        // Files with CR LF line ends give the same rules; a byte-order mark spoils only the
        // first line.
        {"Light Rain", "Light Rain=pluie faible\r\nRain=pluie\r\n", "Pluie faible"},
        {"Rain", "\xEF\xBB\xBFRain=pluie\nSnow=neige", "Rain"},
        {"Snow", "\xEF\xBB\xBFRain=pluie\nSnow=neige", "Neige"},
        // A lower line whose English text equals an upper one's never gives its own French.
        {"Rain Snow", "Snow=neige\nRain=pluie\nRAIN=averse", "Pluie neige"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translated(c.phrase, c.dictionary), c.expected)
            << "'" << c.phrase << "' with " << testing::PrintToString(c.dictionary);
    }
}

TEST(Translation, NeedsTheDictionary) {
    TRADUCTIONS.reset();
    EXPECT_THROW(TForm1::TRADUIRE("Rain"), platform::access_violation);
}
