#pragma once

// Provisional stand-in until the real string list lands.

#include "platform/file_open_error.hpp"
#include "platform/runtime_errors.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {

class string_list {
public:
    void load_from_file(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            throw file_open_error(path, errno);
        }
        const std::string bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
        lines_.clear();
        std::string line;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r' || bytes[i] == '\n') {
                if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                    ++i;
                }
                lines_.push_back(line);
                line.clear();
            } else {
                line += bytes[i];
            }
        }
        if (!line.empty()) {
            lines_.push_back(line);
        }
    }
    int count() const { return static_cast<int>(lines_.size()); }
    std::string strings(int i) const {
        if (i < 0 || i >= count()) {
            throw list_index_error(i);
        }
        return lines_[static_cast<std::size_t>(i)];
    }
    std::string name(int i) const {
        const std::string line = strings(i);
        const std::size_t equals = line.find('=');
        return equals == std::string::npos ? std::string() : line.substr(0, equals);
    }
    std::string value(const std::string& wanted) const {
        for (int i = 0; i < count(); ++i) {
            const std::string n = name(i);
            if (!n.empty() && upper(n) == upper(wanted)) {
                return strings(i).substr(n.size() + 1);
            }
        }
        return {};
    }
    void add(std::string line) { lines_.push_back(std::move(line)); }

private:
    static std::string upper(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }
    std::vector<std::string> lines_;
};

} // namespace platform
