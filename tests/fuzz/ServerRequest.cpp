// An HTTP request to the local server, after the network has cut it out: lines of method, target and
// authorization, then the body. Each goes to the game's handler, the console's, and the socket's door.
// The authorizations "{session}", "{signin}" and "{console}", and "{http_key}" in a target, stand for the real keys,
// which no fuzzer could guess.

#include "FuzzedServer.h"

namespace {

std::string Line(std::string_view& rest) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string line(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

void Replace(std::string& text, std::string_view name, const std::string& value) {
    if (const size_t at = text.find(name); at != text.npos) text.replace(at, name.size(), value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static gb::FuzzedServer server(1);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    gb::server::WebRequest request;
    request.method = Line(rest);
    request.target = Line(rest);
    request.authorization = Line(rest);
    request.body = rest;
    Replace(request.target, "{http_key}", server.Gateway().Settings().httpKey);
    Replace(request.authorization, "{session}", server.Bearer(0));
    Replace(request.authorization, "{signin}", server.SignInKey());
    Replace(request.authorization, "{console}", server.ConsoleKey());

    server.Gateway().Handle(request);
    server.Gateway().HandleConsole(request);
    gb::FuzzedServer::Socket socket;
    if (!server.Gateway().Admit(request, socket.connection)) {
        server.Gateway().Connected(socket.connection);
        server.Gateway().Disconnected(socket.connection);
    }
    return 0;
}
