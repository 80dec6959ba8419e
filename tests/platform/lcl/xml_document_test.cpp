#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/xml_document.hpp"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using platform::xml_document;

namespace {

std::string written(const QTemporaryDir& folder, const std::string& bytes) {
    const QString path = folder.filePath("document.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
    }
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

std::string utf16(const std::u16string& text, bool little_endian) {
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += little_endian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

std::string declared(const std::string& encoding, const std::string& rest) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + rest;
}

} // namespace

TEST(XmlDocument, ReadsOnlyItsEncodings) {
    const QString ete = QString::fromUtf8("été");
    const struct {
        const char* what;
        std::string bytes;
        std::optional<QString> text; // none: refused
    } cases[] = {
        {"UTF-8 by default", "<a>été</a>", ete},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<a>été</a>", ete},
        {"UTF-8 declared", declared("utf-8", "<a>été</a>"), ete},
        {"ISO-8859-1", declared("ISO-8859-1", "<a>\xE9t\xE9</a>"), ete},
        {"iso-8859-1", declared("iso-8859-1", "<a>\xE9t\xE9</a>"), ete},
        {"latin1", declared("latin1", "<a>\xE9t\xE9</a>"), ete},
        {"LATIN1, single quotes", "<?xml version='1.0' encoding='LATIN1'?><a>\xE9t\xE9</a>", ete},
        {"l1", declared("l1", "<a>\xE9t\xE9</a>"), ete},
        {"iso-ir-100", declared("iso-ir-100", "<a>\xE9t\xE9</a>"), ete},
        {"cp819", declared("cp819", "<a>\xE9t\xE9</a>"), ete},
        {"UTF-16LE", utf16(u"<a>été</a>", true), ete},
        {"UTF-16BE", utf16(u"<a>été</a>", false), ete},
        {"UTF-16 declared", utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>été</a>", true),
         ete},
        {"UTF-16 beyond the BMP", utf16(u"<a>\U0001F600</a>", false),
         QString::fromUtf8("\U0001F600")},
        {"windows-1252", declared("windows-1252", "<a>\xE9t\xE9</a>"), std::nullopt},
        {"US-ASCII", declared("US-ASCII", "<a>ete</a>"), std::nullopt},
        {"UTF-16 declared without a mark", declared("UTF-16", "<a>ete</a>"), std::nullopt},
        {"ISO-8859-1 behind a UTF-8 mark", "\xEF\xBB\xBF" + declared("ISO-8859-1", "<a>x</a>"),
         std::nullopt},
        {"UTF-8 declared behind a UTF-16 mark",
         utf16(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>x</a>", true), std::nullopt},
        {"Latin-1 bytes undeclared", "<a>\xE9t\xE9</a>", std::nullopt},
        {"Latin-1 bytes declared UTF-8", declared("UTF-8", "<a>\xE9t\xE9</a>"), std::nullopt},
        {"a broken sequence", "<a>\xC3(</a>", std::nullopt},
        {"an overlong form", "<a>\xC0\xAF</a>", std::nullopt},
        {"a surrogate in UTF-8", "<a>\xED\xA0\x80</a>", std::nullopt},
        {"beyond U+10FFFF", "<a>\xF4\x90\x80\x80</a>", std::nullopt},
        {"a sequence cut at the end", "<a>x</a>\xE2\x82", std::nullopt},
        {"an unpaired surrogate in UTF-16", utf16(u"<a>\xD800x</a>", true), std::nullopt},
        {"an odd number of UTF-16 bytes", utf16(u"<a>x</a>", true) + "\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        const std::string path = written(folder, c.bytes);
        if (c.text) {
            try {
                EXPECT_EQ(xml_document(path).root().first_child().text_content(), *c.text)
                    << c.what;
            } catch (const std::exception& error) {
                ADD_FAILURE() << c.what << ": " << error.what();
            }
        } else {
            EXPECT_THROW(xml_document{path}, platform::xml_parse_error) << c.what;
        }
    }
}

TEST(XmlDocument, ErrorsNameTheFileAndWhereTheFaultIs) {
    const struct {
        const char* what;
        std::string bytes;
        int line;
        int column;
    } cases[] = {
        {"a tag mismatch", "<a>\n<b></c></a>", 2, 7},
        {"a bad byte", "<a>\nxy\xFF</a>", 2, 3},
        {"a refused encoding", declared("windows-1252", "<a/>"), 1, 31},
    };
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        const std::string path = written(folder, c.bytes);
        try {
            xml_document document(path);
            ADD_FAILURE() << c.what;
        } catch (const platform::xml_parse_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(path)) << c.what;
            EXPECT_THAT(error.what(), testing::HasSubstr("line " + std::to_string(c.line)))
                << c.what;
            EXPECT_EQ(error.line(), c.line) << c.what;
            EXPECT_EQ(error.column(), c.column) << c.what;
        }
    }
}

TEST(XmlDocument, AFileThatCannotBeOpenedNamesItself) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("weather.xml").toStdString();
    EXPECT_THAT([&] { xml_document document(path); },
                testing::ThrowsMessage<platform::file_open_error>(testing::HasSubstr(path)));
}
