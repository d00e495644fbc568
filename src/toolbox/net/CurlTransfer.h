#pragma once
// What the transports over libcurl share: the library's one-time set-up, the authorities
// trusted for TLS, the framework's codes for the library's results, and the polled run of one
// transfer, which yields between steps and gives up when data stops moving.

#include "toolbox/framework/MacTypes.h"

#include <chrono>
#include <cstddef>
#include <curl/curl.h>
#include <functional>
#include <string>

namespace toolbox {

void EnsureCurl();

// A file of authorities trusted in place of the system's; empty: the system's.
std::string& CertificateAuthorities();
// Verifies the peer's certificate and host name, against the authorities above when set.
void VerifyPeer(CURL* easy);

OSStatus CodeForCurl(CURLcode result, long osErrno);

struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Takes the easy handle out of the multi handle however the transfer ends.
struct StCurlAttached {
    CURLM* multi;
    CURL* easy;
    ~StCurlAttached() { curl_multi_remove_handle(multi, easy); }
};

// Runs the easy handle's transfer on the multi handle until it ends, calling wait between
// steps (or polling briefly without one), and answers the library's result. Raises the
// framework exception kNetTimedOut when `moved` stays the same for the time-out, and
// kNetTransferTooLong when the whole run takes longer than the limit.
CURLcode RunTransfer(CURLM* multi, CURL* easy, const std::size_t& moved,
                     std::chrono::milliseconds timeout, std::chrono::milliseconds limit,
                     const std::function<void()>& wait);

} // namespace toolbox
