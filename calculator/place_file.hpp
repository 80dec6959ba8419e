#pragma once

// "ville.txt", the calculator's named places: one entry a line, name, "(", latitude, " ; ",
// longitude and ")", in the Windows-1252 code page with CR LF line ends. Both the main window
// and the place-list editor read it; the editor writes it.

#include <QString>
#include <QStringList>
#include <functional>

namespace calculator {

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
