#pragma once

// Stands in for the Windows runtime's Trim. Not QString::trimmed, which takes away a no-break
// space and leaves the other control characters.
//
// Trimming as the Windows runtime trims: every character with a code from 0 to 32 goes, at
// either end; other white space (a no-break space, for one) stays.

#include <QString>
#include <QStringView>

namespace platform {

QString trim_controls_and_blanks(QStringView text);

} // namespace platform
