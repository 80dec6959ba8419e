#pragma once

// A feed on 127.0.0.1 that answers every connection with a scripted answer once the request is
// in. It sends a block when the client has shown (through `progress`) that it read the last one,
// or after a while (the patience) for blocks that raise nothing the test can see. Needs Qt
// Network.

#include <QDeadlineTimer>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <utility>
#include <vector>

struct scripted_answer {
    std::vector<std::string> blocks; // each read by the client on its own
    bool close = false;              // the server closes after the last block
    bool reset = false;              // the server resets the connection after the last block
};

class scripted_feed_server {
public:
    scripted_feed_server(scripted_answer script, std::function<std::size_t()> progress)
        : script_(std::move(script)), progress_(std::move(progress)) {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* peer = server_.nextPendingConnection()) {
                serve(peer);
            }
        });
    }

    std::uint16_t port() const { return server_.serverPort(); }

    // For the connections still to come.
    void set_answer(scripted_answer script) { script_ = std::move(script); }

    // How long a block waits for the client to show that it read the one before.
    void set_patience(int milliseconds) { patience_ = milliseconds; }

    // Everything each connection received, in the order of the connections.
    std::vector<std::string> requests() const {
        std::vector<std::string> received;
        for (const auto& c : connections_) {
            received.push_back(c->received);
        }
        return received;
    }

    bool all_closed() const {
        return std::all_of(connections_.begin(), connections_.end(), [](const auto& c) {
            return c->peer->state() == QAbstractSocket::UnconnectedState;
        });
    }

private:
    struct connection {
        QTcpSocket* peer;
        scripted_answer script;
        std::string received;
        bool answering = false;
    };

    void serve(QTcpSocket* peer) {
        connections_.push_back(std::make_unique<connection>(connection{peer, script_, {}}));
        connection* c = connections_.back().get();
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, c] {
            c->received += c->peer->readAll().toStdString();
            if (!c->answering && c->received.find("\r\n\r\n") != std::string::npos) {
                c->answering = true;
                send(c, 0);
            }
        });
    }

    void send(connection* c, std::size_t block) {
        if (c->peer->state() != QAbstractSocket::ConnectedState) {
            return;
        }
        if (block == c->script.blocks.size()) {
            if (c->script.reset) {
                // Closing with a zero linger time sends a reset in place of the end of the stream.
                const linger no_linger{1, 0};
                ::setsockopt(static_cast<int>(c->peer->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                             &no_linger, sizeof no_linger);
                c->peer->abort();
            } else if (c->script.close) {
                c->peer->disconnectFromHost();
            }
            return;
        }
        const std::string& data = c->script.blocks[block];
        c->peer->write(data.data(), static_cast<qint64>(data.size()));
        c->peer->flush();
        // Even without patience the next block waits for the next turn of the loop, so that the
        // client may read this one on its own.
        QTimer::singleShot(0, &server_,
                           [=, this, seen = progress_(), deadline = QDeadlineTimer(patience_)] {
                               send_when_read(c, block + 1, seen, deadline);
                           });
    }

    void send_when_read(connection* c, std::size_t block, std::size_t seen,
                        QDeadlineTimer deadline) {
        if (progress_() != seen || deadline.hasExpired()) {
            send(c, block);
            return;
        }
        QTimer::singleShot(2, &server_, [=, this] { send_when_read(c, block, seen, deadline); });
    }

    scripted_answer script_;
    std::function<std::size_t()> progress_;
    int patience_ = 300;
    QTcpServer server_;
    std::vector<std::unique_ptr<connection>> connections_;
};

// A loopback port that nothing listens on.
inline std::uint16_t closed_port() {
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return server.serverPort();
}
