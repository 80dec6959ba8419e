/*
 * Checks write_observation, which turns a TConditionMeteo record into the caption, twelve label
 * texts and an icon path and passes them to a display_writer in window order. The write helper
 * records each call as a (what, text) pair, records every English text given to a stub translator,
 * and catches any exception, so a test sees both what was written and where writing stopped. The
 * date and the folder /opt/nimbel are fixed, which sets the caption's date and the icon path.
 */
#include "platform/core/runtime_errors.hpp"
#include "weather/display_texts.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace skyfeed;

namespace {

using written = std::vector<std::pair<std::string, std::string>>; // (what, text)

// Each field pairs a value, TEXTE, with its label's prefix, LLABEL. STATION already holds its
// joined text, and TEMPERATURE_HI appears in no expected text.
TConditionMeteo sample_observation() {
    TConditionMeteo o;
    o.VILLE_M = "Paris, France";
    o.DATE_MESURE = "7:02 AM";
    o.UNITE_TEMP = "C";
    o.UNITE_PRESSION = "mb";
    o.ETAT_PRESSION = "steady";
    o.NUAGES = "Partly Cloudy";
    o.ICON_JOUR = "26";
    o.TEMPERATURE = {"17", "Température "};
    o.TEMPERATURE_RESSENTIE = {"15", "Température Ressentie "};
    o.TEMPERATURE_LOW = {"-3", "Température Prévue (Nuit) "};
    o.TEMPERATURE_HI = {"24", ""};
    o.PRESSION = {"1015.2", "Pression "};
    o.LEVER_DU_SOLEIL = {"5:47 AM", "Lever du Soleil "};
    o.RIRARAV_DU_SOLEIL = {"9:58 PM", "Rirarav Du Soleil "};
    o.HUMIDITE = {"85", "Humidité "};
    o.STATION = {"Paris  Local", "Station de "};
    o.VENT = {"CALM", "Vent "};
    o.UV = {"0", "Indice UV "};
    return o;
}

// The icon path is the folder, then icons/, then ICON_JOUR and .png, and it comes between Label9
// and Label10.
const written sample_display = {
    {"caption", "Météo du 21-6-09   07:02:00    Version 0.20"},
    {"1", "Paris, France"},
    {"2", "Température 17°C"},
    {"3", "Température Ressentie 15°C"},
    {"4", "Température Prévue (Nuit) -3°C"},
    {"5", "Pression 1015.2 mb Stable"},
    {"6", "Lever du Soleil 05:47:00"},
    {"7", "Rirarav Du Soleil 21:58:00"},
    {"8", "Humidité 85 %"},
    {"9", "Partiellement nuageux"},
    {"icon", "/opt/nimbel/icons/26.png"},
    {"10", "Station de Paris  Local"},
    {"11", "Vent CALM"},
    {"12", "Indice UV 0"},
};

struct outcome {
    written display;
    std::vector<std::string> translated;
    std::string error;
};

// icon_loader stands in for loading the picture. It runs after the path is recorded, so a loader
// that throws still leaves the icon entry.
outcome write(const TConditionMeteo& observation,
              std::function<void(const std::string&)> icon_loader = nullptr) {
    outcome result;
    // Knows only steady and Partly Cloudy and returns any other text unchanged.
    const translator translate = [&](const std::string& english) {
        result.translated.push_back(english);
        if (english == "steady") {
            return std::string("Stable");
        }
        return english == "Partly Cloudy" ? std::string("Partiellement nuageux") : english;
    };
    const display_writer out{
        [&](const std::string& text) { result.display.emplace_back("caption", text); },
        [&](int label, const std::string& text) {
            result.display.emplace_back(std::to_string(label), text);
        },
        [&](const std::string& path) {
            result.display.emplace_back("icon", path);
            if (icon_loader) {
                icon_loader(path);
            }
        },
    };
    // The exception is kept as text, so the entries written before it stay in result.display.
    try {
        write_observation(observation, platform::encode_date(2009, 6, 21), "/opt/nimbel", translate,
                          out);
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    return result;
}

// The entries a write that stopped after count calls should have produced.
written first(std::size_t count) {
    return written(sample_display.begin(), sample_display.begin() + count);
}

} // namespace

TEST(DisplayTexts, ComposeCaptionLabelsAndIconInTheWindowsOrder) {
    const outcome result = write(sample_observation());
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.display, sample_display);
    // Only the pressure tendency and the condition go through the translator, in that order.
    EXPECT_EQ(result.translated, (std::vector<std::string>{"steady", "Partly Cloudy"}));
}

TEST(DisplayTexts, ShowValuesExactlyAsTheRecordHoldsThem) {
    struct example {
        const char* name;
        std::function<void(TConditionMeteo&)> change;
        std::string label;
        std::string shown;
    };
    const example examples[] = {
        {"blanks kept", [](auto& o) { o.TEMPERATURE.TEXTE = " 12 "; }, "2", "Température  12 °C"},
        {"rich text", [](auto& o) { o.VILLE_M = "<b>x</b> <img src=a.png>"; }, "1",
         "<b>x</b> <img src=a.png>"},
        {"any unit", [](auto& o) { o.UNITE_TEMP = "F"; }, "4", "Température Prévue (Nuit) -3°F"},
        {"empty prefix", [](auto& o) { o.UV.LLABEL = ""; }, "12", "0"},
        {"no translation", [](auto& o) { o.NUAGES = "Fog"; }, "9", "Fog"},
        {"empty unit", [](auto& o) { o.UNITE_PRESSION = ""; }, "5", "Pression 1015.2  Stable"},
    };
    for (const example& e : examples) {
        TConditionMeteo o = sample_observation();
        e.change(o);
        const outcome result = write(o);
        std::string shown = "(not written)";
        // The last entry for the label wins, and a label never written stays "(not written)".
        for (const auto& [what, text] : result.display) {
            if (what == e.label) {
                shown = text;
            }
        }
        EXPECT_EQ(shown, e.shown) << e.name;
    }
}

TEST(DisplayTexts, AFailureLeavesWhatWasWrittenBeforeIt) {
    struct example {
        const char* name;
        std::function<void(TConditionMeteo&)> change;
        std::function<void(const std::string&)> icon_loader;
        std::size_t written;
        std::string error;
    };
    const auto missing_icon = [](const std::string& path) {
        throw platform::runtime_error("Cannot open \"" + path + "\"");
    };
    // A slash in the icon name stops at 10, before the icon call, with the full path in the
    // message. A throwing loader gives 11: the icon entry is written, and Label10 onward are not.
    const example examples[] = {
        {"observation time", [](auto& o) { o.DATE_MESURE = "N/A"; }, nullptr, 0,
         "Invalid Time format"},
        {"observation time range", [](auto& o) { o.DATE_MESURE = "13:00 PM"; }, nullptr, 0,
         "25:0:0.0 is not a valid time specification"},
        {"sunrise", [](auto& o) { o.LEVER_DU_SOLEIL.TEXTE = "N/A"; }, nullptr, 6,
         "Invalid Time format"},
        {"sunset", [](auto& o) { o.RIRARAV_DU_SOLEIL.TEXTE = "7h02"; }, nullptr, 7,
         "Invalid Time format"},
        {"icon name with a slash", [](auto& o) { o.ICON_JOUR = "../../etc/26"; }, nullptr, 10,
         "/opt/nimbel/icons/../../etc/26.png"},
        {"icon not loaded", [](auto&) {}, missing_icon, 11, "/opt/nimbel/icons/26.png"},
    };
    for (const example& e : examples) {
        TConditionMeteo o = sample_observation();
        e.change(o);
        const outcome result = write(o, e.icon_loader);
        EXPECT_EQ(result.display, first(e.written)) << e.name;
        EXPECT_NE(result.error.find(e.error), std::string::npos) << e.name << ": " << result.error;
    }
}
