/*
 * Holds the connection to the game server: it picks a device id, restores or renews a session,
 * opens the socket and joins the user stream when Facebook is logged in. Init has to come first,
 * since signing in uses the client it makes. ConnectServer and EnsureSocket both go through
 * CheckAndInitializeSession, which keeps a single check at work at a time, so that two callers do
 * not replace each other's session or socket. The session token and the device id are saved, so a
 * later start can pick them up.
 */
#include "online/social/SocialManager.h"

#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "engine/core/Time.h"
#include "protocol/ProtoJson.h"
#include "protocol/Secrets.h"
#include "protocol/serverapi.pb.h"
#include "services/social/FacebookManager.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {
namespace {

constexpr char SESSION_KEY[] = "nakamaSession";
constexpr char DEVICE_ID_KEY[] = "deviceId";

// A platform id that is not blank wins, then the saved id, then a new random one. Blank means
// empty after trimming, so an id of two spaces counts as none.
std::string ChooseDeviceId(const std::string& platformServiceId) {
    if (!Trim(platformServiceId).empty()) return platformServiceId;
    const std::string saved = Orvel::Save().GetString(DEVICE_ID_KEY);
    return Trim(saved).empty() ? RandomUuid() : saved;
}

bool HasExpired(const Session& session) {
    // The session compares in seconds, so 1,700,000,000,999 milliseconds is passed as
    // 1,700,000,000.
    return session.HasExpired(Time::UtcMilliseconds() / 1000);
}

}  // namespace

SocialManager::SocialManager() = default;
SocialManager::~SocialManager() = default;

void SocialManager::Init() {
    const AppConfig& config = AppConfig::Instance();
    client =
        std::make_unique<ServerClient>(ServerAddress{config.GetNakamaProtocol(), config.GetNakamaHost(),
                                                     config.GetNakamaPort(), config.appConfigData.trustedCertificates},
                                       config.GetNakamaSocketKey());
}

Task<> SocialManager::ConnectServer(std::string platformServiceId, std::function<void(bool)> onConnectFinished) {
    bool connected = false;
    try {
        deviceId = ChooseDeviceId(platformServiceId);
        // Saved before it is used, or a kill in between would leave a session whose credential is lost.
        Orvel::Save().SetString(DEVICE_ID_KEY, deviceId);
        authToken = Orvel::Save().GetString(SESSION_KEY);
        const SocialStatusCode status = co_await CheckAndInitializeSession(false);

        gearbout_server::RequestSetTrackingId request;
        request.set_trackingid(deviceId);
        co_await SocketRPC("set_trackingid", ToProtoJson(request));
        connected = status == SocialStatusCode::Success;
    } catch (const std::exception&) {
        Log::CurrentException();
    }
    // Outside the try, so the caller is answered with false after an exception too.
    onConnectFinished(connected);
}

Task<SocialStatusCode> SocialManager::CheckAndInitializeSession(bool forceReauth) {
    const bool isRunning = sessionCheck && !sessionCheck->IsDone();
    // An unforced request joins whatever is running, and a forced one joins a forced check. Forced
    // during unforced is the one case that falls through to be queued behind the running check.
    if (isRunning && (isSessionCheckForced || !forceReauth)) return *sessionCheck;
    // The running check may have begun before a login, and so sign in to another account than the one wanted now.
    sessionCheck = isRunning ? ForcedCheckAfter(*sessionCheck) : CheckSession(forceReauth);
    isSessionCheckForced = forceReauth;
    return *sessionCheck;
}

Task<SocialStatusCode> SocialManager::ForcedCheckAfter(Task<SocialStatusCode> running) {
    // Settle turns a failure of the earlier check into a status, which is dropped here, so the
    // forced one runs either way.
    co_await Settle(running);
    co_return co_await CheckSession(true);
}

Task<SocialStatusCode> SocialManager::CheckSession(bool forceReauth) {
    session = forceReauth ? std::nullopt : Session::Restore(authToken);
    if (forceReauth && socket) {
        co_await socket->Close();
        CleanUpSocket();
    }
    if ((!session || HasExpired(*session)) && co_await Settle(Authenticate()) != SocialStatusCode::Success) {
        co_return SocialStatusCode::Error;
    }
    if (!socket) CreateSocket();
    // There is a session from here on: either the restored one had not expired, or Authenticate
    // has just set one.
    const bool isStale = HasExpired(*session);
    if ((isStale || !initialized) && co_await ConnectSocket(isStale) != SocialStatusCode::Success) {
        co_return SocialStatusCode::Error;
    }
    initialized = true;
    co_return SocialStatusCode::Success;
}

Task<> SocialManager::Authenticate() {
    const FacebookManager& social = Orvel::Facebook();
    const Task<Session> signIn = social.IsLoggedIn() ? client->AuthenticateSocial(social.GetAccessToken(), true)
                                                     : client->AuthenticateDevice(deviceId);
    session = co_await signIn;
    authToken = session->token;
    Orvel::Save().SetString(SESSION_KEY, authToken);
}

Task<SocialStatusCode> SocialManager::ConnectSocket(bool shouldDisconnectFirst) {
    if (shouldDisconnectFirst) {
        co_await socket->Close();
        CleanUpSocket();
        CreateSocket();
    }
    // The socket is tested again after the wait, because other code on this thread may have
    // cleaned it up meanwhile.
    const bool connected = co_await Settle(socket->Connect(*session)) == SocialStatusCode::Success && socket;
    if (!connected) CleanUpSocket();
    // Not through SocketRPC: if the socket went meanwhile, that would wait for the very check that waits for it.
    if (connected && Orvel::Facebook().IsLoggedIn()) {
        co_await Call([this] { return CurrentSocket().Rpc("join_userstream", "{}"); });
    }
    co_return connected&& socket ? SocialStatusCode::Success : SocialStatusCode::Error;
}

void SocialManager::CleanUpSocket() {
    socket.reset();
    // A new socket has joined nothing.
    currentMatch.reset();
    initialized = false;
}

// The outcome is not passed on: if there is still no socket, CurrentSocket throws inside the
// caller's attempt and Call makes that a status.
Task<> SocialManager::EnsureSocket() {
    if (!socket) co_await CheckAndInitializeSession(true);
}

const Session& SocialManager::CurrentSession() const {
    if (!session) throw std::runtime_error("the player is not signed in");
    return *session;
}

RealtimeSocket& SocialManager::CurrentSocket() const {
    if (!socket) throw std::runtime_error("there is no connection to the server");
    return *socket;
}

void SocialManager::OnApplicationQuit() {
    if (socket) socket->Close();
}

}  // namespace gb
