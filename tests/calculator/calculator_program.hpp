#pragma once

// The calculator's three windows, all made at once and put in their globals, so that a test
// reaches the controls of each before it opens. The program makes the help window and the place
// editor only when they first open; the main window finds these in the globals and uses them.
// On pinned regional settings, at a fixed present moment and with a fresh temporary folder as
// the current folder. What would reach the error box is recorded instead.

#include "calculator/aide.hpp"
#include "calculator/rirarav_soleil.hpp"
#include "calculator/surroundings.hpp"
#include "calculator/ville.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/exception_guard.hpp"
#include "platform/vcl/font_substitutes.hpp"
#include "tests/support/modal_window.hpp"
#include "tests/support/scoped_locale.hpp"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class calculator_program {
public:
    explicit calculator_program(const QLocale& settings = french_settings(),
                                platform::TDateTime moment = platform::encode_date(2005, 12, 21) +
                                                             platform::encode_time(18, 0, 0, 0))
        : settings_(settings) {
        platform::substitute_windows_fonts();
        calculator::current_surroundings() = {[moment] { return moment; }, folder.path()};
        platform::set_exception_reporter([this](const std::exception& error) {
            reported.append(QString::fromUtf8(error.what()));
        });
        main_window_ = std::make_unique<rirarav_soleil::TForm1>();
        rirarav_soleil::Form1 = main_window_.get();
        help_window_ = std::make_unique<aide::TForm2>();
        aide::Form2 = help_window_.get();
        place_editor_ = std::make_unique<ville::TForm3>();
        ville::Form3 = place_editor_.get();
    }

    ~calculator_program() {
        ville::Form3 = nullptr;
        aide::Form2 = nullptr;
        rirarav_soleil::Form1 = nullptr;
        platform::set_exception_reporter(nullptr);
        calculator::current_surroundings() = {};
    }

    calculator_program(const calculator_program&) = delete;
    calculator_program& operator=(const calculator_program&) = delete;

    rirarav_soleil::TForm1& main_window() { return *main_window_; }
    aide::TForm2& help_window() { return *help_window_; }
    ville::TForm3& place_editor() { return *place_editor_; }

    QString place_file_path() const { return folder.filePath("ville.txt"); }

    void put_place_file(const QByteArray& bytes) const {
        QFile file(place_file_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray place_file() const {
        QFile file(place_file_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Runs inside while window is shown modally by open (a click on the main window), then
    // ends the modal showing if inside left it open, so that a failed check cannot hang.
    static void while_modal(QDialog& window, const std::function<void()>& open,
                            const std::function<void()>& inside) {
        while_modal_shown(open, [&](QWidget& shown) {
            EXPECT_EQ(&shown, &window);
            inside();
        });
    }

    QTemporaryDir folder;
    QStringList reported;

private:
    scoped_locale settings_;
    std::unique_ptr<rirarav_soleil::TForm1> main_window_;
    std::unique_ptr<aide::TForm2> help_window_;
    std::unique_ptr<ville::TForm3> place_editor_;
};
