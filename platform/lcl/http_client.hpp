#pragma once

// Stands in for lNet's HTTP client component and its events. Not QNetworkAccessManager: it adds
// request headers of its own (Connection, Accept-Encoding, Accept-Language, User-Agent), keeps
// connections open for reuse and unpacks compressed bodies, while the feed request carries a
// Host header and nothing else, on a new connection each time, and its body is saved as
// received.
//
// The weather window's HTTP client: one GET per request, each on a new connection, its progress
// raised as events from the GUI event loop. The host name is resolved synchronously (the window
// waits for it); connecting, sending and receiving go on in the background of the loop. The
// answer is read by Boost.Beast's parser.
//
// Events of one exchange, in order:
//   OnProcessHeaders  once, when the status line and the header block have been read;
//   OnInput           for each received block of body bytes, chunked framing removed; with size 0
//                     when the body starts and none of its bytes is there yet, and for an empty
//                     body;
//   OnDoneInput       once, when the body's length or its last chunk says it is complete (a body
//                     that the server ends by closing raises none);
//   OnDisconnect      once, when the connection ends after it was opened: when the server closes
//                     it, after a read failure (then after OnError), or when a handler called
//                     Disconnect() - then as soon as that handler has returned;
//   OnError           with "Error on connect: connection refused" when no connection can be
//                     opened, whatever the cause, or with the system's message when an open
//                     connection fails, a reset by the server included: a body ended by the
//                     close is whole only when the server closed.
// An answer the client does not take (unreadable status line, header or chunk framing, HTTP above
// 1.1, interim status 1xx, a header block beyond http_header_limit, a transfer coding other than
// chunked, empty or unreadable, a body beyond http_body_limit, a chunk-size line beyond
// http_chunk_line_limit or a trailer beyond http_header_limit, whether it ends or not) is closed
// with OnDisconnect only, after OnProcessHeaders once the header block is read, and after the
// body blocks already handed over when the fault lies further in the body; the socket then says
// AnswerRefused(). A new request ends the exchange in progress at once: none of its events reaches
// the handlers any more, even when a handler of that exchange made the request. An exception from
// a handler ends its exchange without further events and goes on to the program's error report
// (or to the caller of Disconnect() outside the events). No time limit is set on an exchange.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// Generous beside a feed answer of a few kilobytes, and small enough that reading, saving and
// parsing an answer up to the limit stays a matter of a fraction of a second.
inline constexpr std::uint32_t http_header_limit = 1024 * 1024;
inline constexpr std::uint64_t http_body_limit = 2 * 1024 * 1024;
// A chunk's size with its extensions, without the line end.
inline constexpr std::size_t http_chunk_line_limit = 4 * 1024;

// The connection of one exchange, as the handlers see it. It stays valid until the next
// SendRequest() and the end of the event that was running then.
class TLSocket {
public:
    TLSocket(const TLSocket&) = delete;
    TLSocket& operator=(const TLSocket&) = delete;

    // Closes the connection at once; no OnInput follows. OnDisconnect comes when the handler
    // that called this has returned, in the same dispatch, or before this returns when no
    // handler of the client is running. Nothing happens for an exchange already ended.
    virtual void Disconnect() = 0;

    // The client refused the answer of this connection: what its body blocks brought, if any,
    // is not an answer.
    virtual bool AnswerRefused() const = 0;

protected:
    TLSocket() = default;
    ~TLSocket() = default;
};

class TLHTTPClientSocket : public TLSocket {
public:
    int StatusCode() const { return status_code_; }
    // The rest of the status line after the code and its blank, bytes as received.
    const std::string& ReasonPhrase() const { return reason_phrase_; }

protected:
    TLHTTPClientSocket() = default;
    ~TLHTTPClientSocket() = default;

    int status_code_ = 0;
    std::string reason_phrase_;
};

enum class http_method { get };

// The request as it goes on the wire: the request line, the Host header (with the port unless it
// is 80) and the empty line, nothing else. Control bytes in the URI go out as %XX so that no
// URI can add lines to the request.
std::string get_request_text(const std::string& host, const std::string& uri, std::uint16_t port);

class TLHTTPClientComponent : public QObject {
public:
    explicit TLHTTPClientComponent(QObject* parent = nullptr);
    ~TLHTTPClientComponent() override;

    std::string Host;        // name or address, without port
    std::string URI;         // path and query, sent as it is
    std::uint16_t Port = 80; // to connect to; named in the Host header unless 80
    http_method Method = http_method::get;

    std::function<void(TLHTTPClientSocket* socket)> OnProcessHeaders;
    // Returns how many bytes of the block it took; the rest is handed over again in front of the
    // next block.
    std::function<std::int32_t(TLHTTPClientSocket* socket, const char* buffer, std::int32_t size)>
        OnInput;
    std::function<void(TLHTTPClientSocket* socket)> OnDoneInput;
    std::function<void(TLSocket* socket)> OnDisconnect;
    std::function<void(const std::string& message, TLSocket* socket)> OnError;

    // Ends the exchange in progress, resolves Host, then connects and sends in the background.
    void SendRequest();

private:
    struct exchange;

    using step = void (TLHTTPClientComponent::*)(exchange&);

    void dispatch(std::uint64_t generation, step what);
    template <typename Call> bool raise(exchange& ex, Call&& call);
    bool is_current(const exchange& ex) const;
    void end(exchange& ex);
    void drop_connection(exchange& ex);
    void disconnect(exchange& ex);
    void raise_disconnect(exchange& ex);

    void connect_next(exchange& ex);
    void connected(exchange& ex);
    void sent(exchange& ex);
    void readable(exchange& ex);
    void closed_by_peer(exchange& ex);
    void failed(exchange& ex);
    void fail(exchange& ex, const std::string& message);
    void receive(exchange& ex, const std::string& data);
    void refuse(exchange& ex);

    std::shared_ptr<exchange> current_;
    std::uint64_t generation_ = 0;
};

} // namespace platform
