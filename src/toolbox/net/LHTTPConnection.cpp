#include "toolbox/net/LHTTPConnection.h"

#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/NetErrors.h"

#include <cerrno>
#include <curl/curl.h>
#include <memory>
#include <strings.h>

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void EnsureCurl() { static CurlGlobal global; }

std::string& Authorities() {
    static std::string file;
    return file;
}

struct Transfer {
    LHTTPMessage* response = nullptr;
    std::size_t limit = 0;
    bool tooLarge = false;
    std::size_t moved = 0;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& body = transfer->response->Body();
    if (body.size() + bytes > transfer->limit) {
        transfer->tooLarge = true;
        return 0; // stops the transfer
    }
    body.append(data, bytes);
    transfer->moved += bytes;
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string line(data, bytes);
    transfer->moved += bytes;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    const auto colon = line.find(':');
    if (colon != std::string::npos && line.compare(0, 5, "HTTP/") != 0) {
        std::size_t value = colon + 1;
        while (value < line.size() && (line[value] == ' ' || line[value] == '\t'))
            ++value;
        transfer->response->AddHeaderField(line.substr(0, colon), line.substr(value));
    }
    return bytes;
}

OSStatus CodeFor(CURLcode result, long osErrno) {
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return toolbox::kNetNameNotFound;
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ENETUNREACH || osErrno == EHOSTUNREACH)
            return toolbox::kNetNoRoute;
        return toolbox::kNetConnectionRefused;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return toolbox::kNetConnectionReset;
    case CURLE_GOT_NOTHING:
        return toolbox::kNetNoData;
    case CURLE_PARTIAL_FILE:
        return toolbox::kNetCutOff;
    case CURLE_OPERATION_TIMEDOUT:
        return toolbox::kNetTimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return toolbox::kNetUntrustedPeer;
    default:
        return toolbox::kNetFailed;
    }
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Takes the easy handle out of the multi handle however the transfer ends.
struct StAttached {
    CURLM* multi;
    CURL* easy;
    ~StAttached() { curl_multi_remove_handle(multi, easy); }
};

bool IsField(const std::string& name, const char* other) {
    return strcasecmp(name.c_str(), other) == 0;
}

} // namespace

void LHTTPConnection::SetCertificateAuthorities(const std::string& file) { Authorities() = file; }

LHTTPConnection::LHTTPConnection(std::chrono::milliseconds timeout, Wait wait)
    : mTimeout(timeout), mWait(std::move(wait)) {}

void LHTTPConnection::Get(const std::string& host, int port, const std::string& target,
                          const LHTTPMessage& request, LHTTPMessage& response) {
    Perform(false, host, port, target, request, response);
}

void LHTTPConnection::Post(const std::string& host, int port, const std::string& target,
                           const LHTTPMessage& request, LHTTPMessage& response) {
    Perform(true, host, port, target, request, response);
}

void LHTTPConnection::Perform(bool post, const std::string& host, int port,
                              const std::string& target, const LHTTPMessage& request,
                              LHTTPMessage& response) {
    EnsureCurl();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        Throw_(memFullErr);

    // The request on the wire is exactly ours: the library adds no fields of its own.
    std::unique_ptr<curl_slist, ListDeleter> fields;
    auto add = [&](const std::string& line) {
        curl_slist* grown = curl_slist_append(fields.get(), line.c_str());
        if (grown == nullptr)
            Throw_(memFullErr);
        (void)fields.release();
        fields.reset(grown);
    };
    const std::string ownHost = request.GetHeaderField("Host");
    add("Host: " + (ownHost.empty() ? host : ownHost));
    add("MIME-Version: 1.0");
    for (const auto& [name, value] : request.HeaderFields())
        if (!IsField(name, "Host") && !IsField(name, "MIME-Version"))
            add(name + ": " + value);
    add("Accept:");
    if (post)
        add("Expect:");

    const char* scheme = mSecure ? "https" : "http";
    const std::string address =
        std::string(scheme) + "://" + host + ":" + std::to_string(port) + "/";
    Transfer transfer{&response, mBodyLimit};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_REQUEST_TARGET, target.c_str());
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, fields.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, scheme);
    // What is sent may carry passwords: the library never reports it anywhere.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
    if (post) {
        const std::string& body = request.GetMessageBody();
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
    }
    if (mSecure) {
        // Verification is never switched off.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!Authorities().empty())
            curl_easy_setopt(e, CURLOPT_CAINFO, Authorities().c_str());
    }
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mTimeout.count()));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);

    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK)
        Throw_(toolbox::kNetFailed);
    StAttached attached{multi.get(), e};

    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto lastProgress = began;
    std::size_t lastMoved = 0;
    int running = 1;
    CURLcode result = CURLE_OK;
    for (;;) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            Throw_(toolbox::kNetFailed);
        int queued = 0;
        bool done = false;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
            if (message->msg == CURLMSG_DONE && message->easy_handle == e) {
                result = message->data.result;
                done = true;
            }
        if (done || running == 0)
            break;
        // Bytes sent count as progress too, so that a long body going out is not cut.
        curl_off_t sent = 0;
        curl_easy_getinfo(e, CURLINFO_SIZE_UPLOAD_T, &sent);
        const std::size_t moved = transfer.moved + static_cast<std::size_t>(sent);
        if (moved != lastMoved) {
            lastMoved = moved;
            lastProgress = Clock::now();
        } else if (Clock::now() - lastProgress > mTimeout) {
            Throw_(toolbox::kNetTimedOut);
        }
        if (Clock::now() - began > mTransferLimit)
            Throw_(toolbox::kNetTransferTooLong);
        if (mWait)
            mWait();
        else
            curl_multi_poll(multi.get(), nullptr, 0, 10, nullptr);
    }
    if (transfer.tooLarge)
        Throw_(toolbox::kNetReplyTooLarge);
    if (result != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(e, CURLINFO_OS_ERRNO, &osErrno);
        Throw_(CodeFor(result, osErrno));
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    response.SetStatusCode(static_cast<int>(status));
}
