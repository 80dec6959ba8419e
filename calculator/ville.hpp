#pragma once

// The place-list editor: the user adds and removes entries of "ville.txt" in a list that is
// written back whole each time the editor closes, after which the main window reloads its list.

#include "platform/core/runtime_errors.hpp"
#include "ui_ville.h"

#include <QDialog>
#include <optional>

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace ville {

class TForm3 : public QDialog, public Ui::TForm3 {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormShow(QObject* Sender);
    // Writes "ville.txt" and reloads the main window's list; when either fails, the editor
    // stays open. After a show that could not read the file, it writes nothing, reports that
    // error again and lets the editor close.
    void FormClose(QObject* Sender);
    void villeChange(QObject* Sender);
    void latitudeChange(QObject* Sender);
    void longitudeChange(QObject* Sender);
    void ajouterClick(QObject* Sender);
    void listeClick(QObject* Sender);
    void supprimerClick(QObject* Sender);

    // ajouter is enabled while the name and both coordinates are non-blank and hold only
    // characters of the code page of "ville.txt".
    void Validite();
    void Enreg_Villes();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Why the file could not be read at the last show; a missing file is no error.
    std::optional<platform::file_error> unread_file_error_;
};

extern TForm3* Form3;

} // namespace ville
