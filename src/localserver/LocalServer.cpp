/*
 * Starts and stops the gateway and its listener as one unit, and afterwards publishes the settings
 * with which a client can reach them. The options outlive each run, so a restart uses the same
 * data and ports.
 */
#include "localserver/LocalServer.h"

#include "localserver/Gateway.h"
#include "localserver/Listener.h"

namespace gb::server {
namespace {

int64_t SystemMilliseconds() {
    return duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// An address that means "every interface" is good for listening but not for connecting, so the
// client gets the loopback address of the same family.
std::string ReachableHost(const std::string& listenHost) {
    if (listenHost == "0.0.0.0") return "127.0.0.1";
    return listenHost == "::" ? "::1" : listenHost;
}

}  // namespace

// The listener is declared last so that it is destroyed first: its thread has been joined before
// the gateway goes.
struct LocalServer::Running {
    explicit Running(const ServerOptions& options) : gateway(options), listener(options, gateway) {}

    Gateway gateway;
    Listener listener;
};

LocalServer::LocalServer(ServerOptions options) : options(std::move(options)) {
    // The parameter of the same name has been moved from, hence this->.
    if (!this->options.clock) this->options.clock = SystemMilliseconds;
}

LocalServer::~LocalServer() = default;

void LocalServer::Start() {
    if (running) return;
    running = std::make_unique<Running>(options);
    // Written back so that a port chosen for 0 is requested again at the next Start.
    options.port = running->listener.Port();
    options.consolePort = running->listener.ConsolePort();

    const ServerSettings& settings = running->gateway.Settings();
    clientSettings = {
        {"localNakamaProtocol", options.certificateFile.empty() ? "http" : "https"},
        {"localNakamaHost", ReachableHost(options.host)},
        {"localNakamaProductionPort", std::to_string(options.port)},
        {"localNakamaProductionConsolePort", std::to_string(options.consolePort)},
        {"localNakamaDevelopmentPort", std::to_string(options.port)},
        {"localNakamaDevelopmentConsolePort", std::to_string(options.consolePort)},
        {"localNakamaSocketKey", settings.serverKey},
        {"localNakamaHttpKey", settings.httpKey},
        {"localNakamaConsoleAuth", settings.consoleAuth},
        {"socialNetworkKey", settings.socialNetworkKey},
    };
}

void LocalServer::Stop() {
    running.reset();
}

void LocalServer::RunDueWork() {
    if (running) running->listener.RunDueWork();
}

}  // namespace gb::server
