#include "weather/display_texts.hpp"

#include "platform/core/runtime_errors.hpp"
#include "weather/feed_time.hpp"

#include <cerrno>
#include <cstring>

namespace skyfeed {

// Here, not among the unit's variables (skyfeed_unit.cpp), which are the window's own: only the
// refresh reads it, and only tests change it.
std::function<platform::TDateTime()> current_date = platform::now;

namespace {

std::string shown_time(const std::string& feed_text) {
    return time_form(read_feed_time(feed_text));
}

std::string with_prefix(const TTextes& value) { return value.LLABEL + value.TEXTE; }

std::string temperature(const TTextes& value, const std::string& unit) {
    return with_prefix(value) + "°" + unit;
}

// The icon's name is a file name only: a "/" in it would reach outside the icon folder.
std::string icon_path(const std::string& folder, const std::string& icon) {
    const std::string path = folder + "/icons/" + icon + ".png";
    if (icon.find('/') != std::string::npos) {
        throw platform::file_access_error(platform::file_access_error::access::open, path,
                                          std::strerror(ENOENT));
    }
    return path;
}

} // namespace

void write_observation(const TConditionMeteo& observation, platform::TDateTime today,
                       const std::string& folder, const translator& translate,
                       const display_writer& out) {
    const TConditionMeteo& o = observation;
    out.caption("Météo du " + date_form(today) + "   " + shown_time(o.DATE_MESURE) + "    " +
                "Version 0.20");
    out.label(1, o.VILLE_M);
    out.label(2, temperature(o.TEMPERATURE, o.UNITE_TEMP));
    out.label(3, temperature(o.TEMPERATURE_RESSENTIE, o.UNITE_TEMP));
    out.label(4, temperature(o.TEMPERATURE_LOW, o.UNITE_TEMP));
    out.label(5,
              with_prefix(o.PRESSION) + " " + o.UNITE_PRESSION + " " + translate(o.ETAT_PRESSION));
    out.label(6, o.LEVER_DU_SOLEIL.LLABEL + shown_time(o.LEVER_DU_SOLEIL.TEXTE));
    out.label(7, o.RIRARAV_DU_SOLEIL.LLABEL + shown_time(o.RIRARAV_DU_SOLEIL.TEXTE));
    out.label(8, with_prefix(o.HUMIDITE) + " %");
    out.label(9, translate(o.NUAGES));
    out.icon(icon_path(folder, o.ICON_JOUR));
    out.label(10, with_prefix(o.STATION));
    out.label(11, with_prefix(o.VENT));
    out.label(12, with_prefix(o.UV));
}

} // namespace skyfeed
