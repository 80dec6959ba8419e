#pragma once

// The weather feed's settings, read once at start-up from "flux.ini" in the program's folder and
// held for the run; every request reads them. The file holds one setting a line:
//
//   FeedHost=127.0.0.1:8080
//   FeedPartnerId=0123456789
//   FeedAccessKey=0123456789abcdef
//
// Names match without regard to ASCII letter case; blanks and control characters around names
// and values are dropped; a UTF-8 byte-order mark at the start is skipped; empty lines, lines
// starting with ";" or "#", lines without "=" and unknown names are ignored. A setting missing,
// given twice or invalid is a problem:
//   FeedHost       a DNS host name (letters, digits, "-" and "." between labels) or a dotted IPv4
//                  address, optionally followed by ":" and a port 1 to 65535 without leading
//                  zero; no scheme, path, user or blank.
//   FeedPartnerId  exactly 10 decimal digits.
//   FeedAccessKey  exactly 16 lower-case hexadecimal digits.
// A problem text names the file and the setting, never a value: the access key is shown,
// logged or thrown nowhere.

#include <optional>
#include <string>

namespace skyfeed {

struct feed_settings {
    std::string FeedHost;
    std::string FeedPartnerId;
    std::string FeedAccessKey;
};

struct loaded_feed_settings {
    std::optional<feed_settings> settings; // none when there is a problem
    std::string problem;                   // empty when the settings are valid
};

// Reads program_folder + "/flux.ini". Throws nothing.
loaded_feed_settings load_feed_settings(const std::string& program_folder);

// Loads the settings and holds them for the run (start-up calls it once; a test may call it
// again). Returns the problem text, empty when the settings are valid.
std::string hold_feed_settings(const std::string& program_folder);

// The held settings, or null before hold_feed_settings and while they are invalid.
const feed_settings* current_feed_settings();

// Why there are no held settings; empty when there are.
const std::string& settings_problem();

} // namespace skyfeed
