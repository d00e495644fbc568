// Notes made for dropped web addresses, named after the page's title: what an answer names,
// and the fetches against the loopback server, the document's trust and the model that
// keeps them.

#include "exchange/NameFetcher.h"
#include "document/HypertextDoc.h"
#include "exchange/LoopbackServer.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A count of zero or less gives an empty string. The text is repeated by whole strings, so a
// two-byte character repeated 99 times is 198 bytes but 99 characters.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A model whose name fetches wait as long as the test says.
struct WaitingLarch : Larch {
    // How long FetchName holds its caller before it leaves the fetch to idle time. A short wait
    // lets a test act while the request is still under way.
    std::chrono::milliseconds wait;
    WaitingLarch(HypertextDoc* document, std::chrono::milliseconds w) : Larch(document), wait(w) {}
    // FetchName gets its fetchers through this virtual method, so changing the wait here reaches
    // every fetch of the model. The base class still builds the fetcher, and ownership passes on
    // to the caller.
    std::unique_ptr<NameFetcher> MakeNameFetcher(Node* note) override {
        std::unique_ptr<NameFetcher> fetcher = Larch::MakeNameFetcher(note);
        fetcher->SetWait(wait);
        return fetcher;
    }
};

// The main thread is declared before the server and so outlives it, as members are destroyed in
// reverse order. It isn't among the threads that LThread::Count() gives: the tests expect 0 while
// it exists.
struct NameFetcherTest : ::testing::Test {
    LThread mainThread{true};
    LoopbackServer server;

    void SetUp() override {
        UnsetProxies();
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // server to ask.
        ASSERT_NE(server.Port(), 0);
    }
    // The note's name and its URL start out the same. A name still equal to the address therefore
    // shows that no fetch has changed it. The note joins the model's tree after the root's last
    // child.
    static Node* Note(Larch& larch, const std::string& url) {
        Node* note =
            CNode::Create(url.c_str(), larch.Root(), larch.Root()->YoungestSon(), 0, 0, true);
        note->Set("URL", url);
        return note;
    }
    // Idle time as the event loop gives it, until no name fetch of the model runs.
    static void Idle(const Larch& larch) {
        // The deadline ends the loop even if a fetch never finishes, so the test then fails at its
        // own expectation instead of hanging.
        const auto until = std::chrono::steady_clock::now() + 20s;
        // The model's list is looked at afresh on each pass. With no fetchers, or only finished
        // ones, Idle returns without giving any idle time.
        const auto running = [&] {
            for (const auto& fetcher : larch.GetNameFetchers())
                if (fetcher->IsRunning())
                    return true;
            return false;
        };
        EventRecord idle{};
        while (running() && std::chrono::steady_clock::now() < until) {
            LPeriodical::DevoteTimeToIdlers(idle);
            std::this_thread::sleep_for(1ms);
        }
    }
};

// Fetched is called directly, so no request is made. Without a title element, a short answer is
// itself the name: 99 characters are taken, while 100 leave the address in place.
TEST_F(NameFetcherTest, AnAnswerNamesTheNoteAfterItsTitle) {
    const std::string before = "http://example.org/page";
    // The padding takes an answer past the 99 characters that could pass as a bare name. "In
    // capitals" can then only have come from the title element, and the unclosed title can't be
    // taken whole.
    const std::string padding = Repeat("x", 200);
    const struct {
        std::string answer;
        std::string name; // the name made from the address when the answer gives none
    } cases[] = {
        {"<html><title>First\nsecond\r\nthird</title></html>", "First\nsecond\r\nthird"},
        {"<head><title lang=\"en\">With an attribute</title>", "With an attribute"},
        {"<title>  Q&amp;A  </title>", "  Q&A  "},
        {"<TITLE>In capitals</TITLE>" + padding, "In capitals"},
        {"<title>Never closed" + padding, before},
        {"<title</title>", before},
        {Repeat("a", 99), Repeat("a", 99)},
        {Repeat("a", 100), before},
        // Characters are counted, not bytes.
        {Repeat("\xC3\xA9", 99), Repeat("\xC3\xA9", 99)},
        // A failing page's empty body, or an empty title, keeps the name.
        {"", before},
        {"<title></title>", before},
        {"<title>Caf\xE9</title>", "Caf\xC3\xA9"},
        {"<title>D\xC3\xA9j\xC3\xA0 vu</title>", "D\xC3\xA9j\xC3\xA0 vu"},
    };
    Larch larch{nullptr};
    for (const auto& c : cases) {
        Node* note = Note(larch, before);
        NameFetcher fetcher(note);
        fetcher.Fetched(c.answer, note);
        // Only the first 40 bytes go into the failure message, as some answers are over 200 bytes
        // long.
        EXPECT_EQ(note->Name(), c.name) << c.answer.substr(0, 40);
        // An answer for another note changes neither.
        Node* other = Note(larch, before);
        fetcher.Fetched("<title>Not yours</title>", other);
        EXPECT_EQ(other->Name(), before);
    }
}

TEST_F(NameFetcherTest, ADroppedAddressIsNamedOnceTheWaitEnds) {
    Larch larch{nullptr};
    Node* note = Note(larch, server.URL("/page"));
    // The page answers within the model's usual wait, so the name is there when FetchName returns,
    // with no idle time given.
    larch.FetchName(note);
    EXPECT_EQ(note->Name(), "A page title");
    // A finished fetcher stays in the model's list, neither running nor idling, until a later
    // FetchName clears it out.
    ASSERT_EQ(larch.GetNameFetchers().size(), 1u);
    EXPECT_FALSE(larch.GetNameFetchers()[0]->IsRunning());
    EXPECT_FALSE(larch.GetNameFetchers()[0]->IsIdling());
    EXPECT_EQ(LThread::Count(), 0u);

    // Unreachable, or an error page: the address stays the name.
    for (const std::string& url :
         {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/", server.URL("/missing")}) {
        Node* kept = Note(larch, url);
        larch.FetchName(kept);
        Idle(larch);
        // The name was the address from the start, so this check means something only after Idle
        // has let the failed fetch end.
        EXPECT_EQ(kept->Name(), url);
    }
}

TEST_F(NameFetcherTest, ATitleIsReadInTheCharsetItsPageUses) {
    // The curly quotes tell the charsets apart: Windows-1252 has them at 0x93 and 0x94, where
    // Latin-1 has control characters. A page labelled Latin-1 must therefore be read as
    // Windows-1252 to give this name. Expected names are UTF-8 whatever the page uses.
    const std::string quoted = "\xE2\x80\x9CQuoted\xE2\x80\x9D caf\xC3\xA9";
    const struct {
        const char* page;
        std::string name;
    } cases[] = {
        {"sjis", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x9A\xE3\x83\xBC"
                 "\xE3\x82\xB8"}, // by the header
        {"cp1252header", quoted}, // by the header
        {"cp1252meta", quoted},   // by the page's http-equiv
        {"latin1wrong", quoted},  // labelled Latin-1, as such pages are
        {"undeclared", quoted},   // not UTF-8: Windows-1252
        {"utf8", "D\xC3\xA9j\xC3\xA0 vu \xE2\x80\x93 \xE2\x98\x83"}, // undeclared UTF-8
        {"entities", "Caf\xC3\xA9 & Cr\xC3\xA8me & \xC3\xBC"},       // references; <TITLE>
    };
    Larch larch{nullptr};
    for (const auto& c : cases) {
        Node* note = Note(larch, server.URL(std::string("/title?") + c.page));
        larch.FetchName(note);
        Idle(larch);
        EXPECT_EQ(note->Name(), c.name) << c.page;
    }
}

TEST_F(NameFetcherTest, AnAnswerAfterTheWaitNamesTheNoteAtALaterYield) {
    Larch larch{nullptr};
    const std::string url = server.URL("/slowpage?6");
    Node* note = Note(larch, url);
    larch.FetchName(note);
    // FetchName has stopped waiting but not cancelled anything: the address is still the name, and
    // the fetch goes on running until Idle lets it deliver the title.
    EXPECT_EQ(note->Name(), url);
    ASSERT_EQ(larch.GetNameFetchers().size(), 1u);
    EXPECT_TRUE(larch.GetNameFetchers()[0]->IsRunning());
    Idle(larch);
    EXPECT_EQ(note->Name(), "A page title");
    EXPECT_FALSE(larch.GetNameFetchers()[0]->IsIdling());
}

TEST_F(NameFetcherTest, ANoteThatLeftOrWasRenamedMeanwhileIsNeverTouched) {
    WaitingLarch larch(nullptr, 50ms);
    const std::string url = server.URL("/slowpage?0.5");
    Node* gone = Note(larch, url);
    Node* renamed = Note(larch, url);
    Node* named = Note(larch, url);
    for (Node* note : {gone, renamed, named})
        larch.FetchName(note);
    // All three requests must still be under way here, or the deletion and renaming below would
    // come after the answers and test nothing.
    EXPECT_EQ(LThread::Count(), 3u);
    // The fetcher was made with this note and outlives it, so it has to notice the deletion rather
    // than follow the old pointer when the answer comes.
    delete gone;
    renamed->SetName("The user's own");
    Idle(larch);
    EXPECT_EQ(renamed->Name(), "The user's own");
    // This untouched note is the control: its new name proves that answers did arrive, so the
    // renamed note was left alone on purpose.
    EXPECT_EQ(named->Name(), "A page title");
    EXPECT_EQ(LThread::Count(), 0u);
}

TEST_F(NameFetcherTest, TheModelLetsFinishedFetchesGoAndStopsTheRestWhenItGoes) {
    // Held by pointer so that the model can be destroyed in mid-test and the threads counted
    // afterwards.
    auto larch = std::make_unique<WaitingLarch>(nullptr, 50ms);
    for (int i = 0; i < 3; ++i)
        larch->FetchName(Note(*larch, server.URL("/slowpage?0.3")));
    EXPECT_EQ(larch->GetNameFetchers().size(), 3u);
    Idle(*larch);
    larch->FetchName(Note(*larch, server.URL("/page")));
    // Starting a fetch first drops the finished ones: three done and one new leave 1, not 4.
    EXPECT_EQ(larch->GetNameFetchers().size(), 1u);

    for (int i = 0; i < 2; ++i)
        larch->FetchName(Note(*larch, server.URL("/slowpage?30")));
    EXPECT_EQ(LThread::Count(), 2u);
    // Two fetches are still running. Destroying the model has to end their threads before it
    // returns, as the count is taken right after.
    larch.reset();
    EXPECT_EQ(LThread::Count(), 0u);
}

TEST_F(NameFetcherTest, NoRequestIsMadeForANoteGoneBeforeTheFetchNorInADocumentNotTrusted) {
    LoadApplicationResourcesForTests();
    // The display is shared by the whole process, so answers queued or dialogs shown earlier would
    // upset the count of one below.
    toolbox::HeadlessDisplay::Get().Reset();
    Larch trusted{nullptr};
    {
        Node* note = Note(trusted, server.URL("/page"));
        NameFetcher early(note);
        // The note goes after the fetcher was made but before Fetch, which must find that out and
        // start nothing.
        delete note;
        early.Fetch();
        EXPECT_FALSE(early.IsRunning());
    }
    {
        Node* note = Note(trusted, "");
        NameFetcher empty(note);
        empty.Fetch();
        EXPECT_FALSE(empty.IsRunning());
    }
    testsupport::StFakeHome home;
    HypertextDoc doc{nullptr};
    {
        // The block destroys the model before the document it points to.
        WaitingLarch untrusted(&doc, 50ms);
        const std::string path = home.Root() / "elsewhere.wisp";
        testsupport::WriteFile(path, "<quillfern/>");
        SFile file(FSSpec::FromPath(path));
        doc.CheckTrust(file);
        // The answer is queued first because the question is put during FetchName. Cancel refuses
        // the fetch, and the one dialog shown proves that the user was asked.
        toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
        Node* note = Note(untrusted, server.URL("/page"));
        untrusted.FetchName(note);
        EXPECT_EQ(note->Name(), server.URL("/page"));
        EXPECT_EQ(toolbox::HeadlessDisplay::Get().Shown().size(), 1u);
    }
    // One check covers all three cases: the deleted note, the empty address and the refused
    // document.
    EXPECT_EQ(server.Connections(), 0);
    toolbox::HeadlessDisplay::Get().Reset();
}

} // namespace
