#pragma once

// Stands in for the LCL's standard exception box. Not QMessageBox::critical as is: the user
// chooses between going on and ending the program without close handling, and an exception
// that comes while the box is up must end the program.
//
// The standard error box: the reporter that the programs give set_exception_reporter(). It shows
// an exception's message in a modal box; the user goes on (the failed handler stays abandoned)
// or ends the program at once, so that no close handling runs and nothing is saved.

#include <exception>
#include <functional>
#include <string>

namespace platform {

enum class error_box_answer { go_on, end_program };

// While a box is on the screen, the window under it has lost the focus to the box only.
bool error_box_is_up();

// The modal box itself; its message is shown as plain text, cut when it is too long to show
// (shown_text), and its own texts are French.
error_box_answer ask_whether_to_go_on(const std::string& message);

// No close handling, no destructors, no settings written.
[[noreturn]] void end_program_at_once();

class error_box {
public:
    using ask_function = std::function<error_box_answer(const std::string& message)>;
    using end_function = std::function<void()>;

    explicit error_box(ask_function ask = ask_whether_to_go_on,
                       end_function end = end_program_at_once);

    // An exception that arrives while a box is up, or one out of the box itself, ends the
    // program: the user could otherwise be caught between boxes.
    void operator()(const std::exception& error) const;

private:
    ask_function ask_;
    end_function end_;
};

} // namespace platform
