#include "platform/core/file_replace.hpp"

#include "platform/core/regular_file.hpp"
#include "platform/core/symbolic_link.hpp"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace platform {

namespace {

// The rename that replaces the file needs only the folder's permission: ask the file itself.
int file_writable_error(const QByteArray& path) {
    const int probe = open_regular_file(path, O_WRONLY);
    if (probe < 0) {
        return errno == ENOENT ? 0 : errno;
    }
    ::close(probe);
    return 0;
}

int write_all(int descriptor, QByteArrayView content) {
    const char* next = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        next += written;
        left -= written;
    }
    return 0;
}

// The new bytes over the old ones. The space is reserved before the first byte is written, so a
// full disk refuses the write with the old bytes intact.
int write_over(int descriptor, QByteArrayView content) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return errno;
    }
    if (!content.isEmpty()) {
        if (const int error = ::posix_fallocate(descriptor, 0, off_t(content.size()))) {
            // A reservation that failed part-way may have lengthened the file.
            if (::ftruncate(descriptor, status.st_size) != 0) {
                return errno;
            }
            return error;
        }
    }
    if (const int error = write_all(descriptor, content)) {
        return error;
    }
    if (::ftruncate(descriptor, off_t(content.size())) != 0 || ::fsync(descriptor) != 0) {
        return errno;
    }
    return 0;
}

// For a folder that takes no new file.
int write_in_place(const QByteArray& path, QByteArrayView content) {
    const int descriptor = open_regular_file(path, O_WRONLY);
    if (descriptor < 0) {
        return errno;
    }
    const int error = write_over(descriptor, content);
    if (::close(descriptor) != 0 && error == 0) {
        return errno;
    }
    return error;
}

// A new file beside path, named path, "." and six random letters or digits, made for this
// process alone; -1 with errno set when the folder takes none.
int create_beside(const QByteArray& path, mode_t mode, QByteArray& name) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        name = path + '.';
        for (int i = 0; i < 6; ++i) {
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        }
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
}

// The replacement takes the old file's owner and group where the system lets this process give
// a file away (root may); else its group, where this process belongs to it. Its permission bits
// are the old file's always.
int take_owner_and_mode(int descriptor, const struct stat& old) {
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        // Without that right the file stays this process's, as any new one would be.
        std::ignore = ::fchown(descriptor, uid_t(-1), old.st_gid);
    }
    return ::fchmod(descriptor, old.st_mode & 07777) == 0 ? 0 : errno;
}

int write_new_file(int descriptor, const std::optional<struct stat>& old, QByteArrayView content) {
    if (old) {
        if (const int error = take_owner_and_mode(descriptor, *old)) {
            return error;
        }
    }
    if (const int error = write_all(descriptor, content)) {
        return error;
    }
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

} // namespace

int replace_file(const QByteArray& path, QByteArrayView content) {
    if (const int error = file_writable_error(path)) {
        return error;
    }
    const QByteArray file = followed_links(path);
    std::optional<struct stat> old;
    if (struct stat status{}; ::stat(file.constData(), &status) == 0) {
        old = status;
    }
    // Until it has the old file's mode, the new one is for this process's eyes only.
    QByteArray new_name;
    const int descriptor = create_beside(file, old ? 0600 : 0666, new_name);
    if (descriptor < 0) {
        // A folder that takes no new file; the file itself may still be written.
        if (errno == EACCES && old) {
            return write_in_place(file, content);
        }
        return errno;
    }
    int error = write_new_file(descriptor, old, content);
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(new_name.constData(), file.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(new_name.constData());
    }
    return error;
}

} // namespace platform
