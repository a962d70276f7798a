/*
 * Joins and leaves chat channels, pages through their history and takes in what the server pushes.
 * History and live messages meet in `channelMessages`, where new lines go in front and older pages
 * behind, and the message id keeps a line from appearing twice. Messages with a code other than
 * Message do not become chat lines: some are club events that change the club data or start a
 * fresh read of it.
 */
#include <algorithm>

#include "app/framework/Orvel.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"

namespace gb {

Task<> SocialHandler::ChatJoinGlobal() {
    const auto channel = co_await Orvel::Social().ChatJoinGlobal();
    if (!channel.Ok()) co_return;
    globalChatId = channel.data.id;
    // Starts the channel afresh. Lines from an earlier stay could be separated from the newest
    // page by a gap that no cursor would fill.
    channelMessages.erase(globalChatId);
    co_await ChatGetHistory(globalChatId, chatLimit, false);
}

Task<> SocialHandler::ChatJoinUser(std::string userId) {
    if (userChatDict.contains(userId)) co_return;
    const auto channel = co_await Orvel::Social().ChatJoinUser(userId);
    // The map is checked again because another join for the same user may have finished during the
    // wait. The emplace then inserts nothing, and only the first join loads the history.
    if (!channel.Ok() || !userChatDict.emplace(userId, channel.data.id).second) co_return;
    co_await ChatGetHistory(channel.data.id, chatLimit, false);
}

Task<> SocialHandler::ChatJoinGuild(std::string guildId) {
    const auto channel = co_await Orvel::Social().ChatJoinGuild(guildId);
    if (!channel.Ok()) co_return;
    guildChatId = channel.data.id;
    channelMessages.erase(guildChatId);
    co_await ChatGetHistory(guildChatId, chatLimit, false);
}

Task<> SocialHandler::ChatLeaveGuild() {
    // The exchange empties the id before the wait, so a second call finds nothing to leave, and a
    // channel joined in the meantime keeps its id.
    if (!guildChatId.empty()) co_await Orvel::Social().ChatLeave(std::exchange(guildChatId, ""));
}

Task<> SocialHandler::ChatGetHistory(std::string channelId, int limit, bool prev) {
    std::string cursor;
    // With `prev` but no page loaded yet, the cursor stays empty and the newest page is fetched.
    if (const auto known = channelMessages.find(channelId);
        prev && known != channelMessages.end() && known->second.history) {
        cursor = known->second.history->prevCursor;
        // No cursor would ask for the newest page.
        if (cursor.empty()) co_return;
    }
    const auto page = co_await Orvel::Social().ChatGetHistory(channelId, limit, cursor);
    if (!page.Ok()) co_return;

    ChannelMessagesWrapper& channel = CreateChannelMessagesContainer(channelId);
    // Only the latest page and its cursor are kept here, while the lines add up in `messages`. A
    // fetch without `prev` thus sets the cursor back to the newest page.
    channel.history = ChatHistory{.data = page.data.data, .prevCursor = page.data.prevCursor};
    // A line may have arrived live while the page was on its way.
    const auto isNew = [&](const ChatMessage& line) {
        return line.code == static_cast<int>(ChatCode::Message) &&
               std::ranges::count(channel.messages, line.messageId, &ChatMessage::messageId) == 0;
    };
    // The inserter keeps the page's own order at either end. With m5, m4 present, an older page of
    // m4, m3 gives m5, m4, m3, since m4 is already known.
    std::ranges::copy_if(page.data.data,
                         std::inserter(channel.messages, prev ? channel.messages.end() : channel.messages.begin()),
                         isNew);
}

void SocialHandler::ChatSend(const std::string& channelId, const std::string& message, ChatCode chatCode) {
    Orvel::Social().ChatSend(channelId, message, chatCode);
}

bool SocialHandler::OnMessageReceived(const api::ChannelMessage& message) {
    if (!IsGameReady()) return false;
    const auto code = static_cast<ChatCode>(message.code);
    if (code == ChatCode::Message) {
        std::vector<ChatMessage>& lines = CreateChannelMessagesContainer(message.channelId).messages;
        // A page of history may have brought it while it waited here.
        const bool isKnown = std::ranges::count(lines, message.messageId, &ChatMessage::messageId) > 0;
        if (!isKnown) Guarded([&] { lines.insert(lines.begin(), ChatMessage::From(message)); });
    } else if (message.senderId == GetNakamaId()) {
        OnOwnClubEvent(code, message.clubId);
    } else if (code == ChatCode::GuildLeave && !IsInAnotherClubThan(message.clubId)) {
        CleanUpMember({message.senderId});
    }
    return true;
}

// Handles club events the player caused or was the subject of. With no current club, no club
// counts as another one, so a leave or kick is then treated as the player's own.
void SocialHandler::OnOwnClubEvent(ChatCode code, const std::string& clubId) {
    // The end of an old membership is heard of after the new one has begun, and must not clear it.
    const bool isOldClub = IsInAnotherClubThan(clubId);
    if (code == ChatCode::GuildJoined) {
        Alert("Notif", "You joined to guild");
    } else if (code == ChatCode::GuildAdded && demoting) {
        // Lowered before the club is read, so that a further GuildAdded is an ordinary one and
        // only alerts.
        demoting = false;
        GuildGetJoinedData();
    } else if (code == ChatCode::GuildAdded) {
        Alert("Notif", "You are added to guild");
    } else if (code == ChatCode::GuildLeave && !isOldClub) {
        ResetData();
    } else if (code == ChatCode::GuildKicked && !isOldClub && !demoting) {
        // While `demoting` is up a kick is passed over, and the club data stays until GuildAdded
        // brings the new club.
        ResetData();
        Alert("Notif", "You are kicked from guild");
    } else if (code == ChatCode::GuildPromoted) {
        // Reading the members again also refreshes `playerData`, and with it the role that
        // IsGuildAdmin looks at.
        GuildGetJoinedMember(clubId);
        Alert("Notif", "You are promoted in guild");
    }
}

}  // namespace gb
