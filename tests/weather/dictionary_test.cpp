#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"
#include "weather/skyfeed.hpp"

#include <gtest/gtest.h>
#include <memory>

using skyfeed::TForm1;
using skyfeed::TRADUCTIONS;

// The dictionary that the build lays beside the program.
TEST(ShippedDictionary, TranslatesTheFeedsUsualTexts) {
    const pinned_locale locale("C.UTF-8");
    TRADUCTIONS = std::make_unique<platform::string_list>();
    TRADUCTIONS->load_from_file(SHIPPED_DICTIONARY);
    const struct {
        const char* english;
        const char* french;
    } cases[] = {
        {"Sunny", "Ensoleillé"},
        {"Mostly Sunny", "Plutôt ensoleillé"},
        {"Partly Sunny", "Partiellement ensoleillé"},
        {"Partly Cloudy", "Partiellement nuageux"},
        {"Mostly Cloudy", "Plutôt nuageux"},
        {"Cloudy", "Nuageux"},
        {"Fair", "Beau temps"},
        {"Clear", "Ciel dégagé"},
        {"Mostly Clear", "Ciel plutôt dégagé"},
        {"Light Rain", "Pluie faible"},
        {"Heavy Rain", "Forte pluie"},
        {"Rain", "Pluie"},
        {"Showers", "Averses"},
        {"Scattered Showers", "Averses éparses"},
        {"Isolated Showers", "Averses isolées"},
        {"Rain Shower", "Averse de pluie"},
        {"Light Rain Shower", "Faible averse de pluie"},
        {"Drizzle", "Bruine"},
        {"Light Drizzle", "Bruine faible"},
        {"Freezing Drizzle", "Bruine verglaçante"},
        {"Isolated T-Storms", "Orages isolés"},
        {"Scattered T-Storms", "Orages épars"},
        {"Scattered Thunderstorms", "Orages épars"},
        {"T-Storms", "Orages"},
        {"T-Storm", "Orage"},
        {"Thunder", "Tonnerre"},
        {"Light Snow", "Neige faible"},
        {"Snow", "Neige"},
        {"Heavy Snow", "Fortes chutes de neige"},
        {"Blowing Snow", "Chasse-neige"},
        {"Snow Showers", "Averses de neige"},
        {"Scattered Snow Showers", "Averses de neige éparses"},
        {"Flurries", "Quelques flocons"},
        {"Rain / Snow", "Pluie et neige"},
        {"Rain and Snow", "Pluie et neige"},
        {"Wintry Mix", "Pluie et neige mêlées"},
        {"Freezing Rain", "Pluie verglaçante"},
        {"Sleet", "Grésil"},
        {"Hail", "Grêle"},
        {"Fog", "Brouillard"},
        {"Haze", "Brume sèche"},
        {"Mist", "Brume"},
        {"Smoke", "Fumée"},
        {"Dust", "Poussière"},
        {"Windy", "Venteux"},
        {"Partly Cloudy and Windy", "Partiellement nuageux et venteux"},
        {"Mostly Cloudy and Windy", "Plutôt nuageux et venteux"},
        {"rising", "En hausse"},
        {"falling", "En baisse"},
        {"steady", "Stable"},
        {"RISING", "En hausse"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TForm1::TRADUIRE(c.english), c.french) << c.english;
    }
    TRADUCTIONS.reset();
}
