/*
 * Checks the code page conversions: decoding maps each byte to one character and encoding maps it
 * back. Bytes 0x80 to 0x9F give characters such as € and Œ, and the unassigned bytes give the
 * control characters of the same number, so all 256 bytes make the round trip. A character the
 * page lacks encodes as one '?', and encodable_in_windows1252 says whether the round trip would
 * give the text back.
 */
#include "platform/vcl/windows1252.hpp"
#include "tests/support/qt_printers.hpp"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

struct code_page_case {
    QByteArray bytes;
    QString text;
};

} // namespace

TEST(Windows1252, ReadsAndWritesTheCharactersOfTheCodePage) {
    const code_page_case cases[] = {
        {"Paris(48.5124 ; 2.2107)", u"Paris(48.5124 ; 2.2107)"_s},
        {"N\xEEmes", u"Nîmes"_s},
        {"Besan\xE7on \xC9vreux", u"Besançon Évreux"_s},
        {"\x80 \x8C\x9C \x8A\x9A \x9F \x92", u"€ Œœ Šš Ÿ ’"_s},
        {"\xA0\xFF", u"\u00A0ÿ"_s},
        {QByteArray("a\0b", 3), QString(u"a\0b"_s)},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(decode_windows1252(bytes), text) << bytes.toHex().constData();
        EXPECT_EQ(encode_windows1252(text), bytes) << text.toStdString();
    }
}

// 256 characters for 256 bytes shows that no byte is dropped or merged with another.
TEST(Windows1252, EveryByteComesBackAsItWas) {
    QByteArray every_byte;
    for (int byte = 0; byte < 256; ++byte) {
        every_byte.append(static_cast<char>(byte));
    }
    const QString text = decode_windows1252(every_byte);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(encode_windows1252(text), every_byte);
}

TEST(Windows1252, UnassignedBytesReadAsControlCharacters) {
    EXPECT_EQ(decode_windows1252("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D"_s);
}

TEST(Windows1252, ACharacterTheCodePageLacksIsWrittenAsOneQuestionMark) {
    // The emoji is two UTF-16 units yet gives one '?', and a lone surrogate also gives one.
    const code_page_case cases[] = {
        {"Gda?sk", u"Gdańsk"_s},       {"?", u"Ω"_s}, {"??", u"日本"_s}, {"a?b", u"a\U0001F600b"_s},
        {"?", QString(QChar(0xD800))},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encode_windows1252(text), bytes) << text.toStdString();
    }
}

TEST(Windows1252, ATextIsEncodableWhenNoCharacterWouldBeWrittenAsAQuestionMark) {
    const struct {
        QString text;
        bool encodable;
    } cases[] = {
        {u"Paris(48.5124 ; 2.2107)"_s, true},
        {u"Évry ?"_s, true},
        {u"€ Œœ Šš Ÿ ’ \u0081\u009D"_s, true},
        {u""_s, true},
        {u"Évry ł"_s, false},
        {u"Gdańsk"_s, false},
        {u"\u0080"_s, false},
        {u"a\U0001F600b"_s, false},
        {QString(QChar(0xDC00)), false},
    };
    // A '?' in the text does not make it unencodable. U+0080 is unencodable because byte 0x80
    // decodes to €, so the two checks agree case by case.
    for (const auto& [text, encodable] : cases) {
        EXPECT_EQ(encodable_in_windows1252(text), encodable) << text.toStdString();
        EXPECT_EQ(decode_windows1252(encode_windows1252(text)) == text, encodable)
            << text.toStdString();
    }
}
