#include "calculator/rirarav_soleil.hpp"
#include "tests/support/qt_printers.hpp"

#include <QString>
#include <gtest/gtest.h>

using rirarav_soleil::Remplace_Chaine;

TEST(RemplaceChaine, StartsAgainFromTheBeginning) {
    const struct {
        QString text;
        QString searched;
        QString replacement;
        QString result;
    } cases[] = {
        {"1.2.3", ".", ",", "1,2,3"},
        {"48,5124", ".", ",", "48,5124"},
        {"", ".", ",", ""},
        {"48.5", "", ",", "48.5"},
        // Each search begins at the start of the new text, so a match can span a replacement.
        {"aabb", "ab", "b", "bb"},
        {"A.a", "a", "b", "A.b"},
    };
    for (const auto& [text, searched, replacement, result] : cases) {
        EXPECT_EQ(Remplace_Chaine(text, searched, replacement), result) << text.toStdString();
    }
}
