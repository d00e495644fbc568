#pragma once
// A POP3 client for one mailbox session over one connection: the login comes with the first
// command, then LIST, RETR and DELE, and QUIT ends the session, which makes the server delete
// the messages flagged. The channel is always encrypted: "pop3s" from the start, or a plain
// connection that must upgrade with STLS; the peer's certificate and host name are verified.
// The server's strongest login it offers is used (SASL, APOP, else USER and PASS), never
// before encryption. Each command steps between calls of the wait function, so that a
// cooperative thread can yield meanwhile.

#include "toolbox/net/POP3Listing.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LPOP3Connection {
public:
    using Wait = std::function<void()>;
    static constexpr std::chrono::milliseconds kDefaultTimeout{20000};
    // The longest user name and password sent.
    static constexpr std::size_t kCredentialLimit = 255;
    // The most one command may take, however steadily data moves.
    static constexpr std::chrono::milliseconds kCommandLimit{120000};

    explicit LPOP3Connection(std::chrono::milliseconds timeout = kDefaultTimeout, Wait wait = {});
    // A session still sound is ended with QUIT.
    ~LPOP3Connection();
    LPOP3Connection(const LPOP3Connection&) = delete;
    LPOP3Connection& operator=(const LPOP3Connection&) = delete;

    // The server as "host" (POP3S, port 995), "host:port", "pop3s://host[:port]" or
    // "pop3://host[:port]" (port 110, upgraded with STLS). Raises kNetBadAddress for any
    // other text, and for a user name or password holding a line break or a NUL.
    void Open(const std::string& server, const std::string& user, const std::string& password);

    // The failures below raise the framework exception with a code of NetErrors.h; after one
    // the session is over and QUIT is not sent.
    std::vector<toolbox::POP3Listing> List();
    // Each command may take kCommandLimit in all (kNetTransferTooLong after that), however
    // steadily data moves; silence for the time-out ends it sooner (kNetTimedOut).
    // The message's bytes; kNetReplyTooLarge beyond the limit. The command may take a second
    // more for each 100 KB of the size the listing gave.
    std::string Retrieve(long number, std::size_t limit, std::uint64_t listedSize = 0);
    void Delete(long number);
    // Ends the session; nothing when it is over already.
    void Quit();

    // In place of kCommandLimit, for a test that need not wait so long.
    void SetCommandLimit(std::chrono::milliseconds limit) { mCommandLimit = limit; }

    // The host the server names, for failure texts.
    const std::string& Host() const { return mHost; }

private:
    struct Handles;

    // Runs one command for at most `whole`; the body of its answer goes to `body` when it is
    // given.
    void Command(const std::string& path, const char* verb, std::string* body, std::size_t limit,
                 std::chrono::milliseconds whole);
    // Ends the session broken off: its socket shut, so that nothing waits on the server.
    void Drop();

    std::chrono::milliseconds mTimeout;
    std::chrono::milliseconds mCommandLimit = kCommandLimit;
    Wait mWait;
    std::unique_ptr<Handles> mHandles;
    std::string mBase; // "pop3s://host:port"
    std::string mHost;
    std::string mUser;
    std::string mPassword;
    bool mStarted = false;
    bool mOver = false;
};
