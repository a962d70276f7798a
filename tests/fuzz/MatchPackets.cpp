// A realtime match packet, as a player in a running match of two sends it to the local server. Each input goes out
// as a move and as a registration, the two kinds that a player may send.

#include "FuzzedServer.h"
#include "protocol/serverapi.pb.h"

namespace {

struct Match {
    Match() {
        // The library logs each string that is not UTF-8; the server refuses those packets all the same.
        google::protobuf::SetLogHandler(nullptr);
        const std::string id = server.Say(0, {{"cid", 1}, {"type", "rpc"}, {"id", "find_match"}, {"payload", "{}"}})
                                   .at("result")
                                   .at("payload");
        matchId = gb::ParseJson(id).at("match_ids").at(0);
        for (int player : {0, 1}) server.Say(player, {{"cid", 2}, {"type", "match.join"}, {"matchId", matchId}});
        server.Advance(10);
        server.Gateway().RunDueWork();
        server.Player(0).heard.clear();
    }

    gb::FuzzedServer server{2};
    std::string matchId;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Match match;
    const std::string state = gb::EncodeBase64({reinterpret_cast<const char*>(data), size});
    for (const int opCode : {gearbout_server::OPCODE_MOVE, gearbout_server::OPCODE_REGISTER}) {
        const gb::Json answer = match.server.Say(
            0, {{"cid", 3}, {"type", "match.send"}, {"matchId", match.matchId}, {"opCode", opCode}, {"state", state}});
        if (answer.contains("error")) __builtin_trap();
    }
    return 0;
}
