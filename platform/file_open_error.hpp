#pragma once

#include "platform/runtime_errors.hpp"

#include <cstring>
#include <string>

namespace platform {

// The error for a file that cannot be opened, naming the file; code is the system's reason.
inline file_error file_open_error(const std::string& path, int code) {
    return file_error(code, "Cannot open file \"" + path + "\": " + std::strerror(code));
}

} // namespace platform
