/*
 * Keeps window properties as pairs of text conversions and moves their values to and from one
 * section of an INI file. Each add_*_property call wraps the caller's getter and setter into a
 * property: restore takes stored text, and save yields text or nothing. Restore() reads the file
 * and hands each found key's text to its property. Save() reads the file again, overlays the saved
 * texts and replaces the whole file. Save() does nothing until a Restore() has read the file.
 */
#include "platform/lcl/ini_prop_storage.hpp"

#include "platform/core/file_replace.hpp"
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/ini_file.hpp"
#include "platform/lcl/name_value_line.hpp"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <exception>
#include <utility>

namespace platform {

namespace {

// Nothing when the file exists but cannot be read: writing over it would lose what it holds.
std::optional<ini_file> load(const QString& file_name) {
    // A missing file counts as an empty INI, so Restore() sets nothing but still allows a later
    // Save().
    if (!QFileInfo::exists(file_name)) {
        return ini_file();
    }
    // Only file_access_error becomes nothing here; any other exception from reading or parsing
    // reaches the caller.
    try {
        return ini_file::parse(read_file_bytes(QFile::encodeName(file_name).toStdString()));
    } catch (const file_access_error&) {
        return std::nullopt;
    }
}

int decimal_or_zero(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse error and trailing characters both give 0. For example, "42" reads as 42, but
    // "42px", " 42", an empty text and a number beyond int's range all read as 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

} // namespace

TIniPropStorage::TIniPropStorage(std::string section, QString file_name)
    : section_(std::move(section)), file_name_(std::move(file_name)) {}

void TIniPropStorage::add_text_property(std::string key, text_getter get, text_setter set) {
    properties_.push_back(
        {std::move(key), std::move(set), [get = std::move(get)]() -> std::optional<std::string> {
             // The view must not outlive the text it looks into.
             const std::string value = get();
             // A value of only blanks, such as "  ", trims to empty and yields nothing, so Save()
             // leaves this key's line in the file untouched.
             const auto text = trimmed(value);
             if (text.empty()) {
                 return std::nullopt;
             }
             return std::string(text);
         }});
}

void TIniPropStorage::add_integer_property(std::string key, integer_getter get,
                                           integer_setter set) {
    properties_.push_back(
        {std::move(key),
         [set = std::move(set)](const std::string& text) { set(decimal_or_zero(text)); },
         [get = std::move(get)]() -> std::optional<std::string> {
             // Integers are always stored, 0 included, unlike empty texts.
             return std::to_string(get());
         }});
}

void TIniPropStorage::Restore() {
    const auto ini = load(file_name_);
    if (!ini) {
        return;
    }
    // This is set before the setters run, so a setter that throws below does not block a later
    // Save().
    has_read_ = true;
    for (const auto& current : properties_) {
        const auto text = ini->value(section_, current.key);
        if (!text) {
            continue;
        }
        try {
            // Only std::exception is caught; anything else thrown by a setter ends Restore() with
            // the remaining properties unset.
            current.restore(*text);
        } catch (const std::exception&) {
            // A property that cannot take its stored value keeps its own.
        }
    }
}

void TIniPropStorage::Save() {
    // Without a successful read, the file may hold data this object never saw, so nothing is
    // written over it.
    if (!has_read_) {
        return;
    }
    // The file is read anew rather than kept from Restore(), so changes made to it since then
    // survive, except for this object's own keys.
    auto ini = load(file_name_);
    if (!ini) {
        return;
    }
    for (const auto& current : properties_) {
        if (const auto text = current.save()) {
            ini->set_value(section_, current.key, *text);
        }
    }
    const std::string text = ini->text();
    // Nothing to report: on failure the former file stays as it was.
    replace_file(QFile::encodeName(file_name_),
                 QByteArrayView(text.data(), qsizetype(text.size())));
}

} // namespace platform
