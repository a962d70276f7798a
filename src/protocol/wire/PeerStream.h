#pragma once

// Slow to compile: only the one source file of each side that speaks to the network includes this folder.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/role.hpp>

namespace gb::wire {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

/// A TCP connection, plain or under TLS, as one type, so that HTTP and WebSocket are compiled once for both.
/// For a context that one thread runs. The lower-case names are those that Beast looks for.
class PeerStream {
public:
    using executor_type = Tcp::socket::executor_type;
    using TlsStream = asio::ssl::stream<Tcp::socket&>;

    explicit PeerStream(Tcp::socket socket) : socket(std::move(socket)) {}

    /// From now on all traffic passes the returned stream, whose handshake is the caller's to make.
    TlsStream& StartTls(asio::ssl::context& context) { return tls.emplace(socket, context); }

    void Abort() {
        ErrorCode ignored;
        socket.close(ignored);  // NOLINT(bugprone-unused-return-value): the same as `ignored`
    }

    executor_type get_executor() { return socket.get_executor(); }
    Tcp::socket& next_layer() { return socket; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const std::vector<asio::mutable_buffer> list(asio::buffer_sequence_begin(buffers),
                                                     asio::buffer_sequence_end(buffers));
        Completion done = Erase(std::forward<Handler>(handler));
        tls ? tls->async_read_some(list, std::move(done)) : socket.async_read_some(list, std::move(done));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        const std::vector<asio::const_buffer> list(asio::buffer_sequence_begin(buffers),
                                                   asio::buffer_sequence_end(buffers));
        Completion done = Erase(std::forward<Handler>(handler));
        tls ? tls->async_write_some(list, std::move(done)) : socket.async_write_some(list, std::move(done));
    }

private:
    using Completion = std::function<void(ErrorCode, size_t)>;

    template <class Handler>
    static Completion Erase(Handler handler) {
        return [held = std::make_shared<Handler>(std::move(handler))](ErrorCode error, size_t bytes) {
            (*held)(error, bytes);
        };
    }

    Tcp::socket socket;
    std::optional<TlsStream> tls;
};

/// The WebSocket's own closing exchange has marked the end by now, so TLS needs none.
template <class Handler>
void async_teardown(boost::beast::role_type, PeerStream& stream, Handler&& handler) {
    stream.Abort();
    asio::post(stream.get_executor(), [done = std::forward<Handler>(handler)]() mutable { done(ErrorCode{}); });
}

}  // namespace gb::wire
