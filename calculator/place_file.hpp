#pragma once

// "ville.txt", the calculator's named places: one entry a line (place_entry below), in the
// Windows-1252 code page with CR LF line ends. Both the main window and the place-list editor
// read it; the editor writes it.

#include <QString>
#include <QStringList>
#include <functional>

namespace calculator {

// The entry of a place: name + "(" + latitude + " ; " + longitude + ")".
QString place_entry(const QString& name, const QString& latitude, const QString& longitude);

struct place_coordinates {
    QString latitude;
    QString longitude;
};

// The texts from after the first "(" to before the first ";", and from two after that ";" to
// before the first ")". Taken by those positions alone: a piece whose ends come in the wrong
// order, or are missing, is empty, and a blank after the ";" is assumed, not looked for.
place_coordinates place_entry_coordinates(const QString& entry);

// "ville.txt" in the current folder (surroundings.hpp).
QString place_file_path();

// Something by that name that is not a folder. A FIFO or a device counts: reading then refuses it
// as a file the user may not read.
bool place_file_exists();

// Hands the lines that are not blank once trimmed of codes 0 to 32 to add, untrimmed, in the
// file's order and all at once. When reading fails part-way, the lines read before the error are
// handed first and platform::file_error is thrown afterwards.
void read_place_file(const std::function<void(QStringList)>& add);

// Throws platform::file_error and then leaves the previous file as it was.
void write_place_file(const QStringList& entries);

} // namespace calculator
