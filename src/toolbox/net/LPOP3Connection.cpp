#include "toolbox/net/LPOP3Connection.h"

#include "toolbox/framework/LException.h"
#include "toolbox/net/CurlTransfer.h"
#include "toolbox/net/NetErrors.h"

#include <algorithm>
#include <cctype>
#include <sys/socket.h>

using namespace toolbox;

struct LPOP3Connection::Handles {
    std::unique_ptr<CURLM, CurlMultiDeleter> multi;
    std::unique_ptr<CURL, CurlEasyDeleter> easy;
};

namespace {

// The time more a message may take for each 100 KB of its listed size.
constexpr std::chrono::milliseconds kPer100KB = std::chrono::seconds(1);
// The library's own wait for an answer is longer than the connection's, which thus always
// ends a silent command first, from here, without a wait inside the library.
constexpr std::chrono::milliseconds kLibraryLeeway = std::chrono::seconds(60);

struct Sink {
    std::string* body = nullptr;
    std::size_t limit = 0;
    bool tooLarge = false;
    std::size_t moved = 0;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    sink->moved += bytes;
    if (sink->body == nullptr)
        return bytes;
    if (sink->body->size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0; // stops the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

// A port of 1 to 65535, all digits.
bool ReadPort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

} // namespace

LPOP3Connection::LPOP3Connection(std::chrono::milliseconds timeout, Wait wait)
    : mTimeout(timeout), mWait(std::move(wait)) {}

LPOP3Connection::~LPOP3Connection() {
    if (mHandles && mStarted && !mOver) {
        // Without waiting: the library ends a sound session with QUIT as it closes it.
        mHandles->easy.reset();
        mHandles->multi.reset();
    }
    // The password lives no longer than the session.
    std::fill(mPassword.begin(), mPassword.end(), '\0');
}

void LPOP3Connection::Open(const std::string& server, const std::string& user,
                           const std::string& password) {
    std::string text = server.substr(0, kCredentialLimit);
    std::string scheme = "pop3s";
    const std::size_t marker = text.find("://");
    if (marker != std::string::npos) {
        scheme = text.substr(0, marker);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        text = text.substr(marker + 3);
        if (!text.empty() && text.back() == '/')
            text.pop_back();
    }
    if (scheme != "pop3s" && scheme != "pop3")
        Throw_(kNetBadAddress);
    int port = scheme == "pop3s" ? 995 : 110;
    std::string host = text;
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        host = text.substr(0, colon);
        if (!ReadPort(text.substr(colon + 1), port))
            Throw_(kNetBadAddress);
    }
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter))
        Throw_(kNetBadAddress);
    // A line break would end the command it stands in and start another.
    if (HoldsLineBreak(user) || HoldsLineBreak(password))
        Throw_(kNetBadAddress);

    EnsureCurl();
    auto handles = std::make_unique<Handles>();
    handles->multi.reset(curl_multi_init());
    handles->easy.reset(curl_easy_init());
    if (!handles->multi || !handles->easy)
        Throw_(memFullErr);
    mHandles = std::move(handles);
    mBase = scheme + "://" + host + ":" + std::to_string(port);
    mHost = host;
    mUser = user.substr(0, kCredentialLimit);
    mPassword = password.substr(0, kCredentialLimit);
    mStarted = false;
    mOver = false;
}

void LPOP3Connection::Drop() {
    mOver = true;
    if (!mHandles)
        return;
    // The socket is shut first: the library's QUIT as it closes the connection then fails at
    // once instead of waiting for a server that has stopped answering.
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(mHandles->easy.get(), CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK &&
        socket != CURL_SOCKET_BAD)
        shutdown(socket, SHUT_RDWR);
    mHandles.reset();
}

void LPOP3Connection::Command(const std::string& path, const char* verb, std::string* body,
                              std::size_t limit, std::chrono::milliseconds whole) {
    if (!mHandles || mOver)
        Throw_(kNetFailed);
    CURL* e = mHandles->easy.get();
    const std::string address = mBase + path;
    Sink sink{body, limit};
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "pop3,pop3s");
    curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    VerifyPeer(e);
    curl_easy_setopt(e, CURLOPT_USERNAME, mUser.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, mPassword.c_str());
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, verb);
    curl_easy_setopt(e, CURLOPT_NOBODY, body == nullptr ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mTimeout.count()));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>((mTimeout + kLibraryLeeway).count() / 1000));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);

    if (curl_multi_add_handle(mHandles->multi.get(), e) != CURLM_OK)
        Throw_(kNetFailed);
    CURLcode result = CURLE_OK;
    try {
        StCurlAttached attached{mHandles->multi.get(), e};
        result = RunTransfer(mHandles->multi.get(), e, sink.moved, mTimeout, whole, mWait);
    } catch (...) {
        // A command broken off leaves the connection in no known state: it is dropped.
        Drop();
        throw;
    }
    const bool first = !mStarted;
    mStarted = true;
    long connects = 0;
    curl_easy_getinfo(e, CURLINFO_NUM_CONNECTS, &connects);
    OSStatus failure = noErr;
    if (sink.tooLarge)
        failure = kNetReplyTooLarge;
    else if (result != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(e, CURLINFO_OS_ERRNO, &osErrno);
        failure = CodeForCurl(result, osErrno);
    } else if (!first && connects != 0) {
        // The library would open a new session silently; what was flagged in the old one is
        // not deleted, so the caller must know.
        failure = kNetSessionLost;
    }
    if (failure != noErr) {
        Drop();
        Throw_(failure);
    }
}

std::vector<POP3Listing> LPOP3Connection::List() {
    std::string answer;
    Command("/", nullptr, &answer, 64 * 1024 * 1024, mCommandLimit);
    return ParsePOP3List(answer);
}

std::string LPOP3Connection::Retrieve(long number, std::size_t limit, std::uint64_t listedSize) {
    std::string message;
    const auto more = kPer100KB * static_cast<long long>(
                                      std::min<std::uint64_t>(listedSize / (100 * 1024), 1u << 30));
    Command("/" + std::to_string(number), nullptr, &message, limit, mCommandLimit + more);
    return message;
}

void LPOP3Connection::Delete(long number) {
    Command("/" + std::to_string(number), "DELE", nullptr, 0, mCommandLimit);
}

void LPOP3Connection::Quit() {
    if (!mHandles || mOver || !mStarted)
        return;
    // The connection is not kept after QUIT, whose answer the server gives before it closes.
    curl_easy_setopt(mHandles->easy.get(), CURLOPT_FORBID_REUSE, 1L);
    try {
        Command("/", "QUIT", nullptr, 0, mCommandLimit);
    } catch (...) {
        Drop();
        throw;
    }
    mOver = true;
    mHandles.reset();
}
