/*
 * Runs two accept loops, a ticker and one coroutine for each connection on a single io_context
 * with a single thread, which is why the gateway can do without locks. A connection is read once:
 * it gets an HTTP reply, or, if it asks for an upgrade on the main port and is admitted, turns
 * into a conversation that lasts until the socket ends. Other threads reach the gateway only by
 * posting to the context, as RunDueWork does. A slow handler therefore delays every connection.
 */
#include "localserver/Listener.h"

#include <future>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "engine/core/Log.h"
#include "localserver/Gateway.h"
#include "localserver/LocalServer.h"
#include "protocol/wire/WebSocketLink.h"

namespace gb::server {

using namespace wire;
using asio::awaitable;
using asio::use_awaitable;

namespace {

using Link = std::shared_ptr<WebSocketLink>;
using Request = http::request<http::string_body>;

// 256 * 1024 = 262,144 bytes, applied to an HTTP body and passed as the limit for a socket's
// messages.
constexpr size_t MAX_REQUEST_BYTES = 256 << 10;
constexpr std::chrono::milliseconds TICK{100};

class LinkPeer : public Peer {
public:
    explicit LinkPeer(Link link) : link(std::move(link)) {}

    void Send(std::string text) override { link->Send(std::move(text)); }
    void Close() override { link->Close(); }

private:
    Link link;
};

// Binds to the first address that the host resolves to and ignores the rest. The error is rethrown
// with the host and port, which the system's message lacks.
Tcp::acceptor Listen(asio::io_context& context, const std::string& host, int port) {
    try {
        return Tcp::acceptor(context, *Tcp::resolver(context).resolve(host, std::to_string(port)).begin());
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, error.code().message()));
    }
}

// No certificate file means no TLS on either port. The key is tried only after the certificate has
// loaded, so error holds the first failure.
std::optional<asio::ssl::context> LoadCertificate(const ServerOptions& options) {
    if (options.certificateFile.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    ErrorCode error;
    if (tls.use_certificate_chain_file(options.certificateFile, error) ||
        tls.use_private_key_file(options.privateKeyFile, asio::ssl::context::pem, error))
        throw std::runtime_error("cannot load the TLS certificate and its key: " + error.message());
    return tls;
}

awaitable<void> Reply(Link link, WebReply reply) {
    http::response<http::string_body> response;
    response.result(reply.status);
    response.set(http::field::content_type, "application/json");
    response.keep_alive(false);
    response.body() = std::move(reply.body);
    // Sets the length header from the body, so it must follow the assignment of the body.
    response.prepare_payload();
    co_await http::async_write(link->Peer(), response, use_awaitable);
}

}  // namespace

// The order of the members matters: the acceptors are built on the context, and the port numbers
// are read from the bound acceptors, so a requested 0 becomes the port actually taken. Certificate
// and binding errors are thrown from the constructor, before there is a thread.
struct Listener::Network {
    Network(const ServerOptions& options, Gateway& gateway)
        : gateway(gateway),
          peerTimeout(options.peerTimeout),
          tls(LoadCertificate(options)),
          api(Listen(context, options.host, options.port)),
          console(Listen(context, options.host, options.consolePort)),
          port(api.local_endpoint().port()),
          consolePort(console.local_endpoint().port()) {}

    awaitable<void> Pause() {
        asio::steady_timer timer(context, TICK);
        co_await timer.async_wait(use_awaitable);
    }

    awaitable<void> Tick() {
        for (;;) {
            // Pausing first also gives the thread back to the connections between rounds. Most
            // rounds end early in the gateway, which does its work once a second.
            co_await Pause();
            gateway.RunDueWork();
        }
    }

    awaitable<void> Accept(bool onConsole) {
        for (;;) {
            ErrorCode error;
            // The error comes back as a value; as an exception it would end this loop, and the
            // port would accept nobody more.
            Tcp::socket socket =
                co_await (onConsole ? console : api).async_accept(asio::redirect_error(use_awaitable, error));
            if (error) {
                co_await Pause();  // out of descriptors, most likely: let some connections end
                continue;
            }
            // NOLINTNEXTLINE(bugprone-unused-return-value): without no-delay a link is only slower
            socket.set_option(Tcp::no_delay(true), error);
            // Each connection has its own coroutine, so a peer that is slow to send does not keep
            // others from being accepted.
            asio::co_spawn(context, Serve(std::make_shared<WebSocketLink>(std::move(socket)), onConsole),
                           asio::detached);
        }
    }

    /// One request a connection. A failure of the connection ends this coroutine and nothing else.
    awaitable<void> Serve(Link link, bool onConsole) {
        // Set before the TLS handshake, so that a peer which stalls there is covered too.
        link->AbortAfter(peerTimeout);
        if (tls) co_await link->Peer().StartTls(*tls).async_handshake(asio::ssl::stream_base::server, use_awaitable);

        beast::flat_buffer buffer;
        http::request_parser<http::string_body> parser;
        parser.body_limit(MAX_REQUEST_BYTES);
        ErrorCode error;
        // Read together with a short body, the header's length would escape the limit.
        co_await http::async_read_header(link->Peer(), buffer, parser, asio::redirect_error(use_awaitable, error));
        if (!error) co_await http::async_read(link->Peer(), buffer, parser, asio::redirect_error(use_awaitable, error));
        if (error) {
            const int status = error == http::error::body_limit ? TOO_LARGE : BAD_REQUEST;
            co_return co_await Reply(link, WebReply::Refused(Refusal(status, "the request cannot be read")));
        }

        const Request& request = parser.get();
        const WebRequest call{std::string(request.method_string()), std::string(request.target()),
                              std::string(request[http::field::authorization]), request.body()};
        // Comes before the test for an upgrade, so the console port never opens a socket.
        if (onConsole) co_return co_await Reply(link, gateway.HandleConsole(call));
        if (!websocket::is_upgrade(request)) co_return co_await Reply(link, gateway.Handle(call));

        const auto connection = std::make_shared<Connection>();
        // Admission precedes the WebSocket handshake, so a refusal can still go out as an ordinary
        // HTTP reply with its status.
        if (auto refusal = gateway.Admit(call, *connection)) co_return co_await Reply(link, *refusal);
        co_await link->stream.async_accept(request, use_awaitable);
        co_await Converse(link, connection);
    }

    awaitable<void> Converse(Link link, std::shared_ptr<Connection> connection) {
        // The peer lives in this coroutine's frame and the gateway keeps bare pointers to it and
        // to the connection. Disconnected must therefore run before the frame ends, and after the
        // last message.
        LinkPeer peer(link);
        connection->peer = &peer;
        gateway.Connected(*connection);
        co_await link->ReadMessages(peerTimeout, MAX_REQUEST_BYTES,
                                    [&](const std::string& text) { gateway.Received(*connection, text); });
        gateway.Disconnected(*connection);
    }

    Gateway& gateway;
    const std::chrono::milliseconds peerTimeout;
    std::optional<asio::ssl::context> tls;
    asio::io_context context{1};
    Tcp::acceptor api;
    Tcp::acceptor console;
    const int port;
    const int consolePort;
    std::thread thread;
};

Listener::Listener(const ServerOptions& options, Gateway& gateway)
    : network(std::make_unique<Network>(options, gateway)) {
    // The coroutines are queued before the thread starts, because run() returns at once when it
    // has no work. Their endless loops then keep it busy.
    asio::co_spawn(network->context, network->Accept(false), asio::detached);
    asio::co_spawn(network->context, network->Accept(true), asio::detached);
    asio::co_spawn(network->context, network->Tick(), asio::detached);
    // The loop enters run() again if it ends without a stop, as it does when a handler throws. The
    // captured context keeps its address, since Network is on the heap.
    network->thread = std::thread([&context = network->context] {
        while (!context.stopped()) Guarded([&] { context.run(); });
    });
}

Listener::~Listener() {
    // Must precede the join: the accept loops and the ticker never finish by themselves. The join
    // in turn must precede the end of Network, which the thread uses.
    network->context.stop();
    network->thread.join();
}

int Listener::Port() const {
    return network->port;
}

int Listener::ConsolePort() const {
    return network->consolePort;
}

// Must not be called on the listener's own thread, which would wait for work that only it can run.
// The future is taken before the task moves into the handler, and wait(), unlike get(), does not
// rethrow an exception from the work.
void Listener::RunDueWork() {
    std::packaged_task<void()> work([this] { network->gateway.RunDueWork(); });
    std::future<void> done = work.get_future();
    asio::post(network->context, [work = std::move(work)]() mutable { work(); });
    done.wait();
}

}  // namespace gb::server
