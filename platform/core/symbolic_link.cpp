#include "platform/core/symbolic_link.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QByteArray link_target(const QByteArray& path) {
    QByteArray target(256, '\0');
    for (;;) {
        const ssize_t length =
            ::readlink(path.constData(), target.data(), std::size_t(target.size()));
        if (length < 0) {
            return {};
        }
        // A target that fills the buffer may have been cut.
        if (length < target.size()) {
            target.truncate(length);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

QByteArray followed_links(QByteArray path) {
    // As many links as the system itself follows before it gives up (ELOOP).
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        const QByteArray target = link_target(path);
        if (target.isEmpty()) {
            return path;
        }
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    return path;
}

} // namespace platform
