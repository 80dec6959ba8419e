/*
 * Maps errno values from failed system calls on files to the runtime's error codes and French
 * messages. io_error_from_errno groups related errno values under one code and takes that code's
 * text from io_error_message.
 */
#include "platform/vcl/io_errors.hpp"

#include <cerrno>

namespace platform {

// The code for a message comes from io_error_code; for example, 5 gives "Accès au fichier refusé".
std::string io_error_message(int code) {
    switch (code) {
    case file_not_found:
        return "Fichier introuvable";
    case invalid_file_name:
        return "Nom de fichier incorrect";
    case too_many_open_files:
        return "Trop de fichiers ouverts";
    case file_access_denied:
        return "Accès au fichier refusé";
    case read_beyond_end_of_file:
        return "Lecture au-delà de la fin de fichier";
    case disk_full:
        return "Disque plein";
    case invalid_numeric_input:
        return "Saisie numérique incorrecte";
    default:
        // Any other code, such as 42, gives "Erreur E/S 42".
        return "Erreur E/S " + std::to_string(code);
    }
}

// ENOENT becomes code 2 with "Fichier introuvable"; EISDIR and EROFS both become code 5.
file_error io_error_from_errno(int error_number) {
    int code = 0;
    switch (error_number) {
    case ENOENT:
        code = file_not_found;
        break;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        code = invalid_file_name;
        break;
    case EMFILE:
    case ENFILE:
        code = too_many_open_files;
        break;
    // Windows refuses a read-only file, a directory and a file in use alike.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        code = file_access_denied;
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        code = disk_full;
        break;
    default:
        // Not through io_error_message: the number could be one of the runtime's codes.
        return file_error(error_number, "Erreur E/S " + std::to_string(error_number));
    }
    // Only codes from the cases above reach this line, and each of them has its own message.
    return file_error(code, io_error_message(code));
}

} // namespace platform
