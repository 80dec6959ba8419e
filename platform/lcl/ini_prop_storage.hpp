#pragma once

// Stands in for the LCL's INI-backed form-property store. Not QSettings, which sorts the keys
// it writes and matches names by their case (ini_file.hpp).
//
// The window's form-property store: keeps a few properties of the window in one section of an
// INI file between runs. The window registers each property with a getter and a setter, calls
// Restore() once at its first show and Save() once when it has closed. Neither reports a
// failure: a file that cannot be read leaves the properties as they are, and one that cannot be
// written keeps its former content.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TIniPropStorage {
public:
    using text_getter = std::function<std::string()>;
    using text_setter = std::function<void(const std::string&)>;
    using integer_getter = std::function<int()>;
    using integer_setter = std::function<void(int)>;

    // A relative file name is taken against the current folder at each read and write.
    explicit TIniPropStorage(std::string section, QString file_name = QStringLiteral("meteo.ini"));

    // A text is stored trimmed of blanks and control characters; an empty one is not stored,
    // which leaves the key's line as it is in the file.
    void add_text_property(std::string key, text_getter get, text_setter set);

    // Stored in decimal; a stored text that is not a decimal integer reads as 0.
    void add_integer_property(std::string key, integer_getter get, integer_setter set);

    // Sets every property whose key the file holds, in the order they were added. A missing
    // file, section or key leaves the property unchanged; an exception from a setter skips
    // that property only.
    void Restore();

    // Rewrites the whole file with the properties' present values, other sections and keys
    // kept. Only after a Restore() that could read the file (or found none).
    void Save();

private:
    struct property {
        std::string key;
        std::function<void(const std::string&)> restore;
        std::function<std::optional<std::string>()> save; // nothing: leave the key as it is
    };

    std::string section_;
    QString file_name_;
    std::vector<property> properties_;
    bool has_read_ = false;
};

} // namespace platform
