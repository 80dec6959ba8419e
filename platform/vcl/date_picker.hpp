#pragma once

// Stands in for the VCL's date picker. Not QDateEdit as is: its value is a date alone, while
// the calculator passes the date with the time of day it was last set to.
//
// The date picker of the calculator: shows a date in the short date format of the default
// QLocale, with a drop-down calendar. Its value is a date and a time of day; the user picks
// the date only, and the time of day stays what it was last set to.

#include "platform/core/date_time.hpp"

#include <QDateEdit>

namespace platform {

class date_picker : public QDateEdit {
    Q_OBJECT

public:
    explicit date_picker(QWidget* parent = nullptr);

    TDateTime value() const;
    void set_value(TDateTime value);

private:
    time_parts time_of_day_{};
};

} // namespace platform
