#pragma once
// A plain HTTP/1.0 client for one request at a time, GET or POST. The transfer advances in steps,
// and between steps the connection calls its wait function, so that a cooperative thread can yield
// and the event loop go on.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class LHTTPMessage;
namespace toolbox {
struct URLParts;
}

class LHTTPConnection {
public:
    using Wait = std::function<void()>;
    static constexpr std::chrono::milliseconds kDefaultTimeout{20000};
    static constexpr std::size_t kDefaultBodyLimit = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kDefaultTransferLimit{120000};
    static constexpr int kMostRedirects = 5;

    explicit LHTTPConnection(std::chrono::milliseconds timeout = kDefaultTimeout, Wait wait = {});

    // Sends "GET target HTTP/1.0" to host:port with the header fields "Host" (the host, and
    // the port unless it is the scheme's own), "MIME-Version: 1.0", then the request's other
    // fields in order (its own "Host" left out) and "Accept-Encoding: gzip, deflate", and
    // reads the answer's status, fields and body, decoded, into response. A redirect is
    // followed up to kMostRedirects times, to http or https only and never from https to
    // http; the fields "Authorization", "Cookie" and "Proxy-Authorization" go to the first
    // host only. Raises the framework exception with a code of toolbox/net/NetErrors.h when
    // the transfer fails, when no data moves for the time-out, when the body grows beyond the
    // limit, when the header grows beyond 256 KB (kNetFailed), or when a redirect may not be
    // followed (kNetRedirectRefused, kNetTooManyRedirects).
    void Get(const std::string& host, int port, const std::string& target,
             const LHTTPMessage& request, LHTTPMessage& response);
    // Sends "POST target HTTP/1.0" with the request's body (its length in "Content-Length",
    // its type in the request's own "Content-Type") and the fields as Get does; the answer
    // and the failures as Get, but only a 307 or 308 is followed (with the same POST).
    void Post(const std::string& host, int port, const std::string& target,
              const LHTTPMessage& request, LHTTPMessage& response);

    void SetBodyLimit(std::size_t bytes) { mBodyLimit = bytes; }
    // The most a whole transfer may take, however steadily data moves.
    void SetTransferLimit(std::chrono::milliseconds limit) { mTransferLimit = limit; }
    // Speaks TLS, the peer's certificate and host name verified against the system's
    // authorities (or those set below); a peer that fails either is refused.
    void SetSecure(bool secure) { mSecure = secure; }

    // A file of authorities trusted in place of the system's, for a test's own; empty: the
    // system's.
    static void SetCertificateAuthorities(const std::string& file);

private:
    void Perform(bool post, const std::string& host, int port, const std::string& target,
                 const LHTTPMessage& request, LHTTPMessage& response);
    // One request and its answer, without following it; the credentials left out for another
    // host than the first.
    void Exchange(bool post, const toolbox::URLParts& at, bool otherHost,
                  const LHTTPMessage& request, LHTTPMessage& response);

    std::chrono::milliseconds mTimeout;
    Wait mWait;
    std::size_t mBodyLimit = kDefaultBodyLimit;
    std::chrono::milliseconds mTransferLimit = kDefaultTransferLimit;
    bool mSecure = false;
};
