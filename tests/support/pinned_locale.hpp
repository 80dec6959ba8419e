#pragma once

#include <clocale>
#include <gtest/gtest.h>
#include <string>

// Sets the C library's locale for one test and puts the previous one back afterwards.
class pinned_locale {
public:
    explicit pinned_locale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            ADD_FAILURE() << "locale " << name << " is not installed";
        }
    }
    ~pinned_locale() { std::setlocale(LC_ALL, previous_.c_str()); }
    pinned_locale(const pinned_locale&) = delete;
    pinned_locale& operator=(const pinned_locale&) = delete;

private:
    std::string previous_;
};
