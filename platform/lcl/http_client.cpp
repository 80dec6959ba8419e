#include "platform/lcl/http_client.hpp"

#include "platform/core/exception_guard.hpp"
#include "platform/lcl/connection_reset_probe.hpp"

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;

const std::string connect_error = "Error on connect: connection refused";

// Collects what the window needs of an answer; the framing is Beast's business, but for the
// length of a chunk's framing, which Beast does not bound.
class response_reader final : public http::basic_parser<false> {
public:
    response_reader() {
        header_limit(http_header_limit);
        body_limit(http_body_limit);
        // One step of the answer at a time (the header block, a piece of the body or a chunk's
        // framing), so that a chunk's framing starts the bytes handed over.
        eager(false);
    }

    // Parses the step at the front of bytes; a chunk-size line or trailer beyond its limit is
    // an error like broken framing, whether it has ended or is still held back.
    std::size_t take(std::string_view bytes, beast::error_code& error) {
        step_start_ = bytes.data();
        const std::size_t used = put(boost::asio::const_buffer(bytes.data(), bytes.size()), error);
        if (error == http::error::need_more && is_header_done() && chunked()) {
            if (!held_framing_within_limits(bytes)) {
                error = http::error::bad_chunk;
            }
        } else if (!error && is_done() && chunked() && trailer_size(used) > http_header_limit) {
            error = http::error::header_limit;
        }
        return used;
    }

    int status = 0;
    std::string reason;
    // A transfer coding other than chunked, or one that cannot be read: the body is not
    // readable. Beast takes a body under an empty or unknown coding as ended by the close, so
    // the framing would pass for the body.
    bool foreign_coding = false;
    std::string body; // decoded body bytes not handed on yet

private:
    void on_request_impl(http::verb, beast::string_view, beast::string_view, int,
                         beast::error_code&) override {}

    void on_response_impl(int code, beast::string_view reason_text, int,
                          beast::error_code& error) override {
        // An interim answer would be followed by the real one, which this client does not wait
        // for.
        if (code < 200) {
            error = http::error::bad_status;
            return;
        }
        status = code;
        reason.assign(reason_text.data(), reason_text.size());
    }

    void on_field_impl(http::field name, beast::string_view, beast::string_view value,
                       beast::error_code&) override {
        if (name != http::field::transfer_encoding) {
            return;
        }
        has_coding_ = true;
        const http::opt_token_list codings{value};
        if (!http::validate_list(codings)) {
            foreign_coding = true;
        }
        for (const auto coding : codings) {
            if (!beast::iequals(coding, "chunked")) {
                foreign_coding = true;
            }
        }
    }

    void on_header_impl(beast::error_code&) override {
        // Beast reads a chunked body only when chunked comes once and last.
        if (has_coding_ && !chunked()) {
            foreign_coding = true;
        }
    }
    void on_body_init_impl(const boost::optional<std::uint64_t>&, beast::error_code&) override {}

    std::size_t on_body_impl(beast::string_view data, beast::error_code&) override {
        body.append(data.data(), data.size());
        return data.size();
    }

    void on_chunk_header_impl(std::uint64_t size, beast::string_view extensions,
                              beast::error_code& error) override {
        // The extensions end the line, which follows the line end of the previous chunk's data.
        const auto line =
            static_cast<std::size_t>(extensions.data() + extensions.size() - step_start_) - lead();
        if (line > http_chunk_line_limit) {
            error = http::error::bad_chunk;
            return;
        }
        if (size == 0) {
            last_line_ = line;
        } else {
            chunk_seen_ = true;
        }
    }

    std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view data,
                                   beast::error_code&) override {
        body.append(data.data(), data.size());
        return data.size();
    }

    void on_finish_impl(beast::error_code&) override {}

    // The bytes of a chunk's framing that Beast holds back until it ends: the line end of the
    // previous chunk's data, the chunk-size line and, for the last chunk, its trailer.
    bool held_framing_within_limits(std::string_view held) const {
        held.remove_prefix(std::min(held.size(), lead()));
        const std::size_t line_end = held.substr(0, http_chunk_line_limit + 2).find("\r\n");
        if (line_end == std::string_view::npos) {
            return without_last_cr(held).size() <= http_chunk_line_limit;
        }
        // A line held back whole is the last chunk's, waiting for the end of its trailer.
        return without_last_cr(held.substr(line_end + 2)).size() <= http_header_limit;
    }

    // A CR at the end may start the line end.
    static std::string_view without_last_cr(std::string_view text) {
        return text.ends_with('\r') ? text.substr(0, text.size() - 1) : text;
    }

    // The last chunk's step: the line end of the previous chunk's data, the last chunk's line
    // and its line end, the trailer, and the empty line that ends the body.
    std::size_t trailer_size(std::size_t step) const { return step - lead() - last_line_ - 4; }

    std::size_t lead() const { return chunk_seen_ ? 2 : 0; }

    bool has_coding_ = false;
    const char* step_start_ = nullptr;
    bool chunk_seen_ = false;   // a chunk with data came before
    std::size_t last_line_ = 0; // the last chunk's line
};

// A name with blanks or control bytes is not looked up: it would only reach the Host header.
QList<QHostAddress> addresses_of(const std::string& host) {
    const bool plain = !host.empty() && std::none_of(host.begin(), host.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    if (!plain) {
        return {};
    }
    // An address is taken as it is: QHostInfo would look up its name, a DNS query that holds up
    // the window and whose answer is not used.
    if (QHostAddress address; address.setAddress(QString::fromStdString(host))) {
        return {address};
    }
    const QHostInfo info = QHostInfo::fromName(QString::fromStdString(host));
    return info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{};
}

std::string read_all(QTcpSocket& socket) {
    const QByteArray data = socket.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

enum class stage { connecting, sending, reading, closed };

} // namespace

std::string get_request_text(const std::string& host, const std::string& uri, std::uint16_t port) {
    std::string text = "GET ";
    for (const char c : uri) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7f) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    text += " HTTP/1.1\r\nHost: ";
    text += host;
    if (port != 80) {
        text += ':';
        text += std::to_string(port);
    }
    text += "\r\n\r\n";
    return text;
}

struct TLHTTPClientComponent::exchange final : TLHTTPClientSocket {
    exchange(TLHTTPClientComponent& owner, std::uint64_t number)
        : client(owner), generation(number) {}

    void Disconnect() override { client.disconnect(*this); }
    bool AnswerRefused() const override { return refused; }

    void take_status_line() {
        status_code_ = reader.status;
        reason_phrase_ = reader.reason;
    }

    TLHTTPClientComponent& client;
    const std::uint64_t generation;
    stage state = stage::connecting;
    std::string request;
    std::uint16_t port = 80;
    QList<QHostAddress> addresses;
    qsizetype next_address = 0;
    QTcpSocket* tcp = nullptr;
    std::optional<connection_reset_probe> reset_probe; // while connected
    response_reader reader;
    std::string unparsed; // received, not yet taken by the parser
    std::string untaken;  // body bytes the OnInput handler left
    bool headers_raised = false;
    bool refused = false;
    bool done = false; // what follows the answer on the connection is not read
    bool disconnect_raised = false;
    bool disconnect_owed = false; // Disconnect() from inside a running handler
    int handlers_running = 0;
};

TLHTTPClientComponent::TLHTTPClientComponent(QObject* parent) : QObject(parent) {}

TLHTTPClientComponent::~TLHTTPClientComponent() {
    if (current_) {
        end(*current_);
    }
}

void TLHTTPClientComponent::SendRequest() {
    if (current_) {
        end(*current_);
    }
    auto ex = std::make_shared<exchange>(*this, ++generation_);
    ex->request = get_request_text(Host, URI, Port);
    ex->port = Port;
    ex->addresses = addresses_of(Host);
    current_ = ex;
    // Even a name that resolves to nothing is reported from the loop, after this has returned.
    QTimer::singleShot(0, this, [this, generation = ex->generation] {
        dispatch(generation, &TLHTTPClientComponent::connect_next);
    });
}

void TLHTTPClientComponent::dispatch(std::uint64_t generation, step what) {
    if (!current_ || current_->generation != generation || current_->state == stage::closed) {
        return; // a superseded or ended exchange
    }
    const std::shared_ptr<exchange> ex = current_; // a handler may start the next exchange
    guarded([&] { (this->*what)(*ex); });
}

// Runs one handler of the exchange; false when the exchange is over for the handlers.
template <typename Call> bool TLHTTPClientComponent::raise(exchange& ex, Call&& call) {
    ++ex.handlers_running;
    try {
        std::forward<Call>(call)();
    } catch (...) {
        --ex.handlers_running;
        end(ex);
        throw;
    }
    --ex.handlers_running;
    if (!is_current(ex)) {
        return false;
    }
    if (ex.disconnect_owed && ex.handlers_running == 0) {
        ex.disconnect_owed = false;
        raise_disconnect(ex);
    }
    return ex.state != stage::closed;
}

bool TLHTTPClientComponent::is_current(const exchange& ex) const { return current_.get() == &ex; }

void TLHTTPClientComponent::end(exchange& ex) {
    ex.state = stage::closed;
    drop_connection(ex);
}

void TLHTTPClientComponent::drop_connection(exchange& ex) {
    if (ex.tcp == nullptr) {
        return;
    }
    QObject::disconnect(ex.tcp, nullptr, this, nullptr);
    ex.tcp->abort();
    ex.tcp->deleteLater(); // its own signal may be on the stack
    ex.tcp = nullptr;
    ex.reset_probe.reset(); // the last descriptor of the socket: the connection closes
}

void TLHTTPClientComponent::disconnect(exchange& ex) {
    if (ex.state == stage::closed) {
        return;
    }
    const std::shared_ptr<exchange> keep = current_; // OnDisconnect may start the next exchange
    const bool opened = ex.state != stage::connecting;
    end(ex);
    if (!opened) {
        return;
    }
    if (ex.handlers_running > 0) {
        ex.disconnect_owed = true;
    } else {
        raise_disconnect(ex);
    }
}

void TLHTTPClientComponent::raise_disconnect(exchange& ex) {
    if (!is_current(ex) || ex.disconnect_raised) {
        return;
    }
    ex.disconnect_raised = true;
    raise(ex, [&] {
        if (OnDisconnect) {
            OnDisconnect(&ex);
        }
    });
}

void TLHTTPClientComponent::connect_next(exchange& ex) {
    drop_connection(ex);
    if (ex.next_address == ex.addresses.size()) {
        end(ex);
        raise(ex, [&] {
            if (OnError) {
                OnError(connect_error, &ex);
            }
        });
        return;
    }
    ex.tcp = new QTcpSocket(this);
    const std::uint64_t generation = ex.generation;
    const auto on = [this, generation](step what) {
        return [this, generation, what] {
            dispatch(generation, what);
        };
    };
    connect(ex.tcp, &QTcpSocket::connected, this, on(&TLHTTPClientComponent::connected));
    connect(ex.tcp, &QTcpSocket::bytesWritten, this, on(&TLHTTPClientComponent::sent));
    connect(ex.tcp, &QTcpSocket::readyRead, this, on(&TLHTTPClientComponent::readable));
    connect(ex.tcp, &QTcpSocket::disconnected, this, on(&TLHTTPClientComponent::closed_by_peer));
    connect(ex.tcp, &QTcpSocket::errorOccurred, this,
            [this, generation](QAbstractSocket::SocketError error) {
                dispatch(generation, error == QAbstractSocket::RemoteHostClosedError
                                         ? &TLHTTPClientComponent::closed_by_peer
                                         : &TLHTTPClientComponent::failed);
            });
    ex.tcp->connectToHost(ex.addresses[ex.next_address++], ex.port);
}

void TLHTTPClientComponent::connected(exchange& ex) {
    ex.state = stage::sending;
    ex.reset_probe.emplace(ex.tcp->socketDescriptor());
    ex.tcp->write(ex.request.data(), static_cast<qint64>(ex.request.size()));
}

void TLHTTPClientComponent::sent(exchange& ex) {
    if (ex.state == stage::sending && ex.tcp->bytesToWrite() == 0) {
        ex.state = stage::reading;
    }
}

void TLHTTPClientComponent::readable(exchange& ex) {
    if (ex.state == stage::sending) {
        ex.state = stage::reading;
    }
    receive(ex, read_all(*ex.tcp));
}

void TLHTTPClientComponent::closed_by_peer(exchange& ex) {
    if (ex.state == stage::connecting) {
        return;
    }
    if (const std::string rest = read_all(*ex.tcp); !rest.empty()) {
        receive(ex, rest);
        if (!is_current(ex) || ex.state == stage::closed) {
            return;
        }
    }
    // Qt reports a reset as a close; the body it cut would pass for whole.
    if (ex.reset_probe && ex.reset_probe->was_reset()) {
        fail(ex, std::generic_category().message(ECONNRESET));
        return;
    }
    end(ex);
    raise_disconnect(ex);
}

void TLHTTPClientComponent::failed(exchange& ex) {
    if (ex.state == stage::connecting) {
        // The socket is not ready for another attempt inside its own signal.
        QTimer::singleShot(0, this, [this, generation = ex.generation] {
            dispatch(generation, &TLHTTPClientComponent::connect_next);
        });
        return;
    }
    fail(ex, ex.tcp->errorString().toStdString());
}

void TLHTTPClientComponent::fail(exchange& ex, const std::string& message) {
    const bool reading = ex.state == stage::reading;
    end(ex);
    raise(ex, [&] {
        if (OnError) {
            OnError(message, &ex);
        }
    });
    if (reading) {
        raise_disconnect(ex);
    }
}

void TLHTTPClientComponent::receive(exchange& ex, const std::string& data) {
    if (ex.done) {
        return;
    }
    ex.unparsed += data;
    beast::error_code error;
    // What the steps took leaves the buffer in one go, so that many small chunks do not each move
    // the bytes behind them.
    std::string_view rest = ex.unparsed;
    while (!rest.empty() && !ex.reader.is_done()) {
        const std::size_t used = ex.reader.take(rest, error);
        rest.remove_prefix(used);
        if (error || used == 0) {
            break;
        }
    }
    ex.unparsed.erase(0, ex.unparsed.size() - rest.size());
    const bool unreadable = error && error != http::error::need_more;
    // Beyond the limit the body is not the answer, whatever came of it.
    const bool too_large = error == http::error::body_limit;

    bool body_starts = false;
    if (!ex.headers_raised) {
        if (!ex.reader.is_header_done()) {
            if (unreadable) {
                refuse(ex);
            }
            return;
        }
        ex.headers_raised = true;
        ex.take_status_line();
        if (!raise(ex, [&] {
                if (OnProcessHeaders) {
                    OnProcessHeaders(&ex);
                }
            })) {
            return;
        }
        if (ex.reader.foreign_coding || too_large) {
            refuse(ex);
            return;
        }
        body_starts = true;
    }
    if (too_large) {
        refuse(ex);
        return;
    }

    std::string block = std::move(ex.untaken);
    ex.untaken.clear();
    block += ex.reader.body;
    ex.reader.body.clear();
    if (!block.empty() || body_starts) {
        const auto size = static_cast<std::int32_t>(block.size());
        std::int32_t taken = size;
        if (!raise(ex, [&] {
                if (OnInput) {
                    taken = OnInput(&ex, block.data(), size);
                }
            })) {
            return;
        }
        ex.untaken = block.substr(static_cast<std::size_t>(std::clamp(taken, 0, size)));
    }
    if (unreadable) {
        refuse(ex);
        return;
    }
    if (ex.reader.is_done()) {
        ex.done = true;
        raise(ex, [&] {
            if (OnDoneInput) {
                OnDoneInput(&ex);
            }
        });
    }
}

// The connection of an answer the client does not take is closed with OnDisconnect only.
void TLHTTPClientComponent::refuse(exchange& ex) {
    ex.refused = true;
    end(ex);
    raise_disconnect(ex);
}

} // namespace platform
