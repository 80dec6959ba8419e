/*
 * Shows an exception's message in a modal box and ends the program when the user chooses to.
 * box_is_up is set only by box_up_while, and only for as long as ask_ runs. An exception reported
 * in that time ends the program rather than opening a second box.
 */
#include "platform/lcl/error_box.hpp"

#include "platform/core/shown_text.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

bool box_is_up = false;

class box_up_while {
public:
    box_up_while() { box_is_up = true; }
    ~box_up_while() { box_is_up = false; }
    box_up_while(const box_up_while&) = delete;
    box_up_while& operator=(const box_up_while&) = delete;
};

} // namespace

bool error_box_is_up() { return box_is_up; }

error_box_answer ask_whether_to_go_on(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    shown_text(QString::fromUtf8(message)));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Continuer abandonne l’action qui a échoué. Quitter le "
                                          "programme le ferme aussitôt, sans rien enregistrer."));
    QPushButton* go_on = box.addButton(QStringLiteral("Continuer"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Quitter le programme"), QMessageBox::DestructiveRole);
    box.setDefaultButton(go_on);
    // Enter and Escape both choose going on, so closing the box never ends the program.
    box.setEscapeButton(go_on);
    box.exec();
    return box.clickedButton() == go_on ? error_box_answer::go_on : error_box_answer::end_program;
}

void end_program_at_once() {
    // Every C output stream is flushed first, since _Exit runs no handlers and no destructors.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

error_box::error_box(ask_function ask, end_function end)
    : ask_(std::move(ask)), end_(std::move(end)) {}

void error_box::operator()(const std::exception& error) const {
    if (box_is_up) {
        end_();
        return;
    }
    error_box_answer answer = error_box_answer::end_program;
    try {
        box_up_while up;
        answer = ask_(error.what());
    } catch (...) {
        answer = error_box_answer::end_program;
    }
    if (answer == error_box_answer::end_program) {
        end_();
    }
}

} // namespace platform
