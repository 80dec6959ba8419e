#pragma once

// The file access behind the string list, the XML reader and the saved answer: whole files as
// bytes, named by paths that are the system's own bytes (a folder's name need not be UTF-8). Not
// QFile as is: its QString path cannot name such a folder, a failure becomes the runtime's file
// error naming the file, and a write replaces the old file only once the new one is complete.

#include <string>

namespace platform {

// The whole file as bytes, without any conversion. Throws file_access_error (open) when the file
// cannot be opened or read, at once for anything but a regular file (a FIFO would block).
std::string read_file_bytes(const std::string& path);

// Creates the file or replaces it whole with exactly these bytes, nothing converted or added; a
// failure leaves the old file as it was (see replace_file). Throws file_access_error (create).
void write_file_bytes(const std::string& path, const std::string& bytes);

} // namespace platform
