#pragma once

// Stands in for the VCL labels' automatic size. Not QLabel as is: in a form without layouts it
// keeps the size the form gives it, however long its text.
//
// Labels that size themselves to their text, as the VCL's do: a label takes the size of its
// text; a word-wrapped one keeps its width and takes the height its text needs.

#include <QLabel>
#include <QWidget>

namespace platform {

void size_label_to_text(QLabel& label);

// Every label of the window.
void size_labels_to_text(QWidget& window);

} // namespace platform
