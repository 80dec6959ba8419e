/*
 * Runs ask_whether_to_go_on while the modal box it shows is handed to look and then answered
 * through its button labelled Continuer. The answer returned is the one that call gave, not a
 * value chosen here.
 */
#pragma once

// The weather window's error box as the user answers it: shown for a message, looked at, then
// "Continuer".

#include "platform/lcl/error_box.hpp"
#include "tests/support/modal_window.hpp"

#include <QAbstractButton>
#include <QMessageBox>
#include <functional>
#include <gtest/gtest.h>
#include <string>

inline platform::error_box_answer
continue_in_error_box(const std::string& message, const std::function<void(QMessageBox&)>& look) {
    platform::error_box_answer answer = platform::error_box_answer::end_program;
    while_modal_shown([&] { answer = platform::ask_whether_to_go_on(message); },
                      [&](QWidget& box) {
                          auto* message_box = qobject_cast<QMessageBox*>(&box);
                          ASSERT_NE(message_box, nullptr);
                          look(*message_box);
                          // Every button with that text is clicked, and if none has it, none is
                          // clicked.
                          for (QAbstractButton* button : message_box->buttons()) {
                              if (button->text() == "Continuer") {
                                  button->click();
                              }
                          }
                      });
    return answer;
}
