#pragma once

#include "online/queries/OnlineManager.h"

namespace gb {

class Main;

/// The game's face of OnlineManager. Without internet, every operation but ServerGetTime queues the no-internet
/// popup and does nothing else.
class OnlineHandler : public Tracked {
public:
    using TextCallback = OnlineManager::TextCallback;

    void Init(Main& inMain);

    Task<std::optional<gearbout_server::ResponseGetTime>> ServerGetTime();
    /// The player's id on the social network; "" before any login.
    std::string CheckFBLoggedIn() const;
    void ServerAddReferral(const std::string& referralId, const std::string& installedId);
    /// How many players this one has brought in; 0 on any failure.
    Task<int> ServerGetReferrals();
    /// Shows the outcome in an alert.
    Task<> ServerResetReferral();
    void ServerClaimPromoCode(const std::string& promoCode);
    /// The page closes it by sending "done-survey" or "exit-survey".
    void ShowWebView(const std::string& url);

    // The older service, which never answers.

    void ServerCreateGuild(OnlineManager::CreateGuildCallback callback);
    void ServerUpdateGuild();
    void ServerJoinGuild(int guildID, int playerValue, OnlineManager::JoinGuildCallback callback);
    void ServerGuildDetails(int gID, TextCallback callback);
    void ServerDisbandGuild(int guildID, TextCallback callback);
    void ServerLeaveGuild(int guildID, TextCallback callback);
    void ServerKickMemberGuild(const std::string& memberID, int guildID, TextCallback callback);
    void ServerApproveGuildMember(const std::string& memberID, int guildID, TextCallback callback);
    void ServerAssignRoleMemberGuild(const std::string& memberID, int guildID, int role, TextCallback callback);
    void ServerGetJoinGuildMember(int guildID, TextCallback callback);
    void ServerGetGuildMember(int guildID, TextCallback callback);
    void ServerGetGuildList(const std::string& mod, const std::string& requirement, TextCallback callback);
    void ServerGetDailyEvent();
    void ServerUpdateDailyEvent(int eventId, int64_t val);
    void ServerUpdateGDPRAnalytics();
    void ServerUpdateGDPRFacebook();
    void ServerLogError(const std::string& version, const std::string& errorName, const std::string& stackTrace);

    void OnServerUpdateGuildFinished(bool success, const std::string& result);
    void OnServerJoinGuildFinished(const GuildJoinResult& resultData);
    void OnServerGetLeaderboardFinished(bool success, std::vector<LeaderboardItem> global,
                                        std::vector<LeaderboardItem> region, std::vector<LeaderboardItem> friends);

    std::vector<LeaderboardItem> globalLeaderboard, regionLeaderboard, friendLeaderboard;

private:
    /// Queues the popup when there is none.
    bool HasInternet() const;
    void Alert(const std::string& title, const std::string& message) const;

    Handle<Main> main;
};

}  // namespace gb
