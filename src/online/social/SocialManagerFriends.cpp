/*
 * Manages friends and the online status through two channels: friend lists, additions, deletions
 * and blocks go to the server client with the current session, while status updates and follows go
 * over the realtime socket. The socket operations await EnsureSocket first, since CurrentSocket is
 * used right after. Removing a friend crosses both channels.
 */
#include "app/util/Collections.h"
#include "online/social/SocialManager.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {

Task<SocialResult<std::vector<SocialUserData>>> SocialManager::FriendsList() {
    const auto listing = co_await Call([this] { return client->ListFriends(CurrentSession(), listFriendLimit); });
    // A failed listing has empty data, so its status is passed on with an empty array.
    co_return {listing.status, Util::ToArray(listing.data, [](const api::Friend& entry) {
                   return SocialUserData::From(entry.user, static_cast<FriendState>(entry.state));
               })};
}

Task<SocialStatusCode> SocialManager::FriendsAdd(bool addFriend, Texts userIds, Texts usernames) {
    if (addFriend)
        co_return co_await Call([=, this] { return client->AddFriends(CurrentSession(), userIds, usernames); });
    const SocialStatusCode deleted =
        co_await Call([=, this] { return client->DeleteFriends(CurrentSession(), userIds, usernames); });
    // Unfollowing starts only once the deletion has succeeded, so Success from a removal means
    // that both steps went through.
    if (deleted != SocialStatusCode::Success) co_return deleted;
    co_return co_await StatusUnfollow(userIds);
}

Task<SocialStatusCode> SocialManager::FriendsBlock(Texts userIds, Texts usernames) {
    // This is no coroutine and its parameters end on return, so the lists are moved into the
    // callable that the task works with.
    return Call([this, userIds = std::move(userIds), usernames = std::move(usernames)] {
        return client->BlockFriends(CurrentSession(), userIds, usernames);
    });
}

Task<SocialStatusCode> SocialManager::StatusUpdate(std::string status) {
    co_await EnsureSocket();
    co_return co_await Call([=, this] { return CurrentSocket().UpdateStatus(status); });
}

Task<SocialStatusCode> SocialManager::StatusFollow(Texts userIds) {
    co_await EnsureSocket();
    // Following answers with data as well as a status; only the status is of use here.
    co_return (co_await Call([=, this] { return CurrentSocket().FollowUsers(userIds); })).status;
}

Task<SocialStatusCode> SocialManager::StatusUnfollow(Texts userIds) {
    co_await EnsureSocket();
    co_return co_await Call([=, this] { return CurrentSocket().UnfollowUsers(userIds); });
}

}  // namespace gb
