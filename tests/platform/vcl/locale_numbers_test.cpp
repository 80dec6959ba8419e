/*
 * Checks number reading under a pinned locale. decimal_separator follows the settings.
 * text_to_double takes only that locale's separator, with optional sign, exponent and surrounding
 * blanks, and throws conversion_error on anything else. text_to_integer reads plain signed
 * integers within int range.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/vcl/locale_numbers.hpp"
#include "tests/support/scoped_locale.hpp"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

struct number_case {
    QString text;
    std::optional<double> value; // none: the text is refused
};

// Takes a pointer range so arrays of any length can be passed. An empty optional means the text
// must throw conversion_error.
void expect_conversions(const number_case* begin, const number_case* end) {
    for (auto it = begin; it != end; ++it) {
        if (it->value) {
            EXPECT_DOUBLE_EQ(text_to_double(it->text), *it->value) << it->text.toStdString();
        } else {
            EXPECT_THROW(text_to_double(it->text), conversion_error) << it->text.toStdString();
        }
    }
}

} // namespace

TEST(LocaleNumbers, DecimalSeparatorFollowsTheSettings) {
    {
        scoped_locale settings(french_settings());
        EXPECT_EQ(decimal_separator(), ",");
    }
    scoped_locale settings(us_settings());
    EXPECT_EQ(decimal_separator(), ".");
}

TEST(LocaleNumbers, FrenchSettingsReadTheCommaOnly) {
    scoped_locale settings(french_settings());
    // Blanks may surround the number, but a tab or a no-break space may not. A lone separator,
    // with or without a sign, reads as 0. A lone sign, an empty exponent, grouping, hexadecimal,
    // inf, nan and values beyond double range such as 1E400 are refused.
    const number_case cases[] = {
        {"48,5124", 48.5124},
        {"48,5124 ", 48.5124},
        {"  -4,2910  ", -4.2910},
        {"+2,2", 2.2},
        {"48", 48},
        {"48,", 48},
        {",5", 0.5},
        {",", 0},
        {"-,", 0},
        {"1E3", 1000},
        {"1,5e-2", 0.015},
        {"2,5E+1", 25},
        {"0012", 12},
        {"48.5124", std::nullopt},
        {"48,51,24", std::nullopt},
        {"1 000,5", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1E", std::nullopt},
        {"1E+", std::nullopt},
        {"E3", std::nullopt},
        {"\t48,5", std::nullopt},
        {"48,5\t", std::nullopt},
        {u"\u00A048,5"_s, std::nullopt},
        {"48°51", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1E400", std::nullopt},
        {"-1E400", std::nullopt},
    };
    expect_conversions(std::begin(cases), std::end(cases));
}

TEST(LocaleNumbers, PointSettingsReadThePointOnly) {
    scoped_locale settings(us_settings());
    // The comma is refused here, both as a decimal mark and as grouping in 1,000.
    const number_case cases[] = {
        {"48.5124", 48.5124}, {"-4.2910 ", -4.2910},     {".5", 0.5},
        {"48", 48},           {"48,5124", std::nullopt}, {"1,000", std::nullopt},
    };
    expect_conversions(std::begin(cases), std::end(cases));
}

TEST(LocaleNumbers, IntegersOfTheOffsetList) {
    // Unlike doubles, a leading blank is taken but a trailing one is not. An exponent, a fraction
    // or 99999999999, beyond int range, is refused.
    const struct {
        QString text;
        std::optional<int> value;
    } cases[] = {
        {"-3", -3},
        {"0", 0},
        {"1", 1},
        {"+3", 3},
        {"  2", 2},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"2 ", std::nullopt},
        {"1E2", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        if (value) {
            EXPECT_EQ(text_to_integer(text), *value) << text.toStdString();
        } else {
            EXPECT_THROW(text_to_integer(text), conversion_error) << text.toStdString();
        }
    }
}
