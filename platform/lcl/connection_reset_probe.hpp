#pragma once

// Tells a connection the peer reset from one it closed. QTcpSocket cannot: its read takes
// ECONNRESET for the end of the stream, reports both as RemoteHostClosedError and closes its
// descriptor before the handlers hear of it. A second descriptor of the same socket keeps the
// connection's state to be asked for after that.

#include <QtGlobal>

namespace platform {

class connection_reset_probe {
public:
    // descriptor: the connected socket's; the probe holds a descriptor of its own to it.
    explicit connection_reset_probe(qintptr descriptor);
    ~connection_reset_probe();
    connection_reset_probe(const connection_reset_probe&) = delete;
    connection_reset_probe& operator=(const connection_reset_probe&) = delete;

    // Once the stream has ended: whether the peer reset the connection instead of closing it.
    // False when the system cannot tell.
    bool was_reset() const;

private:
    int descriptor_;
};

} // namespace platform
