/*
 * Tests error_box, a reporter built from an asking function and an ending function, and
 * ask_whether_to_go_on, the real modal dialog. The asking function gets the exception's message
 * and answers go_on or end_program. An end_program answer, or a failure while asking, calls the
 * ending function. An exception raised while a box is up ends the program without asking again.
 * The dialog tests act on the shown QMessageBox from while_modal_shown's callback, reading its
 * texts and pressing a button or Escape.
 */
#include "platform/core/exception_guard.hpp"
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/error_box.hpp"
#include "tests/support/messages_too_long.hpp"
#include "tests/support/modal_window.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Holds the messages the asking function received and the number of calls to the ending function.
struct recorded {
    std::vector<std::string> asked;
    int ended = 0;
};

// record is captured by reference, so it must outlive the box; answer is copied into the lambda.
error_box recording_box(recorded& record, std::function<error_box_answer()> answer) {
    return error_box(
        [&record, answer](const std::string& message) {
            record.asked.push_back(message);
            return answer();
        },
        [&record] { ++record.ended; });
}

} // namespace

TEST(ErrorBox, TheUsersAnswerDecidesWhetherTheProgramEnds) {
    struct example {
        const char* name;
        std::function<error_box_answer()> answer;
        int ended;
    };
    const example examples[] = {
        {"go on", [] { return error_box_answer::go_on; }, 0},
        {"end", [] { return error_box_answer::end_program; }, 1},
        {"box fails", []() -> error_box_answer { throw std::bad_alloc(); }, 1},
    };
    for (const example& e : examples) {
        recorded record;
        // The box is called straight with an exception, as the exception reporter would call it.
        recording_box(record, e.answer)(list_index_error(3));
        EXPECT_EQ(record.asked, std::vector<std::string>{"List index (3) out of bounds"}) << e.name;
        EXPECT_EQ(record.ended, e.ended) << e.name;
    }
}

TEST(ErrorBox, AnExceptionWhileTheBoxIsUpEndsTheProgram) {
    recorded record;
    error_box box = recording_box(record, [&] {
        // This second exception comes while the box for "first" is still up. The same box receives
        // it and ends the program without asking, so asked holds only "first" and ended is 1, even
        // though the answer was go_on.
        guarded([] { throw runtime_error("second"); });
        return error_box_answer::go_on;
    });
    set_exception_reporter(box);
    guarded([] { throw runtime_error("first"); });
    set_exception_reporter(nullptr);
    EXPECT_EQ(record.asked, std::vector<std::string>{"first"});
    EXPECT_EQ(record.ended, 1);

    // Once the box is down, the next exception gets a box of its own.
    recorded later;
    // A fresh box asks and does not end, so the up state was cleared once the first box returned.
    recording_box(later, [] { return error_box_answer::go_on; })(runtime_error("third"));
    EXPECT_EQ(later.asked, std::vector<std::string>{"third"});
    EXPECT_EQ(later.ended, 0);
}

TEST(ErrorBox, ShowsTheMessageAsTypedAndMapsItsButtons) {
    struct example {
        const char* press; // a button's text, or nothing for the Escape key
        error_box_answer answer;
    };
    const example examples[] = {
        {"Continuer", error_box_answer::go_on},
        {"Quitter le programme", error_box_answer::end_program},
        {nullptr, error_box_answer::go_on},
    };
    // Markup and an ampersand in the message must come out literally, which the plain-text format
    // checked below ensures.
    const std::string message = "Cannot open <b>villes.ini</b> & go";
    for (const example& e : examples) {
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QString explanation;
        QStringList buttons;
        // Starting from end_program, the Escape case can only pass if Escape really answered
        // go_on.
        error_box_answer answer = error_box_answer::end_program;
        while_modal_shown([&] { answer = ask_whether_to_go_on(message); },
                          [&](QWidget& shown_box) {
                              auto* box = qobject_cast<QMessageBox*>(&shown_box);
                              ASSERT_NE(box, nullptr);
                              shown = box->text();
                              format = box->textFormat();
                              explanation = box->informativeText();
                              for (const QAbstractButton* button : box->buttons()) {
                                  buttons.push_back(button->text());
                              }
                              // Sorted, so the check does not depend on the order the style lays
                              // the buttons out.
                              buttons.sort();
                              if (e.press == nullptr) {
                                  QTest::keyClick(box, Qt::Key_Escape);
                                  return;
                              }
                              for (QAbstractButton* button : box->buttons()) {
                                  if (button->text() == QString::fromUtf8(e.press)) {
                                      button->click();
                                  }
                              }
                          });
        EXPECT_EQ(answer, e.answer) << (e.press ? e.press : "Escape");
        // The exception's own message as it is; the box's own texts in French.
        EXPECT_EQ(shown.toStdString(), message);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(explanation.toStdString(),
                  "Continuer abandonne l’action qui a échoué. Quitter le programme le ferme "
                  "aussitôt, sans rien enregistrer.");
        EXPECT_EQ(buttons, QStringList({"Continuer", "Quitter le programme"}));
    }
}

TEST(ErrorBox, ShowsTheStartOfAMessageTooLongToShow) {
    // Each long message must show only its cut start; Escape closes the box and answers go_on.
    for (const message_too_long& message : messages_too_long()) {
        SCOPED_TRACE(message.name);
        error_box_answer answer = error_box_answer::end_program;
        while_modal_shown([&] { answer = ask_whether_to_go_on(message.text.toStdString()); },
                          [&](QWidget& shown) {
                              auto* box = qobject_cast<QMessageBox*>(&shown);
                              ASSERT_NE(box, nullptr);
                              expect_shown_cut(message.text, *box);
                              QTest::keyClick(box, Qt::Key_Escape);
                          });
        EXPECT_EQ(answer, error_box_answer::go_on);
    }
}

TEST(ErrorBox, TellsWhileItIsUp) {
    bool up_while_asked = false;
    error_box box(
        [&](const std::string&) {
            // error_box_is_up is read inside the asking function, the only time it should be true;
            // before and after the call it is false.
            up_while_asked = error_box_is_up();
            return error_box_answer::go_on;
        },
        [] {});
    EXPECT_FALSE(error_box_is_up());
    box(runtime_error("failed"));
    EXPECT_TRUE(up_while_asked);
    EXPECT_FALSE(error_box_is_up());
}

TEST(ErrorBoxDeathTest, EndingTheProgramRunsNoExitHandling) {
    // The threadsafe style runs the death test in a freshly executed copy of the test program, not
    // in a fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // "ending$" requires stderr to end with "ending", so any text from the atexit handler fails
    // the match. The exit code must also be EXIT_FAILURE.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("exit handling ran", stderr); });
            std::fputs("ending", stderr);
            end_program_at_once();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "ending$");
}
