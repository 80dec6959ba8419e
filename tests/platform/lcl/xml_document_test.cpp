/*
 * Drives xml_document end to end: each test writes bytes to a file in a temporary folder and loads
 * it. It then either reads text from the parsed tree or catches the error the constructor throws.
 * The cases cover which encodings and byte-order marks are read, and the nesting, attribute and
 * declaration bounds taken from xml_bounds. They also cover which white space makes a node, where
 * a document type may stand, and the shape of names with a colon. A refusal must come as
 * platform::xml_parse_error, whose message names the file and line and whose line and column, both
 * counted from 1, match the case.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/xml_bounds.hpp"
#include "platform/lcl/xml_document.hpp"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using platform::xml_document;

namespace {

// Writes the bytes unchanged to document.xml in the given folder, truncating earlier content, and
// returns the path. A file that cannot be opened is recorded as a test failure, but the path is
// still returned so the caller goes on.
std::string written(const QTemporaryDir& folder, const std::string& bytes) {
    const QString path = folder.filePath("document.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
    }
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
}

// Puts the byte-order mark of the chosen order first, then splits each code unit into two bytes:
// u'a' (0x0061) gives 61 00 in little endian and 00 61 in big endian. Units are copied one at a
// time, so a surrogate pair stays a pair and a lone surrogate is written as it stands.
std::string utf16(const std::u16string& text, bool little_endian) {
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += little_endian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The declaration runs to 30 characters before the encoding name, so a fault reported at the name
// lies at column 31.
std::string declared(const std::string& encoding, const std::string& rest) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + rest;
}

// One input that must be refused, with the line and column, both from 1, where the error must
// point.
struct fault_case {
    const char* what;
    std::string bytes;
    int line;
    int column;
};

// The document is refused with an error that names the file, the place and the reason.
void expect_refused(const fault_case& c, const std::string& reason = "") {
    const QTemporaryDir folder;
    const std::string path = written(folder, c.bytes);
    try {
        xml_document document(path);
        ADD_FAILURE() << c.what;
    } catch (const platform::xml_parse_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(path)) << c.what;
        EXPECT_THAT(error.what(), testing::HasSubstr("line " + std::to_string(c.line))) << c.what;
        // With the default empty reason this match succeeds on any message, so such cases check
        // only the path, line and column.
        EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << c.what;
        EXPECT_EQ(error.line(), c.line) << c.what;
        EXPECT_EQ(error.column(), c.column) << c.what;
    }
}

struct root_text_case {
    const char* what;
    std::string bytes;
    QString text; // of the root
};

// The document is read, and the text of its root is the one expected.
void expect_root_text(const root_text_case& c) {
    const QTemporaryDir folder;
    const std::string path = written(folder, c.bytes);
    // Any std::exception becomes a failure naming the case instead of ending the test, so the
    // remaining cases still run.
    try {
        EXPECT_EQ(xml_document(path).root().text_content(), c.text) << c.what;
    } catch (const std::exception& error) {
        ADD_FAILURE() << c.what << ": " << error.what();
    }
}

} // namespace

TEST(XmlDocument, ReadsOnlyItsEncodings) {
    const QString ete = QString::fromUtf8("été");
    // Every accepted case spells the same word, in UTF-8 with or without mark, in Latin-1 under
    // six names, or in UTF-16 with a mark in either order. Refused are other encodings, UTF-16
    // declared without a mark, a declaration that contradicts the mark, bytes that are not valid
    // UTF-8, and input cut short or of odd length.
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
    // The mismatch is reported on the second line, where </c> stands; the bad byte at column 3,
    // right after xy; and the refused encoding at column 31, where its name begins.
    const fault_case cases[] = {
        {"a tag mismatch", "<a>\n<b></c></a>", 2, 7},
        {"a bad byte", "<a>\nxy\xFF</a>", 2, 3},
        {"a refused encoding", declared("windows-1252", "<a/>"), 1, 31},
    };
    for (const auto& c : cases) {
        expect_refused(c);
    }
}

TEST(XmlDocument, AFileThatCannotBeOpenedNamesItself) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("weather.xml").toStdString();
    // The folder exists but weather.xml is never written, so opening fails. That must give
    // file_access_error, not a parse error, with the path in its message.
    EXPECT_THAT([&] { xml_document document(path); },
                testing::ThrowsMessage<platform::file_access_error>(testing::HasSubstr(path)));
}

namespace {

// Each <e> takes 3 characters, so on one line the start tag of level k begins at column 3 * (k -
// 1) + 1: level 1 at column 1, level 2 at column 4.
std::string nested(int depth, const std::string& inside) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<e>";
    }
    text += inside;
    for (int i = 0; i < depth; ++i) {
        text += "</e>";
    }
    return text;
}

std::string with_attributes(int count) {
    std::string text = "<r><a";
    for (int i = 0; i < count; ++i) {
        text += " a" + std::to_string(i) + "=\"\"";
    }
    return text + ">x</a></r>";
}

// One entity of 4000 characters referenced the given number of times: 2500 references would expand
// to 10,000,000 characters.
std::string amplified(int references) {
    std::string text = "<!DOCTYPE r [<!ENTITY big \"" + std::string(4000, 'x') + "\">]><r>";
    for (int i = 0; i < references; ++i) {
        text += "&big;";
    }
    return text + "</r>";
}

} // namespace

// What a feed answer never needs is refused before it costs anything, with the file and the place
// of the fault in the message.
TEST(XmlDocument, RefusesWhatGoesBeyondItsBounds) {
    const int depth = platform::xml_depth_limit;
    const int attributes = platform::xml_attribute_limit;
    // The "=" of the first attribute beyond the limit.
    const int excess_attribute =
        static_cast<int>(
            with_attributes(attributes + 1).find("a" + std::to_string(attributes) + "=")) +
        static_cast<int>(std::to_string(attributes).size()) + 2;
    const struct {
        fault_case fault;
        const char* reason;
    } cases[] = {
        {{"one level too deep", "<r>\n" + nested(depth, "x") + "</r>", 2, 3 * (depth - 1) + 1},
         "nested"},
        {{"90,000 levels", nested(90000, "x"), 1, 3 * depth + 1}, "nested"},
        {{"an empty element one level too deep", nested(depth, "<e/>"), 1, 3 * depth + 1},
         "nested"},
        {{"the same element with an end tag", nested(depth, "<e></e>"), 1, 3 * depth + 1},
         "nested"},
        {{"one attribute too many", with_attributes(attributes + 1), 1, excess_attribute},
         "attributes"},
        {{"200,000 attributes", with_attributes(200000), 1, excess_attribute}, "attributes"},
        {{"an entity declaration", "<!DOCTYPE r [\n <!ENTITY e \"v\">]><r>&e;</r>", 2, 2},
         "entity"},
        {{"a parameter entity", "<!DOCTYPE r [<!ENTITY % p \"v\">]><r/>", 1, 14}, "entity"},
        {{"an attribute list", "<!DOCTYPE r [<!ATTLIST r a CDATA \"v\">]><r/>", 1, 14},
         "attribute-list"},
        {{"one entity referenced 2,500 times", amplified(2500), 1, 14}, "entity"},
    };
    for (const auto& c : cases) {
        expect_refused(c.fault, c.reason);
    }
}

// The bounds count only real markup: quoted values, comments, CDATA sections, instructions and
// literals of the document type hold no element, attribute or declaration.
TEST(XmlDocument, TakesEverythingWithinItsBounds) {
    const int depth = platform::xml_depth_limit;
    // Runs of = inside attribute values, one behind a > and ending in /, must not count as
    // attributes or end the tag.
    const std::string many_equals(500, '=');
    const root_text_case cases[] = {
        {"as deep as allowed", nested(depth, "x"), "x"},
        {"an empty element as deep as allowed", nested(depth - 1, "<e/>x"), "x"},
        {"as deep as allowed, many times over",
         "<r>" + nested(depth - 1, "a") + nested(depth - 1, "b") + "<e/>" + "</r>", "ab"},
        {"as many attributes as allowed", with_attributes(platform::xml_attribute_limit), "x"},
        {"signs inside quoted values",
         "<r a=\"" + many_equals + "\" b='>" + many_equals + "/'>x</r>", "x"},
        {"tags inside a comment", "<r><!--" + nested(depth + 1, "") + "-->x</r>", "x"},
        {"tags inside CDATA", "<r><![CDATA[" + nested(depth + 1, "") + "]]></r>",
         QString::fromStdString(nested(depth + 1, ""))},
        {"tags inside an instruction", "<r><?p " + nested(depth + 1, "") + "?>x</r>", "x"},
        {"a document type without declarations",
         "<!DOCTYPE r SYSTEM \"r.dtd\" [<!ELEMENT r (#PCDATA)><!-- <!ENTITY e 'v'> -->"
         "<?p <!ATTLIST r?>]><r>x</r>",
         "x"},
        {"a literal of the document type holding its ends",
         "<!DOCTYPE r [<!NOTATION n SYSTEM \"]>\">]><r>x</r>", "x"},
        {"references resolved", "<r>&lt;&#65;&#x42;&amp;&quot;&apos;&gt;</r>", "<AB&\"'>"},
    };
    for (const auto& c : cases) {
        expect_root_text(c);
    }
}

// Only blanks, tabs, line feeds and carriage returns make text that is no node; every other
// space is a character of the text.
TEST(XmlDocument, OnlyXmlWhiteSpaceMakesNoNode) {
    // Each input stands inside <v> of <r><v>...</v></r>. A case with text expects exactly that
    // text as the first child of <v>; a case without expects first_child to throw
    // access_violation, since no node was made. A reference to a blank counts as white space,
    // &#160; does not, and a blank CDATA section is kept.
    const struct {
        const char* what;
        std::string inside;
        std::optional<QString> text; // of the first child; none: there is no child
    } cases[] = {
        {"no-break space", "\xC2\xA0", QString(QChar(0x00A0))},
        {"em space", "\xE2\x80\x83", QString(QChar(0x2003))},
        {"ideographic space", " \xE3\x80\x80 ", QString::fromUtf16(u" \u3000 ")},
        {"next line", "\xC2\x85", QString(QChar(0x0085))},
        {"no-break space as a reference", "&#160;", QString(QChar(0x00A0))},
        {"blanks, tabs and line ends", " \t\r\n ", std::nullopt},
        {"a blank as a reference", " &#32; ", std::nullopt},
        {"a blank CDATA section", "<![CDATA[ ]]>", QStringLiteral(" ")},
    };
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        const std::string path = written(folder, "<r><v>" + c.inside + "</v></r>");
        const xml_document document(path);
        const platform::xml_node value = document.root().child_element("v");
        if (c.text) {
            EXPECT_EQ(value.first_child().text_content(), *c.text) << c.what;
        } else {
            EXPECT_THROW(value.first_child(), platform::access_violation) << c.what;
        }
    }
}

TEST(XmlDocument, RefusesADeclarationThatNamesTheEncodingTwice) {
    // Each case points at the first character of the second value: column 48, after the 47
    // characters up to its opening quote; column 12 on the second line; and column 49 in the
    // UTF-16 case, counted in characters with the mark left out.
    const fault_case cases[] = {
        {"UTF-8, then windows-1252",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"windows-1252\"?><a>\xE9</a>", 1, 48},
        {"twice the same, on two lines",
         "<?xml version='1.0' encoding='latin1'\n encoding='latin1'?><a/>", 2, 12},
        {"UTF-16", utf16(u"<?xml version='1.0' encoding='UTF-16' encoding='UTF-8'?><a/>", true), 1,
         49},
    };
    for (const auto& c : cases) {
        expect_refused(c, "encoding declared twice");
    }
}

// Qt's decoding and stream reader each take the first character for a mark when it is one.
TEST(XmlDocument, RefusesASecondByteOrderMark) {
    const fault_case cases[] = {
        {"a second UTF-8 mark", "\xEF\xBB\xBF\xEF\xBB\xBF<r/>", 1, 1},
        {"a third UTF-8 mark", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF<r/>", 1, 1},
        {"a second UTF-16LE mark", utf16(u"\xFEFF<r/>", true), 1, 1},
        {"a second UTF-16BE mark", utf16(u"\xFEFF<r/>", false), 1, 1},
    };
    for (const auto& c : cases) {
        expect_refused(c, "second byte-order mark");
    }
}

TEST(XmlDocument, TakesAMarkInsideTheText) {
    const QString marked_text = QString(QChar::ByteOrderMark) + u'x';
    const root_text_case cases[] = {
        {"in UTF-8", "\xEF\xBB\xBF<r>\xEF\xBB\xBFx</r>", marked_text},
        {"in UTF-16", utf16(u"<r>\xFEFFx</r>", true), marked_text},
    };
    for (const auto& c : cases) {
        expect_root_text(c);
    }
}

// Qt's stream reader takes a document type wherever it stands.
TEST(XmlDocument, RefusesADocumentTypeAfterTheRootsStartOrAfterAnother) {
    // Line and column point at the start of the offending <!DOCTYPE. In the last case the second
    // one begins at column 32, after the 31 characters of the first with its internal subset.
    const struct {
        fault_case fault;
        const char* reason;
    } cases[] = {
        {{"after the root", "<r/>\n<!DOCTYPE r>", 2, 1},
         "document type inside or after the root element"},
        {{"inside the root", "<r>\n  <!DOCTYPE r></r>", 2, 3},
         "document type inside or after the root element"},
        {{"a second one", "<!DOCTYPE r>\n<!-- -->\n<!DOCTYPE r><r/>", 3, 1},
         "document type declared twice"},
        {{"a second one with its own declarations",
          "<!DOCTYPE r [<!ELEMENT r ANY>]><!DOCTYPE r [<!ELEMENT r ANY>]><r/>", 1, 32},
         "document type declared twice"},
    };
    for (const auto& c : cases) {
        expect_refused(c.fault, c.reason);
    }
}

TEST(XmlDocument, TakesOneDocumentTypeBeforeTheRoot) {
    const root_text_case cases[] = {
        {"among comments and instructions",
         "<?xml version='1.0'?>\n<!--c-->\n<!DOCTYPE r [<!ELEMENT r ANY>]>\n<?p?><r>x</r><!--d-->",
         "x"},
        {"with texts like document types that are no markup",
         "<!DOCTYPE r><r><![CDATA[<!DOCTYPE r>]]><!-- <!DOCTYPE r> --><?p <!DOCTYPE r>?></r>"
         "<!--<!DOCTYPE r>-->",
         "<!DOCTYPE r>"},
    };
    for (const auto& c : cases) {
        expect_root_text(c);
    }
}

// Without namespace processing a colon is a character of the name, but only one, between two
// parts that each start as a name does.
TEST(XmlDocument, ReadsNamesWithAColonAsWritten) {
    // The names mix prefixes, xml:lang, a middle dot, hyphen, dot, digit and combining mark after
    // the first character, and a character beyond the BMP after the colon. All must be accepted,
    // and the element is found by its full name a:b.
    const QTemporaryDir folder;
    const std::string path =
        written(folder, "<r><a:b c:d='1' xml:lang=\"fr\" e\u00B7-.9:f\u0300g='2'"
                        " \u00E9:\U00010000='3'>x</a:b></r>");
    EXPECT_EQ(xml_document(path).root().child_element("a:b").first_child().text_content(), "x");
}

TEST(XmlDocument, RefusesNamesThatAreNotQualifiedNames) {
    // The column points at the fault: column 2 for the leading colon, and column 5 for the second
    // colon of a:b:c.
    const fault_case elements[] = {
        {"an element name that a colon starts", "<r>\n<:w/></r>", 2, 2},
        {"an element name that a colon ends", "<r>\n<w:/></r>", 2, 4},
        {"an element name with two colons", "<r>\n<a:b:c/></r>", 2, 5},
    };
    for (const auto& c : elements) {
        expect_refused(c);
    }
    // Attribute faults point at the character that breaks the name: column 6 at the 1 of <r
    // a:1='1'/>, and column 5 at the colon of <r w:='1'/>.
    const fault_case attributes[] = {
        {"a name that a colon starts", "<r\n :w='1'/>", 2, 2},
        {"a name that a colon ends", "<r w:='1'/>", 1, 5},
        {"a name that a colon ends, blanks behind it", "<r w: = '1'/>", 1, 5},
        {"two colons", "<r a:b:c='1'/>", 1, 7},
        {"a local part that a digit starts", "<r a:1='1'/>", 1, 6},
        {"a local part that a hyphen starts", "<r a:-b='1'/>", 1, 6},
        {"a name that a middle dot starts", "<r \u00B7a='1'/>", 1, 4},
        {"an ideographic space", "<r a\u3000b='1'/>", 1, 5},
        {"a character beyond the name characters", "<r a\U000F0000='1'/>", 1, 5},
        {"after good names", "<r a='1' b:c=\"2\"\n d:e:f='3'/>", 2, 5},
        {"in an empty element", "<r><e x:='1'/></r>", 1, 8},
    };
    for (const auto& c : attributes) {
        expect_refused(c, "invalid attribute name");
    }
}

// The text of an element is gathered without recursion, and the tree is released in one piece.
TEST(XmlDocument, GathersTheTextOfDeepElementsInDocumentOrder) {
    // Each of the 100 runs is depth - 1 levels of <e> inside <r>, so it reaches the limit exactly
    // and carries one digit. The root's text is 100 digits, 0 to 9 repeated, in document order.
    const QTemporaryDir folder;
    std::string document;
    for (int i = 0; i < 100; ++i) {
        document += nested(platform::xml_depth_limit - 1, std::to_string(i % 10));
    }
    const std::string path = written(folder, "<r>" + document + "</r>");
    const QString text = xml_document(path).root().text_content();
    EXPECT_EQ(text.size(), 100);
    EXPECT_TRUE(text.startsWith(u"0123456789"));
}
