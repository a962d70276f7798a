/*
 * Joins and leaves chat channels, sends messages and reads back history. Joining, leaving and
 * sending need the live socket, so each calls EnsureSocket before its attempts start; history
 * comes through the client and needs just a session. The three kinds of channel share one join
 * that differs in the room name and channel type.
 */
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {

namespace {

ChatHistory AsHistory(const api::ChannelMessageList& page) {
    // The server's next page is the older one.
    ChatHistory history{.prevCursor = page.nextCursor, .nextCursor = page.prevCursor};
    for (const api::ChannelMessage& record : page.messages) {
        ChatMessage line = ChatMessage::From(record);
        // An ordinary message with empty text is dropped, while an entry with another code is kept
        // even when its text is empty.
        if (line.code != static_cast<int>(ChatCode::Message) || !line.message.empty())
            history.data.push_back(std::move(line));
    }
    return history;
}

}  // namespace

Task<SocialResult<api::Channel>> SocialManager::ChatJoinGlobal() {
    return ChatJoin_Internal("Global", api::ChannelType::Room);
}

Task<SocialResult<api::Channel>> SocialManager::ChatJoinGuild(std::string guildId) {
    return ChatJoin_Internal(std::move(guildId), api::ChannelType::Club);
}

Task<SocialResult<api::Channel>> SocialManager::ChatJoinUser(std::string userId) {
    return ChatJoin_Internal(std::move(userId), api::ChannelType::Direct);
}

Task<SocialResult<api::Channel>> SocialManager::ChatJoin_Internal(std::string roomName, api::ChannelType type) {
    // Done outside Call, so the reconnect is not repeated with each of the three attempts.
    co_await EnsureSocket();
    co_return co_await Call([=, this] { return CurrentSocket().JoinChat(roomName, type); });
}

Task<SocialStatusCode> SocialManager::ChatLeave(std::string channelId) {
    co_await EnsureSocket();
    co_return co_await Call([=, this] { return CurrentSocket().LeaveChat(channelId); });
}

Task<SocialStatusCode> SocialManager::ChatSend(std::string channelId, std::string message, ChatCode chatCode) {
    // Built once, so each attempt sends the same content.
    const std::string content = ToJson(ChatMessage{.message = message, .code = static_cast<int>(chatCode)});
    co_await EnsureSocket();
    co_return co_await Call([=, this] { return CurrentSocket().WriteChatMessage(channelId, content); });
}

Task<SocialResult<ChatHistory>> SocialManager::ChatGetHistory(std::string channelId, int limit, std::string cursor) {
    const auto page =
        co_await Call([=, this] { return client->ListChannelMessages(CurrentSession(), channelId, limit, cursor); });
    co_return page.Map(AsHistory);
}

}  // namespace gb
