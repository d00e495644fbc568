#include "exchange/Fetcher.h"
#include "exchange/FetchThread.h"
#include "exchange/LoopbackServer.h"
#include "exchange/TestAuthority.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/sys/Locations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A thread that plays a scripted fetch: it waits for the test to release it, then reports
// as a FetchThread would.
class ScriptedThread : public FetchThread {
public:
    enum Ending { kDeliver, kFail, kOffline };
    ScriptedThread(const std::string& url, Node* note, AbstractFetcher* owner, Ending ending,
                   const bool* release)
        : FetchThread(url, note, owner), mEnding(ending), mRelease(release) {}

protected:
    void* Run() override {
        while (!*mRelease)
            LThread::Yield();
        if (AbstractFetcher* owner = Owner()) {
            if (mEnding == kOffline) {
                owner->Offline(this);
            } else {
                if (mEnding == kDeliver)
                    owner->Fetched("text of " + mURL, mNote);
                owner->Finished(this);
            }
        }
        return nullptr;
    }

private:
    Ending mEnding;
    const bool* mRelease;
};

// A fetcher whose threads are scripted, and which records what it started.
class RecordingFetcher : public Fetcher {
public:
    std::vector<std::string> started;
    std::vector<ScriptedThread::Ending> endings; // by start, kDeliver when none is left
    bool release = true;

    using Fetcher::Fetched;
    void Deliver(const std::string& text, Node* note) {
        mCurrent = note;
        Fetched(text, note);
        mCurrent = nullptr;
    }
    // Lends time as the event loop would, until the queue and the thread are done.
    void Run() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        EventRecord idle{};
        while ((GetThread() != nullptr || ToDo() > 0) && GetState() != kStopped &&
               std::chrono::steady_clock::now() < until) {
            SpendTime(idle);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

protected:
    LThread* MakeThread(const std::string& url, Node* note) override {
        started.push_back(note->Name());
        const auto ending = started.size() <= endings.size() ? endings[started.size() - 1]
                                                             : ScriptedThread::kDeliver;
        return new ScriptedThread(url, note, this, ending, &release);
    }
};

struct FetcherTest : ::testing::Test {
    LThread mainThread{true};
    fs::path folder;
    Larch larch{nullptr};
    RecordingFetcher fetcher;

    void SetUp() override {
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        std::string pattern = (fs::temp_directory_path() / "qf-fetcher.XXXXXX").string();
        folder = mkdtemp(pattern.data());
        WriteFile("app/config/RSSChannel", "[^title^]\\n");
        WriteFile("app/config/RSSItem", "(^title^)");
        toolbox::Locations::SetApplicationPath((folder / "app/quillfern").string());
    }
    void TearDown() override {
        toolbox::Locations::SetApplicationPath("");
        fs::remove_all(folder);
    }
    void WriteFile(const std::string& relative, const std::string& text) {
        fs::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative, std::ios::binary) << text;
    }
    Node* Note(const char* name, const std::string& url = "http://example.org/") {
        Node* note = CNode::Create(name, larch.Root(), nullptr, 0, 0, true);
        note->Set("URL", url);
        return note;
    }
    std::string Deliver(Node* note, const std::string& text) {
        fetcher.Deliver(text, note);
        return note->GetText();
    }
};

const char kFeed[] = "<?xml version='1.0'?>\n<rss version='2.0'><channel><title>Chan</title>"
                     "<item><title>one</title></item><item><title>two</title></item>"
                     "<item><title>three</title></item></channel></rss>";

TEST_F(FetcherTest, FormatsFeedsThroughTheirTemplates) {
    Node* note = Note("Feed");
    const struct {
        const char* text;
        long limit;
        const char* expected;
    } cases[] = {
        {kFeed, 2, "[Chan]\r(one)(two)"},
        {kFeed, 0, "[Chan]\r(one)(two)(three)"},
        // Items beside the channel, as the second kind has them; its root in capitals too.
        {"<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' xmlns='urn:rss'>"
         "<channel><title>R</title></channel><item><title>a</title></item>"
         "<item><title>b</title></item></rdf:RDF>",
         1, "[R]\r(a)"},
        {"<rdf><channel><title>R</title></channel><item><title>a</title></item></rdf>", 0,
         "[R]\r(a)"},
        // Not well-formed: stored with returns and tabs expanded.
        {"<rss>\r\n\tbroken\n", 0, "<rss>\r    broken\r"},
        {"<rss-like><channel/></rss-like>", 0, "<rss-like><channel/></rss-like>"},
    };
    for (const auto& c : cases) {
        note->Set("RSSItemLimit", std::to_string(c.limit));
        EXPECT_EQ(Deliver(note, c.text), c.expected) << c.text;
    }
    EXPECT_TRUE(note->GetBoolean("ReadOnly"));
    EXPECT_NE(note->GetDate("LastFetched"), 0);
}

TEST_F(FetcherTest, TheXMLFieldIsTheWholeConvertedText) {
    WriteFile("app/config/RSSChannel", "^xml^");
    WriteFile("app/config/RSSItem", "");
    Node* note = Note("Feed");
    EXPECT_EQ(Deliver(note, "<rss>\r\n<channel>\t<xml>inner</xml></channel></rss>"),
              "<rss>\r<channel>    <xml>inner</xml></channel></rss>");
}

TEST_F(FetcherTest, PagesBecomeValidUTF8WithSingleReturns) {
    Node* note = Note("Page");
    EXPECT_EQ(Deliver(note, "a\r\nb\nc\rd"), "a\rb\rc\rd");
    EXPECT_EQ(Deliver(note, "caf\xE9 \x93quoted\x94"),
              "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D");
    EXPECT_EQ(Deliver(note, "<meta charset=\"iso-8859-1\">caf\xE9"),
              "<meta charset=\"iso-8859-1\">caf\xC3\xA9");
    EXPECT_EQ(Deliver(note, "d\xC3\xA9j\xC3\xA0"), "d\xC3\xA9j\xC3\xA0");
}

TEST_F(FetcherTest, TemplatesAreFoundBesideTheDocumentThenInTheConfigurationFolder) {
    WriteFile("docs/notes.qf", "x");
    WriteFile("docs/import/Mine", "<mine ^title^>");
    WriteFile("app/config/Shared", "<shared ^title^>");
    WriteFile("secret", "PRIVATE");
    larch.SetFile(new SFile(FSSpec::FromPath((folder / "docs/notes.qf").string())));
    Node* note = Note("Feed");
    const char feed[] = "<rss><item><title>t</title></item></rss>";
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Mine", "<mine t>"}, {"Shared", "<shared t>"}, {"", "(t)"},
        {"Absent", "(t)"},    {"../../secret", "(t)"},  {"..", "(t)"},
        {"a:b", "(t)"},
    };
    for (const auto& c : cases) {
        note->Set("RSSItemTemplate", std::string(c.name));
        EXPECT_EQ(Deliver(note, feed), c.expected) << c.name;
    }
    EXPECT_FALSE(Fetcher::IsTemplateName(std::string("a\0b", 3)));
}

TEST_F(FetcherTest, QueuesEachNoteOnceAndFetchesInTurn) {
    fetcher.release = false;
    Node* a = Note("A");
    Node* b = Note("B");
    Node* c = Note("C");
    Node* lost = Note("Lost");
    Node* hidden = Note("Hidden");
    EXPECT_EQ(fetcher.StatusMessage(), ""); // nothing to tell before a first fetch
    EXPECT_EQ(fetcher.ToDo(), 0);
    fetcher.Fetch(a);
    EXPECT_EQ(fetcher.StatusMessage(), "http://example.org/");
    fetcher.Fetch(b);
    fetcher.Fetch(b);
    fetcher.Fetch(lost);
    fetcher.Fetch(hidden);
    fetcher.Fetch(c);
    EXPECT_EQ(fetcher.started, std::vector<std::string>{"A"}); // a fetch while one runs queues
    EXPECT_EQ(fetcher.ToDo(), 4);
    lost->Set("URL", std::string());
    hidden->Hide(true);
    fetcher.release = true;
    fetcher.Run();
    EXPECT_EQ(fetcher.started, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->GetText(), "text of http://example.org/");
    EXPECT_EQ(fetcher.StatusMessage(), "idle");
    EXPECT_THROW(fetcher.Fetch(nullptr), LException);
    delete hidden; // out of the tree, the test's own
}

TEST_F(FetcherTest, ANoteDeletedWhileQueuedOrFetchingIsNeverTouched) {
    larch.SetFetcher(std::make_unique<RecordingFetcher>());
    auto* owned = static_cast<RecordingFetcher*>(larch.GetFetcher());
    owned->release = false;
    Node* running = Note("Running");
    Node* queued = Note("Queued");
    Node* after = Note("After");
    owned->Fetch(running);
    owned->Fetch(queued);
    owned->Fetch(after);
    delete queued;
    delete running;
    EXPECT_EQ(owned->CurrentNote(), nullptr);
    EXPECT_EQ(owned->ToDo(), 1);
    owned->release = true;
    owned->Run();
    EXPECT_EQ(owned->started, (std::vector<std::string>{"Running", "After"}));
    EXPECT_EQ(after->GetText(), "text of http://example.org/");
}

TEST_F(FetcherTest, FourOfflineFailuresInARowDropTheQueue) {
    using E = ScriptedThread::Ending;
    fetcher.endings = {E::kOffline, E::kOffline, E::kOffline, E::kDeliver,
                       E::kOffline, E::kOffline, E::kOffline, E::kOffline};
    std::vector<Node*> notes;
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
        notes.push_back(Note(name));
    fetcher.release = false;
    for (Node* note : notes)
        fetcher.Fetch(note);
    fetcher.release = true;
    fetcher.Run();
    // The success at the fourth resets the count; the fourth failure after it ends it all.
    EXPECT_EQ(fetcher.started.size(), 8u);
    EXPECT_EQ(fetcher.StatusMessage(), "offline");
    EXPECT_EQ(fetcher.ToDo(), 0);
    EXPECT_EQ(fetcher.GetThread(), nullptr);
    EXPECT_EQ(notes[3]->GetText(), "text of http://example.org/");
    EXPECT_EQ(notes[0]->GetText(), "");
}

TEST_F(FetcherTest, WaitingForCompletionIsBounded) {
    fetcher.release = false;
    fetcher.Fetch(Note("Never"));
    const auto began = std::chrono::steady_clock::now();
    fetcher.WaitForCompletion();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(15));
    EXPECT_EQ(fetcher.GetThread(), nullptr);
    EXPECT_EQ(LThread::Count(), 0u);
}

// The real threads against the loopback server.
struct NetworkFetcherTest : FetcherTest {
    Fetcher network;
    void RunNetwork() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        EventRecord idle{};
        while ((network.GetThread() != nullptr || network.ToDo() > 0) &&
               std::chrono::steady_clock::now() < until) {
            network.SpendTime(idle);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(NetworkFetcherTest, APageBecomesTheNotesTextAndFailuresLeaveItAsItWas) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    Node* page = Note("Page", server.URL("/latin1"));
    network.Fetch(page);
    RunNetwork();
    EXPECT_EQ(page->GetText(), "caf\xC3\xA9\r");
    EXPECT_TRUE(page->GetBoolean("ReadOnly"));
    EXPECT_NE(page->GetDate("LastFetched"), 0);

    const struct {
        std::string url;
        std::string failure;
    } failures[] = {
        {server.URL("/missing"), "127.0.0.1 answered 404."},
        {server.URL("/big?17000000"), "The answer from 127.0.0.1 was larger than 16 MB."},
        {"http://127.0.0.1:1/", "127.0.0.1 could not be reached."},
        {server.URL("/stall"), "127.0.0.1 sent nothing for "},
        {server.URL("/drip"), "The answer from 127.0.0.1 took more than "},
        // An empty success is no page either.
        {server.URL("/nothing"), "The answer from 127.0.0.1 was empty; the note was left"},
        {server.URL("/loop"), "The page at " + server.URL("/loop") + " redirects more than 5"},
        {server.URL("/toftp"), "The page at " + server.URL("/toftp") + " redirects to an address"},
        // Header lines without end are a failed answer of that server, not the network's.
        {server.URL("/endless"), "The page at " + server.URL("/endless") + " could not be"},
    };
    // Shortened, so that the test need not wait for the real limits.
    network.SetLimits(std::chrono::milliseconds(400), std::chrono::milliseconds(1000));
    for (const auto& f : failures) {
        Node* note = Note("Kept", f.url);
        note->SetText("as it was\r");
        network.Fetch(note);
        RunNetwork();
        EXPECT_EQ(note->GetText(), "as it was\r") << f.url;
        EXPECT_FALSE(note->GetBoolean("ReadOnly")) << f.url;
        EXPECT_EQ(note->GetDate("LastFetched"), 0) << f.url;
        EXPECT_EQ(network.LastFailure().substr(0, f.failure.size()), f.failure);
    }
}

TEST_F(NetworkFetcherTest, RealServersAnswersBecomeTheNotesText) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    WriteFile("app/config/RSSChannel", "[^title^|^link^|^description^]\\n");
    WriteFile("app/config/RSSItem", "(^title^|^link^|^description^)\\n");
    const struct {
        std::string target;
        std::string text;
    } cases[] = {
        // The server checks the Host field with its port, and redirects.
        {"/feed", "[Loopback news||]\r(First story|http://127.0.0.1/1|)\r"
                  "(Second story|http://127.0.0.1/2|)\r"},
        {"/redirect?3", "arrived"},
        // Compressed without being asked, and in chunks.
        {"/gzip", "<html><head><meta charset='utf-8'><title>A page title</title></head>"
                  "<body><p>The page.</p></body></html>"},
        {"/deflate", "deflated text"},
        {"/chunked", "<html><head><meta charset='utf-8'><title>A page title</title></head>"
                     "<body><p>The page.</p></body></html>"},
        // A space as people write it.
        {"/b c", "spaced"},
        // As weblog servers write feeds: an empty atom:link before the link, HTML in the
        // description, character references.
        {"/wpfeed", "[Caf\xC3\xA9 & Cr\xC3\xA8me|http://127.0.0.1/weblog|Notes & more]\r"
                    "(Fish & chips|http://127.0.0.1/?p=1|Hot & salted \xE2\x80\x93 "
                    "d\xC3\xA9j\xC3\xA0 \xC3\xBC\r)\r"},
    };
    for (const auto& c : cases) {
        Node* note = Note("Fetched", server.URL(c.target));
        network.Fetch(note);
        RunNetwork();
        EXPECT_EQ(note->GetText(), c.text) << c.target;
        // The note's address stays as it was given.
        EXPECT_EQ(note->GetString("URL"), server.URL(c.target));
    }

    // Without a template for its items a feed leaves the note as it was.
    Node* kept = Note("Kept", server.URL("/feed"));
    kept->Set("RSSItemTemplate", std::string("NoSuchTemplate"));
    kept->SetText("as it was");
    fs::remove(folder / "app/config/RSSItem");
    network.Fetch(kept);
    RunNetwork();
    EXPECT_EQ(kept->GetText(), "as it was");
    EXPECT_FALSE(kept->GetBoolean("ReadOnly"));
    EXPECT_EQ(network.LastFailure(),
              "No template for the feed's items was found; the note was left as it was.");
}

TEST_F(NetworkFetcherTest, AnEncryptedPageComesOnlyFromAHostItsAuthorityVouchesFor) {
    TestAuthority authority(folder);
    ASSERT_TRUE(authority.made);
    LoopbackServer server(authority.Server("loopback"));
    ASSERT_NE(server.Port(), 0);
    Node* note = Note("Secure", server.URL("/body", "https"));
    network.Fetch(note);
    RunNetwork();
    EXPECT_EQ(note->GetText(), "hello");

    LoopbackServer impostor(authority.Server("other"));
    ASSERT_NE(impostor.Port(), 0);
    Node* kept = Note("Kept", impostor.URL("/body", "https"));
    network.Fetch(kept);
    RunNetwork();
    EXPECT_EQ(kept->GetText(), "");
    EXPECT_EQ(network.LastFailure(), "127.0.0.1 could not prove who it is.");

    // Within https a redirect is followed; down to plain http it is not.
    Node* onward = Note("Onward", server.URL("/absolute", "https"));
    network.Fetch(onward);
    RunNetwork();
    EXPECT_EQ(onward->GetText(), "hello");
    Node* down = Note("Down", server.URL("/tohttp", "https"));
    network.Fetch(down);
    RunNetwork();
    EXPECT_EQ(down->GetText(), "");
    EXPECT_EQ(network.LastFailure().substr(0, 60),
              ("The page at " + server.URL("/tohttp", "https") + " redirects to an address")
                  .substr(0, 60));
}

} // namespace
