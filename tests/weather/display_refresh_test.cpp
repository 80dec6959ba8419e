/*
 * Checks how the weather window refreshes its caption, twelve labels and icon from a weather.xml
 * answer in a temporary program folder, along with the dictionary and icon files it reads. The
 * DisplayRefresh fixture pins the clock to 21 June 2009, writes one city, the dictionary and two
 * icons of distinct sizes, and restores the real clock afterwards. Each test builds an answer with
 * xml(), runs the refresh under platform::guarded, then compares the shown texts, the icon's pixel
 * size and the reported failures. In the failure cases, texts written before the failing step show
 * the new answer and later ones keep the earlier answer.
 */
#include "platform/core/shown_text.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/support/qt_printers.hpp"
#include "tests/weather/png_picture.hpp"
#include "tests/weather/program_folder_fixture.hpp"
#include "weather/display_texts.hpp"
#include "weather/skyfeed.hpp"
#include "weather/window_text.hpp"

#include <QLabel>
#include <QTextDocument>
#include <array>
#include <functional>
#include <string>

using namespace skyfeed;

namespace {

// The feed values of one answer, as the XML holds them.
struct answer {
    // Values go into the XML as they stand, with no escaping, so a test can pass entities such as
    // &lt; or a raw newline and the parser sees them as written.
    std::string place, time, temperature_unit, pressure_unit, sky, icon, temperature, felt, low,
        high, pressure, tendency, sunrise, sunset, humidity, visibility, station, last_update, wind,
        uv;
    // When false, xml() leaves out the <vis> element entirely; the "element missing" example
    // relies on this.
    bool with_visibility = true;
};

// Builds one answer as the window reads it from weather.xml: units in head, place and time under
// loc, current conditions under cc, and the day's high, low, sunrise and sunset under dayf. The
// location id, latitude, longitude, wind speed and UV wording are fixed, so two answers differ
// only in the fields of answer.
std::string xml(const answer& a) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<weather ver=\"2.0\">\n"
           "<head><ut>" +
           a.temperature_unit + "</ut><up>" + a.pressure_unit +
           "</up></head>\n"
           "<loc id=\"FRXX0076\"><dnam>" +
           a.place + "</dnam><tm>" + a.time +
           "</tm><lat>48.86"
           "</lat><lon>2.34</lon></loc>\n"
           "<cc><lsup>" +
           a.last_update + "</lsup><obst>" + a.station + "</obst><tmp>" + a.temperature +
           "</tmp><flik>" + a.felt + "</flik><t>" + a.sky + "</t><icon>" + a.icon +
           "</icon><bar><r>" + a.pressure + "</r><d>" + a.tendency +
           "</d></bar>"
           "<wind><s>10</s><t>" +
           a.wind + "</t></wind><hmid>" + a.humidity + "</hmid>" +
           (a.with_visibility ? "<vis>" + a.visibility + "</vis>" : std::string()) + "<uv><i>" +
           a.uv +
           "</i><t>Low</t></uv></cc>\n"
           "<dayf><day d=\"0\"><hi>" +
           a.high + "</hi><low>" + a.low + "</low><sunr>" + a.sunrise + "</sunr><suns>" + a.sunset +
           "</suns></day></dayf>\n</weather>\n";
}

// Fields follow the member order of answer. Icon 30 is the 20 by 20 picture, and every one of the
// thirteen texts differs from later's, so a refresh that stops partway leaves a visible boundary.
const answer earlier = {"Lyon, France", "6:15 AM", "C",  "mb",  "Cloudy", "30",
                        "11",           "9",       "4",  "14",  "1009.8", "steady",
                        "6:01 AM",      "9:40 PM", "92", "8.0", "Lyon",   "6:00 AM CEST",
                        "NW 10",        "1"};
// Icon 26 is the 40 by 30 picture; high and visibility appear in no label.
const answer later = {"Paris, France",
                      "7:02 AM",
                      "C",
                      "mb",
                      "Partly Cloudy",
                      "26",
                      "17",
                      "15",
                      "-3",
                      "24",
                      "1015.2",
                      "rising",
                      "5:47 AM",
                      "9:58 PM",
                      "85",
                      "10.0",
                      "Paris",
                      "7:00 AM CEST",
                      "CALM",
                      "0"};

// Key=value lines from English to French. The translations are lowercase, yet the expected texts
// show them capitalised, for example steady becomes stable and is shown as "Pression 1009.8 mb
// Stable".
const std::string dictionary = "steady=stable\nrising=en hausse\n"
                               "Partly Cloudy=partiellement nuageux\nCloudy=nuageux\n";

// What the window shows: the caption, then Label1 to Label12.
using display = std::array<std::string, 13>;

// Times are shown in 24-hour form, so 6:15 AM becomes 06:15:00 and the 9:40 PM sunset becomes
// 21:40:00. The date comes from the pinned clock, station and last update are joined by two
// spaces, and temperatures take their unit after a degree sign.
const display earlier_display = {
    "Météo du 21-6-09   06:15:00    Version 0.20",
    "Lyon, France",
    "Température 11°C",
    "Température Ressentie 9°C",
    "Température Prévue (Nuit) 4°C",
    "Pression 1009.8 mb Stable",
    "Lever du Soleil 06:01:00",
    "Rirarav Du Soleil 21:40:00",
    "Humidité 92 %",
    "Nuageux",
    "Station de Lyon  6:00 AM CEST",
    "Vent NW 10",
    "Indice UV 1",
};

const display later_display = {
    "Météo du 21-6-09   07:02:00    Version 0.20",
    "Paris, France",
    "Température 17°C",
    "Température Ressentie 15°C",
    "Température Prévue (Nuit) -3°C",
    "Pression 1015.2 mb En hausse",
    "Lever du Soleil 05:47:00",
    "Rirarav Du Soleil 21:58:00",
    "Humidité 85 %",
    "Partiellement nuageux",
    "Station de Paris  7:00 AM CEST",
    "Vent CALM",
    "Indice UV 0",
};

// Each icon gets a size of its own, so the picture shown tells which file was loaded.
const QSize earlier_icon(20, 20);
const QSize later_icon(40, 30);

// Refreshes a TForm1 from files in the program folder; each test then checks the reported
// messages.
class DisplayRefresh : public program_folder_fixture {
protected:
    // The clock is replaced before any window exists, so the caption's date is always 21-6-09; the
    // 0.5 adds half a day to the encoded date.
    void SetUp() override {
        program_folder_fixture::SetUp();
        current_date = [] {
            return platform::encode_date(2009, 6, 21) + 0.5;
        };
        write_program_files();
    }

    // Puts the folder in its usual state. The failure test calls it again after each example,
    // which puts back a removed dictionary and drops an icons/44.png that an example wrote as GIF
    // bytes.
    void write_program_files() {
        write("villes.ini", "Paris=FRXX0076\n");
        write("Dictionnaire.ini", dictionary);
        write("icons/30.png", png(earlier_icon));
        write("icons/26.png", png(later_icon));
        remove("icons/44.png");
    }

    void TearDown() override {
        // Restores the real clock before the base teardown, so later tests do not see the pinned
        // date.
        current_date = platform::now;
        program_folder_fixture::TearDown();
    }

    // The refresh as its caller runs it: a failure ends up in the error box.
    void refresh(TForm1& window, const answer& a) {
        // The refresh reads the answer from the program folder, so the file is written first.
        write("weather.xml", xml(a));
        platform::guarded([&] { window.MISE_A_JOUR(); });
    }

    // Gathers the caption and Label1 to Label12 in display order, so one comparison covers all
    // thirteen texts.
    static display shown(const TForm1& window) {
        display texts;
        texts[0] = window.windowTitle().toStdString();
        const QLabel* labels[] = {window.Label1, window.Label2,  window.Label3,  window.Label4,
                                  window.Label5, window.Label6,  window.Label7,  window.Label8,
                                  window.Label9, window.Label10, window.Label11, window.Label12};
        for (std::size_t i = 0; i < 12; ++i) {
            texts[i + 1] = labels[i]->text().toStdString();
        }
        return texts;
    }

    // The pixmap's size tells whether icon 30 or icon 26 was loaded.
    static QSize icon_shown() { return IMAG->pixmap().size(); }
};

} // namespace

TEST_F(DisplayRefresh, ShowsTheAnswerWithItsIcon) {
    TForm1 window;
    window.show();
    refresh(window, later);
    // The front message is streamed only when the check fails, which is when reported is not
    // empty.
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(shown(window), later_display);
    EXPECT_EQ(icon_shown(), later_icon);
    // The image control takes the size of the picture it shows.
    EXPECT_EQ(IMAG->size(), later_icon);
    EXPECT_EQ(CHEMIN, folder());
    // Null after the refresh, so no translations stay loaded between refreshes.
    EXPECT_EQ(TRADUCTIONS, nullptr);
    // Labels size themselves to their text.
    EXPECT_EQ(window.Label5->size(), window.Label5->sizeHint());
    EXPECT_GT(window.Label5->width(), 53);
}

// new_texts counts the leading texts that come from later. When sunrise fails (6), the caption and
// Label1 to Label5 are new and Label6 onward stay old. The icon cases give 10, which places the
// icon step between Label9 and Label10. A case with 0 fails before anything is written; this
// includes a missing element and a bad observation time, which the caption needs.
TEST_F(DisplayRefresh, AFailureLeavesTheEarlierAnswerAfterItsStep) {
    struct example {
        const char* name;
        std::function<void(answer&)> change_answer;
        std::function<void(DisplayRefresh&)> change_files;
        std::size_t new_texts; // caption and labels from the new answer; the rest stay
        bool new_icon;
        std::string error; // part of the message, when there is one to check
    };
    const auto no_change = [](answer&) {
    };
    const auto no_files = [](DisplayRefresh&) {
    };
    // With "13:00 PM", twelve hours are added to 13, which gives 25:0:0.0 in the message. An empty
    // error text matches any message, because find of an empty string returns 0. The slash case
    // writes a real 26.png at the folder's top, so its failure does not come from an absent file.
    const example examples[] = {
        {"no dictionary", no_change, [](auto& t) { t.remove("Dictionnaire.ini"); }, 0, false,
         "/Dictionnaire.ini"},
        {"answer not XML", no_change,
         [](auto& t) { t.write("weather.xml", "<html><body>502 Bad Gateway"); }, 0, false, ""},
        {"no answer", no_change, [](auto& t) { t.remove("weather.xml"); }, 0, false,
         "/weather.xml"},
        {"element missing", [](answer& a) { a.with_visibility = false; }, no_files, 0, false, ""},
        {"observation time", [](answer& a) { a.time = "N/A"; }, no_files, 0, false,
         "Invalid Time format"},
        {"observation time range", [](answer& a) { a.time = "13:00 PM"; }, no_files, 0, false,
         "25:0:0.0 is not a valid time specification"},
        {"sunrise", [](answer& a) { a.sunrise = "N/A"; }, no_files, 6, false,
         "Invalid Time format"},
        {"sunset", [](answer& a) { a.sunset = "7h02"; }, no_files, 7, false, "Invalid Time format"},
        {"icon missing", [](answer& a) { a.icon = "44"; }, no_files, 10, false, "/icons/44.png"},
        {"icon name with a slash", [](answer& a) { a.icon = "../26"; },
         [](auto& t) { t.write("26.png", png(later_icon)); }, 10, false, "/icons/../26.png"},
        {"icon not a PNG picture", [](answer& a) { a.icon = "44"; },
         [](auto& t) { t.write("icons/44.png", "GIF89a"); }, 10, false, "/icons/44.png"},
    };
    for (const example& e : examples) {
        // A new window for each example, so nothing one example leaves on screen carries into the
        // next.
        TForm1 window;
        refresh(window, earlier);
        ASSERT_TRUE(reported.empty()) << e.name << ": " << reported.front();
        ASSERT_EQ(shown(window), earlier_display);

        answer changed = later;
        e.change_answer(changed);
        // Written before change_files, so an example can still replace or remove weather.xml.
        write("weather.xml", xml(changed));
        e.change_files(*this);
        // Calls the refresh directly, because refresh() would rewrite weather.xml and undo
        // change_files.
        platform::guarded([&] { window.MISE_A_JOUR(); });

        display expected = earlier_display;
        // With 7, the caption and Label1 to Label6 come from later_display and the rest from
        // earlier_display.
        std::copy_n(later_display.begin(), e.new_texts, expected.begin());
        EXPECT_EQ(shown(window), expected) << e.name;
        EXPECT_EQ(icon_shown(), e.new_icon ? later_icon : earlier_icon) << e.name;
        ASSERT_EQ(reported.size(), 1u) << e.name;
        EXPECT_NE(reported[0].find(e.error), std::string::npos) << e.name << ": " << reported[0];
        EXPECT_EQ(TRADUCTIONS, nullptr) << e.name;
        // Clears the report and restores the files, so each example starts from the same folder.
        reported.clear();
        write_program_files();
    }
}

TEST_F(DisplayRefresh, ReadsTheDictionaryAfreshEveryTime) {
    TForm1 window;
    refresh(window, earlier);
    EXPECT_EQ(window.Label9->text().toStdString(), "Nuageux");
    // Same window, new dictionary: the next refresh shows "Couvert", so the dictionary is read
    // again rather than kept.
    write("Dictionnaire.ini", "Cloudy=couvert\n");
    refresh(window, earlier);
    EXPECT_EQ(window.Label9->text().toStdString(), "Couvert");
    EXPECT_TRUE(reported.empty());
}

TEST_F(DisplayRefresh, ShowsMarkupInFeedValuesAsTyped) {
    TForm1 window;
    answer marked = later;
    // The entities decode to literal markup in the record, and &amp;amp; decodes only once, to
    // &amp;.
    marked.place = "&lt;b&gt;Paris&lt;/b&gt; &lt;img src=\"x.png\"&gt;";
    marked.wind = "&lt;i&gt;CALM&lt;/i&gt; &amp;amp;";
    refresh(window, marked);
    EXPECT_EQ(window.Label1->text().toStdString(), "<b>Paris</b> <img src=\"x.png\">");
    EXPECT_EQ(window.Label11->text().toStdString(), "Vent <i>CALM</i> &amp;");
    // Plain text format shows the tags as characters instead of rendering them.
    EXPECT_EQ(window.Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.Label11->textFormat(), Qt::PlainText);
}

TEST_F(DisplayRefresh, WithoutTheImageControlTheIconStepReportsAnError) {
    // Without villes.ini, building the window reports one failure and leaves IMAG null.
    remove("villes.ini");
    TForm1 window;
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_EQ(IMAG, nullptr);
    reported.clear();
    refresh(window, later);
    display expected = later_display;
    // The caption and Label1 to Label9 are written. The icon step then fails for lack of the
    // control, so Label10 to Label12 keep their empty start-up text.
    std::fill(expected.begin() + 10, expected.end(), std::string());
    EXPECT_EQ(shown(window), expected);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(TRADUCTIONS, nullptr);
}

TEST_F(DisplayRefresh, ShowsAValueBeginningWithAByteOrderMarkAsTheRecordHoldsIt) {
    TForm1 window;
    answer marked = later;
    // The UTF-8 bytes of U+FEFF come before the value.
    marked.place = "\xEF\xBB\xBFParis";
    marked.sky = "\xEF\xBB\xBF"
                 "Cloudy";
    refresh(window, marked);
    ASSERT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(CONDMETEO.VILLE_M, marked.place);
    EXPECT_EQ(window.Label1->text(), QChar(0xFEFF) + QString("Paris"));
    // The Cloudy rule still applies after the mark. nuageux stays lowercase because the first
    // character is the mark, not a letter.
    EXPECT_EQ(window.Label9->text(), QChar(0xFEFF) + QString("nuageux"));
}

// A label laying out megabytes of text would keep the window from answering for seconds.
TEST_F(DisplayRefresh, ShowsOfAHugeValueWhatTheWindowCanShowAndKeepsItWhole) {
    // 2 << 20 is 2,097,152 characters on one line.
    const std::string one_line(2 << 20, 'x');
    std::string short_lines;
    // Grows three bytes at a time until it is at least as long: 699,051 repeats, or 2,097,153
    // bytes.
    while (short_lines.size() < one_line.size()) {
        short_lines += "ab\n";
    }
    for (const std::string& value : {one_line, short_lines}) {
        TForm1 window;
        window.show();
        answer huge = later;
        huge.place = value;
        // Translated rule by rule over its whole length, a shorter condition shows the same cut.
        huge.sky = value.substr(0, 64 << 10);
        huge.station = value;
        huge.wind = value;
        refresh(window, huge);
        ASSERT_TRUE(reported.empty()) << reported.front();
        // The record keeps each value whole; only the labels show platform::shown_text of the
        // composed text.
        EXPECT_EQ(CONDMETEO.VILLE_M, value);
        EXPECT_EQ(CONDMETEO.VENT.TEXTE, value);
        const QString whole = QString::fromStdString(value);
        EXPECT_EQ(window.Label1->text(), platform::shown_text(whole));
        EXPECT_EQ(window.Label10->text(), platform::shown_text("Station de " + whole));
        EXPECT_EQ(window.Label11->text(), platform::shown_text("Vent " + whole));
        // U+2026 ends a cut text, even for the value made of many short lines.
        EXPECT_TRUE(window.Label1->text().endsWith(QChar(0x2026)));
        // Label9 must end left of Label8 rather than run under it.
        EXPECT_LT(window.Label9->geometry().right(), window.Label8->x());
        EXPECT_LE(window.Label9->text().size(), platform::shown_text_characters);
    }
}

// No rule shortens an unknown combination enough: it stops where Label8 begins, and its tooltip
// holds the whole text, markup as typed. A text that fits has no tooltip.
TEST_F(DisplayRefresh, CutsAConditionTooWideForItsRowWhereLabel8Begins) {
    // One window serves all conditions, so the final fitting refresh also shows that an earlier
    // cut's tooltip is removed.
    TForm1 window;
    window.show();
    // Each entry has the text as written into the feed and the text the record holds after
    // parsing: entities become literal tags, and the newline stays.
    const struct {
        const char* xml;
        QString whole;
    } conditions[] = {
        {"Light Rain with Thunder and Hail in the Vicinity of the Airport",
         "Light Rain with Thunder and Hail in the Vicinity of the Airport"},
        {"&lt;b&gt;Thunderstorms&lt;/b&gt; with Hail and Damaging Winds Expected",
         "<b>Thunderstorms</b> with Hail and Damaging Winds Expected"},
        {"Thunderstorms\nwith Hail and Damaging Winds Expected Later Tonight",
         "Thunderstorms\nwith Hail and Damaging Winds Expected Later Tonight"},
    };
    for (const auto& c : conditions) {
        answer wide = later;
        wide.sky = c.xml;
        refresh(window, wide);
        ASSERT_TRUE(reported.empty()) << reported.front();
        const QString shown = window.Label9->text();
        // The row's room is the distance from Label9's left edge to Label8's left edge.
        const int room = window.Label8->x() - window.Label9->x();
        EXPECT_LE(window.Label9->width(), room) << shown.toStdString();
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        // chopped(1) drops the ellipsis, and what remains must be the start of the whole text.
        EXPECT_TRUE(c.whole.startsWith(shown.chopped(1))) << shown.toStdString();
        // One more character would not have fitted.
        EXPECT_GT(window.Label9->fontMetrics().horizontalAdvance(c.whole.first(shown.size()) +
                                                                 QChar(0x2026)),
                  room)
            << shown.toStdString();
        QTextDocument tooltip;
        // Read back as HTML, the tooltip must give the whole text, so its tags and line break have
        // to survive as text.
        tooltip.setHtml(window.Label9->toolTip());
        EXPECT_EQ(tooltip.toPlainText(), c.whole);
        EXPECT_EQ(window.Label9->textFormat(), Qt::PlainText);
    }
    refresh(window, later);
    EXPECT_EQ(window.Label9->text(), "Partiellement nuageux");
    EXPECT_TRUE(window.Label9->toolTip().isEmpty());
}
