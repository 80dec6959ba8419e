#pragma once

// The weather window against the sample feed on 127.0.0.1: a fresh program folder (place list,
// dictionary, icons, feed settings pointing at the feed) and a fresh current folder, where
// "meteo.ini" lives. A "run" is one window from its creation to its close, as one start of the
// program would be.

#include "tests/weather/png_picture.hpp"
#include "tests/weather/program_folder_fixture.hpp"
#include "tools/sample_feed_listener.hpp"
#include "weather/feed_settings.hpp"
#include "weather/skyfeed.hpp"

#include <QAction>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

class sample_feed_fixture : public program_folder_fixture {
protected:
    void SetUp() override {
        program_folder_fixture::SetUp();
        ASSERT_TRUE(working_folder_.isValid());
        previous_folder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(working_folder_.path()));

        feed_.on_answer = [this](const QByteArray& summary) {
            answers_.push_back(summary);
        };
        ASSERT_TRUE(feed_.listen(0)) << feed_.error_string().toStdString();
        write("flux.ini", "FeedHost=127.0.0.1:" + std::to_string(feed_.port()) +
                              "\nFeedPartnerId=0123456789\nFeedAccessKey=0123456789abcdef\n");
        ASSERT_EQ(skyfeed::hold_feed_settings(folder()), "");
        write("Dictionnaire.ini", "");
        for (int number = 0; number <= 47; ++number) {
            write("icons/" + std::to_string(number) + ".png", png(QSize(2, 2)));
        }
        write("icons/na.png", png(QSize(2, 2)));
        skyfeed::VILLE.clear();
    }

    void TearDown() override {
        window.reset();
        skyfeed::VILLE.clear();
        QDir::setCurrent(previous_folder_);
        program_folder_fixture::TearDown();
    }

public:
    // "meteo.ini" and the like, in the current folder.
    void write_here(const std::string& name, const std::string& bytes) {
        QFile file(working_folder_.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string read_here(const std::string& name) const {
        QFile file(working_folder_.filePath(QString::fromStdString(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            return "(none)";
        }
        return file.readAll().toStdString();
    }

    // A new run: the unit's code of the previous one is gone with its process.
    void start() {
        window.reset();
        skyfeed::VILLE.clear();
        window = std::make_unique<skyfeed::TForm1>();
        expect_answer([this] { window->show(); });
    }

    // Runs an action that makes the window request once, and waits for the answer to be shown.
    template <typename Action> void expect_answer(Action&& action) {
        const std::size_t before = answers_.size();
        window->BarStatus->clearMessage();
        action();
        // The end of the exchange; "Fini." stays when the refresh failed.
        const QString shown = QStringLiteral("Déconnecté du site 127.0.0.1:%1").arg(feed_.port());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QString status = window->BarStatus->currentMessage();
            return answers_.size() == before + 1 && (status == shown || status == "Fini.");
        })) << "status: "
            << window->BarStatus->currentMessage().toStdString();
    }

    // The window loses the focus to another window and gets it back.
    void activate_again() {
        QWidget other;
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The location codes asked of the feed, in order, as they went on the wire.
    std::vector<std::string> requested() const {
        std::vector<std::string> codes;
        const QByteArray prefix = "GET /weather/local/";
        for (const QByteArray& summary : answers_) {
            const QByteArray path = QByteArray::fromPercentEncoding(summary);
            const QByteArray code = path.mid(prefix.size(), path.lastIndexOf(' ') - prefix.size());
            codes.push_back(path.startsWith(prefix) ? code.toStdString() : path.toStdString());
        }
        return codes;
    }

    QAction* place_item(int tag) const {
        for (QAction* item : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (item->data().toInt() == tag) {
                return item;
            }
        }
        ADD_FAILURE() << "no place item " << tag;
        return nullptr;
    }

    std::unique_ptr<skyfeed::TForm1> window;

private:
    QTemporaryDir working_folder_;
    QString previous_folder_;
    sample_feed::listener feed_;
    std::vector<QByteArray> answers_;
};
