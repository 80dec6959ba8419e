#include "platform/core/date_time.hpp"
#include "platform/vcl/long_time_format.hpp"
#include "tests/support/qt_printers.hpp"
#include "tests/support/scoped_locale.hpp"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform;

TEST(LongTimeFormat, ShowsTheTimeOfDayInTheSettingsFormat) {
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
    };
    for (const auto& [settings, value, text] : cases) {
        scoped_locale pinned(settings);
        EXPECT_EQ(long_time_text(value), text) << settings.name().toStdString();
    }
}

TEST(LongTimeFormat, NoSettingsKeepATimeZone) {
    for (const QLocale& settings : QLocale::matchingLocales(
             QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        scoped_locale pinned(settings);
        const QString format = long_time_format();
        const QString unquoted = QString(format).remove(QRegularExpression("'[^']*'"));
        EXPECT_FALSE(unquoted.contains('t')) << settings.name().toStdString();
        EXPECT_FALSE(unquoted.contains(QRegularExpression(R"(\(\s*\))")))
            << settings.name().toStdString();
        EXPECT_EQ(format, format.trimmed()) << settings.name().toStdString();
    }
}
