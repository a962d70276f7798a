/*
 * Carries an HTTP request and its reply as plain values, and turns a Refusal into a reply whose
 * status appears both as the reply's own and inside its JSON body.
 */
#pragma once

#include <string>

#include "localserver/core/Refusal.h"

namespace gb::server {

struct WebRequest {
    std::string method;
    std::string target;
    std::string authorization;
    std::string body;

    std::string Path() const { return target.substr(0, target.find('?')); }
    /// Unescaped; empty when the parameter is missing.
    std::string Query(const std::string& name) const;
};

struct WebReply {
    int status = OK;
    std::string body;

    static WebReply Refused(const Refusal& refusal) { return {refusal.status, DumpJson(refusal.ToJson())}; }
};

}  // namespace gb::server
