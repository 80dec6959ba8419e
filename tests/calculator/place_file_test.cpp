/*
 * Checks place_entry, which joins a name and two coordinate texts as name(latitude ; longitude)
 * without trimming, and place_entry_coordinates, which cuts an entry back apart. Latitude runs
 * from after the first "(" to the first ";", and longitude from two characters past that ";" to
 * the first ")". A piece is empty when its bounds are missing or out of order.
 */
#include "calculator/place_file.hpp"
#include "tests/support/qt_printers.hpp"

#include <QString>
#include <gtest/gtest.h>

using calculator::place_entry;
using calculator::place_entry_coordinates;

TEST(PlaceEntry, ComposedEntryCutsBackIntoItsCoordinates) {
    const struct {
        QString name;
        QString latitude;
        QString longitude;
        QString entry;
    } cases[] = {
        {"Paris", "48.5124", "2.2107", "Paris(48.5124 ; 2.2107)"},
        {"Sète", "43,24", "-3,41", "Sète(43,24 ; -3,41)"},
        {"Valence (Drôme)", "44.5558", "4.5332", "Valence (Drôme)(44.5558 ; 4.5332)"},
        {"", "", "", "( ; )"},
        {" Caen ", " 49.11", "-0.22 ", " Caen ( 49.11 ; -0.22 )"},
    };
    for (const auto& [name, latitude, longitude, entry] : cases) {
        EXPECT_EQ(place_entry(name, latitude, longitude), entry);
        // The round trip holds only for names without "(", since the cut starts at the first one;
        // latitude comes back with the space that precedes ";".
        if (!name.contains(u'(')) {
            const calculator::place_coordinates cut = place_entry_coordinates(entry);
            EXPECT_EQ(cut.latitude, latitude + " ") << entry.toStdString();
            EXPECT_EQ(cut.longitude, longitude) << entry.toStdString();
        }
    }
}

TEST(PlaceEntry, CutTakesThePiecesAtTheFirstBracketsAndSemicolon) {
    const struct {
        QString entry;
        QString latitude;
        QString longitude;
    } cases[] = {
        {"Paris(48.5124 ; 2.2107)", "48.5124 ", "2.2107"},
        // One character after ";" is skipped, blank or not.
        {"Lyon(45.4536;4.5030)", "45.4536", ".5030"},
        {"Nice(43.4212 ; 7.1559", "43.4212 ", ""},
        {"Brest", "", ""},
        {"", "", ""},
        {"(;)", "", ""},
        {"Valence (Drôme)(44.5558 ; 4.5332)", "Drôme)(44.5558 ", ""},
        {"a;b(1 ; 2)", "", "(1 ; 2"},
        {")x(1 ; 2", "1 ", ""},
        {"Caen( ; -0.2200)", " ", "-0.2200"},
    };
    // In "Valence (Drôme)(44.5558 ; 4.5332)" the first ")" lies before ";", so longitude comes out
    // empty.
    for (const auto& [entry, latitude, longitude] : cases) {
        const calculator::place_coordinates cut = place_entry_coordinates(entry);
        EXPECT_EQ(cut.latitude, latitude) << entry.toStdString();
        EXPECT_EQ(cut.longitude, longitude) << entry.toStdString();
    }
}
