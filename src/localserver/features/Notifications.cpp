/*
 * Keeps notifications as rows in the database until their user deletes them, and also pushes those
 * sent through Notify to the user's open sockets. StoreNotification is the base: it writes the row
 * and returns the message built from the same values, Notify pushes that result, and NotifyFrom
 * adds the sender's user name as content. The two HTTP handlers page through the stored rows and
 * delete them, each limited to the rows of the calling user.
 */
#include "localserver/features/Notifications.h"

#include "localserver/features/Accounts.h"
#include "protocol/Secrets.h"

namespace gb::server {
namespace {

const char* Subject(Notice code) {
    switch (code) {
        case Notice::FriendLoggedIn: return "A friend is online";
        case Notice::ClubRequest: return "A player asks to join your club";
        case Notice::ClubRequestAccepted: return "The club has accepted you";
        case Notice::FriendRequestAccepted: return "Your friend request was accepted";
        case Notice::FriendRequest: return "A player asks to be your friend";
        case Notice::ChatRequest: return "A player wants to chat";
        case Notice::MultipleSessions: return "Your account is in use on another device";
        case Notice::TournamentRewards: return "Your tournament has ended";
        case Notice::ClubRejected: return "The club has turned you down";
        case Notice::NewReferral: return "A player you invited has joined";
    }
    return "";
}

Json List(Call& call) {
    // One row more than the page is asked for, so that a further page can be detected: with a
    // limit of 20, a 21st row proves there is more. The sequence number serves as the cursor, and
    // the next call continues strictly after it.
    std::vector<Row> rows = call.world.db.All(
        "SELECT id, sender, code, subject, content, created, sequence FROM notifications "
        "WHERE user = ? AND sequence > ? ORDER BY sequence LIMIT ?",
        call.userId, call.Cursor(), call.Limit() + 1);
    api::NotificationList list;
    if (TrimToPage(rows, call.Limit())) list.cursor = std::to_string(rows.back().Number(6));
    for (const Row& row : rows) {
        list.notifications.push_back(
            {row.Text(0), row.Text(1), row.Number<int>(2), row.Text(3), row.Text(4), TimeText(row.Number(5))});
    }
    return list;
}

Json Delete(Call& call) {
    for (const std::string& id : call.Texts("ids")) {
        // The user is part of the condition, so an id that belongs to somebody else, or to
        // nothing, deletes no row and raises no error.
        call.world.db.Run("DELETE FROM notifications WHERE id = ? AND user = ?", id, call.userId);
    }
    return {};
}

}  // namespace

api::Notification StoreNotification(World& world, const std::string& userId, Notice code, const std::string& senderId,
                                    const Json& content) {
    // The id is made here and goes into both the row and the returned message, so a client can
    // delete a pushed notification by the id it received.
    const api::Notification made{RandomUuid(),  senderId,          static_cast<int>(code),
                                 Subject(code), DumpJson(content), TimeText(world.Seconds())};
    world.db.Run(
        "INSERT INTO notifications (id, user, sender, code, subject, content, created) VALUES (?, ?, ?, ?, ?, ?, ?)",
        made.id, userId, senderId, code, made.subject, made.content, world.Seconds());
    return made;
}

void Notify(World& world, const std::string& userId, Notice code, const std::string& senderId, const Json& content) {
    world.hub.Push(Hub::OfUser(userId), "notification", StoreNotification(world, userId, code, senderId, content));
}

void NotifyFrom(World& world, const std::string& userId, Notice code, const std::string& senderId) {
    Notify(world, userId, code, senderId, {{"username", UsernameOf(world, senderId)}});
}

void AddNotificationRoutes(Routes& routes) {
    routes.http["/v2/notifications/list"] = List;
    routes.http["/v2/notifications/delete"] = Delete;
}

}  // namespace gb::server
