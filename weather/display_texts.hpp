#pragma once

// What the refresh writes once the observation record is filled: the caption, the twelve labels
// and the icon, each text built whole and handed on in the window's order. The window supplies
// the writer; tests supply one that records.

#include "platform/core/date_time.hpp"
#include "weather/observation.hpp"

#include <functional>
#include <string>

namespace skyfeed {

struct display_writer {
    std::function<void(const std::string& text)> caption;
    std::function<void(int label, const std::string& text)> label; // label 1 to 12
    std::function<void(const std::string& path)> icon;
};

using translator = std::function<std::string(const std::string& english)>;

// A time that does not read, or an icon name holding "/" (a file that cannot be opened), stops
// the sequence there: what was handed on stays, nothing after it is.
void write_observation(const TConditionMeteo& observation, platform::TDateTime today,
                       const std::string& folder, const translator& translate,
                       const display_writer& out);

// Where the refresh takes today's date from; tests put a fixed day in its place.
extern std::function<platform::TDateTime()> current_date;

} // namespace skyfeed
