// The event loop while the network works: the longest turn of an idle loop (the thread's
// share of time included) during a mail check of 300 messages from the tests' POP3 server and
// during the fetch of a 5,000-item feed from the tests' HTTP server, both on the loopback.
// Reported as "longest_turn_ms"; the goal is at most 10 ms for the mail and 61 ms for the feed.

#include "app/Prefs.h"
#include "exchange/Fetcher.h"
#include "exchange/LoopbackServer.h"
#include "exchange/Mailer.h"
#include "exchange/TestAuthority.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/sys/Locations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Scratch directory with a unique name, deleted with all its contents when the object goes. The
// benchmarks declare it before the servers and documents that use its files, so those are
// destroyed first.
struct Folder {
    fs::path path;
    Folder() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
        std::string pattern = (fs::temp_directory_path() / "qf-network-idle.XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
};

// Turns an idle loop until `done`, as the event loop does; answers the longest turn in ms.
template <typename Turn, typename Done> double LongestTurn(Turn turn, Done done) {
    // A stalled exchange ends the loop after 120 seconds. The answer doesn't tell that from a
    // normal finish, so callers must check the outcome themselves.
    const auto until = Clock::now() + std::chrono::seconds(120);
    Clock::duration longest{};
    while (!done() && Clock::now() < until) {
        // Only the turn lies between the two clock readings; the test of `done` and the pause
        // below don't count towards the longest turn.
        const auto began = Clock::now();
        turn();
        longest = std::max(longest, Clock::now() - began);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::chrono::duration<double, std::milli>(longest).count();
}

void MailCheck(benchmark::State& state) {
    // A proxy named in the environment could draw the loopback traffic away from the test server.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
        unsetenv(name);
    LThread mainThread(true);
    Folder folder;
    TestAuthority authority(folder.path);
    const auto files = authority.Server("loopback");
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path maildir = folder.path / "Maildir";
        // Rebuilt on each pass, so every check meets the same 300 messages whatever the one before
        // did to the directory.
        fs::remove_all(maildir);
        fs::create_directories(maildir / "new");
        for (int i = 0; i < 300; ++i)
            std::ofstream(maildir / "new" / std::to_string(100000 + i), std::ios::binary)
                << "From: Ann <ann@example.org>\r\nSubject: Message " << i
                << "\r\n\r\nSome words of a message, a line or two of them.\r\nRegards\r\n";
        LoopbackServer server(
            {"maildir=" + maildir.string(), "transcript=" + (folder.path / "transcript").string(),
             "user=ann", "password=s3cret", "tls=implicit", "cert=" + files[0], "key=" + files[1]},
            "pop3_server.py");
        Larch larch(nullptr);
        Prefs* prefs = larch.GetPreferences();
        prefs->mMailHost = "127.0.0.1:" + std::to_string(server.Port());
        prefs->mMailUser = "ann";
        prefs->mMailPassword = "s3cret";
        Mailer mailer(&larch);
        state.ResumeTiming();
        mailer.Fetch();
        EventRecord idle{};
        // Kept across iterations: with longest turns of 4, 7 and 5 ms in three checks, the counter
        // reports 7.
        longest =
            std::max(longest, LongestTurn([&] { mailer.SpendTime(idle); },
                                          [&] { return mailer.GetState() == Mailer::kDone; }));
        state.PauseTiming();
        // Threads still running get their turns until none is left, while the mailer, document and
        // server they may use still exist; all three go at the end of this iteration.
        while (LThread::Count() > 0)
            LThread::Yield();
        // Reaching kDone doesn't by itself prove success, so the failure text decides.
        // SkipWithError doesn't leave the loop, hence the break.
        if (!mailer.LastFailure().empty()) {
            state.SkipWithError(mailer.LastFailure().c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(MailCheck)->Iterations(3)->Unit(benchmark::kMillisecond);

void FeedFetch(benchmark::State& state) {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    LThread mainThread(true);
    Folder folder;
    fs::create_directories(folder.path / "config");
    // The doubled backslash writes a backslash and an n into the template, not a line break.
    std::ofstream(folder.path / "config/RSSChannel") << "^title^\\n";
    std::ofstream(folder.path / "config/RSSItem") << "* ^title^ ^link^\\n^description^\\n";
    // No file named quillfern is made; the path only places the application beside the config
    // directory written above.
    toolbox::Locations::SetApplicationPath((folder.path / "quillfern").string());
    LoopbackServer server;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Larch larch(nullptr);
        Node* note = CNode::Create("Feed", larch.Root(), nullptr, 0, 0, true);
        note->Set("URL", server.URL("/bigfeed?5000"));
        Fetcher fetcher;
        state.ResumeTiming();
        fetcher.Fetch(note);
        EventRecord idle{};
        // Both conditions are needed: no thread may be running and nothing may wait in the queue,
        // or the loop could stop between two pieces of work.
        longest = std::max(
            longest,
            LongestTurn([&] { fetcher.SpendTime(idle); },
                        [&] { return fetcher.GetThread() == nullptr && fetcher.ToDo() == 0; }));
        state.PauseTiming();
        // Items count from 0, so 4999 is the last of 5,000. Finding it shows that the feed came
        // through to its end, and its absence also catches a loop that ran out of time.
        if (note->GetText().find("Item 4999") == std::string::npos) {
            state.SkipWithError("the feed did not arrive");
            break;
        }
        state.ResumeTiming();
    }
    // The path setting outlives this function but the folder doesn't, so it is reset before the
    // folder is deleted; the break above passes here too.
    toolbox::Locations::SetApplicationPath("");
    state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(FeedFetch)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
