#pragma once

// Stand-ins for the runtime's exception classes. Qt reports failures by return values, while
// the programs' handlers end by exception and the error box shows its message as it is.
//
// The errors of the programs' runtime. Each carries the message that the standard error box
// shows; handlers let them pass and the application reports them.

#include <stdexcept>
#include <string>

namespace platform {

class runtime_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number, a date or a time, or values that make no date or time.
class conversion_error : public runtime_error {
public:
    using runtime_error::runtime_error;
};

// An hour, minute, second or millisecond out of range when a time of day is encoded.
class invalid_time_error : public conversion_error {
public:
    using conversion_error::conversion_error;
};

class range_error : public runtime_error {
public:
    using runtime_error::runtime_error;
};

// A floating-point operation on a value that it cannot take (NaN, an infinity, an overflow).
class invalid_operation_error : public runtime_error {
public:
    using runtime_error::runtime_error;
};

class division_by_zero_error : public runtime_error {
public:
    using runtime_error::runtime_error;
};

// An index outside a list's entries.
class list_index_error : public runtime_error {
public:
    explicit list_index_error(long long index)
        : runtime_error("List index (" + std::to_string(index) + ") out of bounds"), index_(index) {
    }
    long long index() const { return index_; }

private:
    long long index_;
};

// A file that cannot be opened or read for loading, or cannot be created or written whole for
// saving; the message says which, names the file and says why.
class file_access_error : public runtime_error {
public:
    enum class access { open, create };

    file_access_error(access failed, const std::string& path, const std::string& reason)
        : runtime_error(prefix(failed) + path + "\": " + reason), failed_(failed), path_(path) {}
    access failed() const { return failed_; }
    const std::string& path() const { return path_; }

private:
    static std::string prefix(access failed) {
        return failed == access::open ? "Cannot open file \"" : "Unable to create file \"";
    }

    access failed_;
    std::string path_;
};

// A reference to an object that does not exist, such as an element a document lacks.
class access_violation : public runtime_error {
public:
    access_violation() : runtime_error("Access violation") {}
};

// An input or output error on a file; code is the runtime's error number for it.
class file_error : public runtime_error {
public:
    file_error(int code, const std::string& message) : runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

} // namespace platform
