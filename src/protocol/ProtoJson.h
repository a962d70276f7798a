#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace gb {

/// The proto3 JSON form: defaults left out, 64-bit integers as strings.
std::string ToProtoJson(const google::protobuf::Message& message);

/// Throws std::runtime_error on malformed text and on a member that the schema does not declare.
void ParseProtoJson(std::string_view text, google::protobuf::Message& message);

template <class Message>
Message ParseProtoJson(std::string_view text) {
    Message message;
    ParseProtoJson(text, message);
    return message;
}

}  // namespace gb
