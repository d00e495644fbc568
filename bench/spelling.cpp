// Check-as-you-type's cost. DoSpellCheck over texts of 10,000 and 100,000 words, one in a
// hundred misspelled, against a bare Hunspell loop over the same words (counter "vs_bare",
// target at most 2) and its growth from 10,000 words (target at most 11); and typing a burst
// of keys into a 5,000-character text with idle time between the keys, counting the whole
// checks it made (target: at most one a pause, never one a key).

#include "growth.h"
#include "interface_resources.h"
#include "note_text.h"

#include "interface_resources.h"
#include "text/CSpellCheck.h"
#include "text/CSpellCheckingWaste.h"
#include "text/HunspellBackend.h"
#include "text/SpellingBackend.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/text/TextUnits.h"

#include <benchmark/benchmark.h>
#include <hunspell.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a repeatable text with known slips, puts it in a real spelling pane and times or counts
// the checks that pane makes. Words and Join produce the text, Pane hosts it in a window, and
// BareSeconds times plain Hunspell calls on the same list. The backend is shared state: each
// benchmark with a pane sets it through CSpellCheck::Use before making the pane and calls
// Use(nullptr) last.
const char* const kSlips[] = {"teh", "recieve", "wierd", "seperate", "occured", "untill"};

// The words of the text, in order, one in a hundred misspelled.
std::vector<std::string> Words(int count) {
    std::mt19937 random(11);
    std::vector<std::string> words;
    std::string prose;
    while (int(words.size()) < count) {
        prose = bench::NoteText(random);
        std::size_t at = 0;
        while (at < prose.size() && int(words.size()) < count) {
            const std::size_t end = prose.find_first_of(" .", at);
            // Two separators in a row give an empty piece, which is skipped. In "map. The" the
            // first word ends at 3, the search from 4 stops at once on the space, and the next
            // word starts at 5.
            if (end > at)
                words.push_back(prose.substr(at, end - at));
            at = end + 1;
        }
    }
    // Replaces indexes 50, 150 and so on, so 10,000 words get 100 slips. Index 50 takes kSlips[2],
    // since 50 % 6 is 2.
    for (std::size_t i = 50; i < words.size(); i += 100)
        words[i] = kSlips[i % std::size(kSlips)];
    return words;
}

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words)
        text += w + ' ';
    return text + "end";
}

struct Pane {
    std::unique_ptr<LWindow> window;
    CSpellCheckingWaste* pane = nullptr;
    explicit Pane(const std::string& text) {
        bench::LoadInterface();
        window = std::make_unique<LWindow>(1, "bench", Rect{0, 0, 600, 400}, nullptr);
        LHandleStream data;
        data << UInt16(textAttr_Editable | textAttr_Selectable | textAttr_WordWrap) << SInt16(0)
             << SInt16(0) << UInt32(0) << UInt16(0xFFFF) << UInt16(0xFFFF) << UInt16(0xFFFF);
        // Back to the start, since the pane's constructor is to read the fields just written.
        data.SetMarker(0);
        // The window takes ownership through the unique_ptr, so the plain pointer is valid only
        // while the window lives.
        pane = static_cast<CSpellCheckingWaste*>(window->AddSubPane(
            std::make_unique<CSpellCheckingWaste>(1, Rect{0, 0, 600, 400}, window.get(), data)));
        pane->FinishCreate();
        StFeatureFlag editable(5, 0, pane);
        pane->Put(0, 0, text.data(), SInt32(text.size()), toolbox::text::kEncodingUTF8, 0, 0,
                  nullptr, nullptr);
    }
};

// Times three passes and returns the mean of one, with the loading of the dictionary outside the
// clock. The count of wrong words goes to DoNotOptimize so that the compiler can't drop the loop.
double BareSeconds(const std::vector<std::string>& words) {
    const auto [aff, dic] = HunspellBackend::Find("en_US", HunspellBackend::StandardFolders());
    Hunhandle* h = Hunspell_create(aff.c_str(), dic.c_str());
    int wrong = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < 3; ++pass)
        for (const std::string& w : words)
            wrong += Hunspell_spell(h, w.c_str()) == 0;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 3;
    benchmark::DoNotOptimize(wrong);
    Hunspell_destroy(h);
    return seconds;
}

void BM_BareHunspell(benchmark::State& state) {
    const std::vector<std::string> words = Words(int(state.range(0)));
    const auto [aff, dic] = HunspellBackend::Find("en_US", HunspellBackend::StandardFolders());
    Hunhandle* h = Hunspell_create(aff.c_str(), dic.c_str());
    for (auto _ : state) {
        int wrong = 0;
        for (const std::string& w : words)
            wrong += Hunspell_spell(h, w.c_str()) == 0;
        benchmark::DoNotOptimize(wrong);
    }
    Hunspell_destroy(h);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareHunspell)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The library reports its own timings only after the function returns, so the loop is timed here
// as well to give a ratio within the run. A check of 30 ms against 20 ms bare gives a vs_bare of
// 1.5.
void BM_DoSpellCheck(benchmark::State& state) {
    const std::vector<std::string> words = Words(int(state.range(0)));
    CSpellCheck::Use(HunspellBackend::Open("en_US"));
    Pane p(Join(words));
    const double bare = BareSeconds(words);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        p.pane->DoSpellCheck();
        benchmark::DoNotOptimize(p.pane->GetRuns().size());
    }
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    state.counters["vs_bare"] = each / bare;
    state.counters["runs"] = double(p.pane->GetRuns().size());
    bench::ReportGrowth(state, "DoSpellCheck", long(state.range(0)), each);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    CSpellCheck::Use(nullptr);
}
BENCHMARK(BM_DoSpellCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Counts the whole checks: each one asks about the text's first word, which stands nowhere
// else.
class Counting : public SpellingBackend {
public:
    static constexpr const char* kFirst = "Quillfernbench";
    explicit Counting(std::unique_ptr<SpellingBackend> inner) : mInner(std::move(inner)) {}
    bool Spell(const std::string& word) override {
        checks += word == kFirst;
        // The made-up word is accepted here without asking the dictionary, so it never counts as
        // misspelled.
        return word == kFirst || mInner->Spell(word);
    }
    std::vector<std::string> Suggest(const std::string& word) override {
        return mInner->Suggest(word);
    }
    long checks = 0;

private:
    std::unique_ptr<SpellingBackend> mInner;
};

void BM_TypingChecksOncePerPause(benchmark::State& state) {
    constexpr int kKeys = 50;
    constexpr UInt32 kTicksBetweenKeys = 4; // 15 keys a second
    const std::string text =
        (std::string(Counting::kFirst) + " " + Join(Words(800))).substr(0, 5000);
    auto owned = std::make_unique<Counting>(HunspellBackend::Open("en_US"));
    // Taken before the move, which leaves owned empty. It is last read before Use(nullptr) takes
    // the backend out.
    Counting* counting = owned.get();
    CSpellCheck::Use(std::move(owned));
    Pane p(text);
    p.pane->SetCheckAsYouType(true);
    // With the clock frozen, time passes only through Advance, so the count doesn't depend on the
    // machine's speed. The counter is zeroed after this to leave out any checks made during setup.
    toolbox::Clock::Freeze(1000, 0);
    long bursts = 0;
    counting->checks = 0;
    for (auto _ : state) {
        for (int k = 0; k < kKeys; ++k) {
            StFeatureFlag editable(5, 0, p.pane);
            // Five letters and a space, over and over: keys 5, 11 and so on up to 47 are spaces,
            // and the burst ends in the middle of a word.
            const char key = k % 6 == 5 ? ' ' : 'x';
            p.pane->Put(p.pane->GetTextLength(), p.pane->GetTextLength(), &key, 1,
                        toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr);
            p.pane->UserChangedText();
            toolbox::Clock::Advance(kTicksBetweenKeys);
            p.pane->CheckSpellingIfNeeded(); // idle time between the keys
        }
        // With the 4 ticks after the last key this makes kBusyTicks + 14 ticks without typing,
        // enough for a check held back during the burst to fall due.
        toolbox::Clock::Advance(CSpellCheckingWaste::kBusyTicks + 10); // the pause
        p.pane->CheckSpellingIfNeeded();
        ++bursts;
    }
    toolbox::Clock::Thaw();
    state.counters["keys_per_burst"] = kKeys;
    // A value of 1 is one check a pause; a check at every key would give at least 50.
    state.counters["checks_per_burst"] = double(counting->checks) / double(bursts);
    CSpellCheck::Use(nullptr);
}
BENCHMARK(BM_TypingChecksOncePerPause)->Unit(benchmark::kMillisecond);

} // namespace
