// Documents with many user attributes, 4,000 and 40,000 of them, as a user reaches by
// importing: each must cost about ten times as much at ten times the attributes (at most 11
// times), not the square of it.
//   open: a document of 10,000 generated notes whose file also defines the attributes, each
//     attribute's value held by one note, read as a document opens; beside it the open of
//     the same notes without the attributes and their values (the 40,000 at most 3 times
//     that);
//   OPML import: an outline of 1,000 elements sharing the attributes among them;
//   table paste: a table of one header and two rows with a column for each attribute.
// Each time is the processor time of the work's thread.

#include "generated_document.h"

#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "exchange/OPMLReader.h"
#include "exchange/Spreadsheet.h"
#include "hypertext/BuiltInPrototypes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr long kNotes = 10000;

// Processor time of this thread: the machine is shared, and a wall clock counts the others.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
};

double Since(double start) { return Clock::now() - start; }

// The name of the i-th attribute; made in an order that is not the names' own.
std::string AttributeName(long i) { return "Field" + std::to_string((i * 7919) % 1000003); }

// The time per pass at each count; the run at the larger count reports its growth.
void Growth(benchmark::State& state, const std::string& what, double seconds) {
    static std::map<std::string, std::map<long, double>> means;
    auto& byCount = means[what];
    byCount[state.range(0)] = seconds;
    state.counters[what + "_ms"] = 1000 * seconds;
    if (byCount.size() > 1 && state.range(0) == byCount.rbegin()->first)
        state.counters[what + "_growth"] = seconds / byCount.begin()->second;
}

// The document's text with that many attributes (none for 0), one size kept at a time.
const std::string& Document(long attributes) {
    static std::map<long, std::string> texts;
    std::string& text = texts[attributes];
    if (text.empty()) {
        auto model = bench::MakeModel();
        {
            StIgnoreChanges quiet(model.get());
            const std::vector<Node*> notes = bench::Build(model.get(), bench::Plan(kNotes));
            // Defined in name order, which is quick in any version of the definitions.
            std::vector<std::string> names;
            for (long i = 0; i < attributes; ++i)
                names.push_back(AttributeName(i));
            std::sort(names.begin(), names.end());
            for (const std::string& name : names)
                model->Attributes()->CreateBasicAttribute(name, "User", true,
                                                          Attribute::kStringType);
            for (long i = 0; i < attributes; ++i)
                notes[std::size_t(i % kNotes)]->Set(AttributeName(i), "value " + std::to_string(i));
        }
        std::ostringstream out;
        LarchWriter(model.get()).Write(out);
        text = out.str();
    }
    return text;
}

double Open(const std::string& text) {
    auto model = bench::MakeModel();
    const auto start = Clock::now();
    LarchReader reader(model->Root(), nullptr, true);
    if (!reader.Parse(text))
        std::abort();
    BuiltInPrototypes(model.get()).ForWisp();
    return Since(start);
}

void BM_OpenWithManyAttributes(benchmark::State& state) {
    const std::string& with = Document(state.range(0));
    const std::string& without = Document(0);
    double open = 0, plain = 0;
    for (auto _ : state) {
        plain += Open(without);
        open += Open(with);
    }
    const double runs = double(state.iterations());
    Growth(state, "open", open / runs);
    state.counters["plain_open_ms"] = 1000 * plain / runs;
    state.counters["open_to_plain_open"] = open / plain;
}
BENCHMARK(BM_OpenWithManyAttributes)
    ->Arg(4000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The work done into a new document's root at every pass, the document's making untimed.
void TimeIntoNewDocuments(benchmark::State& state, const std::string& what,
                          const std::function<void(Node*)>& work) {
    double seconds = 0;
    for (auto _ : state) {
        auto model = bench::MakeModel();
        const auto start = Clock::now();
        work(model->Root());
        seconds += Since(start);
    }
    Growth(state, what, seconds / double(state.iterations()));
}

std::string Outline(long attributes) {
    constexpr long kOutlines = 1000;
    std::string text = "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head/><body>\n";
    for (long o = 0; o < kOutlines; ++o) {
        text += "<outline text=\"Item " + std::to_string(o) + "\"";
        for (long i = o; i < attributes; i += kOutlines)
            text += " " + AttributeName(i) + "=\"v" + std::to_string(i) + "\"";
        text += "/>\n";
    }
    return text + "</body></opml>\n";
}

void BM_ImportOutlineWithManyAttributes(benchmark::State& state) {
    const std::string text = Outline(state.range(0));
    TimeIntoNewDocuments(state, "import", [&](Node* root) {
        OPMLReader reader(root);
        if (!reader.Parse(text))
            std::abort();
    });
}
BENCHMARK(BM_ImportOutlineWithManyAttributes)
    ->Arg(4000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

std::string Table(long attributes) {
    std::string text = "Name";
    for (long i = 0; i < attributes; ++i)
        text += "\t" + AttributeName(i);
    for (int row = 0; row < 2; ++row) {
        text += "\nRow " + std::to_string(row);
        for (long i = 0; i < attributes; ++i)
            text += "\tcell " + std::to_string(i);
    }
    return text + "\n";
}

void BM_PasteTableWithManyColumns(benchmark::State& state) {
    const std::string text = Table(state.range(0));
    TimeIntoNewDocuments(state, "paste", [&](Node* root) {
        Spreadsheet(text).For(CNode::Create("Table", root, nullptr, 0, 0, false));
    });
}
BENCHMARK(BM_PasteTableWithManyColumns)
    ->Arg(4000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
