#pragma once

// Stands in for the VCL's sorted combo box and list box. Not Qt's own sorting: a QListWidget
// sorts by code point and with case and moves every line, those put at a chosen row included;
// a QComboBox sorts only what the user types, and selects the first line put into it.
//
// The sorted drop-down list and the sorted list box: a line added takes its place in the
// case-insensitive order of the user's language (the default QLocale), after the lines that
// compare equal to it. Lines inserted at a position of the caller's choosing stay there.

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform {

// Leaves the selection as it was: adding to a list with nothing selected selects nothing.
// Throws runtime_error "Impossible d'insérer une ligne" when memory runs out.
void add_sorted(QComboBox& list, const QString& line);
void add_sorted(QListWidget& list, const QString& line);

// Puts line at row, outside the order; it stays there until the list is loaded again.
void insert_unsorted(QListWidget& list, int row, const QString& line);

} // namespace platform
