#pragma once

// The sample server's socket side: accepts connections on the loopback address only and answers
// one request on each, then closes it.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace sample_feed {

class listener : public QObject {
public:
    explicit listener(QObject* parent = nullptr);

    // Port 0 takes a free one; port() then tells which.
    bool listen(quint16 port);
    quint16 port() const;
    QString error_string() const;

    // Told of each answer: the method, the path without its query and the status code. The
    // query is left out because it carries the caller's access key.
    std::function<void(const QByteArray& summary)> on_answer;

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
};

} // namespace sample_feed
