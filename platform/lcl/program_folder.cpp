#include "platform/lcl/program_folder.hpp"

#include <climits>
#include <unistd.h>

namespace platform {

namespace {

std::optional<std::string>& folder_in_place() {
    static std::optional<std::string> folder;
    return folder;
}

std::string read_executable_link() {
    // The kernel resolves every link on the way; the path comes back whole or not at all.
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

} // namespace

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string executable_path() {
    static const std::string path = read_executable_link();
    return path;
}

std::string program_folder() {
    if (folder_in_place()) {
        return *folder_in_place();
    }
    return folder_of(executable_path());
}

void set_program_folder(std::optional<std::string> folder) {
    folder_in_place() = std::move(folder);
}

} // namespace platform
