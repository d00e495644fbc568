// A document of 100,000 concrete notes that all inherit from the end of a chain of 10
// prototypes, of which only the last holds the value; reads the inherited value from every
// note.

#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "model/Value.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kNotes = 100000;
constexpr int kChain = 10;

struct ChainedDocument {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    std::vector<CNode*> notes;
    Attribute* colour = nullptr;

    ChainedDocument() {
        colour = larch->Attributes()->CreateBasicAttribute("Colour", "User", true,
                                                           Attribute::kStringType);
        Node* root = larch->Root();
        CNode* previous = nullptr;
        CNode* first = nullptr;
        for (int i = 0; i < kChain; ++i) {
            CNode* p = CNode::Create(("p" + std::to_string(i)).c_str(), root, root->YoungestSon(),
                                     0, i, true);
            if (previous)
                previous->SetPrototype(p, false);
            else
                first = p;
            previous = p;
        }
        previous->Set("Colour", std::string("inherited"));
        // The chain runs p0 -> p1 -> ... -> p9; every note inherits from p0.
        CNode* last = nullptr;
        for (int i = 0; i < kNotes; ++i) {
            CNode* n = CNode::Create("n", root, last, 0, 0, false);
            n->SetPrototype(first, false);
            notes.push_back(n);
            last = n;
        }
    }
};

void BM_ReadInheritedValueFromEveryNote(benchmark::State& state) {
    static ChainedDocument document;
    for (auto _ : state) {
        std::size_t total = 0;
        for (CNode* n : document.notes)
            total += n->Get(document.colour)->AsString().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kNotes);
}

BENCHMARK(BM_ReadInheritedValueFromEveryNote)->Unit(benchmark::kMillisecond);

} // namespace
