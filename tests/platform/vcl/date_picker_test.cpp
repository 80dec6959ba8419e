/*
 * Checks date_picker, an editor holding a TDateTime built as encode_date plus encode_time. Its
 * text follows the short date format of the pinned locale, and picking a day by key or by calendar
 * keeps the time of day. Negative values survive a round trip, and Qt's meta-object system knows
 * the editor by its own class name.
 */
#include "platform/vcl/date_picker.hpp"
#include "tests/support/scoped_locale.hpp"

#include <QCalendarWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

TEST(DatePicker, ShowsTheDateInTheShortFormatOfTheSettings) {
    const struct {
        QLocale settings;
        QString text;
    } cases[] = {
        {french_settings(), "21/12/2005"},
        {us_settings(), "12/21/05"},
        {QLocale(QLocale::German, QLocale::Germany), "21.12.05"},
    };
    for (const auto& [settings, text] : cases) {
        scoped_locale pinned(settings);
        date_picker picker;
        picker.set_value(encode_date(2005, 12, 21) + encode_time(18, 0, 0, 0));
        EXPECT_EQ(picker.text(), text) << settings.name().toStdString();
        EXPECT_TRUE(picker.calendarPopup());
    }
}

TEST(DatePicker, PickingADateKeepsTheTimeOfDay) {
    scoped_locale settings(french_settings());
    date_picker picker;
    const TDateTime shown = encode_date(2005, 12, 21) + encode_time(18, 0, 0, 0);
    picker.set_value(shown);
    EXPECT_DOUBLE_EQ(picker.value(), shown);

    picker.show();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    // Up on the day section must move the value by exactly 1.0, one day, with 18:00 kept.
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(picker.value(), shown + 1);

    // Both the selection and the clicked signal are given, and the value must take the new day
    // with 18:00 kept.
    picker.calendarWidget()->setSelectedDate(QDate(2006, 6, 21));
    emit picker.calendarWidget()->clicked(QDate(2006, 6, 21));
    EXPECT_DOUBLE_EQ(picker.value(), encode_date(2006, 6, 21) + encode_time(18, 0, 0, 0));
}

TEST(DatePicker, ValuesBeforeTheEpochKeepTheirTime) {
    date_picker picker;
    // 29 December 1899, 06:00: the fraction counts from the date away from zero.
    picker.set_value(-1.25);
    EXPECT_EQ(picker.date(), QDate(1899, 12, 29));
    EXPECT_DOUBLE_EQ(picker.value(), -1.25);
}

// Designer promotes the form's QDateEdit to this class: a lookup by type must find it as such.
TEST(DatePicker, IsKnownToQtByItsOwnClass) {
    QWidget form;
    auto* picker = new date_picker(&form);
    EXPECT_STREQ(picker->metaObject()->className(), "platform::date_picker");
    EXPECT_EQ(form.findChild<date_picker*>(), picker);
    QWidget* as_widget = picker;
    EXPECT_EQ(qobject_cast<date_picker*>(as_widget), picker);
}
