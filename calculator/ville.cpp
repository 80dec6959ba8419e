/*
 * Runs the place-list editor. Each show asked for by the program fills the list, sorted, from the
 * place file. Edits to the fields enable ajouter, which puts a new entry in the list, and a
 * selection enables supprimer, which removes one. On close, FormClose writes the whole list back
 * and has Form1 reload its places. Every handler runs through the exception guard, so an exception
 * in FormClose refuses the close.
 */
#include "calculator/ville.hpp"

#include "calculator/place_file.hpp"
#include "calculator/rirarav_soleil.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/vcl/enter_clicks_button.hpp"
#include "platform/vcl/label_auto_size.hpp"
#include "platform/vcl/sorted_lists.hpp"
#include "platform/vcl/text_trim.hpp"
#include "platform/vcl/windows1252.hpp"
#include "ville_form_position.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStringList>

namespace ville {

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // The sizeable border of an ordinary window, with all its title-bar buttons.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // Places the dialog at the position stored for this form before its first show.
    move(Ui::TForm3_position);
    platform::size_labels_to_text(*this);
    platform::let_enter_click_focused_buttons(*this);

    // Each edit, click and selection change runs its handler guarded, so an exception is reported
    // and never reaches Qt's event loop.
    platform::connect_guarded(ville, &QLineEdit::textChanged, this, &TForm3::villeChange);
    platform::connect_guarded(latitude, &QLineEdit::textChanged, this, &TForm3::latitudeChange);
    platform::connect_guarded(longitude, &QLineEdit::textChanged, this, &TForm3::longitudeChange);
    platform::connect_guarded(ajouter, &QPushButton::clicked, this, &TForm3::ajouterClick);
    platform::connect_guarded(liste, &QListWidget::itemSelectionChanged, this, &TForm3::listeClick);
    platform::connect_guarded(supprimer, &QPushButton::clicked, this, &TForm3::supprimerClick);
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show that comes from the window system rather than from the program does not reload the
    // list.
    if (!event->spontaneous()) {
        platform::guarded([this] { FormShow(this); });
    }
}

void TForm3::closeEvent(QCloseEvent* event) {
    // closing stays false when FormClose throws. The guard has then reported the exception, and
    // ignoring the event keeps the editor open.
    bool closing = false;
    platform::guarded([&] {
        FormClose(this);
        closing = true;
    });
    if (closing) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Escape would hide the editor past its close handling, leaving "ville.txt" unwritten.
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::FormShow(QObject* /*Sender*/) {
    // Cleared first, so a missing file, or one read without error, lets the next close write the
    // list.
    unread_file_error_.reset();
    if (!calculator::place_file_exists()) {
        return;
    }
    try {
        calculator::read_place_file(
            [this](QStringList lines) { platform::fill_sorted(*liste, std::move(lines)); });
    } catch (const platform::file_error& error) {
        // Kept so that the close does not write back a partly read list. It is rethrown so that
        // the show's guard reports it now.
        unread_file_error_ = error;
        throw;
    }
}

void TForm3::FormClose(QObject* /*Sender*/) {
    if (unread_file_error_) {
        // Written back, the part of the file that was read would replace the whole of it; and
        // refusing the close would trap the user. Say why nothing is written, and close.
        platform::report_exception(*unread_file_error_);
        return;
    }
    Enreg_Villes();
    // Reached only once the write has succeeded.
    rirarav_soleil::Form1->Charge_Villes();
}

void TForm3::Validite() {
    // "ville.txt" would hold a character its code page lacks as "?".
    const auto usable = [](const QLineEdit* field) {
        return !platform::trim_controls_and_blanks(field->text()).isEmpty() &&
               platform::encodable_in_windows1252(field->text());
    };
    ajouter->setEnabled(usable(ville) && usable(latitude) && usable(longitude));
}

void TForm3::villeChange(QObject* /*Sender*/) { Validite(); }

void TForm3::latitudeChange(QObject* /*Sender*/) { Validite(); }

void TForm3::longitudeChange(QObject* /*Sender*/) { Validite(); }

void TForm3::ajouterClick(QObject* /*Sender*/) {
    // Row 0 takes no account of the sort order, so the new entry shows at the top until the list
    // is read from the file again.
    platform::insert_unsorted(
        *liste, 0, calculator::place_entry(ville->text(), latitude->text(), longitude->text()));
}

void TForm3::listeClick(QObject* /*Sender*/) { supprimer->setEnabled(true); }

void TForm3::supprimerClick(QObject* /*Sender*/) {
    // Only the first selected item is removed. takeItem hands that item over to the caller, hence
    // the delete.
    const QList<QListWidgetItem*> selected = liste->selectedItems();
    if (!selected.isEmpty()) {
        delete liste->takeItem(liste->row(selected.first()));
    }
    // With no current item and no selection, another click of supprimer removes nothing until the
    // user picks an entry again.
    liste->setCurrentItem(nullptr);
    liste->clearSelection();
    Validite();
}

void TForm3::Enreg_Villes() {
    // Entries are written one per row, in the list's present order.
    QStringList entries;
    for (int i = 0; i < liste->count(); ++i) {
        entries.append(liste->item(i)->text());
    }
    calculator::write_place_file(entries);
}

} // namespace ville
