/*
 * Measures how long many players take to start up against a server in this same process. Each
 * player is a coroutine that runs its requests one after another, while the players overlap with
 * each other. Measure drains the main thread's work until all are done, then sums up their
 * finishing times.
 */
#include "ServerBench.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "engine/core/Log.h"
#include "localserver/LocalServer.h"
#include "protocol/Secrets.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Completes with the moment that the player was done.
Task<Stopwatch::time_point> StartUp(ServerClient client, std::shared_ptr<RealtimeSocket> socket) {
    // The client and the socket are parameters by value, so the coroutine's frame keeps them
    // across every co_await. A new id for each player keeps their sign-ins apart.
    const std::string deviceId = RandomUuid();
    const std::string trackingId = DumpJson({{"trackingId", deviceId}});
    const Session session = co_await client.AuthenticateDevice(deviceId);
    co_await socket->Connect(session);
    co_await socket->Rpc("set_trackingid", trackingId);
    co_await socket->Rpc("get_geolocation", "{}");
    co_await client.ListStorageObjects(session, "config_" GEARBOUT_VERSION, "", 30);
    co_await socket->Rpc("get_time", "{}");
    co_return Stopwatch::now();
}

/// Both ends of every connection are in this process.
void AllowManyConnections() {
    // Raises the soft limit to the hard one, which needs no privileges. With 200 clients, the two
    // ends of their sockets alone take 400 descriptors.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

Json Measure(const server::LocalServer& server, int clients) {
    MainThread mainThread;
    const Scheduler scheduler;
    const ServerClient client({"http", "127.0.0.1", server.Port()}, server.ClientSettings().at("localNakamaSocketKey"));
    std::vector<std::shared_ptr<RealtimeSocket>> sockets;
    std::vector<Task<Stopwatch::time_point>> players;
    sockets.reserve(clients);
    players.reserve(clients);
    // One start for all players, so a player's time includes any wait behind the others.
    const Stopwatch::time_point start = Stopwatch::now();
    for (int i = 0; i < clients; ++i) {
        players.push_back(StartUp(client, sockets.emplace_back(std::make_shared<RealtimeSocket>(client.Address()))));
    }
    while (!std::ranges::all_of(players, &Task<Stopwatch::time_point>::IsDone)) {
        // Sleeping between rounds, instead of spinning, leaves the processor to the server's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mainThread.Drain();
    }

    std::vector<double> times;
    for (const auto& player : players) {
        // A player whose Result throws adds no time, and the missing times are counted as errors:
        // 197 times from 200 clients make 3.
        Guarded([&] { times.push_back(std::chrono::duration<double, std::milli>(player.Result() - start).count()); });
    }
    std::ranges::sort(times);
    Json figures = {{"clients", clients}, {"errors", clients - std::ssize(times)}};
    // Of 200 sorted times this takes index 100, the upper of the middle two. With no times at all,
    // both figures are null.
    figures["medianMs"] = times.empty() ? Json() : Json(std::lround(times[times.size() / 2]));
    figures["slowestMs"] = times.empty() ? Json() : Json(std::lround(times.back()));
    return figures;
}

}  // namespace

Json MeasureServerStartUp(const std::filesystem::path& seedFolder, int clients) {
    AllowManyConnections();
    // The random ending gives each run a data folder of its own, so no earlier run's data is found
    // there.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gearbout-bench-" + RandomText(8));
    server::LocalServer server({.dataFolder = folder, .seedFolder = seedFolder});
    server.Start();
    const Json figures = Measure(server, clients);
    // The server is stopped before its data folder is removed.
    server.Stop();
    std::filesystem::remove_all(folder);
    return figures;
}

}  // namespace gb
