/*
 * Runs the game server as a program of its own until it is interrupted or terminated. main reads
 * the options, fills in the data folder and splits the listen address, then Serve starts the
 * server, writes a settings file for the game and waits for a signal. The stop signals have to be
 * blocked before the server starts.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/Environment.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "localserver/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using gb::server::LocalServer;
using gb::server::ServerOptions;

constexpr int LAST_PORT = 65535;

void ApplyListenAddress(const std::string& address, ServerOptions& options) {
    std::smatch parts;
    // The brackets are optional, so [::1]:12000 gives the host ::1 and the port 12000. At most
    // five digits are let through, which keeps stoi from overflowing. The last port is refused
    // because the console needs the one above: 65534 puts the console on 65535, but 65535 leaves
    // it nowhere.
    if (!std::regex_match(address, parts, std::regex(R"(\[?([^\[\]]+)\]?:(\d{1,5}))")) ||
        std::stoi(parts[2]) >= LAST_PORT) {
        throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:12000");
    }
    options.host = parts[1];
    options.port = std::stoi(parts[2]);
    // Zero stays zero, so that the console gets a free port too and not port 1. Otherwise 12000
    // gives 12001.
    options.consolePort = options.port == 0 ? 0 : options.port + 1;
}

void Serve(const ServerOptions& options) {
    // Blocked before the server's thread exists, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the signal mask of the thread that creates it, so the block carries
    // over to threads started from here on.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LocalServer server(options);
    server.Start();
    const fs::path clientFile = fs::absolute(options.dataFolder / "client.conf");
    gb::WriteSettingsFile(clientFile, "For gearbout --config. Holds the server's keys.", server.ClientSettings());
    // The ports are asked of the server, since the options may hold 0.
    fmt::print("Listening on {}:{}, the console on port {}.\nTo play here: gearbout --config {}\n", options.host,
               server.Port(), server.ConsolePort(), clientFile.string());
    // Output to a pipe or a file is buffered, so without this the lines could stay unseen while
    // sigwait blocks.
    std::fflush(stdout);

    int received = 0;
    // Either signal ends the wait, and returning then destroys the server. Which one arrived makes
    // no difference.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-server", [&] {
        ServerOptions options;
        options.seedFolder = gb::ContentFolder() / "Server";
        std::string address = "127.0.0.1:12000";

        CLI::App app("The Gearbout game server.", "gearbout-server");
        app.set_version_flag("--version", GEARBOUT_VERSION);
        app.add_option("--data-dir", options.dataFolder,
                       "Holds the database and the settings (~/.local/share/gearbout-server)")
            ->type_name("DIR");
        app.add_option("--listen", address, "The console takes the next port; port 0 takes free ones")
            ->type_name("HOST:PORT")
            ->capture_default_str();
        app.add_option("--seed-dir", options.seedFolder, "The records to publish, in place of the game's")
            ->type_name("DIR");
        auto* certificate = app.add_option("--tls-cert", options.certificateFile, "Speak TLS")->type_name("PEM");
        auto* key =
            app.add_option("--tls-key", options.privateKeyFile, "The certificate's private key")->type_name("PEM");
        // The two rules together mean that the certificate and the key are given both or not at
        // all.
        certificate->needs(key);
        key->needs(certificate);
        CLI11_PARSE(app, argc, argv);

        if (options.dataFolder.empty()) options.dataFolder = gb::DefaultDataFolder("gearbout-server");
        ApplyListenAddress(address, options);
        Serve(options);
        return EXIT_SUCCESS;
    });
}
