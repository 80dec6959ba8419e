#pragma once

// The weather window in a temporary program folder, with its feed settings pointed at a loopback
// port, and the status bar's texts written down in the order they were shown.

#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/text_memo.hpp"
#include "tests/support/pinned_locale.hpp"
#include "tests/weather/png_picture.hpp"
#include "tests/weather/program_folder_fixture.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The feed document every good answer carries, and the place the window then shows.
inline std::string feed_document() {
    return platform::read_file_bytes(FIXTURES_DIR "/complete.xml");
}
inline const std::string shown_place = "Paris, France";

// What the window shows before an exchange, so that a refresh shows in Label1.
inline const std::string earlier_place = "(earlier place)";
inline const std::string earlier_file = "(earlier answer)";

class feed_exchange_fixture : public program_folder_fixture {
protected:
    void SetUp() override {
        program_folder_fixture::SetUp();
        write("villes.ini", "Paris=FRXX0076\n");
        write("Dictionnaire.ini", "Mostly Cloudy=plutôt nuageux\nrising=en hausse\n");
        write("icons/28.png", png(QSize(16, 16)));
        window = std::make_unique<skyfeed::TForm1>();
        QObject::connect(window->BarStatus, &QStatusBar::messageChanged,
                         [this](const QString& text) { statuses.push_back(text.toStdString()); });
    }

    void TearDown() override {
        window.reset();
        program_folder_fixture::TearDown();
    }

    // Settings with this host, held as start-up holds them.
    void aim_at(const std::string& host) {
        write("flux.ini",
              "FeedHost=" + host + "\nFeedPartnerId=0123456789\nFeedAccessKey=0123456789abcdef\n");
        ASSERT_EQ(skyfeed::hold_feed_settings(folder()), "");
        feed_host = host;
    }
    void aim_at(std::uint16_t port) { aim_at("127.0.0.1:" + std::to_string(port)); }

    // As after an earlier exchange: the memo holds its answer, the file and the display another.
    void after_an_earlier_exchange() {
        skyfeed::MEMOHTML->set_text(feed_document());
        write("weather.xml", earlier_file);
        window->Label1->setText(QString::fromStdString(earlier_place));
        forget_statuses();
    }

    // The bar tells only changes of its text: a text shown again must first go.
    void forget_statuses() {
        window->BarStatus->clearMessage();
        statuses.clear();
    }

    std::function<std::size_t()> progress() const {
        return [this] {
            return statuses.size();
        };
    }

    static bool wait_for(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 5000);
    }

    // Waits for the expected texts, then a little longer so that stray ones show too.
    void settle_on(const std::vector<std::string>& expected) {
        if (wait_for([&] { return statuses == expected; })) {
            QTest::qWait(50);
        }
    }

    std::string saved_file() {
        try {
            return platform::read_file_bytes(folder() + "/weather.xml");
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    std::string place_shown() const { return window->Label1->text().toStdString(); }

    std::string disconnected() const { return "Déconnecté du site " + feed_host; }
    std::string no_answer() const {
        return "Aucune réponse exploitable de " + feed_host + " Erreur...";
    }

    pinned_locale locale{"C.UTF-8"};
    std::unique_ptr<skyfeed::TForm1> window;
    std::vector<std::string> statuses;
    std::string feed_host;
};
