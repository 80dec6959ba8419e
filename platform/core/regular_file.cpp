#include "platform/core/regular_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int not_regular_file_error(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EACCES; }

int open_regular_file(const QByteArray& path, int flags) {
    struct stat status {};
    // Looked at before opening, so that no device is ever opened.
    if (::stat(path.constData(), &status) != 0) {
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = not_regular_file_error(status.st_mode);
        return -1;
    }
    // Non-blocking and looked at again: a FIFO may have taken the file's place meanwhile.
    const int descriptor = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    int error = 0;
    if (::fstat(descriptor, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error = not_regular_file_error(status.st_mode);
    }
    if (error != 0) {
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

} // namespace platform
