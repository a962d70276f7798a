/*
 * Keeps the handler's copy of the friend list in step with the server, along with the ids whose
 * status the player follows. A listing replaces the copy, and on a reload the followed ids are
 * then brought into line, new friends first and vanished ones after. Adding and removing go to the
 * server before the local lists change, and IsFriend answers from the copy without a call.
 */
#include <algorithm>

#include "app/framework/Orvel.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"

namespace gb {

Task<> SocialHandler::FriendsList() {
    const Raised loading = Loading();
    const auto listing = co_await Orvel::Social().FriendsList();
    // Read before the copy is replaced, because the followed ids are adjusted on a reload and left
    // alone on a first load.
    const bool hadList = friends.has_value();
    friends = listing.IfOk();
    if (hadList) {
        FollowFriends();
        UnfollowAllBut(listing.data);
    }
    Alert("List Friends Result", listing.Ok());
}

void SocialHandler::FollowFriends() {
    if (!friends) return;
    Texts batch;
    for (const SocialUserData& user : *friends) {
        // With a already followed, and a and b listed as friends, the batch is just b.
        if (user.state != FriendState::Friend || std::ranges::count(followedFriendIds, user.id) > 0) continue;
        followedFriendIds.push_back(user.id);
        batch.push_back(user.id);
    }
    if (!batch.empty()) Orvel::Social().StatusFollow(batch);
}

void SocialHandler::UnfollowAllBut(const std::vector<SocialUserData>& kept) {
    const auto isGone = [&](const std::string& id) { return std::ranges::count(kept, id, &SocialUserData::id) == 0; };
    Texts batch;
    // Copied out before the erase, which would otherwise leave no ids to send.
    std::ranges::copy_if(followedFriendIds, std::back_inserter(batch), isGone);
    std::erase_if(followedFriendIds, isGone);
    if (!batch.empty()) Orvel::Social().StatusUnfollow(batch);
}

Task<> SocialHandler::FriendsAdd(bool addFriend, Texts userIds, Texts usernames) {
    const Raised loading = Loading();
    const SocialStatusCode status = co_await Orvel::Social().FriendsAdd(addFriend, userIds, usernames);
    if (status == SocialStatusCode::Success && !addFriend && friends) {
        for (const std::string& id : userIds) {
            std::erase_if(*friends, [&](const SocialUserData& user) { return user.id == id; });
            std::erase(followedFriendIds, id);
        }
    }
    Alert(addFriend ? "Add Friends Result" : "Remove Friends Result", status);
}

Task<> SocialHandler::FriendsBlock(Texts userIds, Texts usernames) {
    co_await Orvel::Social().FriendsBlock(userIds, usernames);
}

bool SocialHandler::IsFriend(const std::string& id) const {
    if (!friends) return false;
    const auto found = std::ranges::find(*friends, id, &SocialUserData::id);
    return found != friends->end() && found->state == FriendState::Friend;
}

}  // namespace gb
