/*
 * Turns each accepted connection into one request and one answer. serve gives each socket a
 * request_reader, which its readyRead handler shares. The handler feeds arriving bytes to Beast's
 * parser until the header is complete or parsing fails. It then writes the answer from answer_to
 * or bad_request_answer, marks the reader answered and closes the connection. on_answer, when set,
 * gets a one-line summary.
 */
#include "tools/sample_feed_listener.hpp"

#include "tools/sample_feed_answer.hpp"

#include <QDate>
#include <QHostAddress>
#include <QTcpSocket>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace sample_feed {

namespace {

namespace http = boost::beast::http;

// The request so far; Beast reads its header once the whole of it is there.
struct request_reader {
    http::request_parser<http::empty_body> parser;
    // Holds the bytes put has not consumed yet. They are offered again together with the next
    // bytes read.
    std::string pending;
    bool answered = false;
};

// answer.mid(9, 3) is the status code, because "HTTP/1.1 " is nine bytes: "HTTP/1.1 404 Not Found"
// gives "404". Slashes are kept while other special bytes are percent-encoded.
QByteArray summary_of(std::string_view method, std::string_view target, const QByteArray& answer) {
    const std::string_view path = target.substr(0, target.find('?'));
    return QByteArray(method.data(), qsizetype(method.size())) + ' ' +
           QByteArray(path.data(), qsizetype(path.size())).toPercentEncoding("/") + ' ' +
           answer.mid(9, 3);
}

} // namespace

listener::listener(QObject* parent) : QObject(parent) {
    // One signal may stand for several connections, so every pending one is taken.
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            serve(socket);
        }
    });
}

bool listener::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

quint16 listener::port() const { return server_.serverPort(); }

QString listener::error_string() const { return server_.errorString(); }

void listener::serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Shared so that the reader lives as long as the handler that holds it.
    auto reader = std::make_shared<request_reader>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, reader] {
        if (reader->answered) {
            socket->readAll(); // one request a connection: the rest is not read
            return;
        }
        const QByteArray bytes = socket->readAll();
        reader->pending.append(bytes.constData(), std::size_t(bytes.size()));
        boost::beast::error_code error;
        const std::size_t used = reader->parser.put(
            boost::asio::const_buffer(reader->pending.data(), reader->pending.size()), error);
        reader->pending.erase(0, used);
        // The header is incomplete, so the handler waits for more bytes.
        if (error == http::error::need_more) {
            return;
        }
        QByteArray answer;
        // With no method or path to report, the log line shows dashes.
        if (error || !reader->parser.is_header_done()) {
            answer = bad_request_answer();
            if (on_answer) {
                on_answer("- - 400");
            }
        } else {
            const auto& request = reader->parser.get();
            const std::string_view method(request.method_string().data(),
                                          request.method_string().size());
            const std::string_view target(request.target().data(), request.target().size());
            answer = answer_to(method, target, QDate::currentDate());
            if (on_answer) {
                on_answer(summary_of(method, target, answer));
            }
        }
        reader->answered = true;
        socket->write(answer);
        // Bytes already written are still sent before the connection closes.
        socket->disconnectFromHost();
    });
}

} // namespace sample_feed
