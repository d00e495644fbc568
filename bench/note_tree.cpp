// Builds a document of 100,000 notes (a 10-way tree, each note with a name, a text of 20 to
// 120 words and three own values), then reads one value from every note. Reports time and
// the growth of the resident set per note; and the time to tear such a document down.

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;
constexpr int kFanOut = 10;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

std::string Words(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? " word" : "word") + std::to_string(i % 97);
    return text;
}

std::unique_ptr<Hypertext> Build() {
    auto model = std::make_unique<Hypertext>(nullptr);
    Props* props = model->Attributes();
    props->CreateBasicAttribute("Text", "User", true, Attribute::kStringType);
    props->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
    props->CreateBasicAttribute("Rank", "User", true, Attribute::kNumberType);
    std::vector<Node*> parents{model->Root()};
    std::size_t next = 0;
    StChanges batch(model.get());
    for (int i = 0; i < kNotes; ++i) {
        Node* parent = parents[next];
        Node* n = Node::Create(("note " + std::to_string(i)).c_str(), parent, parent->YoungestSon(),
                               double(i % 50), double(i / 50));
        // The note's text is held as an own value until note text content lands.
        n->Set("Text", Words(20 + i % 101));
        n->SetDouble("Score", i * 0.5);
        n->SetLong("Rank", i);
        parents.push_back(n);
        if (parent->ChildCount() == kFanOut)
            ++next;
    }
    return model;
}

void BM_BuildAndReadNoteTree(benchmark::State& state) {
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        auto model = Build();
        double sum = 0;
        for (Node* n = model->Root(); n; n = n->Next())
            sum += n->GetDouble("Score");
        benchmark::DoNotOptimize(sum);
        const long after = ResidentKilobytes();
        state.counters["bytes_per_note"] = double(after - before) * 1024.0 / kNotes;
    }
}
BENCHMARK(BM_BuildAndReadNoteTree)->Unit(benchmark::kMillisecond)->Iterations(1);

// Closing the document: every note leaves the list of all notes as it is destroyed.
void BM_TearDownNoteTree(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto model = Build();
        state.ResumeTiming();
        model.reset();
    }
}
BENCHMARK(BM_TearDownNoteTree)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
