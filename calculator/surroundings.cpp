/*
 * Keeps one surroundings for the whole process, made on first use and shared by every caller.
 */
#include "calculator/surroundings.hpp"

namespace calculator {

surroundings& current_surroundings() {
    static surroundings the_surroundings;
    return the_surroundings;
}

} // namespace calculator
