#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Json.h"

namespace gb::server {

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int WRONG_METHOD = 405;
constexpr int CONFLICT = 409;
constexpr int TOO_LARGE = 413;
constexpr int SERVER_FAULT = 500;

/// Ends a call with an error reply, and undoes what the call has stored. The message never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    Json ToJson() const { return {{"status", status}, {"message", what()}}; }

    int status;
};

inline void Require(bool condition, int status, const char* message) {
    if (!condition) throw Refusal(status, message);
}

}  // namespace gb::server
