#include "platform/vcl/sorted_lists.hpp"
#include "tests/support/qt_printers.hpp"
#include "tests/support/scoped_locale.hpp"

#include <QStringList>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QStringList added{"Évreux", "brest", "Caen", " Agen", "Dijon", "Brest", "evian", "Caen"};
// Case and accents do not decide the order; equal lines are all kept.
const QStringList sorted{" Agen", "brest", "Brest", "Caen", "Caen", "Dijon", "evian", "Évreux"};

QStringList lines_of(const QComboBox& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.append(list.itemText(i));
    }
    return lines;
}

QStringList lines_of(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.append(list.item(i)->text());
    }
    return lines;
}

} // namespace

TEST(SortedLists, TheDropDownListKeepsTheUsersOrderAndSelectsNothing) {
    scoped_locale settings(french_settings());
    QComboBox list;
    for (const QString& line : added) {
        add_sorted(list, line);
        EXPECT_EQ(list.currentIndex(), -1);
    }
    EXPECT_EQ(lines_of(list), sorted);
}

TEST(SortedLists, TheDropDownListKeepsTheSelectedLine) {
    scoped_locale settings(french_settings());
    QComboBox list;
    add_sorted(list, "Lyon");
    list.setCurrentIndex(0);
    add_sorted(list, "Caen");
    add_sorted(list, "Paris");
    EXPECT_EQ(list.currentText(), "Lyon");
}

TEST(SortedLists, TheListBoxSortsWhatItAddsAndKeepsALineInsertedAtTheTop) {
    scoped_locale settings(french_settings());
    QListWidget list;
    for (const QString& line : added) {
        add_sorted(list, line);
    }
    EXPECT_EQ(lines_of(list), sorted);
    insert_unsorted(list, 0, "Paris");
    QStringList expected = sorted;
    expected.insert(0, "Paris");
    EXPECT_EQ(lines_of(list), expected);
}
