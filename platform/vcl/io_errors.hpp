#pragma once

// The runtime's input and output errors on files, with its French messages. Qt reports a failed
// file operation by an English errorString() without a number; the calculator shows the
// runtime's code and message.

#include "platform/core/runtime_errors.hpp"

#include <string>

namespace platform {

// The runtime's error codes that have a message of their own.
enum io_error_code : int {
    file_not_found = 2,
    invalid_file_name = 3,
    too_many_open_files = 4,
    file_access_denied = 5,
    read_beyond_end_of_file = 100,
    disk_full = 101,
    invalid_numeric_input = 106,
};

// "Fichier introuvable" and the like; "Erreur E/S 42" for a code without a message.
std::string io_error_message(int code);

// The error for a failed system call on a file, from the system's errno. An errno the runtime
// has no code for keeps its own number, in the code and in "Erreur E/S %d".
file_error io_error_from_errno(int error_number);

} // namespace platform
