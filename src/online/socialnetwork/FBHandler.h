#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/flow/Task.h"

namespace gb {

class Main;

struct FBProfile {
    std::string userID;
    std::string firstName;
    std::string lastName;
    std::string email;
};

/// The game's side of the social network. An operation that talks to it does nothing but tell the player why, when the
/// device is offline or nobody is logged in.
class FBHandler : public Tracked {
public:
    /// After SocialHandler's.
    void Init(Main& inMain);

    /// Links the account, settles the cloud save, fetches the profile and credits whoever invited the player.
    Task<> Login();
    void Logout();
    bool IsLoggedIn() const;
    bool IsProcessingFB() const;

    Task<> GetProfile();
    /// Keeps the picture in the data folder, and publishes it as the player's own.
    Task<> GetProfilePictureFor(std::string userId);
    /// Whether the player likes the game's page.
    Task<bool> GetLikeFBPage();
    /// The social-network ids of those who play; the first page only.
    Task<std::vector<std::string>> GetFriends();
    /// Tells the player nothing, and keeps nothing.
    Task<> GetFriendsProfilePicture();
    Task<> InviteFriends();
    Task<> Share(std::string url);
    Task<> ResetFBPermission();

    std::string GetUserFullName() const { return profile.firstName + " " + profile.lastName; }

    /// Of the last login; it outlasts a logout.
    FBProfile profile;

private:
    void OnInitComplete(bool isLoggedIn, const std::string& userId);
    Task<> ProcessLogin(std::string userId);
    Task<> SettleInvitations();
    void KeepPicture(const std::string& jpeg) const;
    bool HasInternet() const;
    bool CanTalk() const;

    Handle<Main> main;
};

}  // namespace gb
