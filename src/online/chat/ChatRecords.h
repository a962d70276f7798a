#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace gb {

/// From `GuildJoined` on they are the server's, and their sender is the member concerned.
GB_ENUM(ChatCode, Message, MessageUpdate, MessageRemove, GuildJoined, GuildAdded, GuildLeave, GuildKicked,
        GuildPromoted);

namespace api {
struct ChannelMessage;
}

/// A line of chat. Only `message` and `code` are sent.
struct ChatMessage {
    GB_FIELDS(message, code, username, dateTime, messageId, senderId);

    /// Everything but the text is the server's word, whatever the content claims. Throws std::runtime_error when the
    /// content is unreadable.
    static ChatMessage From(const api::ChannelMessage& record);

    std::string message;
    /// A ChatCode.
    int code = 0;
    std::string username;
    std::string dateTime;
    std::string messageId;
    std::string senderId;
};

/// A page, newest first. A cursor is empty when there is no such page.
struct ChatHistory {
    std::vector<ChatMessage> data;
    /// Towards older messages.
    std::string prevCursor;
    std::string nextCursor;
};

/// What is known of one channel.
struct ChannelMessagesWrapper {
    /// The page read last.
    std::optional<ChatHistory> history;
    /// Chat text only, newest first.
    std::vector<ChatMessage> messages;
};

}  // namespace gb
