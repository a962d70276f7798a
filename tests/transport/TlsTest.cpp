/*
 * Checks that the client talks over TLS only to a server whose certificate is trusted, in date and
 * made out to the host. Each case writes its own certificate, restarts the server with it and
 * expects one status from the HTTP request, the socket's connection and a call on that socket.
 */
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/ServerTest.h"

namespace gb {
namespace {

/// A key, and a certificate that it signed for itself, in one file.
void WriteCertificate(const std::filesystem::path& file, const char* subjectAltName, long secondsValid) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // The start lies two hours back so that the expired case, which ended one hour ago, still has
    // its end after its start.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -7200);
    X509_gmtime_adj(X509_getm_notAfter(certificate), secondsValid);
    // This name belongs to the certificate and must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // With the issuer equal to the subject and its own key signing, the certificate can serve as
    // its own trusted root.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName);
    X509_add_ext(certificate, names, -1);
    // X509_add_ext stores a copy, so the extension made here is still ours to free.
    X509_EXTENSION_free(names);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(output.get(), certificate);
    PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

using Tls = ServerTest;

TEST_F(Tls, OnlyATrustedCurrentCertificateForTheHostIsAccepted) {
    const Session session = Await(client.AuthenticateDevice("phone"));
    // Each refused case differs from the good one in a single respect.
    const struct {
        const char* what;
        const char* names;
        long secondsValid;
        bool trusted;
        int status;
    } cases[] = {
        {"good", "IP:127.0.0.1", DAY, true, 200},
        {"unknown signer", "IP:127.0.0.1", DAY, false, NO_ANSWER},
        {"another host", "DNS:elsewhere.invalid", DAY, true, NO_ANSWER},
        {"expired", "IP:127.0.0.1", -3600, true, NO_ANSWER},
    };
    for (const auto& [what, names, secondsValid, trusted, status] : cases) {
        SCOPED_TRACE(what);
        const std::string file = folder.Path() / (what + std::string(".pem"));
        WriteCertificate(file, names, secondsValid);
        server::ServerOptions options = Options();
        // Both options name the same file, as it holds the certificate and the unencrypted key.
        options.certificateFile = options.privateKeyFile = file;
        Launch(options);

        // The client is given the certificate to trust only where the case says so.
        const ServerAddress address{"https", "127.0.0.1", server->Port(), trusted ? file : ""};
        EXPECT_EQ(StatusOf(ServerClient(address, "", PATIENCE).GetAccount(session)), status);
        RealtimeSocket socket(address, {PATIENCE, PATIENCE, PATIENCE});
        EXPECT_EQ(StatusOf(socket.Connect(session)), status);
        EXPECT_EQ(StatusOf(socket.Rpc("get_time", "{}")), status);
    }
}

}  // namespace
}  // namespace gb
