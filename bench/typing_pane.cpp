// Typing a name into the lite window's typing pane: 20 keystrokes, each followed by the tick
// that completes the typed text with the first note whose name begins with it, over 10,000
// and 100,000 notes with names of 20 to 60 characters. Target: each keystroke costs at most
// one walk of the notes' names with no copy of a name, so the time at 100,000 is at most 12
// times the time at 10,000 and the allocations per keystroke do not grow with the notes. The
// bare walk of the notes themselves is timed beside it: on a machine whose caches hold the
// smaller document but not the larger, it grows far more than ten times.

#include "hypertext/Larch.h"
#include "map/views/AutoCompleter.h"
#include "model/CNode.h"
#include "model/TextSpan.h"
#include "windows/text/EditorPane.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>

namespace {

std::atomic<long long> sAllocations{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    sAllocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The typing pane as the user leaves it between ticks: the typed text, the caret at its end.
struct TypingPane : EditorPane {
    std::string text;
    long from = 0, to = 0;
    TypingPane() : EditorPane(2300, Rect{0, 0, 40, 400}) {}
    void SetText(const std::string& t) override { text = t; }
    std::string GetText() const override { return text; }
    void Select(long f, long) override { from = f, to = long(text.size()); }
    TextSpan Selection() const override { return TextSpan(from, (unsigned long)(to - from)); }
};

struct Scene {
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    explicit Scene(int notes) {
        std::mt19937 random(11);
        static const char* const kWords[] = {"Note",  "map",  "Garden", "école", "river", "Index",
                                             "quill", "fern", "Stone",  "draft", "café",  "light"};
        std::uniform_int_distribution<int> length(20, 60);
        std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
        Node* root = larch->Root();
        Node* container = nullptr;
        for (int i = 0; i < notes; ++i) {
            std::string name;
            const std::size_t target = std::size_t(length(random));
            while (name.size() < target)
                name += std::string(kWords[word(random)]) + ' ';
            // Every hundredth note is a container of the next 99.
            Node* parent = i % 100 == 0 || !container ? root : container;
            CNode* n = CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, true);
            if (i % 100 == 0)
                container = n;
        }
        // The typed name, at the very end, so each tick walks every note.
        CNode::Create("Quillfern typing benchmark!", larch->Root(), larch->Root()->YoungestSon(), 0,
                      0, true);
    }
};

Scene& SceneOf(int notes) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[notes];
    if (!scene)
        scene = std::make_unique<Scene>(notes);
    return *scene;
}

void TypeTwentyCharacters(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    const std::string typed = "Quillfern typing ben";
    TypingPane pane;
    AutoCompleter completer;
    completer.Editing(&pane);
    long long allocations = 0;
    long keys = 0;
    for (auto _ : state) {
        pane.text.clear();
        pane.from = pane.to = 0;
        for (char c : typed) {
            // The key replaces the selected completion.
            pane.text = pane.text.substr(0, std::size_t(pane.from)) + c;
            pane.from = pane.to = long(pane.text.size());
            const long long before = sAllocations.load();
            completer.Set(true);
            completer.Do(scene.larch.get());
            allocations += sAllocations.load() - before;
            ++keys;
        }
        benchmark::DoNotOptimize(pane.text.data());
    }
    if (pane.text != "Quillfern typing benchmark!")
        state.SkipWithError("the typed name was not completed");
    state.counters["allocations/key"] = double(allocations) / double(keys);
}

BENCHMARK(TypeTwentyCharacters)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same when the document changes before every tick: a value of one note other than its
// name, which leaves every name as it was.
void TypeWhileTheDocumentChanges(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    TypingPane pane;
    AutoCompleter completer;
    completer.Editing(&pane);
    Node* changing = scene.larch->Root()->Son();
    bool flag = false;
    for (auto _ : state) {
        pane.text = "Quillfern t";
        pane.from = pane.to = long(pane.text.size());
        flag = !flag;
        changing->Set("Color", std::string(flag ? "red" : "blue"));
        completer.Set(true);
        completer.Do(scene.larch.get());
        benchmark::DoNotOptimize(pane.text.data());
    }
}
BENCHMARK(TypeWhileTheDocumentChanges)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The bare walk of the notes in document order, nothing read: what one walk costs on this
// machine at each size, the floor of a keystroke's cost.
void WalkOnly(benchmark::State& state) {
    Scene& scene = SceneOf(int(state.range(0)));
    for (auto _ : state) {
        long n = 0;
        for (Node* note = scene.larch->Root()->Son(); note; note = note->Next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(WalkOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
