// The find window's search over a document of 100,000 notes, each holding about 80 words of
// text and one in seven a phrase to find: from the query its first row makes to the list of
// the notes found, sorted by name. Beside it, in the same repetitions, a bare regular
// expression loop over the same names and texts. Reports both times and their ratio (the
// search should take at most 1.5 times the bare loop).

#include "note_text.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "interface_resources.h"
#include "map/pane/NodeList.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "views/QueryPane.h"
#include "views/StDontListen.h"
#include "windows/secondary/CTextFind.h"

#include <benchmark/benchmark.h>

#include <boost/regex.hpp>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;
constexpr const char* kTyped = "urgent";

struct Document {
    HypertextDoc doc{nullptr};
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    HypertextView keeper; // keeps the document open
    std::vector<std::string> names;
    std::vector<std::string> texts;
    CTextFind* find = nullptr;

    Document() {
        bench::LoadInterface();
        CTextFind::RegisterClass();
        larch->SetDocument(&doc);
        larch->SetSelectionPolicy(new LarchSelectionPolicy(larch.get()));
        Props* props = larch->Attributes();
        if (!props->GetAttribute("Text")->IsValid())
            props->CreateTextAttribute("Text", "System");
        std::mt19937 random(11);
        {
            StChanges batch(larch.get());
            CNode* group = nullptr;
            CNode* last = nullptr;
            for (int i = 0; i < kNotes; ++i) {
                if (i % 100 == 0) {
                    group = CNode::Create(("group " + std::to_string(i)).c_str(), larch->Root(),
                                          group, 0, 0, true);
                    last = nullptr;
                }
                CNode* n = CNode::Create(("note " + std::to_string(kNotes - i)).c_str(), group,
                                         last, 0, 0, true);
                n->SetText(bench::NoteText(random, i % 7 == 0 ? "marked urgent today" : nullptr));
                names.push_back(n->Name());
                texts.push_back(n->GetText());
                last = n;
            }
        }
        keeper.ForHypertext(larch.get());
        larch->GetPreferences()->mFindCaseSensitive = 0;
        find = CTextFind::Find(larch.get(), larch->FirstNode(), &doc);
        StDontListen quiet(find);
        find->GetQueryRow(0)->Set(kTyped);
    }
    ~Document() {
        find->DoClose();
        larch->SetDocument(nullptr);
    }
};

using Clock = std::chrono::steady_clock;

void BM_FindBesideBareLoop(benchmark::State& state) {
    Document document;
    CTextFind* find = document.find;
    const boost::regex bare(kTyped, boost::regex::perl | boost::regex::icase);
    Clock::duration findTime{}, bareTime{};
    long bareMatches = 0;
    for (auto _ : state) {
        // Nothing listed, so that the search fills the list anew.
        find->Clear();
        // The two passes alternate within each repetition, so a busy machine slows both.
        const auto start = Clock::now();
        find->DoFind();
        const auto middle = Clock::now();
        bareMatches = 0;
        for (std::size_t i = 0; i < document.texts.size(); ++i) {
            boost::smatch match;
            if (boost::regex_search(document.texts[i], match, bare) ||
                boost::regex_search(document.names[i], match, bare))
                ++bareMatches;
        }
        const auto end = Clock::now();
        findTime += middle - start;
        bareTime += end - middle;
        benchmark::DoNotOptimize(bareMatches);
    }
    const double runs = double(state.iterations());
    state.counters["found"] = double(find->GetResultList()->GetCount());
    state.counters["bare_matches"] = double(bareMatches);
    state.counters["find_ms"] = std::chrono::duration<double, std::milli>(findTime).count() / runs;
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bareTime).count() / runs;
    state.counters["find_to_bare"] = double(findTime.count()) / double(bareTime.count());
}

} // namespace

BENCHMARK(BM_FindBesideBareLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
