#pragma once

#include <map>
#include <string>

#include "localserver/core/Call.h"

namespace gb::server {

/// Returns the reply, null for an empty one, or throws Refusal. What it changes outside the database is not
/// undone by a refusal, so it changes that last.
using Handler = Json (*)(Call& call);

/// Who may call a remote procedure.
enum class Caller { PlayerOrHttpKey, Player, Socket, HttpKey };

struct Procedure {
    Caller caller;
    Handler handler;
};

/// Every call that the server knows. Each feature adds its own.
struct Routes {
    /// By path; need the server key.
    std::map<std::string, Handler> signIn;
    /// By path; need a session.
    std::map<std::string, Handler> http;
    /// By message type.
    std::map<std::string, Handler> socket;
    std::map<std::string, Procedure> procedures;
};

}  // namespace gb::server
