#pragma once

// The windows are drawn in the Windows fonts MS Sans Serif, Tahoma and Arial. Where a system
// lacks them, fonts of the same widths stand in, so that the texts keep to their places.

namespace platform {

// Call once, before the first window is made.
void substitute_windows_fonts();

} // namespace platform
