#include "platform/vcl/font_substitutes.hpp"

#include <QFont>
#include <QStringList>

namespace platform {

void substitute_windows_fonts() {
    // Liberation Sans and Nimbus Sans have Arial's widths; fontconfig would give a wider font.
    const QStringList narrow_sans{"Arial", "Liberation Sans", "Nimbus Sans"};
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial"}) {
        QFont::insertSubstitutions(family, narrow_sans);
    }
}

} // namespace platform
