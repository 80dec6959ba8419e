#pragma once

// The calculator's main window. The window class inherits its generated form (rirarav_soleil.ui),
// so each control is a member under its form name; the handlers are methods under their names,
// and the platform pieces in platform/vcl/ stand in for what the window expects of its toolkit.

#include "platform/vcl/form_on_first_use.hpp"
#include "ui_rirarav_soleil.h"

#include <QMainWindow>
#include <QString>

class QShowEvent;

namespace aide {
class TForm2;
}
namespace ville {
class TForm3;
}

namespace rirarav_soleil {

class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void FormShow(QObject* Sender);
    void villeChange(QObject* Sender);
    void latitudeChange(QObject* Sender);
    void longitudeChange(QObject* Sender);
    void calculerClick(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Aide1Click(QObject* Sender);
    void Quitter1Click(QObject* Sender);
    // Shows the help window without making it modal; nothing calls it.
    void BitBtn1Click(QObject* Sender);

    // Refills ville from "ville.txt" when the file exists; nothing is selected afterwards.
    void Charge_Villes();
    // calculer is enabled while a place is selected and both coordinates are non-blank.
    void Validite();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The help window (Form2) and the place editor (Form3), opened from here only.
    platform::form_on_first_use<aide::TForm2> help_window_;
    platform::form_on_first_use<::ville::TForm3> place_editor_;
};

// text with every occurrence of searched replaced, the search starting again from the
// beginning each time; replacement must not contain searched.
QString Remplace_Chaine(QString text, QString searched, QString replacement);

// The main window of the program.
extern TForm1* Form1;

} // namespace rirarav_soleil
