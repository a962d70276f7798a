#pragma once

#include <string>
#include <vector>

#include "app/framework/PersistentSingletonBehaviour.h"
#include "platform/SocialNetwork.h"

namespace gb {

struct InvitedFriends {
    GB_FIELDS(to);

    /// Social-network ids.
    std::vector<std::string> to;
};

struct FBInviteResult {
    bool success = false;
    /// The recipients who had not been invited before.
    int newInvitedCount = 0;
};

/// The framework's wrapper of the social network. A dialog that is cancelled or fails comes back as false.
class FacebookManager : public PersistentSingletonBehaviour<FacebookManager> {
public:
    using OnFBInitComplete = std::function<void(bool isLoggedIn, const std::string& fbId)>;

    Task<> InitFacebookSDK();
    /// Calls back before it returns.
    void Init(const OnFBInitComplete& onFBInitComplete, std::vector<std::string> permissions);

    Task<bool> Login();
    void Logout();
    bool IsLoggedIn() const;
    /// Both are "" while nobody is logged in. The token is a credential: never log it.
    std::string GetAccessToken() const;
    std::string GetUserId() const;

    /// To friends who do not play yet; the request carries `senderId`.
    Task<FBInviteResult> InviteAppRequest(std::string inviteMsg, std::string senderId);
    /// Shares the link alone.
    Task<bool> Share(std::string contentUrl, std::string photoUrl, std::string shareTitle,
                     std::string contentDescription);
    Task<SocialAnswer> API(const std::string& apiQuery, GraphMethod method);

    void SetAdvertiserTrackingEnabled(bool authorized);
    void LogAppEvent(const std::string& eventName, std::optional<float> val, const TextMap& parameters);

    /// Adds those that are new to `invitedFriends`, and counts them.
    int GetNewInvitedFriendsCount(const InvitedFriends& newInvitedFriends);
    static bool CheckNewInvitedUsers(const InvitedFriends& check) { return !check.to.empty(); }

    /// Everybody invited so far, once each.
    InvitedFriends invitedFriends;
    /// A dialog is waiting for the player.
    bool processingFB = false;
    bool initialized = false;

private:
    /// The values of an answer that went well.
    Task<std::optional<Json>> AwaitDialog(Task<SocialAnswer> dialog);

    std::vector<std::string> loginPermissions;
};

}  // namespace gb
