/*
 * Reads the feed settings file, checks it and holds the result for the run. load_feed_settings
 * reads the bytes and hands them to parse. parse keeps each known setting's value as a view into
 * those bytes, checks each value against its row of the rules table, then copies it into the
 * settings. hold_feed_settings stores either the settings or the problem text in two file-level
 * variables, which current_feed_settings and settings_problem read.
 */
#include "weather/feed_settings.hpp"

#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/case_insensitive_text.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/name_value_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace skyfeed {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_lower_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); }
bool is_name_char(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// A decimal number from 0 to max, without sign or leading zero.
bool is_number_up_to(std::string_view text, unsigned max) {
    // Text longer than five digits is refused before conversion, so the value fits an unsigned and
    // from_chars, given digits only, cannot fail. "08" fails for its leading zero, and "65536"
    // reaches the comparison and exceeds 65535.
    if (text.empty() || text.size() > 5 || !std::ranges::all_of(text, is_digit) ||
        (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value <= max;
}

// Each dot-separated part goes to accept in turn, stopping at the first one refused. A leading,
// trailing or doubled dot yields an empty part.
template <typename Accept> bool every_label(std::string_view name, Accept accept) {
    for (;;) {
        const std::size_t dot = name.find('.');
        if (!accept(name.substr(0, dot))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(dot + 1);
    }
}

bool is_ipv4_address(std::string_view host) {
    return std::ranges::count(host, '.') == 3 &&
           every_label(host, [](std::string_view part) { return is_number_up_to(part, 255); });
}

// A final label of digits only would read as an address, so such a name must be one.
bool is_dns_name(std::string_view host) {
    // Without a dot, rfind gives npos and npos + 1 wraps to 0, so the whole host is its last
    // label. A trailing dot leaves last empty, which is refused.
    const std::string_view last = host.substr(host.rfind('.') + 1);
    if (host.size() > 253 || last.empty() || std::ranges::all_of(last, is_digit)) {
        return false;
    }
    return every_label(host, [](std::string_view label) {
        return !label.empty() && label.size() <= 63 && std::ranges::all_of(label, is_name_char) &&
               label.front() != '-' && label.back() != '-';
    });
}

bool is_valid_host(std::string_view value) {
    std::string_view host = value;
    // Only the first colon splits host from port. "h:80:90" leaves port "80:90", which fails the
    // digit check; "h:" fails on the empty port and "h:0" on the zero.
    if (const std::size_t colon = value.find(':'); colon != std::string_view::npos) {
        const std::string_view port = value.substr(colon + 1);
        if (!is_number_up_to(port, 65535) || port == "0") {
            return false;
        }
        host = value.substr(0, colon);
    }
    return is_ipv4_address(host) || is_dns_name(host);
}

bool is_valid_partner_id(std::string_view value) {
    return value.size() == 10 && std::ranges::all_of(value, is_digit);
}

bool is_valid_access_key(std::string_view value) {
    return value.size() == 16 && std::ranges::all_of(value, is_lower_hex_digit);
}

// One row per setting: the name matched in the file, the member it fills through a pointer to
// member, its check, and the text added to an invalid-value problem in place of the value.
struct setting_rule {
    const char* name;
    std::string feed_settings::*field;
    bool (*valid)(std::string_view);
    const char* expected;
};

const std::array<setting_rule, 3> rules{{
    {"FeedHost", &feed_settings::FeedHost, is_valid_host,
     "nom d'hôte ou adresse IPv4 attendu, suivi au besoin de « :port »"},
    {"FeedPartnerId", &feed_settings::FeedPartnerId, is_valid_partner_id,
     "10 chiffres décimaux attendus"},
    {"FeedAccessKey", &feed_settings::FeedAccessKey, is_valid_access_key,
     "16 chiffres hexadécimaux en minuscules attendus"},
}};

loaded_feed_settings problem(std::string text) { return {std::nullopt, std::move(text)}; }

loaded_feed_settings parse(std::string_view text, const std::string& path) {
    platform::take_byte_order_mark(text);
    std::array<std::optional<std::string_view>, rules.size()> found;
    while (!text.empty()) {
        const std::string_view line = platform::take_trimmed_line(text);
        const auto setting = platform::split_name_value(line, platform::blanks::trimmed);
        if (line.starts_with(';') || line.starts_with('#') || !setting) {
            continue;
        }
        // The rule names differ, so at most one rule matches a line. A second line with the same
        // name is a problem whatever its value.
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (!platform::equal_ignoring_case(setting->name, rules[i].name)) {
                continue;
            }
            if (found[i]) {
                return problem(std::string("Réglage ") + rules[i].name +
                               " donné plusieurs fois dans " + path);
            }
            // The view points into the caller's bytes; it is copied into a string before parse
            // returns.
            found[i] = setting->value;
        }
    }
    feed_settings settings;
    // Settings are checked in table order, so when several are wrong the problem names the first
    // one in FeedHost, FeedPartnerId, FeedAccessKey order.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!found[i]) {
            return problem(std::string("Réglage ") + rules[i].name + " absent de " + path);
        }
        if (!rules[i].valid(*found[i])) {
            return problem(std::string("Réglage ") + rules[i].name + " invalide dans " + path +
                           " : " + rules[i].expected);
        }
        settings.*rules[i].field = std::string(*found[i]);
    }
    return {std::move(settings), {}};
}

// Held here, not among the unit's variables (skyfeed_unit.cpp), which are the window's own: only
// the functions below reach them.
const std::string not_read = "Réglages du flux pas encore lus";

// Until hold_feed_settings runs, held is empty and the problem is the not-read text.
std::optional<feed_settings> held;
std::string held_problem = not_read;

} // namespace

loaded_feed_settings load_feed_settings(const std::string& program_folder) {
    const std::string path = program_folder + "/flux.ini";
    std::string bytes;
    try {
        bytes = platform::read_file_bytes(path);
    } catch (const platform::file_access_error& error) {
        return problem(std::string("Réglages du flux illisibles : ") + error.what());
    }
    return parse(bytes, path);
}

std::string hold_feed_settings(const std::string& program_folder) {
    loaded_feed_settings loaded = load_feed_settings(program_folder);
    held = std::move(loaded.settings);
    held_problem = std::move(loaded.problem);
    return held_problem;
}

const feed_settings* current_feed_settings() { return held ? &*held : nullptr; }

const std::string& settings_problem() { return held_problem; }

} // namespace skyfeed
