/*
 * Runs the WebSocket connection of each SocketLine on one shared thread. Connect, Close and Call
 * post their work to that thread, where State is changed without locks. Connect spawns Run, which
 * opens the link, reads until it ends and then settles the waiters. Call numbers each message with
 * a "cid", and Receive uses that number to find the pending call an answer belongs to. Other
 * threads touch only the listener, under its mutex, and the atomic connected flag.
 */
#include "transport/SocketLine.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>

#include "engine/core/Log.h"
#include "protocol/ApiJson.h"
#include "protocol/wire/WebSocketLink.h"

namespace gb {

using namespace wire;
using asio::awaitable;
using asio::use_awaitable;

namespace {

constexpr size_t MAX_MESSAGE_BYTES = 4 << 20;

struct SocketThread {
    ~SocketThread() {
        // The work guard keeps run() from ending by itself, so without stop() the join would wait
        // forever.
        context.stop();
        thread.join();
    }

    // Declared in this order because the thread starts as soon as it is constructed and uses the
    // context at once.
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    // An exception from a handler also ends run(), which may then be entered again without a
    // restart; only stop() ends the loop.
    std::thread thread{[this] {
        while (!context.stopped()) Guarded([&] { context.run(); });
    }};
};

asio::io_context& Context() {
    static SocketThread thread;
    return thread.context;
}

/// With the status of the server's refusal, or 0 when there was no answer.
struct Failure {
    std::string message;
    int status = 0;

    template <class T>
    void Report(const TaskSource<T>& source) const {
        // A status of 401 makes ServerError(401, message), and 0 makes a NetworkError, so callers
        // can tell the two apart by type.
        std::exception_ptr error = status ? std::make_exception_ptr(ServerError(status, message))
                                          : std::make_exception_ptr(NetworkError(message));
        source.SetException(std::move(error));
    }
};

/// Throws when the member is missing, or is not an integer that fits.
int IntegerAt(const Json& object, const char* name) {
    // Checked first, so that a missing member is an error and does not pass for the 0 given below.
    if (!object.contains(name)) throw std::out_of_range(std::string(name) + " is missing");
    return api::ValueOf(object, name, 0);
}

// Both parameters are taken by value, so the coroutine keeps them alive while the handshake is
// suspended.
awaitable<void> StartTls(std::shared_ptr<WebSocketLink> link, ServerAddress address) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    // A given certificate file takes the place of the system's trusted certificates; it does not
    // add to them.
    address.trustedCertificates.empty() ? context.set_default_verify_paths()
                                        : context.load_verify_file(address.trustedCertificates);
    PeerStream::TlsStream& tls = link->Peer().StartTls(context);
    tls.set_verify_mode(asio::ssl::verify_peer);
    // Checking the chain alone would accept a valid certificate issued to another host, so the
    // name is compared too. Both checks must be set before the handshake.
    tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
    // Names the host in the TLS greeting, so that a server with several hosts can choose the
    // matching certificate.
    SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
    co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);
}

}  // namespace

// Shared by the SocketLine, its posted handlers and the running coroutine, so it lives until the
// last of them is done with it.
struct SocketLine::State {
    struct PendingCall {
        TaskSource<std::string> answer;
        asio::steady_timer deadline;
    };

    void Tell(const std::string& event, const Json& data = {}) {
        // The listener is copied under the lock and called outside it, so it may itself call
        // SetListener. A call already under way can still reach the old listener after SetListener
        // returns.
        std::unique_lock lock(listenerMutex);
        const Listener current = listener;
        lock.unlock();
        if (current) Guarded([&] { current(event, data); });
    }

    awaitable<std::optional<Failure>> Open(std::string token, bool appearOnline) {
        websocket::response_type response;
        response.result(http::status::unknown);
        try {
            const auto deadline = std::chrono::steady_clock::now() + timeouts.connect;
            Tcp::resolver resolver(Context());
            const auto endpoints =
                co_await resolver.async_resolve(address.host, std::to_string(address.port), use_awaitable);
            // A close during the lookup aborts the link but not the resolver, so the flag has to
            // be checked before connecting.
            if (closing) co_return Failure{"the socket was closed"};
            // The lookup counts against the limit: if it takes 3 of 10 seconds, 7 are left here.
            link->AbortAfter(duration_cast<WebSocketLink::Duration>(deadline - std::chrono::steady_clock::now()));
            co_await asio::async_connect(link->Peer().next_layer(), endpoints, use_awaitable);
            link->Peer().next_layer().set_option(Tcp::no_delay(true));
            if (address.protocol == "https") co_await StartTls(link, address);

            link->stream.set_option(websocket::stream_base::decorator([token](websocket::request_type& request) {
                request.set(http::field::authorization, "Bearer " + token);
            }));
            const std::string authority = address.Authority();
            co_await link->stream.async_handshake(
                response, authority, appearOnline ? "/v2/socket?status=true" : "/v2/socket", use_awaitable);
            co_return std::nullopt;
        } catch (const boost::system::system_error& error) {
            // Only a declined upgrade carries an HTTP status, such as 401; a failed lookup,
            // connection or TLS handshake gives 0.
            const int status = error.code() == websocket::error::upgrade_declined ? response.result_int() : 0;
            co_return Failure{"the socket cannot connect: " + error.code().message(), status};
        }
    }

    /// The whole life of one connection.
    static awaitable<void> Run(std::shared_ptr<State> self, std::string token, bool appearOnline) {
        const std::optional<Failure> failure = co_await self->Open(std::move(token), appearOnline);
        if (!failure) co_await self->Converse();
        // Nothing suspends from here to the end, so no posted Connect or Close can find the link
        // gone while waiters are still unsettled.
        self->link->Peer().Abort();
        self->link.reset();
        self->closing = false;
        if (failure) {
            self->Tell("error", failure->message);
            for (const auto& waiter : std::exchange(self->connectWaiters, {})) failure->Report(waiter);
        }
        // Settled after a failed connect too, since a close that interrupts connecting has still
        // reached its goal.
        for (const auto& waiter : std::exchange(self->closeWaiters, {})) waiter.SetResult();
    }

    awaitable<void> Converse() {
        // Set before the waiters hear of success, so that IsConnected already agrees when they go
        // on.
        connected = true;
        Tell("connected");
        for (const auto& waiter : std::exchange(connectWaiters, {})) waiter.SetResult();
        const ErrorCode reason = co_await link->ReadMessages(timeouts.keepAlive, MAX_MESSAGE_BYTES,
                                                             [this](const std::string& text) { Receive(text); });
        connected = false;
        // A close that was asked for, or a proper closing handshake, is not an error; other
        // reasons are told before "closed".
        if (!closing && reason != websocket::error::closed) Tell("error", reason.message());
        Tell("closed");
        // No answers can come any more. Emptying the map also makes the cancelled timers find
        // nothing to report.
        for (const auto& [id, call] : std::exchange(calls, {})) Failure{"the socket was closed"}.Report(call.answer);
    }

    void Receive(const std::string& text) {
        try {
            const Json message = ParseJson(text);
            if (message.contains("event")) return Tell(message["event"], message.at("data"));
            const auto call = calls.find(IntegerAt(message, "cid"));
            // The call has probably run out of time and been removed, so its late answer is
            // dropped.
            if (call == calls.end()) return;
            if (message.contains("error")) {
                const Json& error = message["error"];
                Failure{error.at("message"), IntegerAt(error, "status")}.Report(call->second.answer);
            } else {
                call->second.answer.SetResult(DumpJson(message.at("result")));
            }
            // Destroys the timer with the call. If a needed member is missing, the throw skips
            // this, and the call stays until its deadline.
            calls.erase(call);
        } catch (const std::exception&) {
            Tell("error", "the server sent a message that cannot be read");
        }
    }

    // Runs on the socket thread and only starts the closing: Run clears the flag and settles the
    // waiters. Before the connection is up there is no conversation to end, so the socket is
    // aborted.
    void BeginClose() {
        if (!link) return;
        closing = true;
        connected ? link->Close() : link->Peer().Abort();
    }

    const ServerAddress address;
    const SocketTimeouts timeouts;
    std::mutex listenerMutex;
    Listener listener;
    std::atomic<bool> connected = false;

    // The rest belongs to the socket thread. There is a link from the start of connecting to the end of closing.
    std::shared_ptr<WebSocketLink> link;
    bool closing = false;
    std::vector<TaskSource<void>> connectWaiters;
    std::vector<TaskSource<void>> closeWaiters;
    std::map<int, PendingCall> calls;
    // Goes on counting across connections, so that a late timer from an earlier one cannot match a
    // newer call.
    int lastCallId = 0;
};

SocketLine::SocketLine(ServerAddress address, SocketTimeouts timeouts)
    : state(new State{std::move(address), timeouts}) {}

// NOLINTNEXTLINE(bugprone-exception-escape): only running out of memory or threads throws here; that may end the game
SocketLine::~SocketLine() {
    // Comes before the state is moved away, and keeps the events of this last close from reaching
    // the old listener.
    SetListener({});
    asio::post(Context(), [state = std::move(state)] { state->BeginClose(); });
}

void SocketLine::SetListener(Listener listener) {
    const std::scoped_lock lock(state->listenerMutex);
    // The old listener is destroyed with the parameter, after the lock is released, so its
    // destructor cannot block on this mutex.
    state->listener.swap(listener);
}

bool SocketLine::IsConnected() const {
    return state->connected;
}

void SocketLine::Connect(std::string token, bool appearOnline, TaskSource<void> done) {
    asio::post(Context(), [state = state, token = std::move(token), appearOnline, done = std::move(done)] {
        if (state->closing) return Failure{"the socket is still closing"}.Report(done);
        if (state->connected) return done.SetResult();
        state->connectWaiters.push_back(done);
        // An attempt is already under way: this caller shares its outcome, and the new token and
        // appearOnline are not used.
        if (state->link) return;
        state->link = std::make_shared<WebSocketLink>(Tcp::socket(Context()));
        asio::co_spawn(Context(), State::Run(state, token, appearOnline), asio::detached);
    });
}

void SocketLine::Close(TaskSource<void> done) {
    asio::post(Context(), [state = state, done = std::move(done)] {
        if (!state->link) return done.SetResult();
        state->closeWaiters.push_back(done);
        state->BeginClose();
    });
}

void SocketLine::Call(Json message, TaskSource<std::string> answer) {
    asio::post(Context(), [state = state, message = std::move(message), answer = std::move(answer)]() mutable {
        if (!state->connected || state->closing) return Failure{"the socket is not connected"}.Report(answer);
        const int id = ++state->lastCallId;
        message["cid"] = id;
        State::PendingCall call{std::move(answer), asio::steady_timer(Context(), state->timeouts.send)};
        // Also runs when the timer is cancelled, so the error code is ignored and the map decides:
        // an answered call is gone from it and nothing is reported.
        state->calls.emplace(id, std::move(call)).first->second.deadline.async_wait([state, id](ErrorCode) {
            if (const auto late = state->calls.extract(id))
                Failure{"the server did not answer in time"}.Report(late.mapped().answer);
        });
        state->link->Send(DumpJson(message));
    });
}

// Posted handlers run in order on the one thread, so the promise is set after those before it.
// Called on the socket thread itself, for example from a listener, it would wait forever.
void SocketLine::WaitForThread() {
    std::promise<void> reached;
    const std::future<void> done = reached.get_future();
    asio::post(Context(), [reached = std::move(reached)]() mutable { reached.set_value(); });
    done.wait();
}

}  // namespace gb
