#pragma once

// A folder named "caf" and the Latin-1 byte of "é", a name that is not UTF-8: a QString path
// cannot name it (the byte decodes to a replacement character), the system's bytes can. Made in
// a fresh temporary folder, and removed with all it holds at the end of the scope.

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

class latin1_folder {
public:
    latin1_folder() : path_(QFile::encodeName(parent_.path()).toStdString() + "/caf\xe9") {
        std::error_code error;
        if (!std::filesystem::create_directory(path_, error)) {
            ADD_FAILURE() << "cannot make the folder: " << error.message();
        }
    }
    ~latin1_folder() {
        if (!previous_.empty() && ::chdir(previous_.c_str()) != 0) {
            ADD_FAILURE() << "cannot go back to " << previous_;
        }
        // QTemporaryDir, which names what it removes by QStrings, cannot remove it.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    latin1_folder(const latin1_folder&) = delete;
    latin1_folder& operator=(const latin1_folder&) = delete;

    // The system's bytes.
    const std::string& path() const { return path_; }

    // The current folder until the end of the scope.
    void make_current() {
        previous_ = std::filesystem::current_path();
        if (::chdir(path_.c_str()) != 0) {
            ADD_FAILURE() << "cannot go into the folder";
        }
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream file(path_ + "/" + name, std::ios::binary | std::ios::trunc);
        file << bytes;
        if (!file.flush()) {
            ADD_FAILURE() << "cannot write " << name;
        }
    }

    // The file's bytes, or "(missing)".
    std::string contents(const std::string& name) const {
        std::ifstream file(path_ + "/" + name, std::ios::binary);
        if (!file) {
            return "(missing)";
        }
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    QTemporaryDir parent_;
    std::string path_;
    std::string previous_;
};
