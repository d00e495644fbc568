#include "exchange/FetchThread.h"
#include "exchange/AbstractFetcher.h"
#include "exchange/LoopbackServer.h"
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace {

// An owner that writes down every call it hears, in order.
class RecordingOwner : public AbstractFetcher {
public:
    std::vector<std::string> heard;
    // A thread to start from Finished, as an owner with a queue does.
    LThread* next = nullptr;

    void Start(LThread* thread) {
        Started(thread);
        thread->Resume();
    }
    void Finished(LThread*) override {
        heard.push_back("finished");
        if (next != nullptr) {
            Started(next);
            next = nullptr;
        }
    }
    void Offline(LThread*) override { heard.push_back("offline"); }
    void Fetched(const std::string& text, Node*) override { heard.push_back("fetched " + text); }
    void ClosingThread(LThread* thread) override {
        heard.push_back("closing");
        AbstractFetcher::ClosingThread(thread);
    }

    // Lends the thread time as the event loop would, until it is gone.
    void RunUntilDone() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        EventRecord idle{};
        while (GetThread() != nullptr && std::chrono::steady_clock::now() < until) {
            SpendTime(idle);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

class Returns : public AbstractFetchThread {
public:
    Returns(AbstractFetcher* owner, std::vector<std::string>* trace)
        : AbstractFetchThread(owner), mTrace(trace) {}
    ~Returns() override { mTrace->push_back("thread gone"); }

protected:
    void* Run() override {
        if (AbstractFetcher* owner = GetOwner())
            owner->Finished(this);
        return nullptr;
    }

private:
    std::vector<std::string>* mTrace;
};

class Waits : public AbstractFetchThread {
public:
    using AbstractFetchThread::AbstractFetchThread;

protected:
    void* Run() override {
        for (;;)
            LThread::Yield();
    }
};

struct Fetching : ::testing::Test {
    LThread mainThread{true};
    void SetUp() override {
        // The loopback server is reached directly, whatever proxy the machine names.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
    }
};

std::vector<std::string> FetchOnce(const std::string& url,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(20),
                                   std::size_t limit = 16 * 1024 * 1024) {
    RecordingOwner owner;
    auto* thread = new FetchThread(url, nullptr, &owner);
    thread->SetTimeout(timeout);
    thread->SetBodyLimit(limit);
    owner.Start(thread);
    owner.RunUntilDone();
    return owner.heard;
}

std::string Request(const std::string& target, int port) {
    return "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/html\r\nUser-Agent: Quillfern\r\n"
           "Accept-Encoding: gzip, deflate\r\n\r\n";
}

} // namespace

TEST(FetchURL, IsNormalisedBeforeTheFetch) {
    const struct {
        const char* given;
        const char* fixed;
    } cases[] = {
        {"example.com/page", ""},
        {"abc:def", ""}, // the colon stands in the last four characters
        {"example.com:8080/x", "http://example.com:8080/x"},
        {"mailto:someone@example.com", "http://mailto:someone@example.com"},
        {"http://example.com/", "http://example.com/"},
        {"https://example.com/", "https://example.com/"},
        {"feed://example.com/rss", ""}, // only http and https are fetched
        {"file:///etc/passwd", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        FetchThread thread(c.given, nullptr, nullptr);
        thread.FixURL();
        EXPECT_EQ(thread.GetURL(), c.fixed) << c.given;
    }
}

TEST_F(Fetching, NoAddressMeansNoCallbackButTheClosing) {
    for (const char* url : {"", "nothing-here", "ab:cd"})
        EXPECT_EQ(FetchOnce(url), (std::vector<std::string>{"closing"})) << url;
}

TEST_F(Fetching, TheOwnerHearsTheClosingBeforeTheThreadGoesAndANewerThreadSurvivesIt) {
    std::vector<std::string> trace;
    RecordingOwner owner;
    auto* newer = new Waits(&owner);
    owner.next = newer;
    owner.Start(new Returns(&owner, &trace));
    // The old thread ended: its closing came after Finished had stored the newer one.
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"finished", "closing"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"thread gone"}));
    EXPECT_EQ(owner.GetThread(), newer);

    // Cleanup stops idling, marks the owner stopped and deletes the running thread.
    newer->Resume();
    EXPECT_TRUE(owner.IsIdling());
    owner.Cleanup();
    EXPECT_FALSE(owner.IsIdling());
    EXPECT_EQ(owner.GetState(), AbstractFetcher::kStopped);
    EXPECT_EQ(owner.GetThread(), nullptr);
    EXPECT_EQ(LThread::Count(), 0u);
}

TEST_F(Fetching, TheRequestOnTheWireIsExactlyTheProgramsOwn) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    const std::string longPath = "/" + std::string(300, 'p');
    const struct {
        std::string url;
        std::string target;
    } cases[] = {
        {server.URL(""), "/"},
        {server.URL("/a/b"), "/a/b"},
        {server.URL("/a?x=1&y=2"), "/a?x=1&y=2"},
        {server.URL(longPath), longPath},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FetchOnce(c.url),
                  (std::vector<std::string>{"fetched " + Request(c.target, server.Port()),
                                            "finished", "closing"}))
            << c.url;
}

TEST_F(Fetching, OnlyASuccessfulAnswerDeliversItsText) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    const std::vector<std::string> onlyFinished{"finished", "closing"};
    EXPECT_EQ(FetchOnce(server.URL("/body")),
              (std::vector<std::string>{"fetched hello", "finished", "closing"}));
    EXPECT_EQ(FetchOnce(server.URL("/missing")), onlyFinished);
    EXPECT_EQ(FetchOnce(server.URL("/moved")),
              (std::vector<std::string>{"fetched hello", "finished", "closing"}));
    EXPECT_EQ(FetchOnce(server.URL("/empty")), onlyFinished);
    EXPECT_EQ(FetchOnce(server.URL("/stall"), std::chrono::milliseconds(300)), onlyFinished);
    EXPECT_EQ(FetchOnce(server.URL("/big?5000"), std::chrono::seconds(20), 1000), onlyFinished);
    EXPECT_EQ(FetchOnce(server.URL("/big?1000"), std::chrono::seconds(20), 1000).size(), 3u);
}

TEST_F(Fetching, AnUnreachableServerIsOfflineAndAnEncryptedAddressIsNeverSentInTheClear) {
    EXPECT_EQ(FetchOnce("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/"),
              (std::vector<std::string>{"offline", "closing"}));
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    // A plain server cannot answer the handshake: nothing is delivered.
    const std::chrono::milliseconds brief(500);
    EXPECT_EQ(FetchOnce("https://127.0.0.1:" + std::to_string(server.Port()) + "/", brief),
              (std::vector<std::string>{"finished", "closing"}));
    EXPECT_EQ(FetchOnce("HTTPS://127.0.0.1:" + std::to_string(server.Port()) + "/", brief),
              (std::vector<std::string>{"finished", "closing"}));
}
