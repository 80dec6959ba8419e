#pragma once

// The calculator's standard error box, as the VCL shows an exception: an error icon, an OK
// button, the application's title as caption and the message followed by a full stop. Not
// QMessageBox::critical as is: it would read a message that looks like HTML as rich text.

#include <QString>

namespace platform {

// The caption is QCoreApplication::applicationName(), which the program sets to its title.
// A message too long to show is cut, its full stop with it (shown_text). Modal; returns when
// the user has closed the box.
void show_vcl_error_box(const QString& message);

} // namespace platform
