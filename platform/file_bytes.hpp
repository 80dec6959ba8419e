#pragma once

#include <string>

namespace platform {

// The whole file as bytes, without any conversion. Throws file_open_error when the file cannot
// be opened or read.
std::string read_file_bytes(const std::string& path);

} // namespace platform
