#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "protocol/wire/PeerStream.h"

namespace gb::wire {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

/// One connection, from either end: a deadline for its opening, then text messages both ways.
/// Used only on the thread that runs its context.
class WebSocketLink : public std::enable_shared_from_this<WebSocketLink> {
public:
    using Duration = std::chrono::milliseconds;

    explicit WebSocketLink(Tcp::socket socket) : stream(std::move(socket)), deadline(stream.get_executor()) {}

    PeerStream& Peer() { return stream.next_layer(); }

    /// Cuts the connection unless ReadMessages has begun by then, or, once closing, unless the close is over.
    void AbortAfter(Duration wait) {
        deadline.expires_after(wait);
        deadline.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->Cut();
        });
    }

    /// Passes on each message until the connection ends, and returns why it did.
    asio::awaitable<ErrorCode> ReadMessages(Duration keepAlive, size_t maxBytes,
                                            std::function<void(const std::string&)> onMessage) {
        deadline.cancel();
        // Beast pings half-way through the idle time.
        stream.set_option(websocket::stream_base::timeout{CLOSE_TIMEOUT, 2 * keepAlive, true});
        stream.read_message_max(maxBytes);
        ErrorCode error;
        for (beast::flat_buffer buffer;; buffer.clear()) {
            reading = true;
            co_await stream.async_read(
                buffer,
                asio::bind_cancellation_slot(stopReading.slot(), asio::redirect_error(asio::use_awaitable, error)));
            reading = false;
            if (error) break;
            onMessage(beast::buffers_to_string(buffer.data()));
        }
        Peer().Abort();
        co_return error;
    }

    /// Queues a message. A peer that lets too much pile up unread is cut off.
    void Send(std::string text) {
        if (closing) return;
        queuedBytes += text.size();
        if (queuedBytes > MAX_QUEUED_BYTES) return Peer().Abort();
        queue.push_back(std::move(text));
        StartWriting();
    }

    /// Says goodbye after what is queued.
    void Close() {
        if (std::exchange(closing, true)) return;
        AbortAfter(CLOSE_TIMEOUT);
        StartWriting();
    }

    websocket::stream<PeerStream, false> stream;

private:
    static constexpr size_t MAX_QUEUED_BYTES = 16 << 20;
    static constexpr std::chrono::seconds CLOSE_TIMEOUT{5};

    void StartWriting() {
        if (!std::exchange(writing, true))
            asio::co_spawn(stream.get_executor(), Write(shared_from_this()), asio::detached);
    }

    static asio::awaitable<void> Write(std::shared_ptr<WebSocketLink> self) {
        try {
            for (; !self->queue.empty(); self->queue.pop_front()) {
                co_await self->stream.async_write(asio::buffer(self->queue.front()), asio::use_awaitable);
                self->queuedBytes -= self->queue.front().size();
            }
            if (self->closing) {
                self->closingStream = true;
                co_await self->stream.async_close(
                    websocket::close_code::normal,
                    asio::bind_cancellation_slot(self->stopClosing.slot(), asio::use_awaitable));
                self->closingStream = false;
            }
            self->writing = false;
        } catch (const boost::system::system_error&) {
            self->closingStream = false;
            self->Peer().Abort();
        }
    }

    /// Closing the socket wakes every operation that waits on it, but not those that wait on each other inside the
    /// stream: when a read refuses a bad frame while our close is sending its own, each holds what the other needs.
    /// Only cancelling them ends both.
    void Cut() {
        if (reading) stopReading.emit(asio::cancellation_type::terminal);
        if (closingStream) stopClosing.emit(asio::cancellation_type::terminal);
        Peer().Abort();
    }

    asio::steady_timer deadline;
    asio::cancellation_signal stopReading;
    asio::cancellation_signal stopClosing;
    bool reading = false;
    bool closingStream = false;
    std::deque<std::string> queue;
    size_t queuedBytes = 0;
    bool writing = false;
    bool closing = false;
};

}  // namespace gb::wire
