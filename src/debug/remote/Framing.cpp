/*
 * Outgoing JSON is reduced to ASCII and closed with the terminator, and incoming bytes are held
 * back until a terminator completes a message.
 */
#include "debug/remote/Framing.h"

#include "app/config/Parameter.h"

namespace gb {

constexpr std::string_view TERMINATOR = Parameter::DEBUG_END_MSG;

std::string FrameMessage(std::string_view json) {
    std::string framed;
    for (const unsigned char byte : json) {
        // In UTF-8 only the bytes after a character's first match this, so C3 A9 becomes a single
        // question mark.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (byte == '|') {
            framed += "\\u007c";
        } else if (!continuesCharacter) {
            framed += byte < 0x80 ? static_cast<char>(byte) : '?';
        }
    }
    return framed.append(TERMINATOR);
}

std::vector<std::string> MessageSplitter::Feed(std::string_view bytes) {
    // Steps back by a terminator's length, to find one split between two reads.
    const size_t searched = unfinished.size() - std::min(unfinished.size(), TERMINATOR.size());
    unfinished += bytes;

    std::vector<std::string> messages;
    for (size_t end = unfinished.find(TERMINATOR, searched); end != unfinished.npos;
         end = unfinished.find(TERMINATOR)) {
        messages.push_back(unfinished.substr(0, end));
        unfinished.erase(0, end + TERMINATOR.size());
    }
    if (unfinished.size() > longestMessage) throw std::runtime_error("a debug message is too long");
    return messages;
}

}  // namespace gb
