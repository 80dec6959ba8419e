/*
 * Turns a document's bytes into characters. mark_of sends UTF-16 by its byte-order mark to
 * decode_utf16; other bytes have their head, up to the first ">", read as Latin-1 so that
 * declared_encoding_of can find the declared name, which then picks Latin-1 or UTF-8. UTF-8 is
 * checked by first_invalid_utf8 before decoding. Every refusal has an empty text and a line and
 * column from position_in, counted on the characters decoded up to the fault. Success is an empty
 * error with line and column 0.
 */
#include "platform/lcl/xml_encoding.hpp"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

enum class byte_order_mark { none, utf8, utf16le, utf16be };

// A UTF-8 mark is tested first, and FF FE against FE FF decides the UTF-16 byte order.
byte_order_mark mark_of(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return byte_order_mark::utf8;
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return byte_order_mark::utf16le;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return byte_order_mark::utf16be;
    }
    return byte_order_mark::none;
}

struct declared_encoding {
    QString name;
    text_position where;                // of the name
    std::optional<text_position> again; // of a second encoding in the same declaration
};

bool is_ascii_letter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Reads the declaration's name="value" pairs up to the first thing that is not one; in one pass,
// whatever follows.
std::optional<declared_encoding> declared_encoding_of(QStringView text) {
    // "<?xml" must be followed by white space, so "<?xml-stylesheet" is no declaration; the size
    // test guards text[5].
    if (!text.startsWith(u"<?xml") || text.size() < 6 || !is_xml_space(text[5])) {
        return std::nullopt;
    }
    const auto skip_spaces = [&](qsizetype i) {
        while (i < text.size() && is_xml_space(text[i])) {
            ++i;
        }
        return i;
    };
    std::optional<declared_encoding> declared;
    qsizetype i = 5;
    while (true) {
        i = skip_spaces(i);
        const qsizetype name_start = i;
        while (i < text.size() && is_ascii_letter(text[i])) {
            ++i;
        }
        const QStringView name = text.sliced(name_start, i - name_start);
        i = skip_spaces(i);
        // A missing name, a missing "=", a missing opening quote or an unclosed value ends the
        // reading, and whatever encoding was found before is kept.
        if (name.isEmpty() || i == text.size() || text[i] != u'=') {
            return declared;
        }
        i = skip_spaces(i + 1);
        if (i == text.size() || (text[i] != u'"' && text[i] != u'\'')) {
            return declared;
        }
        const qsizetype value_start = i + 1;
        // The value ends at the next quote of the same kind as the one that opened it, so the
        // other kind may stand inside it.
        const qsizetype value_end = text.indexOf(text[i], value_start);
        if (value_end < 0) {
            return declared;
        }
        // The pair name is matched in exact letter case. Only the first repeat is recorded,
        // because one is enough to refuse.
        if (name == u"encoding") {
            const text_position where = position_in(text, value_start);
            if (!declared) {
                declared = declared_encoding{
                    text.sliced(value_start, value_end - value_start).toString(), where, {}};
            } else if (!declared->again) {
                declared->again = where;
            }
        }
        i = value_end + 1;
    }
}

// Encoding names are compared without regard to letter case, so "utf-8" matches "UTF-8".
bool names(const QString& name, const char16_t* encoding) {
    return name.compare(QStringView(encoding), Qt::CaseInsensitive) == 0;
}

// The registered names of ISO-8859-1 that a declaration can hold (an encoding name has no colon,
// so ISO_8859-1:1987 cannot stand there).
bool names_latin1(const QString& name) {
    static constexpr std::array aliases = {
        u"ISO-8859-1", u"ISO_8859-1", u"iso-ir-100", u"latin1",
        u"l1",         u"IBM819",     u"CP819",      u"csISOLatin1",
    };
    return std::any_of(aliases.begin(), aliases.end(),
                       [&](const char16_t* alias) { return names(name, alias); });
}

decoded_xml refused_at(const QString& text, qsizetype index, const QString& why) {
    const text_position where = position_in(text, index);
    return {QString(), why, where.line, where.column};
}

decoded_xml refused_encoding(const declared_encoding& declared) {
    return {QString(), QStringLiteral("unsupported encoding \"%1\"").arg(declared.name),
            declared.where.line, declared.where.column};
}

// A reader that takes one of the two names would read the bytes in another encoding than the
// one checked here.
decoded_xml refused_second_encoding(const declared_encoding& declared) {
    return {QString(), QStringLiteral("encoding declared twice"), declared.again->line,
            declared.again->column};
}

// Qt's decoding and its stream reader each take a mark at the start of the text for one, so a
// second would pass for a mark where it is a character no document starts with.
decoded_xml refused_second_mark() {
    return {QString(), QStringLiteral("second byte-order mark"), 1, 1};
}

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence (no overlong
// forms, no surrogates, nothing above U+10FFFF), or npos.
std::size_t first_invalid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 needs a second byte from A0 up, which rules out overlong three-byte forms; ED
            // stops at 9F, which keeps out the surrogates D800 to DFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs 90 or more, which rules out overlong four-byte forms; F4 stops at 8F, so
            // nothing goes above U+10FFFF. C0, C1 and F5 to FF never start a sequence.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // A sequence cut off by the end of the bytes is reported at its lead byte.
        if (bytes.size() - i < length) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return i;
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

decoded_xml decode_utf16(std::string_view bytes, byte_order_mark mark) {
    const bool little_endian = mark == byte_order_mark::utf16le;
    // The first mark is dropped here. ConvertInitialBom keeps any mark after it as a U+FEFF
    // character at the start, and that is what the next test sees.
    const std::string_view units = bytes.substr(2);
    QStringDecoder decoder(little_endian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless |
                               QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(units.data(), static_cast<qsizetype>(units.size())));
    if (text.startsWith(QChar::ByteOrderMark)) {
        return refused_second_mark();
    }
    // The odd last byte is reported just past the decoded text.
    if (units.size() % 2 != 0) {
        return refused_at(text, text.size(), QStringLiteral("odd number of bytes in UTF-16"));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate directly followed by a low one is a pair, and both are passed over. Any
        // other surrogate, high or low, stands alone and is refused at its own index.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return refused_at(text, i, QStringLiteral("unpaired surrogate in UTF-16"));
        }
    }
    // Without a declaration the byte-order mark decides alone. With one, the name must be "UTF-16"
    // or the name that matches the mark's byte order.
    if (const auto declared = declared_encoding_of(text)) {
        if (declared->again) {
            return refused_second_encoding(*declared);
        }
        const bool matches = names(declared->name, u"UTF-16") ||
                             names(declared->name, little_endian ? u"UTF-16LE" : u"UTF-16BE");
        if (!matches) {
            return refused_encoding(*declared);
        }
    }
    return {text, QString(), 0, 0};
}

} // namespace

text_position position_in(QStringView text, qsizetype index) {
    const QStringView before = text.left(index);
    const qsizetype line_start = before.lastIndexOf(u'\n') + 1;
    return {static_cast<int>(before.count(u'\n')) + 1, static_cast<int>(index - line_start) + 1};
}

decoded_xml decode_xml(std::string_view bytes) {
    const byte_order_mark mark = mark_of(bytes);
    if (mark == byte_order_mark::utf16le || mark == byte_order_mark::utf16be) {
        return decode_utf16(bytes, mark);
    }
    const std::string_view content = mark == byte_order_mark::utf8 ? bytes.substr(3) : bytes;
    // Only a UTF-8 mark directly behind the first is caught here.
    if (mark == byte_order_mark::utf8 && mark_of(content) == byte_order_mark::utf8) {
        return refused_second_mark();
    }
    // The declaration is ASCII in every encoding read this way.
    const std::size_t head_end = content.find('>');
    // Without a ">", the whole content is searched for the declaration.
    const std::string_view head =
        head_end == std::string_view::npos ? content : content.substr(0, head_end + 1);
    // Latin-1 turns each byte into one character, so positions in the head are byte offsets, and
    // bytes that are not ASCII cannot stop the reading.
    const auto declared =
        declared_encoding_of(QString::fromLatin1(head.data(), static_cast<qsizetype>(head.size())));
    const auto size = static_cast<qsizetype>(content.size());
    if (declared && declared->again) {
        return refused_second_encoding(*declared);
    }
    if (declared && !names(declared->name, u"UTF-8")) {
        // Latin-1 is taken only without a mark. A UTF-8 mark with a Latin-1 declaration is refused
        // like any other encoding.
        if (mark == byte_order_mark::none && names_latin1(declared->name)) {
            return {QString::fromLatin1(content.data(), size), QString(), 0, 0};
        }
        return refused_encoding(*declared);
    }
    // This check runs both without a declaration and when the declaration names UTF-8.
    const std::size_t invalid = first_invalid_utf8(content);
    if (invalid != std::string_view::npos) {
        // The position is found on the decoded valid prefix, so the column counts characters
        // rather than bytes.
        const QString before = QString::fromUtf8(content.data(), static_cast<qsizetype>(invalid));
        return refused_at(before, before.size(), QStringLiteral("bytes not valid in UTF-8"));
    }
    return {QString::fromUtf8(content.data(), size), QString(), 0, 0};
}

} // namespace platform
