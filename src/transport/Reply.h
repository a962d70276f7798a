#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/flow/Task.h"
#include "protocol/ApiJson.h"
#include "transport/NetworkError.h"

namespace gb {

/// Reads the JSON text of a reply as a T: the whole object, or the member that is named.
template <class T>
Task<T> ReadReply(Task<std::string> reply, const char* member = nullptr) {
    const std::string text = co_await reply;
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        if constexpr (std::is_void_v<T>) {
            co_return;
        } else {
            co_return (member ? json.at(member) : json).template get<T>();
        }
    } catch (const std::exception&) {
        throw NetworkError("the server's reply cannot be read");
    }
}

}  // namespace gb
