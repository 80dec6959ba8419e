/*
 * Checks the I/O error layer. io_error_message gives a French runtime message for each known code
 * and "Erreur E/S" followed by the number for any other. io_error_from_errno maps system error
 * numbers onto those codes, and several numbers can share one code.
 */
#include "platform/vcl/io_errors.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

TEST(IoErrors, EachCodeHasTheRuntimeMessage) {
    const struct {
        int code;
        std::string message;
    } cases[] = {
        {2, "Fichier introuvable"},
        {3, "Nom de fichier incorrect"},
        {4, "Trop de fichiers ouverts"},
        {5, "Accès au fichier refusé"},
        {100, "Lecture au-delà de la fin de fichier"},
        {101, "Disque plein"},
        {106, "Saisie numérique incorrecte"},
        {1, "Erreur E/S 1"},
        {32, "Erreur E/S 32"},
        {103, "Erreur E/S 103"},
    };
    // Codes 1, 32 and 103 have no message of their own and fall back on their number.
    for (const auto& [code, message] : cases) {
        EXPECT_EQ(io_error_message(code), message) << code;
    }
}

TEST(IoErrors, SystemErrorsBecomeTheRuntimeErrors) {
    // ENOSPC and EFBIG both become 101, while EACCES, EPERM, EROFS and EISDIR all become 5.
    const struct {
        int error_number;
        int code;
        std::string message;
    } cases[] = {
        {ENOENT, 2, "Fichier introuvable"},
        {ENOTDIR, 3, "Nom de fichier incorrect"},
        {ENAMETOOLONG, 3, "Nom de fichier incorrect"},
        {EMFILE, 4, "Trop de fichiers ouverts"},
        {ENFILE, 4, "Trop de fichiers ouverts"},
        {EACCES, 5, "Accès au fichier refusé"},
        {EPERM, 5, "Accès au fichier refusé"},
        {EROFS, 5, "Accès au fichier refusé"},
        {EISDIR, 5, "Accès au fichier refusé"},
        {ENOSPC, 101, "Disque plein"},
        {EFBIG, 101, "Disque plein"},
        // The system's own number, even where it equals one of the runtime's codes.
        {EIO, EIO, "Erreur E/S " + std::to_string(EIO)},
        {EINTR, EINTR, "Erreur E/S " + std::to_string(EINTR)},
    };
    for (const auto& [error_number, code, message] : cases) {
        const file_error error = io_error_from_errno(error_number);
        EXPECT_EQ(error.code(), code) << error_number;
        EXPECT_EQ(error.what(), message) << error_number;
    }
}
