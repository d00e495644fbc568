// Web service addresses with their queries, and the blocking HTTPS requests made to them,
// against a loopback server under a throwaway authority.

#include "exchange/URL.h"
#include "exchange/NoteService.h"
#include "toolbox/net/NetErrors.h"

#include <gtest/gtest.h>

namespace {

// An address whose lists of names and values no longer pair up.
struct UnpairedURL : URL {
    using URL::URL;
    // Grows the list of names without the list of values, a state that Add, which takes both, does
    // not produce.
    void AddName(const std::string& name) { mNames.push_back(name); }
};

TEST(URLQuery, EncodesEveryNameAndValueAndPairsThemUp) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> parameters;
        bool unbalanced;
        std::string expected;
    };
    // When the lists do not pair up the whole query is left out, so "auth=abc" goes too. A plus
    // sign must become %2B because form decoding reads a bare one as a space. Text outside ASCII
    // is encoded byte by byte, so é, which is C3 A9 in UTF-8, gives %C3%A9.
    const Case cases[] = {
        {{}, false, "https://h/api"},
        {{{"auth", "abc"}, {"email", "me"}}, false, "https://h/api?auth=abc&email=me"},
        {{{"auth", "abc"}}, true, "https://h/api"},
        {{{"q", "a b"}}, false, "https://h/api?q=a%20b"},
        {{{"email", "me+you@x.org"}}, false, "https://h/api?email=me%2Byou%40x.org"},
        {{{"t", "a&b=c"}}, false, "https://h/api?t=a%26b%3Dc"},
        {{{"say", "\"hi\";"}}, false, "https://h/api?say=%22hi%22%3B"},
        {{{"n\xC3\xA9", "caf\xC3\xA9"}}, false, "https://h/api?n%C3%A9=caf%C3%A9"},
        {{{"keep", "A-z_0.9~"}}, false, "https://h/api?keep=A-z_0.9~"},
    };
    for (const Case& c : cases) {
        UnpairedURL url("https://h/api");
        for (const auto& [name, value] : c.parameters)
            url.Add(name, value);
        if (c.unbalanced)
            url.AddName("email");
        EXPECT_EQ(url.URLWithQuery(), c.expected);
    }
    EXPECT_EQ(URL("x").Quoted("a b"), "\"a b\"");
}

class URLTransport : public ::testing::Test {
protected:
    NoteService service;
    // A fatal failure here makes the test framework skip the test body, so no test runs against a
    // service that did not start.
    void SetUp() override { ASSERT_TRUE(service.Running()); }
    std::string At(const std::string& path) const { return service.Base() + path; }
};

TEST_F(URLTransport, GetsABodyAndPostsAFormByteForByte) {
    URL page(At("/body"));
    EXPECT_EQ(page.Get(), "hello");
    EXPECT_FALSE(page.Failed());
    EXPECT_EQ(page.GetStatus(), 200);

    // The loopback server answers an unknown path with the request it received.
    URL echo(At("/echo"));
    echo.Add("key", "a b");
    // The line break, quote, semicolon and shell command would be altered or acted on if the body
    // passed through a command line or text conversion. They must arrive as plain bytes.
    const std::string body = "Zm9v\r\nYmFy \"; rm -rf /";
    const std::string request = echo.Post(body);
    // The query stays in the address even for a post; the body travels separately.
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /echo?key=a%20b HTTP/1.0");
    EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"),
              std::string::npos);
    EXPECT_NE(request.find("\r\nUser-Agent: Quillfern\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"),
              std::string::npos);
    // The body ends the request exactly: no line break is added.
    EXPECT_EQ(request.substr(request.size() - body.size()), body);
    // The body has a single line break but no blank line, so the first blank line found is the end
    // of the headers.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

TEST_F(URLTransport, AnErrorPageAStallAHugeAnswerOrAnImpostorIsAFailure) {
    service.Fail("/api/index", "500");
    URL error(At("/api/index"));
    // The error page's text is withheld and an empty string returned, so a caller has to ask
    // Failed or GetStatus to learn what happened.
    EXPECT_EQ(error.Get(), "");
    EXPECT_TRUE(error.Failed());
    EXPECT_EQ(error.GetStatus(), 500);

    URL stall(At("/stall"));
    // The short timeout keeps the test quick: the server sends no answer, and the wait ends after
    // 300 milliseconds.
    stall.SetTimeout(std::chrono::milliseconds(300));
    EXPECT_EQ(stall.Get(), "");
    EXPECT_EQ(stall.GetFailure(), toolbox::kNetTimedOut);

    // Data that keeps coming still ends at the transfer's limit.
    URL drip(At("/drip"));
    drip.SetTransferLimit(std::chrono::milliseconds(500));
    EXPECT_EQ(drip.Get(), "");
    EXPECT_EQ(drip.GetFailure(), toolbox::kNetTransferTooLong);

    // The limit is inclusive: an answer of exactly kBodyLimit bytes is returned whole, while 33
    // MiB is over it and gives an empty string with its own failure code.
    URL big(At("/big?" + std::to_string(33 * 1024 * 1024)));
    EXPECT_EQ(big.Get(), "");
    EXPECT_EQ(big.GetFailure(), toolbox::kNetReplyTooLarge);
    URL limit(At("/big?" + std::to_string(URL::kBodyLimit)));
    EXPECT_EQ(limit.Get().size(), URL::kBodyLimit);

    // An empty answer counts as a failure, so an empty result from Get does not stand for success
    // here.
    URL nothing(At("/empty"));
    EXPECT_EQ(nothing.Get(), "");
    EXPECT_TRUE(nothing.Failed());

    URL unreachable("https://127.0.0.1:" + std::to_string(UnusedPort()) + "/body");
    EXPECT_EQ(unreachable.Post("x"), "");
    EXPECT_TRUE(unreachable.Failed());
}

TEST_F(URLTransport, OnlyAVerifiedEncryptedPeerIsAsked) {
    // A certificate the trusted authority signed, for another host.
    LoopbackServer impostor(service.Impostor());
    ASSERT_NE(impostor.Port(), 0);
    URL wrongHost("https://127.0.0.1:" + std::to_string(impostor.Port()) + "/body");
    EXPECT_EQ(wrongHost.Get(), "");
    EXPECT_EQ(wrongHost.GetFailure(), toolbox::kNetUntrustedPeer);
}

TEST_F(URLTransport, APlainAddressSendsNothing) {
    // This is the port of the running service, so a request sent in spite of the plain scheme
    // would arrive there and be counted.
    const std::string plain = "http://127.0.0.1:" + std::to_string(service.Port());
    URL login(plain + "/api/login");
    EXPECT_FALSE(login.IsSecure());
    EXPECT_EQ(login.Post("ZW1haWw9"), "");
    EXPECT_TRUE(login.Failed());
    EXPECT_EQ(login.GetFailure(), toolbox::kNetNoEncryption);
    URL index(plain + "/api/index");
    EXPECT_EQ(index.Get(), "");
    // Checked after both calls: neither the post nor the get may have reached the service, which
    // shows the refusal comes before any request is sent.
    EXPECT_EQ(service.Count(), 0);
}

} // namespace
