#pragma once

// What the calculator takes from the machine it runs on: the present moment and the current
// folder, which holds "ville.txt". A test points them at a fixed moment and its own folder.

#include "platform/core/date_time.hpp"

#include <QString>
#include <functional>

namespace calculator {

struct surroundings {
    std::function<platform::TDateTime()> now = platform::now;
    // Empty: the process's current folder.
    QString current_folder;
};

surroundings& current_surroundings();

} // namespace calculator
