// One query of three clauses (a number comparison, a pattern on the note's text, a boolean)
// evaluated for every note of a document of 100,000 notes, as an agent pass does, each note
// holding about 80 words of text; beside it, in the same repetitions, a bare regular
// expression loop over the same texts. Reports both times and their ratio (the query should
// take at most 1.5 times the bare loop).

#include "note_text.h"

#include "hypertext/Larch.h"
#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>

#include <boost/regex.hpp>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;
constexpr const char* kPattern = "urgent\\s+to";

struct Document {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    std::vector<Node*> notes;
    std::vector<std::string> texts;

    Document() {
        Props* props = larch->Attributes();
        if (!props->GetAttribute("Text")->IsValid())
            props->CreateTextAttribute("Text", "System");
        props->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
        props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
        std::mt19937 random(11);
        StChanges batch(larch.get());
        CNode* group = nullptr;
        CNode* last = nullptr;
        for (int i = 0; i < kNotes; ++i) {
            if (i % 100 == 0) {
                group = CNode::Create(("group " + std::to_string(i)).c_str(), larch->Root(), group,
                                      0, 0, true);
                last = nullptr;
            }
            CNode* n =
                CNode::Create(("note " + std::to_string(i)).c_str(), group, last, 0, 0, true);
            n->Set("Score", std::to_string(i % 10));
            n->Set("Done", i % 3 ? "false" : "true");
            n->SetText(bench::NoteText(random, i % 7 == 0 ? "marked urgent today" : nullptr));
            notes.push_back(n);
            texts.push_back(n->GetText());
            last = n;
        }
    }
};

using Clock = std::chrono::steady_clock;

void BM_ThreeClauseQueryBesideBareLoop(benchmark::State& state) {
    const Document document;
    std::unique_ptr<AAValue> query(AgentActionExpressionParser::Parse(
        std::string("($Score > 5) & Text(") + kPattern + ") & ($Done = false)", false));
    const boost::regex bare(kPattern, boost::regex::perl | boost::regex::icase);
    Clock::duration queryTime{}, bareTime{};
    long matches = 0, bareMatches = 0;
    for (auto _ : state) {
        // The two passes alternate within each repetition, so a busy machine slows both.
        const auto start = Clock::now();
        matches = 0;
        for (Node* n : document.notes) {
            std::vector<std::string> groups;
            if (LogicalResult(query->Get(n, std::string(), groups)).IsTrue())
                ++matches;
        }
        const auto middle = Clock::now();
        bareMatches = 0;
        for (const std::string& text : document.texts) {
            boost::smatch match;
            if (boost::regex_search(text, match, bare))
                ++bareMatches;
        }
        const auto end = Clock::now();
        queryTime += middle - start;
        bareTime += end - middle;
        benchmark::DoNotOptimize(matches);
        benchmark::DoNotOptimize(bareMatches);
    }
    const double runs = double(state.iterations());
    state.counters["matches"] = double(matches);
    state.counters["bare_matches"] = double(bareMatches);
    state.counters["query_ms"] =
        std::chrono::duration<double, std::milli>(queryTime).count() / runs;
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bareTime).count() / runs;
    state.counters["query_to_bare"] = double(queryTime.count()) / double(bareTime.count());
}

} // namespace

BENCHMARK(BM_ThreeClauseQueryBesideBareLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
