/*
 * Sends GET and POST requests over HTTP/1.0 and follows redirects itself. Perform loops over
 * Exchange, one libcurl transfer for each address, until an answer is no redirect to follow.
 * During a transfer OnHeader and OnBody fill the response through a shared Transfer, whose byte
 * count also tells RunTransfer that data is moving. Failures leave as exceptions, while an HTTP
 * error status is an ordinary answer.
 */
#include "toolbox/net/LHTTPConnection.h"

#include "toolbox/framework/LException.h"
#include "toolbox/net/CurlTransfer.h"
#include "toolbox/net/HTTPRedirect.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/NetErrors.h"

#include <memory>
#include <optional>
#include <strings.h>

namespace {

// What the two callbacks share during one exchange. Each exchange starts a new one, so the limits
// apply to each answer and not to a chain of redirects.
struct Transfer {
    LHTTPMessage* response = nullptr;
    std::size_t limit = 0;
    bool tooLarge = false;
    std::size_t moved = 0;
    std::size_t headerBytes = 0;
};

// The most the header of an answer may hold: a server that sends header lines without end
// fails its answer.
constexpr std::size_t kHeaderLimit = 256 * 1024;

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& body = transfer->response->Body();
    // The body is counted after libcurl has decoded it, so a small compressed answer that expands
    // past the limit is stopped too. The piece that would cross the limit is not added.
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
    // Every header line counts here, including the status line and the blank one at the end.
    transfer->headerBytes += bytes;
    if (transfer->headerBytes > kHeaderLimit)
        return 0; // stops the transfer
    std::string line(data, bytes);
    transfer->moved += bytes;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    const auto colon = line.find(':');
    // "Location: /a" becomes the field "Location" with the value "/a". A status line is passed
    // over even when its text holds a colon, and so is the blank line, which has none.
    if (colon != std::string::npos && line.compare(0, 5, "HTTP/") != 0) {
        std::size_t value = colon + 1;
        while (value < line.size() && (line[value] == ' ' || line[value] == '\t'))
            ++value;
        transfer->response->AddHeaderField(line.substr(0, colon), line.substr(value));
    }
    return bytes;
}

// The compressions asked for; the library decodes them.
constexpr char kEncodings[] = "gzip, deflate";

bool IsField(const std::string& name, const char* other) {
    return strcasecmp(name.c_str(), other) == 0;
}

} // namespace

void LHTTPConnection::SetCertificateAuthorities(const std::string& file) {
    toolbox::CertificateAuthorities() = file;
}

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
    toolbox::URLParts at;
    at.scheme = mSecure ? "https" : "http";
    at.host = host;
    at.port = port;
    at.path = target;
    // Kept for the whole chain, so each step is compared with the first address and not with the
    // one before. A chain that returns to the first origin gets the credentials again.
    const toolbox::URLParts first = at;
    for (int followed = 0;; ++followed) {
        // Each step starts from an empty response, so fields and body of a redirect do not mix
        // with the final answer.
        response = LHTTPMessage();
        // Credentials go only to the host they were given for.
        Exchange(post, at, !toolbox::SameOrigin(at, first), request, response);
        const int status = response.GetStatusCode();
        // A POST is carried on only where the answer asks for the same method again.
        if (!toolbox::IsRedirect(status) || (post && status != 307 && status != 308))
            return;
        // Tested before the next step is taken: a limit of 3 would allow four exchanges, the first
        // and three redirects.
        if (followed == kMostRedirects)
            Throw_(toolbox::kNetTooManyRedirects);
        const std::optional<toolbox::URLParts> next =
            toolbox::RedirectTarget(at, response.GetHeaderField("Location"));
        if (!next)
            Throw_(toolbox::kNetRedirectRefused);
        at = *next;
        at.port = toolbox::PortToDial(at);
        // From here on path holds the whole request target, as it did for the first address. The
        // query is cleared so that it is not counted a second time when RequestTarget is applied
        // to this address again.
        at.path = toolbox::RequestTarget(at);
        at.query.clear();
    }
}

void LHTTPConnection::Exchange(bool post, const toolbox::URLParts& at, bool otherHost,
                               const LHTTPMessage& request, LHTTPMessage& response) {
    toolbox::EnsureCurl();
    std::unique_ptr<CURL, toolbox::CurlEasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, toolbox::CurlMultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        Throw_(memFullErr);
    const bool secure = at.scheme == "https";

    // The request on the wire is exactly ours: the library adds no fields of its own.
    std::unique_ptr<curl_slist, toolbox::CurlListDeleter> fields;
    // Appending to a list returns its head, usually the same pointer as before. Ownership is
    // released before the reset, which would otherwise free the list it is about to hold. When the
    // append fails, fields still owns the old list.
    auto add = [&](const std::string& line) {
        curl_slist* grown = curl_slist_append(fields.get(), line.c_str());
        if (grown == nullptr)
            Throw_(memFullErr);
        (void)fields.release();
        fields.reset(grown);
    };
    // The port is named unless it is the scheme's own.
    add("Host: " + at.host + (at.port == (secure ? 443 : 80) ? "" : ":" + std::to_string(at.port)));
    add("MIME-Version: 1.0");
    for (const auto& [name, value] : request.HeaderFields()) {
        // These two were written above, so the caller's own values for them are dropped and no
        // field goes out twice.
        if (IsField(name, "Host") || IsField(name, "MIME-Version"))
            continue;
        if (otherHost && (IsField(name, "Authorization") || IsField(name, "Cookie") ||
                          IsField(name, "Proxy-Authorization")))
            continue;
        add(name + ": " + value);
    }
    // A name with nothing after its colon tells libcurl to leave out the field it would add
    // itself; "Expect:" below does the same for a POST.
    add("Accept:");
    add(std::string("Accept-Encoding: ") + kEncodings);
    if (post)
        add("Expect:");

    // The address serves for the connection only. The target is passed separately, so it goes into
    // the request line as given, without libcurl rewriting the path.
    const std::string address = at.scheme + "://" + at.host + ":" + std::to_string(at.port) + "/";
    Transfer transfer{&response, mBodyLimit};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_REQUEST_TARGET, at.path.c_str());
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, fields.get());
    // Limits the handle to the one scheme that this step is meant to use.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, at.scheme.c_str());
    // The library decodes what comes compressed; the field that asks for it is the one above.
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, kEncodings);
    // What is sent may carry passwords: the library never reports it anywhere.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
    if (post) {
        // CURLOPT_POSTFIELDS keeps the pointer without copying, so the request's body must stay
        // unchanged until the transfer ends. The size is given explicitly, so a body may contain
        // zero bytes.
        const std::string& body = request.GetMessageBody();
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
    }
    if (secure)
        toolbox::VerifyPeer(e);
    // Redirects are followed above, where each step is checked.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which matters in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mTimeout.count()));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);

    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK)
        Throw_(toolbox::kNetFailed);
    // Declared after both handles, so it is destroyed first and detaches the easy handle before
    // either is freed, also when RunTransfer throws.
    toolbox::StCurlAttached attached{multi.get(), e};
    const CURLcode result =
        toolbox::RunTransfer(multi.get(), e, transfer.moved, mTimeout, mTransferLimit, mWait);
    // The two limits are tested before the result, because a callback that stops the transfer
    // shows up there as a plain write error, which CodeForCurl would turn into kNetFailed.
    if (transfer.tooLarge)
        Throw_(toolbox::kNetReplyTooLarge);
    if (transfer.headerBytes > kHeaderLimit)
        Throw_(toolbox::kNetFailed);
    if (result != CURLE_OK) {
        long osErrno = 0;
        // The system error is read while the easy handle still exists; CodeForCurl needs it for
        // failed connections.
        curl_easy_getinfo(e, CURLINFO_OS_ERRNO, &osErrno);
        Throw_(toolbox::CodeForCurl(result, osErrno));
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    response.SetStatusCode(static_cast<int>(status));
}
