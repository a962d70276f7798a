// What a game server says on the realtime socket, as the game's client reads it: a stand-in server takes the
// connection and the client's first call, then sends each line of the input as a message and hangs up.
// The messages answer that call (its "cid" is 1), or are events that the handlers decode.

#include <mutex>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/core/Log.h"
#include "engine/flow/MainThread.h"
#include "engine/flow/Scheduler.h"
#include "transport/RealtimeSocket.h"

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Tcp = asio::ip::tcp;

class StandInServer {
public:
    StandInServer() {
        gb::Log::SetPrintLevel(gb::LogLevel::Exception);
        thread = std::thread([this] {
            for (;;) Serve(acceptor.accept());
        });
        thread.detach();
    }

    int Port() const { return acceptor.local_endpoint().port(); }
    void Say(std::string_view lines) {
        const std::scoped_lock lock(mutex);
        said = lines;
    }

private:
    void Serve(Tcp::socket socket) {
        socket.set_option(Tcp::no_delay(true));
        std::string lines;
        {
            const std::scoped_lock lock(mutex);
            lines = said;
        }
        try {
            websocket::stream<Tcp::socket> peer(std::move(socket));
            peer.accept();
            boost::beast::flat_buffer call;
            peer.read(call);
            for (size_t start = 0; start <= lines.size();) {
                const size_t end = std::min(lines.find('\n', start), lines.size());
                peer.write(asio::buffer(lines.data() + start, end - start));
                start = end + 1;
            }
            peer.close(websocket::close_code::normal);
            for (boost::beast::flat_buffer rest;;) peer.read(rest);
        } catch (const boost::system::system_error&) {  // NOLINT(bugprone-empty-catch): the game hung up
        }
    }

    asio::io_context context;
    Tcp::acceptor acceptor{context, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread thread;
    std::mutex mutex;
    std::string said;
};

template <class T>
bool Await(gb::Task<T>& task) {
    while (!task.IsDone()) {
        if (!gb::MainThread::WaitForPendingWork(std::chrono::seconds(20))) return false;
        gb::MainThread::Instance().Drain();
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gb::MainThread mainThread;
    static gb::Scheduler scheduler;
    // Left to the end of the process, since its thread never stops.
    static StandInServer& server = *new StandInServer;
    server.Say({reinterpret_cast<const char*>(data), size});

    gb::RealtimeSocket socket({.host = "127.0.0.1", .port = server.Port()},
                              {std::chrono::seconds(20), std::chrono::seconds(20), std::chrono::seconds(20)});
    const auto ignore = [](const auto&) {};
    socket.SetHandlers({.error = ignore,
                        .streamState = ignore,
                        .notification = ignore,
                        .channelMessage = ignore,
                        .channelPresence = ignore,
                        .statusPresence = ignore,
                        .streamPresence = ignore,
                        .matchPresence = ignore,
                        .matchState = ignore});
    gb::Task<void> connecting = socket.Connect({.token = "token", .expiresAt = INT64_MAX});
    if (!Await(connecting)) __builtin_trap();
    gb::Task<std::string> call = socket.Rpc("get_time", "{}");
    if (!Await(call)) __builtin_trap();
    // Closing while the stand-in still talks: the close must end whatever arrives meanwhile.
    gb::Task<void> closing = socket.Close();
    if (!Await(closing)) __builtin_trap();
    socket.SetHandlers({});
    gb::RealtimeSocket::WaitForHandlers();
    return 0;
}
