#pragma once

#include <stdexcept>
#include <string>

namespace gb {

/// A call that got no usable answer: no connection, a time-out, a bad certificate or an unreadable reply.
/// Its text never holds a URL, a token or a key, so it may be logged and shown.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server answered, and refused. Socket calls use the HTTP statuses too.
class ServerError : public NetworkError {
public:
    ServerError(int status, const std::string& message) : NetworkError(message), status(status) {}

    int status;
};

}  // namespace gb
