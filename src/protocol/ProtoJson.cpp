/*
 * Wraps protobuf's JSON utility and turns a failed status into an exception that names the message
 * type, without the library's error text or the input.
 */
#include "protocol/ProtoJson.h"

#include <stdexcept>

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace gb {

std::string ToProtoJson(const google::protobuf::Message& message) {
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(message, &text).ok()) {
        throw std::runtime_error(message.GetTypeName() + " cannot be written as JSON");
    }
    return text;
}

void ParseProtoJson(std::string_view text, google::protobuf::Message& message) {
    // The default options do not ignore unknown fields, hence the error for them.
    if (!google::protobuf::util::JsonStringToMessage(std::string(text), &message).ok()) {
        throw std::runtime_error("the text is not the JSON form of " + message.GetTypeName());
    }
}

}  // namespace gb
