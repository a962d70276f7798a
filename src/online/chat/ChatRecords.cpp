/*
 * Parses a channel record's content as a whole ChatMessage yet keeps just its text, so a code or
 * name written there is dropped.
 */
#include "online/chat/ChatRecords.h"

#include "engine/core/RecordJson.h"
#include "protocol/ApiRecords.h"

namespace gb {

ChatMessage ChatMessage::From(const api::ChannelMessage& record) {
    return {.message = FromJson<ChatMessage>(record.content).message,
            .code = record.code,
            .username = record.username,
            .dateTime = record.createTime,
            .messageId = record.messageId,
            .senderId = record.senderId};
}

}  // namespace gb
