#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/flow/Task.h"

namespace gb {

struct HttpRequest {
    /// "GET" or "POST".
    std::string method = "GET";
    /// http or https. Redirects are not followed.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
    /// A PEM file of certificates to trust in place of the system's.
    std::string trustedCertificates;
};

struct HttpResponse {
    int status = 0;
    std::string body;

    bool Ok() const { return status >= 200 && status < 300; }
};

/// Completes with whatever status the peer answered; fails with NetworkError when there is no answer.
Task<HttpResponse> SendHttp(const HttpRequest& request);

/// Escapes a value for a URL's path or query.
std::string EscapeUrlPart(std::string_view text);

}  // namespace gb
