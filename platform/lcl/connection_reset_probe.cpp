#include "platform/lcl/connection_reset_probe.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

connection_reset_probe::connection_reset_probe(qintptr descriptor)
    : descriptor_(descriptor < 0 ? -1 : ::fcntl(static_cast<int>(descriptor), F_DUPFD_CLOEXEC, 0)) {
}

connection_reset_probe::~connection_reset_probe() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool connection_reset_probe::was_reset() const {
    // A closing peer leaves the connection waiting for this side's close; a reset ends it.
    tcp_info info{};
    socklen_t size = sizeof info;
    return descriptor_ >= 0 &&
           ::getsockopt(descriptor_, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           info.tcpi_state == TCP_CLOSE;
}

} // namespace platform
