/*
 * Runs the calculator's main window: each show made by the program clears the eight result labels,
 * resets the offset and the date, and reloads the place list from the place file. Picking a place
 * copies its coordinates into the two fields, and any change of place or field recomputes whether
 * calculer is enabled. calculer makes the typed decimal separator match the user's settings, calls
 * GET_SUNTIME and sets all eight labels. Handlers are connected through platform::connect_guarded,
 * and the global Form1 is the window that Quitter1Click closes.
 */
#include "calculator/rirarav_soleil.hpp"

#include "calculator/aide.hpp"
#include "calculator/place_file.hpp"
#include "calculator/surroundings.hpp"
#include "calculator/ville.hpp"
#include "platform/application/client_area.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/vcl/enter_clicks_button.hpp"
#include "platform/vcl/label_auto_size.hpp"
#include "platform/vcl/locale_numbers.hpp"
#include "platform/vcl/long_time_format.hpp"
#include "platform/vcl/sorted_lists.hpp"
#include "platform/vcl/text_trim.hpp"
#include "rirarav_soleil_form_position.hpp"
#include "suntime/UHeureSoleil.hpp"

#include <QIcon>
#include <QPixmap>
#include <QShowEvent>
#include <array>
#include <utility>

// The window's icon as XPM source: made straight from it, the picture costs no image reader,
// which would load every image format plug-in to recognise it.
#include "calculator/images/sun_icon.xpm"

namespace rirarav_soleil {

TForm1* Form1 = nullptr;

namespace {

// The offset of local time that each show puts back, an item of decalage_horaire.
const auto offset_at_show = QStringLiteral("1");

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), help_window_(aide::Form2), place_editor_(::ville::Form3) {
    setupUi(this);
    setWindowIcon(QPixmap(sun_icon));
    // A single fixed border: the system menu and the close button, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    platform::keep_client_area_fixed(*this, size());
    move(Ui::TForm1_position);
    platform::size_labels_to_text(*this);
    platform::let_enter_click_focused_buttons(*this);

    platform::connect_guarded(ville, &QComboBox::activated, this, &TForm1::villeChange);
    platform::connect_guarded(latitude, &QLineEdit::textChanged, this, &TForm1::latitudeChange);
    platform::connect_guarded(longitude, &QLineEdit::textChanged, this, &TForm1::longitudeChange);
    platform::connect_guarded(calculer, &QPushButton::clicked, this, &TForm1::calculerClick);
    platform::connect_guarded(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    platform::connect_guarded(Aide1, &QAction::triggered, this, &TForm1::Aide1Click);
    platform::connect_guarded(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shows that come from the window system, such as a restore, are spontaneous and skip
    // FormShow, so only a show made by the program resets the fields and the list.
    if (!event->spontaneous()) {
        platform::guarded([this] { FormShow(this); });
    }
}

void TForm1::FormShow(QObject* /*Sender*/) {
    for (QLabel* label : {leve_reel, leve_civil, leve_nautique, leve_astronomique, rirarav_reel,
                          rirarav_civil, rirarav_nautique, rirarav_astronomique}) {
        label->setText(QString());
        platform::size_label_to_text(*label);
    }
    decalage_horaire->setCurrentText(offset_at_show);
    date_recherche->set_value(calculator::current_surroundings().now());
    // Reloaded at each programmatic show, so the list follows the place file as it stands then.
    Charge_Villes();
}

void TForm1::Charge_Villes() {
    // With no place file the list is left as it is and no error is raised.
    if (!calculator::place_file_exists()) {
        return;
    }
    // fill_sorted receives all lines at once; when reading fails part-way, the lines read so far
    // still fill the list before the exception leaves.
    calculator::read_place_file(
        [this](QStringList lines) { platform::fill_sorted(*ville, std::move(lines)); });
}

void TForm1::villeChange(QObject* /*Sender*/) {
    const calculator::place_coordinates coordinates =
        calculator::place_entry_coordinates(ville->itemText(ville->currentIndex()));
    latitude->setText(coordinates.latitude);
    longitude->setText(coordinates.longitude);
    Validite();
}

void TForm1::Validite() {
    // A place must be selected even when both coordinates are typed by hand; fields holding only
    // blanks or control codes count as empty.
    calculer->setEnabled(ville->currentIndex() >= 0 &&
                         !platform::trim_controls_and_blanks(latitude->text()).isEmpty() &&
                         !platform::trim_controls_and_blanks(longitude->text()).isEmpty());
}

void TForm1::latitudeChange(QObject* /*Sender*/) { Validite(); }

void TForm1::longitudeChange(QObject* /*Sender*/) { Validite(); }

void TForm1::calculerClick(QObject* /*Sender*/) {
    try {
        // Either separator as typed becomes the one of the user's settings.
        const QString separator = platform::decimal_separator();
        for (QLineEdit* field : {longitude, latitude}) {
            QString text = field->text();
            for (const QString& typed : {QStringLiteral("."), QStringLiteral(",")}) {
                if (typed != separator) {
                    text = Remplace_Chaine(text, typed, separator);
                }
            }
            field->setText(text);
        }

        const platform::TDateTime day = date_recherche->value();
        const double north = platform::text_to_double(latitude->text());
        // GET_SUNTIME gets the typed longitude with its sign flipped: "2,35" is passed as -2.35.
        const double west = -platform::text_to_double(longitude->text());
        const double offset = platform::text_to_integer(decalage_horaire->currentText());
        const UHeureSoleil::THSunRecord times = UHeureSoleil::GET_SUNTIME(day, north, west, offset);

        const std::array<std::pair<QLabel*, platform::TDateTime>, 8> shown{{
            {leve_reel, times.SAUBEREEL},
            {leve_civil, times.SAUBECIVI},
            {leve_nautique, times.SAUBENAUT},
            {leve_astronomique, times.SAUBEASTR},
            {rirarav_reel, times.SCREPREEL},
            {rirarav_civil, times.SCREPCIVI},
            {rirarav_nautique, times.SCREPNAUT},
            {rirarav_astronomique, times.SCREPASTR},
        }};
        // Every time is formatted before any label changes, so a formatting exception leaves all
        // eight labels as they were.
        std::array<QString, 8> texts;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            texts[i] = platform::long_time_text(shown[i].second);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            shown[i].first->setText(texts[i]);
            platform::size_label_to_text(*shown[i].first);
        }
    } catch (...) {
        // A calculation that fails shows nothing and leaves the times as they were.
    }
}

void TForm1::Button2Click(QObject* /*Sender*/) { place_editor_->exec(); }

void TForm1::Aide1Click(QObject* /*Sender*/) { help_window_->exec(); }

// Unlike Aide1Click's exec, show does not block the main window.
void TForm1::BitBtn1Click(QObject* /*Sender*/) { help_window_->show(); }

void TForm1::Quitter1Click(QObject* /*Sender*/) { Form1->close(); }

QString Remplace_Chaine(QString text, QString searched, QString replacement) {
    // An empty search text would match at 0 forever, so it returns the text unchanged.
    if (searched.isEmpty()) {
        return text;
    }
    // Each pass searches again from the start: "1.2.3" with "." and "," gives "1,2,3".
    for (qsizetype found = text.indexOf(searched); found >= 0; found = text.indexOf(searched)) {
        text = text.left(found) + replacement + text.mid(found + searched.size());
    }
    return text;
}

} // namespace rirarav_soleil
