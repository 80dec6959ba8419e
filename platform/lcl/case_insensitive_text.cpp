/*
 * Turns byte text into one key per character and compares, maps or replaces texts by those keys.
 * keyed_character_reader walks a text from its start: it upper-cases ASCII bytes by hand and
 * decodes other bytes with mbrtowc under the current locale before applying towupper. A byte that
 * does not decode gets a key above every code point. The reader keeps the conversion state from
 * one call of next() to the next, so it must read each text in order. equal_ignoring_case,
 * case_key and replace_all_ignoring_case all use the same keys, so they always agree.
 */
#include "platform/lcl/case_insensitive_text.hpp"

#include <cwchar>
#include <cwctype>

namespace platform {

namespace {

// Keys of bytes that are no character lie above every code point.
constexpr std::uint32_t stray_byte_key = 0x110000;

} // namespace

keyed_character keyed_character_reader::next() {
    const auto byte = static_cast<unsigned char>(text_[offset_]);
    // ASCII is folded by hand: a locale's towupper may turn i into İ.
    if (byte < 0x80) {
        const std::uint32_t key = byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
        return take(1, key);
    }
    wchar_t wide = 0;
    const std::size_t length =
        std::mbrtowc(&wide, text_.data() + offset_, text_.size() - offset_, &state_);
    // -1 is an invalid sequence, -2 a sequence cut off by the end of the text, and 0 a decoded
    // null. Each is taken as one stray byte, and the state is reset so that the following byte is
    // decoded afresh.
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
        length == 0) {
        state_ = {};
        // For example, a lone 0xC3 under UTF-8 gets the key 0x110000 + 0xC3 = 0x1100C3, which only
        // the same byte matches.
        return take(1, stray_byte_key + byte);
    }
    return take(length, static_cast<std::uint32_t>(std::towupper(static_cast<wint_t>(wide))));
}

keyed_character keyed_character_reader::take(std::size_t length, std::uint32_t key) {
    const keyed_character result{offset_, length, key};
    offset_ += length;
    return result;
}

bool keyed_character::is_stray_byte() const { return is_stray_byte_key(key); }

bool is_stray_byte_key(std::uint32_t key) { return key >= stray_byte_key; }

std::vector<keyed_character> keyed_characters(std::string_view text) {
    std::vector<keyed_character> characters;
    keyed_character_reader reader(text);
    while (!reader.at_end()) {
        characters.push_back(reader.next());
    }
    return characters;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    keyed_character_reader left(a);
    keyed_character_reader right(b);
    while (!left.at_end() && !right.at_end()) {
        if (left.next().key != right.next().key) {
            return false;
        }
    }
    // When one text matches the other's start but goes on further, one reader is left unfinished
    // and the texts are unequal.
    return left.at_end() && right.at_end();
}

std::u32string case_key(std::string_view text) {
    std::u32string key;
    append_case_key(key, text);
    return key;
}

void append_case_key(std::u32string& keys, std::string_view text) {
    keyed_character_reader reader(text);
    while (!reader.at_end()) {
        keys.push_back(reader.next().key);
    }
}

std::string replace_all_ignoring_case(std::string_view text, std::string_view search,
                                      std::string_view replacement) {
    if (search.empty()) {
        return std::string(text);
    }
    const std::vector<keyed_character> haystack = keyed_characters(text);
    const std::vector<keyed_character> needle = keyed_characters(search);
    const auto matches_at = [&](std::size_t start) {
        for (std::size_t i = 0; i < needle.size(); ++i) {
            if (haystack[start + i].key != needle[i].key) {
                return false;
            }
        }
        return true;
    };

    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < haystack.size()) {
        // Checking the remaining count first keeps matches_at from reading past the end of
        // haystack.
        if (haystack.size() - i >= needle.size() && matches_at(i)) {
            result.append(replacement);
            i += needle.size();
        } else {
            // Characters that do not match are copied as their original bytes, so their case and
            // any stray bytes stay as they were.
            result.append(text.substr(haystack[i].offset, haystack[i].length));
            ++i;
        }
    }
    return result;
}

} // namespace platform
