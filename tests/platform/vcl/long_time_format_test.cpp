/*
 * Checks the long time text, built from the pinned locale's time format with any time zone taken
 * out. Known locales are compared to their exact text, morning and afternoon words included. A
 * sweep over every locale Qt knows checks that no zone letter, bracket or dangling separator is
 * left.
 */
#include "platform/core/date_time.hpp"
#include "platform/vcl/long_time_format.hpp"
#include "tests/support/qt_printers.hpp"
#include "tests/support/scoped_locale.hpp"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

TEST(LongTimeFormat, ShowsTheTimeOfDayInTheSettingsFormat) {
    // Only the time of day shows: a value with a date gives its time, and 0 gives midnight.
    const struct {
        QLocale settings;
        TDateTime value;
        QString text;
    } cases[] = {
        {french_settings(), encode_time(7, 42, 0, 0), "07:42:00"},
        {french_settings(), encode_date(2005, 12, 21) + encode_time(18, 52, 0, 0), "18:52:00"},
        {french_settings(), 0, "00:00:00"},
        {us_settings(), encode_time(7, 42, 0, 0), "7:42:00 AM"},
        {us_settings(), encode_time(16, 56, 0, 0), "4:56:00 PM"},
        {QLocale(QLocale::German, QLocale::Germany), encode_time(6, 45, 0, 0), "06:45:00"},
        {QLocale(QLocale::Chinese, QLocale::China), encode_time(8, 4, 0, 0), "08:04:00"},
        // Where the zone stood in brackets or after a comma, they go with it.
        {QLocale(QLocale::Chinese, QLocale::Taiwan), encode_time(7, 42, 0, 0), u"上午7:42:00"_s},
        {QLocale(QLocale::Cantonese, QLocale::HongKong), encode_time(7, 42, 0, 0),
         u"上午7:42:00"_s},
        {QLocale(QLocale::Belarusian, QLocale::Belarus), encode_time(7, 42, 0, 0), "07:42:00"},
        {QLocale(QLocale::Albanian, QLocale::Albania), encode_time(7, 42, 0, 0),
         "7:42:00 E PARADITES"},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), encode_time(16, 56, 0, 0),
         u"오후 4시 56분 0초"_s},
        {QLocale(QLocale::Persian, QLocale::Iran), encode_time(7, 42, 0, 0), u"۷:۴۲:۰۰"_s},
    };
    for (const auto& [settings, value, text] : cases) {
        scoped_locale pinned(settings);
        EXPECT_EQ(long_time_text(value), text) << settings.name().toStdString();
    }
}

// Every locale Qt knows: the zone, the brackets around it and the comma before it are gone,
// whatever the zone of the machine is called.
TEST(LongTimeFormat, NoSettingsKeepATimeZone) {
    // The machine's zone abbreviation is what would appear if a zone were left in, so the search
    // needs a non-empty name to look for.
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    ASSERT_FALSE(zone.isEmpty());
    // Quoted parts are removed before the letters are checked, since text inside quotes in a Qt
    // format is printed as written and holds no field.
    const QRegularExpression quoted("'[^']*'");
    // A morning or afternoon text may hold a comma of its own, but not at either end.
    const QRegularExpression left_over(u"[\\[\\](){}（）［］【】]|^[\\s,،，、]|[\\s,،，、]$"_s);
    for (const QLocale& settings : QLocale::matchingLocales(
             QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        scoped_locale pinned(settings);
        const std::string name = settings.name().toStdString();
        const QString unquoted = QString(long_time_format()).remove(quoted);
        // t stands for the time zone in Qt's format strings, so it must not stay outside quotes; B
        // must not either.
        EXPECT_FALSE(unquoted.contains('t')) << name;
        EXPECT_FALSE(unquoted.contains('B')) << name;
        // One morning and one afternoon time, so the texts for both halves of the day are checked.
        for (const TDateTime value : {encode_time(7, 42, 0, 0), encode_time(16, 56, 0, 0)}) {
            const QString text = long_time_text(value);
            EXPECT_FALSE(text.contains(left_over)) << name << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(zone)) << name << ": " << text.toStdString();
        }
    }
}
