// A feed of 10,000 items formatted into a note, beside a bare expat parse of the same bytes
// (the formatting must stay within a small factor of it); and a document of N notes, one in a
// hundred fetchable, updating from the network as it opens: one walk and a queue that grows
// linearly ("growth_from_10000" at most about 11 for 100,000).

#include "exchange/Fetcher.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/sys/Locations.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string& LargeFeed() {
    static const std::string feed = [] {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">"
                           "<channel><title>Bench</title><link>http://example.org/</link>\n";
        for (int i = 0; i < 10000; ++i)
            text += "<item><title>Item " + std::to_string(i) + "</title><link>http://example.org/" +
                    std::to_string(i) +
                    "</link><description>Some words about caf\xC3\xA9 &amp; more, item " +
                    std::to_string(i) + ".</description></item>\n";
        return text + "</channel></rss>\n";
    }();
    return feed;
}

// The shipped templates' shape, in a configuration folder beside a made-up program.
struct Templates {
    std::filesystem::path folder;
    Templates() {
        folder = std::filesystem::temp_directory_path() / "qf-bench-feed";
        std::filesystem::create_directories(folder / "config");
        std::ofstream(folder / "config/RSSChannel") << "^title^\\n^link^\\n\\n";
        std::ofstream(folder / "config/RSSItem") << "* ^title^\\n^link^\\n^description^\\n\\n";
        toolbox::Locations::SetApplicationPath((folder / "quillfern").string());
    }
    ~Templates() {
        toolbox::Locations::SetApplicationPath("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

struct DeliveringFetcher : Fetcher {
    void Deliver(const std::string& text, Node* note) {
        mCurrent = note;
        Fetched(text, note);
        mCurrent = nullptr;
    }
};

void FeedIntoNote(benchmark::State& state) {
    Templates templates;
    Larch larch(nullptr);
    Node* note = CNode::Create("Feed", larch.Root(), nullptr, 0, 0, true);
    note->Set("URL", std::string("http://example.org/feed"));
    DeliveringFetcher fetcher;
    for (auto _ : state) {
        fetcher.Deliver(LargeFeed(), note);
        benchmark::DoNotOptimize(note->GetText().size());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(LargeFeed().size()));
}
BENCHMARK(FeedIntoNote)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BareExpatParse(benchmark::State& state) {
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreateNS(nullptr, '*');
        XML_SetElementHandler(
            parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
        benchmark::DoNotOptimize(
            XML_Parse(parser, LargeFeed().data(), int(LargeFeed().size()), XML_TRUE));
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(LargeFeed().size()));
}
BENCHMARK(BareExpatParse)->Unit(benchmark::kMillisecond)->Repetitions(3);

// A fetch that never finishes, so that every later note only queues.
class Waiting : public LThread {
public:
    Waiting() : LThread(false) {}

protected:
    void* Run() override {
        for (;;)
            LThread::Yield();
    }
};

struct QueueingFetcher : Fetcher {
    LThread* MakeThread(const std::string&, Node*) override { return new Waiting; }
};

void OpeningUpdatesFetchableNotes(benchmark::State& state) {
    static LThread mainThread(true);
    const long count = state.range(0);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto larch = std::make_unique<Larch>(nullptr);
        larch->SetFetcher(std::make_unique<QueueingFetcher>());
        Node* after = nullptr;
        for (long i = 0; i < count; ++i) {
            Node* note = CNode::Create("n", larch->Root(), after, 0, 0, true);
            if (i % 100 == 0) {
                note->SetBoolean("AutoFetch", true);
                note->Set("URL", "http://example.org/" + std::to_string(i));
            }
            after = note;
        }
        state.ResumeTiming();
        const auto began = std::chrono::steady_clock::now();
        larch->UpdateAllFromNetwork(false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.counters["queued"] = double(larch->GetFetcher()->ToDo());
        state.PauseTiming();
        larch->GetFetcher()->Cleanup();
        larch.reset();
        state.ResumeTiming();
    }
    // The mean of the opens: one open of 10,000 notes takes about a millisecond, too short to
    // time alone on a loaded machine.
    bench::ReportGrowth(state, "open", count, seconds / double(state.iterations()));
}
BENCHMARK(OpeningUpdatesFetchableNotes)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

} // namespace
