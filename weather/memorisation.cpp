// Memorisation of the place and of the window's position: "Memorisation" takes the code
// requested last into the hidden edit, closing the window does the same, and the property store
// keeps the edit's text and the window's top and left edges in "meteo.ini" of the current
// folder: read at the first show, before the window is visible and so before its first
// activation; written once the window has closed (both in skyfeed.cpp).

#include "platform/lcl/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <algorithm>
#include <limits>

namespace skyfeed {

void TForm1::add_stored_properties() {
    IniPropStorage.add_text_property(
        "Edit1_Text", [this] { return Edit1->text().toStdString(); },
        [this](const std::string& text) { Edit1->setText(QString::fromStdString(text)); });
    // A stored edge near the top of the integer range would put the far edge beyond it; the
    // window is brought onto a screen right after, so the nearest representable place will do.
    IniPropStorage.add_integer_property(
        "Form1_Top", [this] { return y(); },
        [this](int top) { move(x(), std::min(top, std::numeric_limits<int>::max() - height())); });
    IniPropStorage.add_integer_property(
        "Form1_Left", [this] { return x(); },
        [this](int left) { move(std::min(left, std::numeric_limits<int>::max() - width()), y()); });
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    Edit1->setText(QString::fromStdString(VILLE));
    Button1->setEnabled(false);
}

void TForm1::FormClose(QObject* /*Sender*/) {
    Edit1->setText(QString::fromStdString(VILLE));
    VILLES.reset();
}

} // namespace skyfeed
