// Builds a document of 100,000 concrete notes in a 10-way tree, as opening a user's file
// does: each note with a name, about 80 words of note text, three user values and two links.
// Reports the time, and the bytes the document holds for each note, counted at the
// allocator, on every repetition; and the time to tear such a document down.

#include "note_text.h"

#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

// Bytes held from the allocator, as it hands them out (its rounding included).
std::atomic<long long> sLiveBytes{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    sLiveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Release(void* p) noexcept {
    if (!p)
        return;
    sLiveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

constexpr int kNotes = 100000;
constexpr int kFanOut = 10;

struct Document {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    std::vector<Node*> notes;

    Document() {
        Props* props = larch->Attributes();
        props->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
        props->CreateBasicAttribute("Rank", "User", true, Attribute::kNumberType);
        std::mt19937 random(7);
        std::size_t parent = 0;
        notes.reserve(kNotes + 1);
        notes.push_back(larch->Root());
        StChanges batch(larch.get());
        for (int i = 0; i < kNotes; ++i) {
            Node* father = notes[parent];
            CNode* n = CNode::Create(("note " + std::to_string(i)).c_str(), father,
                                     father->YoungestSon(), double(i % 50), double(i / 50), true);
            n->SetText(bench::NoteText(random));
            n->Set("Status", std::string(i % 3 ? "open" : "done"));
            n->SetDouble("Score", i * 0.5);
            n->SetLong("Rank", i);
            notes.push_back(n);
            if (father->ChildCount() == kFanOut)
                ++parent;
        }
        // Two links from each note: to the next one and to a note far off.
        for (int i = 1; i <= kNotes; ++i) {
            for (int to : {i % kNotes + 1, (i * 7919) % kNotes + 1}) {
                LinkRecord r;
                r.mSource = notes[std::size_t(i)];
                r.mDest = notes[std::size_t(to)];
                r.mName = "see";
                larch->CreateLink(r);
            }
        }
    }
};

void BM_BuildAndReadNoteTree(benchmark::State& state) {
    for (auto _ : state) {
        const long long before = sLiveBytes.load();
        auto document = std::make_unique<Document>();
        double sum = 0;
        for (Node* n = document->larch->Root(); n; n = n->Next())
            sum += n->GetDouble("Score");
        benchmark::DoNotOptimize(sum);
        // The list of notes is the benchmark's, not the document's.
        const long long held = sLiveBytes.load() - before -
                               static_cast<long long>(document->notes.capacity() * sizeof(Node*));
        state.counters["bytes_per_note"] = double(held) / kNotes;
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndReadNoteTree)->Unit(benchmark::kMillisecond)->Iterations(3);

// Closing the document: every note leaves the list of all notes as it is destroyed.
void BM_TearDownNoteTree(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Document>();
        state.ResumeTiming();
        document.reset();
    }
}
BENCHMARK(BM_TearDownNoteTree)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
