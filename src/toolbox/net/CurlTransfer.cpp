/*
 * Gives libcurl users a shared set-up and a polling loop for one transfer. RunTransfer steps the
 * multi handle and reports the end either as a libcurl result, which CodeForCurl can map to a
 * framework code, or as an exception of its own. The authorities file is one setting for the whole
 * process, read each time VerifyPeer prepares a handle.
 */
#include "toolbox/net/CurlTransfer.h"

#include "toolbox/framework/LException.h"
#include "toolbox/net/NetErrors.h"

#include <cerrno>

namespace toolbox {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

} // namespace

// The static local runs curl_global_init once, on the first call, even when threads arrive
// together.
void EnsureCurl() { static CurlGlobal global; }

std::string& CertificateAuthorities() {
    static std::string file;
    return file;
}

void VerifyPeer(CURL* easy) {
    // Verification is never switched off.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl require that the certificate matches the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CertificateAuthorities().empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, CertificateAuthorities().c_str());
}

OSStatus CodeForCurl(CURLcode result, long osErrno) {
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return kNetNameNotFound;
    case CURLE_COULDNT_CONNECT:
        // The system error tells a missing route from other connection failures: EHOSTUNREACH
        // gives kNetNoRoute, while ECONNREFUSED falls through to the line below.
        if (osErrno == ENETUNREACH || osErrno == EHOSTUNREACH)
            return kNetNoRoute;
        return kNetConnectionRefused;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return kNetConnectionReset;
    case CURLE_GOT_NOTHING:
        return kNetNoData;
    case CURLE_PARTIAL_FILE:
        return kNetCutOff;
    case CURLE_OPERATION_TIMEDOUT:
        return kNetTimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return kNetUntrustedPeer;
    case CURLE_USE_SSL_FAILED:
        return kNetNoEncryption;
    case CURLE_LOGIN_DENIED:
        return kNetLoginRefused;
    default:
        return kNetFailed;
    }
}

// The easy handle must already be attached to the multi handle. The count in moved is a reference
// because the caller's callbacks raise it during curl_multi_perform.
CURLcode RunTransfer(CURLM* multi, CURL* easy, const std::size_t& moved,
                     std::chrono::milliseconds timeout, std::chrono::milliseconds limit,
                     const std::function<void()>& wait) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto lastProgress = began;
    std::size_t lastMoved = moved;
    int running = 1;
    for (;;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            Throw_(kNetFailed);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                return message->data.result;
        if (running == 0)
            return CURLE_OK;
        // Bytes sent count as progress too, so that a long body going out is not cut.
        curl_off_t sent = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        // Received and sent bytes are added together, so movement in either direction restarts the
        // time-out.
        const std::size_t nowMoved = moved + static_cast<std::size_t>(sent);
        if (nowMoved != lastMoved) {
            lastMoved = nowMoved;
            lastProgress = Clock::now();
        } else if (Clock::now() - lastProgress > timeout) {
            Throw_(kNetTimedOut);
        }
        // This limit counts from the start and holds even while data keeps moving, so a slow
        // trickle cannot run for ever.
        if (Clock::now() - began > limit)
            Throw_(kNetTransferTooLong);
        // Both time checks run only between steps, so a wait that is slow to return delays them.
        if (wait)
            wait();
        else
            curl_multi_poll(multi, nullptr, 0, 10, nullptr);
    }
}

} // namespace toolbox
