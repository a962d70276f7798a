#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// JSON text as it goes on the wire: 7-bit ASCII and terminated. Bars are escaped, so no payload ends it early.
std::string FrameMessage(std::string_view json);

/// Cuts a byte stream into messages, wherever the reads fall.
class MessageSplitter {
public:
    explicit MessageSplitter(size_t longestMessage) : longestMessage(longestMessage) {}

    /// The messages that these bytes complete. Throws std::runtime_error once one outgrows the limit.
    std::vector<std::string> Feed(std::string_view bytes);

private:
    size_t longestMessage;
    std::string unfinished;
};

}  // namespace gb
