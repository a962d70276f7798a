// A message on a player's socket to the local server, with a second player on line to hear what it sets off.
// Whatever it holds, it gets one answer that a client can read.

#include "FuzzedServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gb::FuzzedServer server(2);
    gb::FuzzedServer::Socket& socket = server.Player(0);
    socket.heard.clear();
    server.Gateway().Received(socket.connection, {reinterpret_cast<const char*>(data), size});
    if (!gb::ParseJson(socket.heard).contains("cid")) __builtin_trap();
    return 0;
}
