/*
 * Carries remote procedure calls to the server by three routes: the realtime socket, the server
 * client with the HTTP key, and a plain HTTP POST for tracking. Settle is the common end for tasks
 * that may throw, turning an exception into a logged warning and an Error status.
 */
#include <fmt/format.h>

#include "app/config/AppConfig.h"
#include "online/social/SocialManager.h"
#include "transport/Http.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {

Task<SocialStatusCode> SocialManager::Settle(Task<> task) {
    try {
        co_await task;
        co_return SocialStatusCode::Success;
    } catch (const std::exception& error) {
        Log::Warning("A server call failed: {}", error.what());
        co_return SocialStatusCode::Error;
    }
}

Task<SocialResult<std::string>> SocialManager::SocketRPC(std::string rpcId, std::string payload) {
    // The socket must be up before the callable below asks for it.
    co_await EnsureSocket();
    co_return co_await Call([=, this] { return CurrentSocket().Rpc(rpcId, payload); });
}

Task<SocialResult<std::string>> SocialManager::ClientRPC(std::string rpcId, std::string payload) {
    // The call is made with the HTTP key instead of a player's session.
    const std::string httpKey = AppConfig::Instance().GetNakamaHttpKey(false);
    return Call([this, httpKey, rpcId = std::move(rpcId), payload = std::move(payload)] {
        return client->Rpc(httpKey, rpcId, payload);
    });
}

// The first argument is ignored; only the payload is sent.
Task<SocialStatusCode> SocialManager::TrackKafka(std::string, Json payload) {
    const ServerAddress& server = client->Address();
    // Escaped because it becomes part of a query string, where a character such as & would end the
    // value early.
    const std::string httpKey = EscapeUrlPart(AppConfig::Instance().GetNakamaHttpKey(false));
    const auto reply =
        co_await Settle(SendHttp({.method = "POST",
                                  .url = fmt::format("{}/v2/rpc/track?http_key={}&unwrap=true", server.Url(), httpKey),
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = DumpJson(payload),
                                  .trustedCertificates = server.trustedCertificates}));
    // Two things must hold: the exchange finished without an exception, and the response itself
    // reports success.
    co_return reply.Ok() && reply.data.Ok() ? SocialStatusCode::Success : SocialStatusCode::Error;
}

}  // namespace gb
