#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "support/ServerTest.h"

namespace gb {
namespace {

namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using Tcp = boost::asio::ip::tcp;

/// Answers the first call on each connection, then sends a few events and a text frame that is not UTF-8, so that
/// the client refuses the connection about when it closes it itself. `events` moves that moment connection by
/// connection.
class BadFrameServer {
public:
    BadFrameServer() {
        thread = std::thread([this] {
            for (int events = 0;; events = (events + 1) % 8) {
                Tcp::socket socket = acceptor.accept();
                if (stopping) return;
                Serve(std::move(socket), events);
            }
        });
    }

    ~BadFrameServer() {  // NOLINT(bugprone-exception-escape): a failed wake-up should end the test run, loudly
        stopping = true;
        Tcp::socket wake(context);
        wake.connect(acceptor.local_endpoint());
        thread.join();
    }

    int Port() const { return acceptor.local_endpoint().port(); }

private:
    static void Serve(Tcp::socket socket, int events) {
        socket.set_option(Tcp::no_delay(true));
        try {
            websocket::stream<Tcp::socket> peer(std::move(socket));
            peer.accept();
            boost::beast::flat_buffer call;
            peer.read(call);
            const Json answer{{"cid", ParseJson(boost::beast::buffers_to_string(call.data())).at("cid")},
                              {"result", {{"payload", "{}"}}}};
            peer.write(boost::asio::buffer(DumpJson(answer)));
            for (int event = 0; event < events; ++event)
                peer.write(boost::asio::buffer(std::string(R"({"event":"notification","data":{}})")));
            peer.write(boost::asio::buffer(std::string("\xff\xfe")));
            for (boost::beast::flat_buffer rest;;) peer.read(rest);
        } catch (const boost::system::system_error&) {  // NOLINT(bugprone-empty-catch): the game hung up
        }
    }

    boost::asio::io_context context;
    Tcp::acceptor acceptor{context, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    std::atomic<bool> stopping = false;
    std::thread thread;
};

bool CompletesWithin(const Task<void>& task, std::chrono::steady_clock::duration wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!task.IsDone()) {
        if (!MainThread::WaitForPendingWork(100ms) && std::chrono::steady_clock::now() > deadline) return false;
        MainThread::Instance().Drain();
    }
    return true;
}

// Each connection moves the bad frame a little; two sweeps meet the moment of closing at least once.
TEST(SocketClose, CompletesAndAllowsANewConnectionWhenTheServerSendsABadFrameMeanwhile) {
    MainThread mainThread;
    Scheduler scheduler;
    const BadFrameServer server;
    RealtimeSocket socket({.host = "127.0.0.1", .port = server.Port()});
    for (int round = 0; round < 16; ++round) {
        Await(socket.Connect({.token = "token", .expiresAt = INT64_MAX}));
        EXPECT_EQ(Await(socket.Rpc("get_time", "{}")), "{}");
        // The close waits for its deadline at worst (5 s), and a hang never ends.
        ASSERT_TRUE(CompletesWithin(socket.Close(), 20s)) << "round " << round;
    }
}

}  // namespace
}  // namespace gb
