// The refresh: the saved answer turned into the window's caption, labels and icon.

#include "platform/application/png_image.hpp"
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/program_folder.hpp"
#include "platform/lcl/string_list.hpp"
#include "weather/display_texts.hpp"
#include "weather/skyfeed.hpp"
#include "weather/unit_variable_for_one_call.hpp"
#include "weather/window_text.hpp"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTextDocument>

namespace skyfeed {

namespace {

// Labels size themselves to their text.
void show_text(QLabel* label, const std::string& text) {
    label->setText(shown_text(text));
    label->adjustSize();
}

// The sky condition shares its row with the label after it: a text wider than the room before
// that label is cut there with "…", and the whole of it is the tooltip, shown as plain text.
void show_condition(QLabel* condition, const QLabel* next, const std::string& text) {
    show_text(condition, text);
    const int room = next->x() - condition->x();
    const QString whole = condition->text();
    condition->setToolTip(condition->width() > room ? Qt::convertFromPlainText(whole) : QString());
    // The label may need a pixel or two more than the metrics give the cut text.
    for (int width = room; condition->width() > room && !condition->text().isEmpty();
         width -= condition->width() - room) {
        condition->setText(condition->fontMetrics().elidedText(whole, Qt::ElideRight, width));
        condition->adjustSize();
    }
}

// A file that opens but holds no PNG picture leaves the picture in place.
void load_icon(const std::string& path) {
    if (IMAG == nullptr) {
        throw platform::runtime_error("The window has no image control for the weather icon");
    }
    const QImage picture =
        platform::png_image(QByteArray::fromStdString(platform::read_file_bytes(path)));
    if (picture.isNull()) {
        throw platform::runtime_error("\"" + path + "\" is not a readable PNG picture");
    }
    IMAG->setPixmap(QPixmap::fromImage(picture));
    IMAG->adjustSize();
}

} // namespace

void TForm1::MISE_A_JOUR() {
    CHEMIN = platform::program_folder();
    // Every refresh reads the dictionary afresh; none exists between refreshes.
    const unit_variable_for_one_call dictionary(TRADUCTIONS,
                                                std::make_unique<platform::string_list>());
    TRADUCTIONS->load_from_file(platform::program_folder() + "/Dictionnaire.ini");
    ASSIGNE_METEO(CHEMIN + "/weather.xml");

    QLabel* const labels[] = {Label1, Label2, Label3, Label4,  Label5,  Label6,
                              Label7, Label8, Label9, Label10, Label11, Label12};
    const display_writer out{
        [](const std::string& text) { FORM1->setWindowTitle(shown_text(text)); },
        [this, &labels](int label, const std::string& text) {
            if (label == 9) {
                show_condition(Label9, Label8, text);
            } else {
                show_text(labels[label - 1], text);
            }
        },
        load_icon,
    };
    write_observation(CONDMETEO, current_date(), CHEMIN, &TForm1::TRADUIRE, out);
}

} // namespace skyfeed
