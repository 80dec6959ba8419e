/*
 * Finds the program's folder from the process's executable link, which is read once and cached
 * along with the error it gave, unless a folder set by set_program_folder takes its place;
 * folder_of cuts a path to its folder.
 */
#include "platform/lcl/program_folder.hpp"

#include "platform/core/runtime_errors.hpp"
#include "platform/core/symbolic_link.hpp"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::optional<std::string>& folder_in_place() {
    // A function-local static is made at its first use, so callers never see it uninitialised,
    // whatever the order of static initialisation.
    static std::optional<std::string> folder;
    return folder;
}

constexpr const char* executable_link = "/proc/self/exe";

struct executable_link_reading {
    std::string path; // empty when the link cannot be read
    int error = 0;
};

const executable_link_reading& executable() {
    // The kernel resolves every link on the way, and gives no path longer than a page.
    static const executable_link_reading reading = [] {
        const QByteArray path = link_target(executable_link);
        // errno is taken straight after the read, before other calls can change it.
        const int error = path.isEmpty() ? errno : 0;
        return executable_link_reading{path.toStdString(), error};
    }();
    return reading;
}

} // namespace

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // A slash at index 0 would otherwise give an empty folder.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string executable_path() { return executable().path; }

std::string program_folder() {
    if (folder_in_place()) {
        return *folder_in_place();
    }
    if (executable().path.empty()) {
        throw runtime_error(std::string("Dossier du programme introuvable : le lien ") +
                            executable_link + " ne peut être lu (" +
                            std::strerror(executable().error) + ")");
    }
    return folder_of(executable().path);
}

void set_program_folder(std::optional<std::string> folder) {
    folder_in_place() = std::move(folder);
}

} // namespace platform
