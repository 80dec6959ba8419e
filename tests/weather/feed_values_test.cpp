/*
 * Tests how XML weather answers are read into the global record CONDMETEO. GET_GENERIQUE_2 and
 * GET_GENERIQUE_3 look up one value by a path of element names, and ASSIGNE_METEO fills the
 * record's fields from one file step by step. Tests compare the record through fields_of against
 * expected tables and check after every call that the global DOC is back to null. The fixture
 * clears CONDMETEO before and after each test and holds a pinned_locale for C.UTF-8. Files are
 * fixtures or edited copies in temporary folders.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/xml_document.hpp"
#include "tests/support/pinned_locale.hpp"
#include "weather/skyfeed.hpp"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using skyfeed::CONDMETEO;
using skyfeed::DOC;
using skyfeed::TConditionMeteo;
using skyfeed::TForm1;

namespace {

// FIXTURES_DIR is joined by adjacent string literal concatenation, so it must expand to a string
// literal at compile time.
std::string fixture(const std::string& name) { return std::string(FIXTURES_DIR "/") + name; }

using field_values = std::vector<std::pair<std::string, std::string>>;

// Every string of the record under its field's name, in declaration order.
field_values fields_of(const TConditionMeteo& m) {
    // Plain strings give one entry and TTextes give two, NAME.TEXTE then NAME.LLABEL, so a
    // mismatch names the exact sub-field. The fixed order also lets
    // AFillThatStopsKeepsTheLaterFields match entries of two records by index.
    field_values fields;
    const auto plain = [&](const char* name, const std::string& value) {
        fields.emplace_back(name, value);
    };
    const auto pair = [&](const std::string& name, const skyfeed::TTextes& value) {
        fields.emplace_back(name + ".TEXTE", value.TEXTE);
        fields.emplace_back(name + ".LLABEL", value.LLABEL);
    };
    plain("UNITE_PRESSION", m.UNITE_PRESSION);
    plain("NUAGES", m.NUAGES);
    plain("DATE_MESURE", m.DATE_MESURE);
    plain("UNITE_TEMP", m.UNITE_TEMP);
    plain("ICON_JOUR", m.ICON_JOUR);
    pair("HUMIDITE", m.HUMIDITE);
    plain("VISIBILITE", m.VISIBILITE);
    pair("TEMPERATURE_RESSENTIE", m.TEMPERATURE_RESSENTIE);
    pair("TEMPERATURE_LOW", m.TEMPERATURE_LOW);
    pair("TEMPERATURE_HI", m.TEMPERATURE_HI);
    pair("RIRARAV_DU_SOLEIL", m.RIRARAV_DU_SOLEIL);
    pair("LEVER_DU_SOLEIL", m.LEVER_DU_SOLEIL);
    plain("ETAT_PRESSION", m.ETAT_PRESSION);
    pair("PRESSION", m.PRESSION);
    pair("TEMPERATURE", m.TEMPERATURE);
    plain("VILLE_M", m.VILLE_M);
    plain("LATITUDE", m.LATITUDE);
    plain("LONGITUDE", m.LONGITUDE);
    pair("STATION", m.STATION);
    pair("VENT", m.VENT);
    pair("UV", m.UV);
    return fields;
}

// Values expected after filling from complete.xml, compared exactly: labels keep their trailing
// space, and TEMPERATURE_HI pairs N/A with an empty label.
const field_values complete_answer = {
    {"UNITE_PRESSION", "mb"},
    {"NUAGES", "Mostly Cloudy"},
    {"DATE_MESURE", "3:05 PM"},
    {"UNITE_TEMP", "C"},
    {"ICON_JOUR", "28"},
    {"HUMIDITE.TEXTE", "81"},
    {"HUMIDITE.LLABEL", "Humidité "},
    {"VISIBILITE", "10.0"},
    {"TEMPERATURE_RESSENTIE.TEXTE", "4"},
    {"TEMPERATURE_RESSENTIE.LLABEL", "Température Ressentie "},
    {"TEMPERATURE_LOW.TEXTE", "2"},
    {"TEMPERATURE_LOW.LLABEL", "Température Prévue (Nuit) "},
    {"TEMPERATURE_HI.TEXTE", "N/A"},
    {"TEMPERATURE_HI.LLABEL", ""},
    {"RIRARAV_DU_SOLEIL.TEXTE", "4:56 PM"},
    {"RIRARAV_DU_SOLEIL.LLABEL", "Rirarav Du Soleil "},
    {"LEVER_DU_SOLEIL.TEXTE", "8:41 AM"},
    {"LEVER_DU_SOLEIL.LLABEL", "Lever du Soleil "},
    {"ETAT_PRESSION", "rising"},
    {"PRESSION.TEXTE", "1015.2"},
    {"PRESSION.LLABEL", "Pression "},
    {"TEMPERATURE.TEXTE", "7"},
    {"TEMPERATURE.LLABEL", "Température "},
    {"VILLE_M", "Paris, France"},
    {"LATITUDE", "48.86"},
    {"LONGITUDE", "2.34"},
    {"STATION.TEXTE", "Paris-Montsouris, France  12/21/05 2:30 PM Local Time"},
    {"STATION.LLABEL", "Station de "},
    {"VENT.TEXTE", "WSW"},
    {"VENT.LLABEL", "Vent "},
    {"UV.TEXTE", "0"},
    {"UV.LLABEL", "Indice UV "},
};

std::string lookup(const std::string& file, const std::vector<std::string>& path) {
    // Two names go to GET_GENERIQUE_2; any other count goes to GET_GENERIQUE_3, which reads
    // path[2], so every path in a case table must hold two or three names.
    return path.size() == 2 ? TForm1::GET_GENERIQUE_2(file, path[0], path[1])
                            : TForm1::GET_GENERIQUE_3(file, path[0], path[1], path[2]);
}

class FeedValues : public testing::Test {
protected:
    // CONDMETEO is global and shared by all tests, so it is cleared on both sides to keep one
    // test's fill out of the next.
    void SetUp() override { CONDMETEO = {}; }
    void TearDown() override { CONDMETEO = {}; }

    // Held as a member so the locale stays pinned for the whole test.
    const pinned_locale locale_{"C.UTF-8"};
};

} // namespace

TEST_F(FeedValues, AValueIsTheTextOfTheFirstChildNodeOfTheFirstElementOfEachName) {
    // Per the rows: whitespace is kept verbatim, entities and CDATA are decoded, names match
    // exactly with case and prefix (tmp gives 7, Tmp 9, TMP fails), and only the first element of
    // a name is searched (twice gives "first", only_in_second fails). A blank or empty element, a
    // partial name or an empty name fails.
    const struct {
        std::vector<std::string> path;
        std::optional<std::string> value; // none: the lookup fails
    } cases[] = {
        {{"text", "plain"}, "12"},
        {{"text", "padded"}, " 12 "},
        {{"text", "own_line"}, "\n      12\n    "},
        {{"text", "entities"}, "Rain & Snow <>\"' éé"},
        {{"text", "cdata"}, "Fog"},
        {{"text", "cdata_markup"}, "<b>&amp;</b>"},
        {{"text", "comment_first"}, "x"},
        {{"text", "comment_last"}, "12"},
        {{"text", "instruction_first"}, "data"},
        {{"text", "element_first"}, "123"},
        {{"text", "blank"}, std::nullopt},
        {{"text", "empty"}, std::nullopt},
        {{"text", "pair"}, std::nullopt},
        {{"text", "tmp"}, "7"},
        {{"text", "Tmp"}, "9"},
        {{"text", "TMP"}, std::nullopt},
        {{"text", "w:tmp"}, "8"},
        {{"text", "twice"}, "first"},
        {{"text", "only_in_second"}, std::nullopt},
        {{"deep", "er", "est"}, "3"},
        {{"deep", "er"}, "3"},
        {{"tex", "plain"}, std::nullopt},
        {{"text", "plai"}, std::nullopt},
        {{"text", "plain2"}, std::nullopt},
        {{"values", "text"}, std::nullopt},
        {{"text", ""}, std::nullopt},
        {{"deep", "er", "missing"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string where = testing::PrintToString(c.path);
        if (c.value) {
            EXPECT_EQ(lookup(fixture("values.xml"), c.path), *c.value) << where;
        } else {
            // A failed lookup must throw access_violation with exactly this message; the lambda is
            // needed because ThrowsMessage checks a callable.
            EXPECT_THAT([&] { lookup(fixture("values.xml"), c.path); },
                        testing::ThrowsMessage<platform::access_violation>(
                            testing::StrEq("Access violation")))
                << where;
        }
        // DOC must be back to null after a lookup whether it returned or threw.
        EXPECT_EQ(DOC, nullptr) << where;
    }
}

TEST_F(FeedValues, ACompleteAnswerFillsEveryField) {
    TForm1::ASSIGNE_METEO(fixture("complete.xml"));
    EXPECT_EQ(fields_of(CONDMETEO), complete_answer);
    EXPECT_EQ(DOC, nullptr);
}

// shuffled.xml holds the same values in another order, so reusing complete_answer shows the fill
// does not depend on element order.
TEST_F(FeedValues, OnlyTheFirstChildOfEachNameCountsInAnyOrder) {
    TForm1::ASSIGNE_METEO(fixture("shuffled.xml"));
    EXPECT_EQ(fields_of(CONDMETEO), complete_answer);
}

// A fill that stops keeps the new values of the steps before and the previous ones after.
TEST_F(FeedValues, AFillThatStopsKeepsTheLaterFields) {
    // Clearing first makes each record hold only what its own file supplies.
    const auto fill_from = [](const std::string& path) {
        CONDMETEO = {};
        TForm1::ASSIGNE_METEO(path);
        return CONDMETEO;
    };
    const TConditionMeteo other = fill_from(fixture("other_place.xml"));
    // previous is filled from complete.xml and becomes the starting record of the cases that do
    // not start empty.
    const TConditionMeteo previous = fill_from(fixture("complete.xml"));
    const QString answer = [] {
        QFile file(QString::fromStdString(fixture("other_place.xml")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }();

    // The fields the fill has not reached when it stops; these keep their starting values, and all
    // others take other_place.xml's.
    const std::vector<std::string> after_step_12 = {"VISIBILITE",     "VILLE_M", "LATITUDE",
                                                    "LONGITUDE",      "STATION", "UNITE_TEMP",
                                                    "UNITE_PRESSION", "VENT",    "UV"};
    const std::vector<std::string> after_step_17 = {"STATION", "UNITE_TEMP", "UNITE_PRESSION",
                                                    "VENT", "UV"};
    const struct {
        const char* what;
        const char* element;     // of other_place.xml
        const char* replacement; // what it becomes
        bool from_empty;         // the fill runs on an empty record, not on complete.xml's
        std::vector<std::string> kept;
    } cases[] = {
        {"no vis: stops at step 13", "<vis>6.2</vis>", "", false, after_step_12},
        {"no vis, first fill", "<vis>6.2</vis>", "", true, after_step_12},
        {"no lsup: stops at step 18", "<lsup>6/21/09 10:50 PM Local Time</lsup>", "", false,
         after_step_17},
        {"Tmp: stops at step 9",
         "<tmp>61</tmp>",
         "<Tmp>61</Tmp>",
         false,
         {"TEMPERATURE", "TEMPERATURE_HI", "TEMPERATURE_LOW", "TEMPERATURE_RESSENTIE", "VISIBILITE",
          "VILLE_M", "LATITUDE", "LONGITUDE", "STATION", "UNITE_TEMP", "UNITE_PRESSION", "VENT",
          "UV"}},
    };
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        // Each case writes an edited copy into a fresh temporary folder, so cases never see one
        // another's file.
        const QString path = folder.filePath("weather.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString broken = answer;
        // The element must be present, or replace would change nothing and the case would become a
        // full fill; QString::replace swaps every occurrence.
        ASSERT_TRUE(broken.contains(c.element)) << c.what;
        file.write(broken.replace(c.element, c.replacement).toUtf8());
        file.close();

        // from_empty shows that the fields not reached stay empty on a first fill.
        const TConditionMeteo before = c.from_empty ? TConditionMeteo{} : previous;
        CONDMETEO = before;
        EXPECT_THROW(TForm1::ASSIGNE_METEO(path.toStdString()), platform::access_violation)
            << c.what;
        EXPECT_EQ(DOC, nullptr) << c.what;

        field_values expected = fields_of(other);
        const field_values old = fields_of(before);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The part before the dot maps sub-field entries to their field, e.g. "HUMIDITE.TEXTE"
            // gives "HUMIDITE".
            const std::string field = expected[i].first.substr(0, expected[i].first.find('.'));
            if (std::find(c.kept.begin(), c.kept.end(), field) != c.kept.end()) {
                // Index i names the same entry in both lists because fields_of always uses one
                // order.
                expected[i].second = old[i].second;
            }
        }
        EXPECT_EQ(fields_of(CONDMETEO), expected) << c.what;
    }
}

TEST_F(FeedValues, AnAnswerThatFailsAtOnceChangesNothing) {
    // A complete fill first, so each case can show the record is left unchanged.
    TForm1::ASSIGNE_METEO(fixture("complete.xml"));
    const struct {
        const char* file;
        const char* error;
    } cases[] = {
        {"error_answer.xml", "Access violation"}, // a document without dayf
        {"not_xml.html", "not_xml.html (line "},  // not well-formed
        {"missing.xml", "missing.xml\": "},       // no such file
        {"place_windows1252.xml", "place_windows1252.xml (line 1"},
    };
    for (const auto& c : cases) {
        try {
            TForm1::ASSIGNE_METEO(fixture(c.file));
            ADD_FAILURE() << c.file;
        } catch (const platform::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.error));
        }
        EXPECT_EQ(fields_of(CONDMETEO), complete_answer) << c.file;
        EXPECT_EQ(DOC, nullptr) << c.file;
    }
}

TEST_F(FeedValues, PlaceNamesArriveAsUtf8FromEveryAcceptedEncoding) {
    // Accepted encodings must yield the same UTF-8 place name; Windows-1252 and malformed UTF-8
    // must raise xml_parse_error.
    const struct {
        const char* file;
        bool accepted;
    } cases[] = {
        {"place_utf8.xml", true},          {"place_utf16le.xml", true},
        {"place_utf16be.xml", true},       {"place_latin1.xml", true},
        {"place_latin1_alias.xml", true},  {"place_windows1252.xml", false},
        {"place_invalid_utf8.xml", false},
    };
    for (const auto& c : cases) {
        if (c.accepted) {
            EXPECT_EQ(TForm1::GET_GENERIQUE_2(fixture(c.file), "loc", "dnam"), "Besançon, France")
                << c.file;
        } else {
            EXPECT_THROW(TForm1::GET_GENERIQUE_2(fixture(c.file), "loc", "dnam"),
                         platform::xml_parse_error)
                << c.file;
        }
        EXPECT_EQ(DOC, nullptr) << c.file;
    }
}

namespace {

std::string complete_with_place(const std::string& place) {
    std::string text = platform::read_file_bytes(fixture("complete.xml"));
    const std::string name = "<dnam>Paris, France</dnam>";
    // Puts the given text raw inside dnam in place of the first Paris element, so callers can
    // inject markup or arbitrary bytes.
    return text.replace(text.find(name), name.size(), "<dnam>" + place + "</dnam>");
}

void write_file(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    // Truncate keeps a shorter rewrite from leaving the tail of a longer earlier file at the same
    // path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace

// Hostile answers stop the fill at its first step with the reader's error naming the file; the
// record keeps the previous fill.
TEST_F(FeedValues, AnAnswerBeyondTheReadersBoundsChangesNothing) {
    // A complete fill first, so each case can show the record keeps it.
    TForm1::ASSIGNE_METEO(fixture("complete.xml"));
    std::string deep;
    for (int i = 0; i < 90000; ++i) {
        deep += "<b>";
    }
    for (int i = 0; i < 90000; ++i) {
        deep += "</b>";
    }
    std::string wide = "<b";
    for (int i = 0; i < 200000; ++i) {
        wide += " a" + std::to_string(i) + "=''";
    }
    std::string references;
    for (int i = 0; i < 2500; ++i) {
        references += "&p;";
    }
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"90,000 deep in the place name", complete_with_place(deep)},
        {"200,000 attributes in the place name", complete_with_place(wide + "/>")},
        {"an entity referenced 2,500 times in the place name",
         "<!DOCTYPE weather [<!ENTITY p \"" + std::string(4000, 'P') + "\">]>" +
             complete_with_place(references).substr(39)},
    };
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        const std::string path = folder.filePath("weather.xml").toStdString();
        write_file(path, c.bytes);
        // The parse error must name the temporary file's full path.
        EXPECT_THAT([&] { TForm1::ASSIGNE_METEO(path); },
                    testing::ThrowsMessage<platform::xml_parse_error>(testing::HasSubstr(path)))
            << c.what;
        EXPECT_EQ(fields_of(CONDMETEO), complete_answer) << c.what;
        EXPECT_EQ(DOC, nullptr) << c.what;
    }
}

TEST_F(FeedValues, AValueOfUnicodeSpacesIsKept) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("weather.xml").toStdString();
    // Each literal is one UTF-8 encoded Unicode space; the place must come back byte for byte, not
    // trimmed.
    for (const std::string spaces : {"\xC2\xA0", "\xE2\x80\x83", "\xE3\x80\x80", "\xC2\x85"}) {
        write_file(path, complete_with_place(spaces));
        TForm1::ASSIGNE_METEO(path);
        EXPECT_EQ(CONDMETEO.VILLE_M, spaces);
    }
}

// One fill parses its file once, but every fill, and every lone lookup, reads the file as it
// then is.
TEST_F(FeedValues, EachFillReadsTheFileAsItIsThen) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("weather.xml").toStdString();
    write_file(path, complete_with_place("Lyon, France"));
    TForm1::ASSIGNE_METEO(path);
    EXPECT_EQ(CONDMETEO.VILLE_M, "Lyon, France");

    write_file(path, complete_with_place("Nice, France"));
    // A lone lookup after the rewrite sees the new name, so the earlier fill keeps nothing between
    // calls.
    EXPECT_EQ(TForm1::GET_GENERIQUE_2(path, "loc", "dnam"), "Nice, France");
    TForm1::ASSIGNE_METEO(path);
    EXPECT_EQ(CONDMETEO.VILLE_M, "Nice, France");

    std::string without_vis = complete_with_place("Brest, France");
    // Erases from "<vis>" to the end of "</vis>", 6 being the length of "</vis>".
    without_vis.erase(without_vis.find("<vis>"),
                      without_vis.find("</vis>") + 6 - without_vis.find("<vis>"));
    write_file(path, without_vis);
    EXPECT_THROW(TForm1::ASSIGNE_METEO(path), platform::access_violation);
    // Without vis the fill stops before the place field, so it still holds Nice from the previous
    // fill.
    EXPECT_EQ(CONDMETEO.VILLE_M, "Nice, France");

    write_file(path, complete_with_place("Pau, France"));
    TForm1::ASSIGNE_METEO(path);
    EXPECT_EQ(CONDMETEO.VILLE_M, "Pau, France");
    EXPECT_EQ(DOC, nullptr);
}
