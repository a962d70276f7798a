#pragma once

#include <string>

namespace gb {

struct ServerAddress {
    /// "http", or "https" for TLS with the certificate and the host name verified.
    std::string protocol = "http";
    std::string host;
    int port = 0;
    /// A PEM file of certificates to trust in place of the system's.
    std::string trustedCertificates;

    /// "host:port", with an IPv6 host in brackets.
    std::string Authority() const {
        return (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(port);
    }
    std::string Url() const { return protocol + "://" + Authority(); }
};

}  // namespace gb
