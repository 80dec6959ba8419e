#pragma once

// The help window: fixed French explanations, three addresses as plain text, a framed picture
// and a contact line. It has no handlers; the main window shows it.

#include "ui_aide.h"

#include <QDialog>

namespace aide {

class TForm2 : public QDialog, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;

} // namespace aide
