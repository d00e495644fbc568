// The URL transport against a server that checks its Host field with the port, redirects,
// compresses and sends header lines without end, as real servers do.

#include "exchange/LoopbackServer.h"
#include "exchange/TestAuthority.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/NetErrors.h"
#include "toolbox/net/URLParts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Outcome of one exchange. Either status and body are filled in and failure stays 0, or failure
// holds the error code and the other two keep their defaults.
struct Answer {
    int status = 0;
    std::string body;
    long failure = 0;
};

// Runs one request on a connection of its own, so no state passes between calls, and turns a
// thrown LException into a value that tests can compare.
Answer Exchange(const LoopbackServer& server, const std::string& target, bool post = false,
                bool secure = false, const LHTTPMessage& request = LHTTPMessage()) {
    LHTTPConnection connection;
    connection.SetSecure(secure);
    LHTTPMessage response;
    Answer answer;
    try {
        if (post)
            connection.Post("127.0.0.1", server.Port(), target, request, response);
        else
            connection.Get("127.0.0.1", server.Port(), target, request, response);
        // Reached only when the request did not throw, so a failed exchange never reports a
        // partial status or body.
        answer.status = response.GetStatusCode();
        answer.body = response.GetMessageBody();
    } catch (const LException& e) {
        answer.failure = e.GetErrorCode();
    }
    return answer;
}

struct HTTPConnection : ::testing::Test {
    LoopbackServer server;
    void SetUp() override {
        // Comes before any request, since a proxy setting could carry it away from the loopback
        // server.
        UnsetProxies();
        // A port of 0 means there is no server to talk to; failing here keeps the test body from
        // running.
        ASSERT_NE(server.Port(), 0);
    }
};

TEST_F(HTTPConnection, RedirectsAreFollowedWithinTheirBounds) {
    const struct {
        const char* target;
        bool post;
        int status;
        const char* body;
        // Rows that expect a failure pair it with status 0 and an empty body, the defaults of
        // Answer. The refused POST redirect is no failure: the caller gets the 302 itself with its
        // body.
        long failure;
    } cases[] = {
        {"/moved", false, 200, "hello", 0},
        {"/redirect?5", false, 200, "arrived", 0}, // five steps, the most followed
        {"/redirect?6", false, 0, "", toolbox::kNetTooManyRedirects},
        {"/loop", false, 0, "", toolbox::kNetTooManyRedirects},
        {"/absolute", false, 200, "hello", 0},
        {"/toftp", false, 0, "", toolbox::kNetRedirectRefused},
        // A POST is carried on only where the same POST is asked for again.
        {"/absolute", true, 200, "hello", 0},
        {"/moved", true, 302, "see elsewhere", 0},
    };
    for (const auto& c : cases) {
        const Answer answer = Exchange(server, c.target, c.post);
        // The method is printed along with the target because /moved and /absolute each appear as
        // both GET and POST.
        EXPECT_EQ(answer.status, c.status) << c.target << c.post;
        EXPECT_EQ(answer.body, c.body) << c.target << c.post;
        EXPECT_EQ(answer.failure, c.failure) << c.target << c.post;
    }
}

TEST_F(HTTPConnection, EncryptedAddressesAreNeverLeftForPlainOnes) {
    // Declared before the authority and the server that depend on it, so it is destroyed after
    // them.
    testsupport::TempFolder folder;
    TestAuthority authority(folder.Path());
    ASSERT_TRUE(authority.made);
    LoopbackServer secure(authority.Server("loopback"));
    ASSERT_NE(secure.Port(), 0);
    // A redirect is still followed while it stays encrypted; only the step down to plain HTTP
    // below is refused.
    EXPECT_EQ(Exchange(secure, "/absolute", false, true).body, "hello");
    EXPECT_EQ(Exchange(secure, "/tohttp", false, true).failure, toolbox::kNetRedirectRefused);
}

TEST_F(HTTPConnection, TheHostNamesThePortAndCredentialsStayWithTheirHost) {
    LHTTPMessage request;
    // These two fields carry credentials, while X-Other stands for the fields that may travel to
    // another host.
    request.SetHeaderField("Authorization", "Basic c2VjcmV0");
    request.SetHeaderField("Cookie", "session=s3cret");
    request.SetHeaderField("X-Other", "kept");
    const std::string port = std::to_string(server.Port());
    // The final answer echoes the request as the server received it, so the body shows which
    // fields were sent after the redirect.
    const std::string same = Exchange(server, "/here", false, false, request).body;
    EXPECT_NE(same.find("GET /echo-here HTTP/1.0\r\nHost: 127.0.0.1:" + port + "\r\n"),
              std::string::npos)
        << same;
    EXPECT_NE(same.find("Authorization: Basic c2VjcmV0\r\n"), std::string::npos);
    EXPECT_NE(same.find("Cookie: session=s3cret\r\n"), std::string::npos);
    const std::string other = Exchange(server, "/elsewhere", false, false, request).body;
    EXPECT_NE(other.find("Host: localhost:" + port + "\r\n"), std::string::npos) << other;
    // Searches for the values rather than the field names, so they would be found under any
    // header.
    EXPECT_EQ(other.find("s3cret"), std::string::npos) << other;
    EXPECT_EQ(other.find("c2VjcmV0"), std::string::npos) << other;
    EXPECT_NE(other.find("X-Other: kept\r\n"), std::string::npos) << other;
}

TEST_F(HTTPConnection, CompressedAnswersAreDecodedAndEndlessHeadersFailTheAnswer) {
    EXPECT_EQ(Exchange(server, "/deflate").body, "deflated text");
    EXPECT_NE(Exchange(server, "/gzip").body.find("<title>A page title</title>"),
              std::string::npos);
    EXPECT_NE(Exchange(server, "/chunked").body.find("<title>A page title</title>"),
              std::string::npos);
    // The leading line break ties the match to the start of a header line, showing that the client
    // itself offers both encodings.
    EXPECT_NE(Exchange(server, "/echo").body.find("\r\nAccept-Encoding: gzip, deflate\r\n"),
              std::string::npos);
    const long endless = Exchange(server, "/endless").failure;
    EXPECT_EQ(endless, toolbox::kNetFailed);
    // The server was reached and answered badly, so the code must not be taken for a missing
    // network connection.
    EXPECT_FALSE(toolbox::IsOfflineCode(endless));
}

// Needs no server, as it only turns a parsed URL into the target of a request line. Each byte
// outside ASCII is escaped separately, so the two bytes C3 A9 become %C3%A9, while the ? and = of
// a query stay as they are. A percent sign is left alone, otherwise %20 would turn into %2520.
TEST(RequestTarget, EscapesWhatMayNotStandInARequestLine) {
    const struct {
        const char* url;
        const char* target;
    } cases[] = {
        {"http://h/b c", "/b%20c"},
        {"http://h/a b?q=x y", "/a%20b?q=x%20y"},
        {"http://h/caf\xC3\xA9", "/caf%C3%A9"},
        {"http://h/a%20b", "/a%20b"}, // an escape already written stays
        {"http://h/{x}|\"<>^`\\", "/%7Bx%7D%7C%22%3C%3E%5E%60%5C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolbox::RequestTarget(toolbox::ParseURL(c.url)), c.target) << c.url;
    // Line breaks are never sent at all.
    for (const char* url : {"http://h/a\r\nHost: x", "http://h/a\nb", "http://h/a\rb"})
        EXPECT_THROW(toolbox::ParseURL(url), LException) << url;
}

} // namespace
