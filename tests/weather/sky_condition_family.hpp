#pragma once

// The sky conditions of the feed, generated from the parts the feed builds them from rather
// than listed: a phenomenon with its intensity (Light, Heavy or none) and its kind (showers,
// grains, pellets, fog, drifting, blowing); two phenomena joined by " / ", " and ", " with " or
// " to "; the wind, the vicinity or the part of the day after them; the time of day or the
// coverage before them; the sky states, the two halves of a day, and what a feed says when it
// knows nothing more. The parts go together as the feed puts them together: the vicinity after
// showers, storms, fog and what the wind raises; the time and the part of the day around what
// falls, not heavy, light only as plain rain, snow, drizzle or sleet and then without the wind;
// the coverage before showers, storms and flurries.

#include <set>
#include <string>
#include <vector>

struct sky_phenomenon {
    std::string text;
    bool timed = false;           // takes AM, PM, Late and Early
    bool timed_with_wind = false; // and the wind after AM and PM
    bool nearby = false;          // takes " in the Vicinity"
    bool countable = false;       // takes Scattered, Isolated and Few
};

inline std::vector<sky_phenomenon> sky_phenomena() {
    struct fall {
        std::string name;
        std::vector<std::string> kinds;
    };
    const fall falls[] = {
        {"Rain", {"", " Shower", " Showers"}},
        {"Snow", {"", " Shower", " Showers", " Grains", " Pellets"}},
        {"Drizzle", {""}},
        {"Freezing Rain", {""}},
        {"Freezing Drizzle", {""}},
        {"Sleet", {""}},
        {"Ice", {" Pellets"}},
        {"Shower", {"", "s"}},
        {"Thunderstorm", {"", "s"}},
        {"T-Storm", {"", "s"}},
    };
    std::vector<sky_phenomenon> phenomena;
    for (const std::string intensity : {"", "Light ", "Heavy "}) {
        for (const fall& f : falls) {
            for (const std::string& kind : f.kinds) {
                const std::string text = f.name + kind;
                const bool plain = intensity.empty();
                const bool plain_light = intensity == "Light " && kind.empty() &&
                                         (f.name == "Rain" || f.name == "Snow" ||
                                          f.name == "Drizzle" || f.name == "Sleet");
                const bool showers_or_storms = text.find("Shower") != std::string::npos ||
                                               text.find("Storm") != std::string::npos;
                phenomena.push_back({intensity + text, plain || plain_light, plain,
                                     plain && showers_or_storms,
                                     plain && (kind == " Showers" || kind == "s")});
            }
        }
    }
    for (const char* text : {"Hail", "Small Hail", "Wintry Mix", "Ice", "Ice Crystals"}) {
        phenomena.push_back({text, true, true, false, false});
    }
    phenomena.push_back({"Thunder", true, true, true, false});
    phenomena.push_back({"Fog", true, true, true, false});
    for (const char* text : {"Thundershowers", "T-Showers"}) {
        phenomena.push_back({text, true, true, true, true});
    }
    for (const char* text : {"Flurries", "Snow Flurries"}) {
        phenomena.push_back({text, true, true, false, true});
    }
    for (const char* text :
         {"Foggy", "Freezing Fog", "Shallow Fog", "Partial Fog", "Patches of Fog", "Mist", "Haze",
          "Smoke", "Dust", "Sand", "Widespread Dust", "Volcanic Ash", "Squalls", "Tornado"}) {
        phenomena.push_back({text, false, false, false, false});
    }
    for (const char* text : {"Sandstorm", "Dust Storm", "Funnel Cloud", "Blowing Spray"}) {
        phenomena.push_back({text, false, false, true, false});
    }
    for (const std::string raised : {"Snow", "Sand", "Dust"}) {
        for (const std::string how : {"Drifting ", "Low Drifting ", "Blowing "}) {
            phenomena.push_back({how + raised, false, false, how == "Blowing ", false});
        }
    }
    return phenomena;
}

inline std::vector<std::string> sky_condition_family() {
    std::vector<std::string> family;
    std::set<std::string> seen;
    const auto add = [&](const std::string& text) {
        if (seen.insert(text).second) {
            family.push_back(text);
        }
    };
    const auto with_wind = [&](const std::string& text) {
        add(text);
        for (const char* wind : {" / Wind", " / Windy", " and Windy"}) {
            add(text + wind);
        }
    };
    const std::string vicinity = " in the Vicinity";
    const char* const parts_of_day[] = {" Late", " Early"};

    // The sky itself.
    for (const std::string sky : {"Sunny", "Cloudy", "Clear"}) {
        for (const std::string how_much : {"", "Mostly ", "Partly "}) {
            with_wind(how_much + sky);
        }
    }
    with_wind("Fair");
    with_wind("Overcast");
    for (const std::string before : {"", "Few ", "Scattered ", "Isolated ", "AM ", "PM "}) {
        add(before + "Clouds");
    }

    // One phenomenon, with what comes after it and what goes before it.
    for (const sky_phenomenon& p : sky_phenomena()) {
        with_wind(p.text);
        if (p.nearby) {
            add(p.text + vicinity);
        }
        if (p.timed) {
            for (const char* part : parts_of_day) {
                add(p.text + part);
            }
            for (const std::string time : {"AM ", "PM "}) {
                if (p.timed_with_wind) {
                    with_wind(time + p.text);
                } else {
                    add(time + p.text);
                }
            }
        }
        if (p.countable) {
            for (const std::string coverage : {"Scattered ", "Isolated ", "Few "}) {
                with_wind(coverage + p.text);
            }
        }
    }

    // Two phenomena, never a fall with itself, snow showers only after rain. Joined by " / "
    // they take the wind and the part of the day, and after rain or snow the time of day; joined
    // otherwise they stand alone. A light first one takes nothing more than the vicinity of
    // thunder; freezing rain first stands alone.
    const std::vector<std::string> others = {"Rain",         "Snow", "Freezing Rain", "Sleet",
                                             "Snow Showers", "Fog",  "Thunder"};
    const struct {
        std::string join;
        std::vector<std::string> seconds;
    } joins[] = {{" / ", others}, {" and ", others}, {" with ", {"Thunder", "Hail"}}};
    for (const std::string first : {"Rain", "Snow", "Drizzle", "Sleet", "Freezing Rain"}) {
        for (const auto& [join, seconds] : joins) {
            for (const std::string& second : seconds) {
                if (second.starts_with(first) || first.ends_with(second) ||
                    (second == "Snow Showers" && first != "Rain")) {
                    continue;
                }
                const std::string pair = first + join + second;
                add(pair);
                if (first == "Freezing Rain") {
                    continue;
                }
                add("Light " + pair);
                if (second == "Thunder") {
                    add(pair + vicinity);
                    add("Light " + pair + vicinity);
                }
                if (join == " / ") {
                    with_wind(pair);
                    for (const char* part : parts_of_day) {
                        add(pair + part);
                    }
                    if (first == "Rain" || first == "Snow") {
                        add("AM " + pair);
                        add("PM " + pair);
                    }
                }
            }
        }
    }
    for (const std::string first : {"Rain", "Snow", "Sleet"}) {
        for (const std::string second : {"Snow", "Sleet", "Hail"}) {
            if (first != second) {
                add("Mixed " + first + " and " + second);
            }
        }
    }

    // One turning into another; between rain, snow, sleet and ice, with the wind too.
    const std::vector<std::string> changes = {"Rain", "Snow",          "Sleet",
                                              "Ice",  "Freezing Rain", "Wintry Mix"};
    const std::size_t windy_changes = 4;
    for (std::size_t from = 0; from < changes.size(); ++from) {
        for (std::size_t to = 0; to < changes.size(); ++to) {
            const std::string change = changes[from] + " to " + changes[to];
            if (from != to && from < windy_changes && to < windy_changes) {
                with_wind(change);
            } else if (from != to) {
                add(change);
            }
        }
    }

    // The two halves of a day.
    for (const std::string morning : {"Clouds", "Fog", "Sun"}) {
        for (const std::string afternoon : {"Sun", "Clouds"}) {
            if (morning != afternoon) {
                add("AM " + morning + " / PM " + afternoon);
            }
        }
    }
    add("Clouds Early / Clearing Late");

    // What a feed says when it knows nothing more.
    for (const char* text :
         {"Unknown", "Unknown Precip", "N/A", "Windy", "Blustery", "Cold", "Hot", "Tropical Storm",
          "Hurricane", "Strong Storms", "Severe Thunderstorms", "Clearing"}) {
        add(text);
    }
    return family;
}
