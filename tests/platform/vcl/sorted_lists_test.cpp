#include "platform/vcl/sorted_lists.hpp"
#include "tests/support/qt_printers.hpp"
#include "tests/support/scoped_locale.hpp"

#include <QCollator>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QStringList added{"Évreux", "brest", "Caen", " Agen", "Dijon", "Brest", "evian", "Caen"};
// Case and accents do not decide the order; equal lines are all kept, in the order given.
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

// How the lists were filled before: a fresh collator of the settings for every line, and each
// line inserted after every line that sorts before it or equal to it.
QStringList inserted_one_by_one(const QStringList& lines) {
    QStringList list;
    for (const QString& line : lines) {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const auto place = std::upper_bound(
            list.begin(), list.end(), line,
            [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        list.insert(place, line);
    }
    return list;
}

// Names with accents, ligatures, case and blank variants, digits and punctuation, many of them
// equal under the collation, in a shuffled order.
QStringList mixed_sample() {
    const QStringList parts{"e",  "é", "E",  "É",  "è", "ë", "œ",  "Œ", "oe", "ss", "ß",
                            "ae", "æ", "Æ",  "a",  "à", "A", "z",  "Z", "ü",  "u",  "y",
                            "ÿ",  "c", "ç",  "Ç",  "n", "ñ", "i",  "î", "ï",  "o",  "ô",
                            "ö",  "å", "ø",  " ",  "-", "'", "(",  ";", ")",  ".",  ",",
                            "1",  "2", "10", "\t", "š", "Ž", "th", "þ", "ð",  "ı",  "İ"};
    QRandomGenerator random(13);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        QString line;
        const int length = 1 + random.bounded(6);
        for (int j = 0; j < length; ++j) {
            line += parts[random.bounded(parts.size())];
        }
        lines.append(line);
        // Repeats, exact and in another case, keep the equal lines' order under test.
        if (random.bounded(5) == 0) {
            lines.append(random.bounded(2) ? line : line.toUpper());
        }
    }
    lines.append(added);
    return lines;
}

} // namespace

TEST(SortedLists, TheDropDownListSortsByTheUsersLanguageAndSelectsNothing) {
    scoped_locale settings(french_settings());
    QComboBox list;
    list.addItem("left from before");
    list.setCurrentIndex(0);
    fill_sorted(list, added);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(lines_of(list), sorted);
}

TEST(SortedLists, TheListBoxSortsWhatItIsFilledWithAndKeepsALineInsertedAtTheTop) {
    scoped_locale settings(french_settings());
    QListWidget list;
    list.addItem("left from before");
    fill_sorted(list, added);
    EXPECT_EQ(lines_of(list), sorted);
    insert_unsorted(list, 0, "Paris");
    QStringList expected = sorted;
    expected.insert(0, "Paris");
    EXPECT_EQ(lines_of(list), expected);
}

TEST(SortedLists, SettingsWithoutACollationSortAccentedNamesWithTheirLetters) {
    scoped_locale settings(QLocale::c());
    QListWidget list;
    fill_sorted(list,
                {"Zürich", "zoo", "Œuf", "évian", "Équateur", "Abbeville", "Oise", "Ouessant"});
    EXPECT_EQ(lines_of(list), QStringList({"Abbeville", "Équateur", "évian", "Œuf", "Oise",
                                           "Ouessant", "zoo", "Zürich"}));
}

TEST(SortedLists, ALargeMixedListStandsAsInsertingItsLinesOneByOneWouldPutThem) {
    const QStringList sample = mixed_sample();
    for (const QLocale& settings :
         {french_settings(), us_settings(), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Turkish, QLocale::Turkey),
          QLocale(QLocale::Danish, QLocale::Denmark)}) {
        scoped_locale pinned(settings);
        QListWidget box;
        fill_sorted(box, sample);
        QComboBox drop_down;
        fill_sorted(drop_down, sample);
        const QStringList expected = inserted_one_by_one(sample);
        EXPECT_EQ(lines_of(box), expected) << settings.name().toStdString();
        EXPECT_EQ(lines_of(drop_down), expected) << settings.name().toStdString();
    }
}

TEST(SortedLists, LinesAsTheEditorWritesThemStandAsInsertingThemOneByOneWouldPutThem) {
    scoped_locale settings(french_settings());
    const QStringList in_order = inserted_one_by_one(mixed_sample());
    // Its list's order: sorted, with the lines added since the last load at the top, and
    // perhaps a line put out of place by hand further down.
    QStringList out_of_place = in_order;
    out_of_place.move(out_of_place.size() / 2, out_of_place.size() - 1);
    const QStringList cases[] = {
        in_order,
        added + in_order,
        QStringList{in_order.last()} + in_order,
        QStringList{in_order.first(), in_order.first()} + in_order,
        out_of_place,
        {},
        {"Paris"},
        {"paris", "Paris", "PARIS"},
        // An added line equal to lines of the run goes before them, as it was given first.
        {"PARIS", "Lyon", "Paris", "paris"},
    };
    for (const QStringList& lines : cases) {
        QListWidget box;
        fill_sorted(box, lines);
        EXPECT_EQ(lines_of(box), inserted_one_by_one(lines)) << lines.size() << " lines";
    }
}
