#pragma once

// Names as the XML reader takes them without namespace processing: XML 1.0's name characters
// (its fifth edition), with at most one colon, which neither starts nor ends the name, and a name
// start character at the start of each part.

#include <QStringView>

namespace platform {

// Index of the first character at which name stops being such a name (the colon when one ends
// it), or -1 when it is one.
qsizetype first_fault_in_qualified_name(QStringView name);

} // namespace platform
