/*
 * Each test gets its own program folder and error reporter. SetUp installs both, and TearDown
 * clears them so that a later test neither reads this folder nor pushes into this fixture's
 * destroyed vector.
 */
#pragma once

// A fresh temporary folder in the place of the program's folder, and a reporter that records
// what would have gone to the error box.

#include "platform/core/exception_guard.hpp"
#include "platform/lcl/program_folder.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class program_folder_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        platform::set_program_folder(folder());
        platform::set_exception_reporter(
            [this](const std::exception& error) { reported.push_back(error.what()); });
    }

    void TearDown() override {
        platform::set_exception_reporter(nullptr);
        platform::set_program_folder(std::nullopt);
    }

public:
    std::string folder() const { return folder_.path().toStdString(); }

    void write(const std::string& name, const std::string& bytes) {
        const QString path = folder_.filePath(QString::fromStdString(name));
        // Names with a slash, such as "icons/0.png", get their folders created first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Truncate means writing a name again replaces the old bytes instead of appending to them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    void remove(const std::string& name) {
        QFile::remove(folder_.filePath(QString::fromStdString(name)));
    }

protected:
    // The what() text of each reported exception, in order.
    std::vector<std::string> reported;

private:
    QTemporaryDir folder_;
};
