#pragma once

// Stands in for the runtime's name of the running program. Not
// QCoreApplication::applicationDirPath: the path is taken before the application object
// exists, as bytes that a QString would lose when they are not UTF-8, and a test must be able to
// put a folder of its own in its place.
//
// The folder of the running executable, where the weather window keeps its files. Tests point it
// at a temporary folder so that files "beside the program" are theirs.

#include <optional>
#include <string>

namespace platform {

// The path cut before its last "/": "/opt/app/prog" gives "/opt/app", "/prog" gives "/", and a
// path without "/" (the empty one included) gives an empty folder.
std::string folder_of(const std::string& path);

// The executable's full path from the system's link to the running process, symbolic links
// resolved, as the system's bytes, taken once at the first call; empty when the link cannot be
// read (the system gives none for a path of a page, 4,096 bytes, or more).
std::string executable_path();

// folder_of(executable_path()), unless a folder has been put in its place. Throws runtime_error
// when the executable's path cannot be had: the files beside the program are then nowhere to be
// found, and certainly not at the root.
std::string program_folder();

// Puts a folder in the place of the executable's (nothing gives the executable's back).
void set_program_folder(std::optional<std::string> folder);

} // namespace platform
