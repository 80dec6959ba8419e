#pragma once

// Stands in for the VCL's sorted combo box and list box. Not Qt's own sorting: a QListWidget
// sorts by code point and with case and moves every line, those put at a chosen row included;
// a QComboBox sorts only what the user types, and selects the first line put into it.
//
// The sorted drop-down list and the sorted list box: their lines stand in the case-insensitive
// order of the user's language (the default QLocale), equal lines in the order they were given.
// Settings that carry no collation of their own, such as C or POSIX, sort by the root collation,
// so that accented letters stand with their base letters. Lines inserted at a position of the
// caller's choosing stay there.

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace platform {

// Replaces the lines of list by lines in that order; nothing is selected afterwards. The
// drop-down list holds its lines in a string list model of its own from its first filling on.
// Throws runtime_error "Impossible d'insérer une ligne" when memory runs out.
void fill_sorted(QComboBox& list, QStringList lines);
void fill_sorted(QListWidget& list, QStringList lines);

// Puts line at row, outside the order; it stays there until the list is filled again.
void insert_unsorted(QListWidget& list, int row, const QString& line);

} // namespace platform
