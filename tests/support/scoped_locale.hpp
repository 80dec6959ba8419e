#pragma once

// Pins the default QLocale, the user's regional settings as the programs read them, for the
// time of the scope.

#include <QLocale>

class scoped_locale {
public:
    explicit scoped_locale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~scoped_locale() { QLocale::setDefault(previous_); }
    scoped_locale(const scoped_locale&) = delete;
    scoped_locale& operator=(const scoped_locale&) = delete;

private:
    QLocale previous_;
};

inline QLocale french_settings() { return QLocale(QLocale::French, QLocale::France); }
inline QLocale us_settings() { return QLocale(QLocale::English, QLocale::UnitedStates); }
