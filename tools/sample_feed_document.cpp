/*
 * Writes the sample feed as indented XML from a code and a date. A draws object seeded by the code
 * supplies every number in turn, so the order of the between calls in feed_document fixes the
 * whole document: moving, adding or skipping one changes every value drawn after it. Codes in the
 * towns table take their fixed place from it. Any other code draws a made-up place first, which
 * shifts the draws that follow. document_writer wraps QXmlStreamWriter so that elements can be
 * named with plain C strings.
 */
#include "tools/sample_feed_document.hpp"

#include <QLocale>
#include <QString>
#include <QXmlStreamWriter>
#include <array>
#include <cstdint>
#include <optional>

namespace sample_feed {

namespace {

struct town {
    const char* code;
    const char* name;
    const char* station;
    double latitude;
    double longitude;
    int sunrise; // minutes after midnight
    // Also in minutes after midnight; clock_time wraps values that go past a day.
    int sunset;
};

// town_of looks entries up by exact code. The sunrise and sunset values are written as hour * 60 +
// minute.
const std::array<town, 12> towns{{
    {"FRXX0076", "Paris, France", "Paris-Montsouris", 48.86, 2.35, 7 * 60 + 2, 20 * 60 + 24},
    {"FRXX0059", "Marseille, France", "Marseille-Marignane", 43.30, 5.37, 6 * 60 + 55, 20 * 60 + 5},
    {"FRXX0055", "Lyon, France", "Lyon-Bron", 45.76, 4.84, 6 * 60 + 58, 20 * 60 + 12},
    {"FRXX0099", "Toulouse, France", "Toulouse-Blagnac", 43.60, 1.44, 7 * 60 + 12, 20 * 60 + 22},
    {"FRXX0073", "Nice, France", "Nice-Côte d'Azur", 43.70, 7.27, 6 * 60 + 47, 19 * 60 + 58},
    {"FRXX0071", "Nantes, France", "Nantes-Atlantique", 47.22, -1.55, 7 * 60 + 20, 20 * 60 + 39},
    {"FRXX0095", "Strasbourg, France", "Strasbourg-Entzheim", 48.58, 7.75, 6 * 60 + 41,
     20 * 60 + 3},
    {"FRXX0068", "Montpellier, France", "Montpellier-Fréjorgues", 43.61, 3.88, 7 * 60 + 2,
     20 * 60 + 12},
    {"FRXX0016", "Bordeaux, France", "Bordeaux-Mérignac", 44.84, -0.58, 7 * 60 + 18, 20 * 60 + 32},
    {"FRXX0052", "Lille, France", "Lille-Lesquin", 50.63, 3.06, 6 * 60 + 58, 20 * 60 + 26},
    {"FRXX0085", "Rennes, France", "Rennes-Saint-Jacques", 48.11, -1.68, 7 * 60 + 21, 20 * 60 + 43},
    {"FRXX0017", "Brest, France", "Brest-Guipavas", 48.39, -4.49, 7 * 60 + 32, 20 * 60 + 54},
}};

// Names for the codes the table lacks; accents let the window's text handling show.
const std::array<const char*, 12> other_places{
    "Épinal, France", "Sète, France",    "Millau, France",   "Colmar, France",
    "Annecy, France", "Quimper, France", "Albi, France",     "Dax, France",
    "Gap, France",    "Vichy, France",   "Besançon, France", "Saint-Flour, France",
};

// icon is written unchanged into the icon elements; feed_document checks for 20, the Fog entry, to
// give a short visibility.
struct condition {
    const char* text;
    int icon;
};

const std::array<condition, 14> conditions{{
    {"Sunny", 32},
    {"Mostly Sunny", 34},
    {"Fair", 34},
    {"Partly Cloudy", 30},
    {"Mostly Cloudy", 28},
    {"Cloudy", 26},
    {"Light Drizzle", 9},
    {"Light Rain", 11},
    {"Rain", 12},
    {"Scattered Showers", 39},
    {"Thunderstorms", 4},
    {"Light Snow", 14},
    {"Fog", 20},
    {"Haze", 21},
}};

// Indexed by a draw from 0 to 2 for the pressure tendency.
const std::array<const char*, 3> tendencies{"rising", "falling", "steady"};

// Sixteen points starting at north, each 22.5 degrees wide, in clockwise order.
const std::array<const char*, 16> compass{"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

// FNV-1a, then xorshift: the same numbers for a code on every run and machine (qHash is seeded).
class draws {
public:
    // Folds each byte of the code into the state, so the same code always starts the same
    // sequence.
    explicit draws(QByteArrayView code) {
        for (const char c : code) {
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 16777619u;
        }
    }
    // A number from low to high, both included.
    int between(int low, int high) {
        // Each call moves the 32-bit state one xorshift step, then reduces it modulo the width of
        // the range. Callers pass low <= high; with high == low the result is low.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return low + static_cast<int>(state_ % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::uint32_t state_ = 2166136261u;
};

// Uses a 12-hour clock: 0 gives 12:00 AM, 750 gives 12:30 PM and 1439 gives 11:59 PM. For the
// hour, minutes past a day wrap through % 24.
QString clock_time(int minutes) {
    const int hour = minutes / 60 % 24;
    return QStringLiteral("%1:%2 %3")
        .arg((hour + 11) % 12 + 1)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? "AM" : "PM");
}

// Fixed-point with the given number of decimals; QString::number does not use the locale, so the
// separator is a dot.
QString decimal(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Linear search over the table; a match returns a copy of the entry.
std::optional<town> town_of(QByteArrayView code) {
    for (const town& t : towns) {
        if (code == QByteArrayView(t.code)) {
            return t;
        }
    }
    return std::nullopt;
}

town made_up_town(draws& draw) {
    const char* name = other_places[std::size_t(draw.between(0, int(other_places.size()) - 1))];
    const int sunrise = draw.between(6 * 60 + 30, 7 * 60 + 40);
    return {"",
            name,
            name,
            draw.between(4250, 5100) / 100.0,
            draw.between(-450, 750) / 100.0,
            sunrise,
            sunrise + draw.between(13 * 60, 13 * 60 + 40)};
}

class document_writer {
public:
    // The writer appends into *out, which must outlive it.
    explicit document_writer(QByteArray* out) : xml_(out) { xml_.setAutoFormatting(true); }

    void begin(const char* name) { xml_.writeStartElement(QLatin1StringView(name)); }
    void end() { xml_.writeEndElement(); }
    void attribute(const char* name, const QString& value) {
        xml_.writeAttribute(QLatin1StringView(name), value);
    }
    void text(const char* name, const QString& value) {
        xml_.writeTextElement(QLatin1StringView(name), value);
    }
    void text(const char* name, int value) { text(name, QString::number(value)); }
    // Gives direct access for the document start and end calls, which the wrapper does not cover.
    QXmlStreamWriter& stream() { return xml_; }

private:
    QXmlStreamWriter xml_;
};

} // namespace

QByteArray feed_document(QByteArrayView code, QDate day) {
    draws draw(code);
    const std::optional<town> known = town_of(code);
    // For an unknown code, made_up_town takes the first five draws, so everything below comes from
    // later draws than it would for a table town.
    const town place = known ? *known : made_up_town(draw);
    // From here on, draws happen in the order written. Draws made inside the writing calls below
    // also count.
    const condition now = conditions[std::size_t(draw.between(0, int(conditions.size()) - 1))];
    const int temperature = draw.between(-2, 26);
    const int observed = draw.between(0, 24 * 60 - 1);
    const int wind_degrees = draw.between(0, 359);
    const int wind_speed = draw.between(0, 45);
    const int uv = draw.between(0, 8);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The date has no leading zeros in M/d/yy form and is followed by the observation time; the
    // current block and the outlook share it.
    const QString updated = QStringLiteral("%1 %2 Local Time")
                                .arg(day.toString(QStringLiteral("M/d/yy")), clock_time(observed));

    QByteArray out;
    document_writer xml(&out);
    xml.stream().writeStartDocument();
    xml.begin("weather");
    xml.attribute("ver", QStringLiteral("2.0"));

    xml.begin("head");
    xml.text("locale", QStringLiteral("en_US"));
    xml.text("form", QStringLiteral("MEDIUM"));
    xml.text("ut", QStringLiteral("C"));
    xml.text("ud", QStringLiteral("km"));
    xml.text("us", QStringLiteral("km/h"));
    xml.text("up", QStringLiteral("mb"));
    xml.text("ur", QStringLiteral("mm"));
    xml.end();

    xml.begin("loc");
    // Only table towns get an id attribute, because a made-up place has an empty code.
    if (known) {
        xml.attribute("id", QString::fromLatin1(place.code));
    }
    xml.text("dnam", QString::fromUtf8(place.name));
    xml.text("tm", clock_time(observed));
    xml.text("lat", decimal(place.latitude, 2));
    xml.text("lon", decimal(place.longitude, 2));
    xml.text("sunr", clock_time(place.sunrise));
    xml.text("suns", clock_time(place.sunset));
    xml.text("zone", 1);
    xml.end();

    xml.begin("cc");
    xml.text("lsup", updated);
    xml.text("obst", QString::fromUtf8(place.station));
    xml.text("tmp", temperature);
    // The felt temperature is 0 to 4 degrees below the temperature.
    xml.text("flik", temperature - draw.between(0, 4));
    xml.text("t", QString::fromLatin1(now.text));
    xml.text("icon", now.icon);
    xml.begin("bar");
    // The pressure is 995.0 to 1035.0, drawn in tenths.
    xml.text("r", decimal(draw.between(9950, 10350) / 10.0, 1));
    xml.text("d", QString::fromLatin1(tendencies[std::size_t(draw.between(0, 2))]));
    xml.end();
    xml.begin("wind");
    // A speed of 0 writes "calm" here and "CALM" as the direction, though the direction degrees
    // are still written.
    xml.text("s", wind_speed == 0 ? QStringLiteral("calm") : QString::number(wind_speed));
    xml.text("gust", QStringLiteral("N/A"));
    xml.text("d", wind_degrees);
    // Rounds to the nearest of the sixteen points with (degrees * 16 + 180) / 360. For example, 11
    // gives 356 / 360 = 0, which is N; 12 gives 372 / 360 = 1, which is NNE; 349 gives 5764 / 360
    // = 16, which % 16 wraps to N.
    xml.text("t", QString::fromLatin1(
                      wind_speed == 0
                          ? "CALM"
                          : compass[std::size_t(wind_degrees * 16 + 180) / 360 % compass.size()]));
    xml.end();
    xml.text("hmid", draw.between(35, 98));
    // Fog takes a fixed 0.8 without drawing, so later draws shift by one. Other conditions draw
    // 4.0 to 10.0.
    xml.text("vis",
             now.icon == 20 ? QStringLiteral("0.8") : decimal(draw.between(40, 100) / 10.0, 1));
    xml.begin("uv");
    xml.text("i", uv);
    // A uv of 0 to 2 is Low, 3 to 5 is Moderate and 6 to 8 is High.
    xml.text("t", QString::fromLatin1(uv < 3 ? "Low" : uv < 6 ? "Moderate" : "High"));
    xml.end();
    // The dew point is 1 to 8 degrees below the temperature.
    xml.text("dewp", temperature - draw.between(1, 8));
    xml.end();

    xml.begin("dayf");
    xml.text("lsup", updated);
    // Covers three days starting at day, numbered 0 to 2 in the d attribute.
    for (int d = 0; d < 3; ++d) {
        const QDate date = day.addDays(d);
        // The high is 1 to 5 degrees above the current temperature, and the low is 4 to 10 degrees
        // below the high.
        const int high = temperature + draw.between(1, 5);
        xml.begin("day");
        xml.attribute("d", QString::number(d));
        // dayOfWeek gives 1 for Monday through 7, the same numbering that QLocale::dayName takes.
        xml.attribute("t", english.dayName(date.dayOfWeek()));
        xml.attribute("dt", english.toString(date, QStringLiteral("MMM d")));
        xml.text("hi", high);
        xml.text("low", high - draw.between(4, 10));
        // Each later day moves sunrise one minute earlier and sunset one minute later.
        xml.text("sunr", clock_time(place.sunrise - d));
        xml.text("suns", clock_time(place.sunset + d));
        // The day part and the night part each draw their own condition and a precipitation chance
        // from 0 to 100.
        for (const char* part : {"d", "n"}) {
            const condition c =
                conditions[std::size_t(draw.between(0, int(conditions.size()) - 1))];
            xml.begin("part");
            xml.attribute("p", QString::fromLatin1(part));
            xml.text("icon", c.icon);
            xml.text("t", QString::fromLatin1(c.text));
            xml.text("ppcp", draw.between(0, 100));
            xml.end();
        }
        xml.end();
    }
    xml.end();

    xml.end();
    xml.stream().writeEndDocument();
    return out;
}

} // namespace sample_feed
