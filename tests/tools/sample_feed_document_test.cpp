/*
 * Checks the XML that sample_feed::feed_document makes for a code and a day. The bytes must be the
 * same on every call and must parse. They must hold a non-blank text at each path the weather
 * window reads, in the forms and ranges it takes: an icon from 0 to 47, 12-hour times, sunrise
 * before sunset, low not above high, humidity from 0 to 100 and one of three pressure trends.
 * Further tests check that documents differ between codes and towns and do not change with the
 * default QLocale.
 */
#include "tests/support/qt_printers.hpp"
#include "tests/support/scoped_locale.hpp"
#include "tools/sample_feed_document.hpp"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

const QDate day(2024, 4, 12);

// Every element path that the weather window reads below the root.
const std::vector<QStringList> read_paths = {
    {"head", "up"},          {"head", "ut"},          {"cc", "t"},           {"cc", "icon"},
    {"cc", "hmid"},          {"cc", "vis"},           {"cc", "flik"},        {"cc", "tmp"},
    {"cc", "obst"},          {"cc", "lsup"},          {"cc", "bar", "r"},    {"cc", "bar", "d"},
    {"cc", "wind", "t"},     {"cc", "uv", "i"},       {"loc", "tm"},         {"loc", "dnam"},
    {"loc", "lat"},          {"loc", "lon"},          {"dayf", "day", "hi"}, {"dayf", "day", "low"},
    {"dayf", "day", "sunr"}, {"dayf", "day", "suns"},
};

// The text of the first child node at path, as the window takes it; null when there is none.
QString value_at(const QDomDocument& document, const QStringList& path) {
    // A missing name gives a null element, and every later step from a null element stays null, so
    // a gap anywhere on the path ends in a null string.
    QDomElement element = document.documentElement();
    for (const QString& name : path) {
        element = element.firstChildElement(name);
    }
    const QDomNode first = element.firstChild();
    // An empty element, or one whose first child is an element, also gives a null string.
    return first.isText() ? first.nodeValue() : QString();
}

// Minutes after midnight of a 12-hour time such as "7:02 AM", or -1.
int minutes_of(const QString& time) {
    // Static, so it is compiled once. Leading zeros ("07:02") and 24-hour times do not match.
    static const QRegularExpression form("^(1[0-2]|[1-9]):([0-5][0-9]) (AM|PM)$");
    const QRegularExpressionMatch match = form.match(time);
    if (!match.hasMatch()) {
        return -1;
    }
    // "12:05 AM" gives hour 12 % 12 = 0 and 5 minutes. "7:02 PM" gives 7 + 12 = 19, so 19 * 60 + 2
    // = 1142.
    const int hour = match.captured(1).toInt() % 12 + (match.captured(3) == "PM" ? 12 : 0);
    return hour * 60 + match.captured(2).toInt();
}

struct code_case {
    const char* name;
    QByteArray code;
};

void PrintTo(const code_case& c, std::ostream* out) { *out << c.name; }

class SampleFeedDocument : public ::testing::TestWithParam<code_case> {};

TEST_P(SampleFeedDocument, HoldsEveryValueTheWindowReadsInItsForm) {
    const QByteArray bytes = sample_feed::feed_document(GetParam().code, day);
    // A second call must give the same bytes, so the document depends only on the code and the
    // day.
    EXPECT_EQ(bytes, sample_feed::feed_document(GetParam().code, day));
    QDomDocument document;
    QString error;
    int line = 0;
    ASSERT_TRUE(document.setContent(bytes, false, &error, &line))
        << line << ": " << error.toStdString();
    for (const QStringList& path : read_paths) {
        // Trimming makes a whitespace-only text count as empty.
        EXPECT_FALSE(value_at(document, path).trimmed().isEmpty()) << path.join('/').toStdString();
    }

    bool number = false;
    const int icon = value_at(document, {"cc", "icon"}).toInt(&number);
    EXPECT_TRUE(number && icon >= 0 && icon <= 47) << icon;
    for (const QStringList& path : {QStringList{"loc", "tm"}, QStringList{"dayf", "day", "sunr"},
                                    QStringList{"dayf", "day", "suns"}}) {
        EXPECT_GE(minutes_of(value_at(document, path)), 0)
            << path.join('/').toStdString() << " " << value_at(document, path).toStdString();
    }
    // Compared as minutes, so "11:50 AM" comes before "1:10 PM", although it does not as text.
    EXPECT_LT(minutes_of(value_at(document, {"dayf", "day", "sunr"})),
              minutes_of(value_at(document, {"dayf", "day", "suns"})));
    EXPECT_TRUE(QStringList({"rising", "falling", "steady"})
                    .contains(value_at(document, {"cc", "bar", "d"})));
    EXPECT_LE(value_at(document, {"dayf", "day", "low"}).toInt(),
              value_at(document, {"dayf", "day", "hi"}).toInt());
    const int humidity = value_at(document, {"cc", "hmid"}).toInt(&number);
    EXPECT_TRUE(number && humidity >= 0 && humidity <= 100) << humidity;
}

// The empty code, the markup characters and the bytes that are not UTF-8 must each still give a
// document that parses.
INSTANTIATE_TEST_SUITE_P(
    Codes, SampleFeedDocument,
    ::testing::Values(code_case{"FirstTown", "FRXX0076"}, code_case{"LastTown", "FRXX0017"},
                      code_case{"OtherCode", "FRXX0001"}, code_case{"Empty", ""},
                      code_case{"Markup", "a b&<>\"'/?%20"}, code_case{"NotUtf8", "\xff\xfe\x01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SampleFeedDocuments, DifferFromCodeToCodeAndTownToTown) {
    QSet<QByteArray> documents;
    QSet<QString> towns;
    // Four codes outside the town list come first. Each of the twelve town codes is then appended,
    // for sixteen codes in all.
    QByteArrayList codes{"FRXX0000", "FRXX0013", "UKXX0085", "USNY0996"};
    for (const char* town_code :
         {"FRXX0076", "FRXX0055", "FRXX0059", "FRXX0099", "FRXX0073", "FRXX0071", "FRXX0095",
          "FRXX0068", "FRXX0016", "FRXX0052", "FRXX0085", "FRXX0017"}) {
        codes.append(town_code);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(sample_feed::feed_document(codes.last(), day)));
        // The name comes from each town's own document. The twelve names must be distinct.
        towns.insert(value_at(document, {"loc", "dnam"}));
    }
    for (const QByteArray& code : codes) {
        documents.insert(sample_feed::feed_document(code, day));
    }
    EXPECT_EQ(towns.size(), 12);
    // All sixteen codes, town or not, must give sixteen distinct documents.
    EXPECT_EQ(documents.size(), codes.size());
}

TEST(SampleFeedDocuments, DoNotFollowTheUserSettings) {
    QByteArray in_english;
    {
        // The inner scope restores the previous default QLocale before the French one is pinned.
        // The bytes under both settings must be identical.
        scoped_locale us(us_settings());
        in_english = sample_feed::feed_document("FRXX0001", day);
    }
    scoped_locale french(french_settings());
    EXPECT_EQ(sample_feed::feed_document("FRXX0001", day), in_english);
}

} // namespace
