// A document of 100,000 concrete notes (a 10-way tree, each note with a text of 20 to 60
// words drawn from 5,000), some containers sorted by name. Times building the document
// profile, one ranking of similar notes, and one text edit delivered, which sorts every
// container; reports the heap that the notes' texts and profiles take per note. Times the
// similar-notes palette's computation, in slices that yield, beside the profile build and the
// ranking called straight through, and reports its longest stretch between yields.

#include "hypertext/Larch.h"
#include "language/Lynx.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/sys/Clock.h"
#include "windows/secondary/LynxThread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 100000;
constexpr int kFanOut = 10;
constexpr int kVocabulary = 5000;

// Bytes of the heap in use: finer than the resident set, which grows by pages.
std::size_t HeapBytes() { return mallinfo2().uordblks; }

// Letters only: digits would be dropped from words.
std::string Word(int n) {
    std::string word = "w";
    for (int i = n; i > 0 || word.size() < 3; i /= 26)
        word += char('a' + i % 26);
    return word;
}

std::string Text(int note) {
    std::string text;
    const int count = 20 + note % 41;
    for (int i = 0; i < count; ++i) {
        // Skewed so that some words are common and most are rare.
        const unsigned mix = unsigned(note) * 2654435761u + unsigned(i) * 40503u;
        const int w = int((mix % kVocabulary) * (mix % 7 + 1) / 7);
        text += (i ? " " : "") + Word(w);
    }
    return text;
}

struct Document {
    Larch larch{nullptr};
    std::vector<CNode*> notes;
    double profileBytesPerNote = 0;

    Document() {
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("Sort", "System", true, Attribute::kStringType);
        toolbox::Clock::Freeze(1000000, 0);
        std::vector<Node*> parents{larch.Root()};
        std::size_t next = 0;
        {
            StChanges batch(&larch);
            for (int i = 0; i < kNotes; ++i) {
                Node* parent = parents[next];
                CNode* n = CNode::Create("n", parent, parent->YoungestSon(), double(i % 50),
                                         double(i / 50), true);
                notes.push_back(n);
                parents.push_back(n);
                if (parent->ChildCount() == kFanOut)
                    ++next;
            }
            const std::size_t before = HeapBytes();
            for (int i = 0; i < kNotes; ++i)
                notes[std::size_t(i)]->SetText(Text(i));
            profileBytesPerNote = double(HeapBytes() - before) / kNotes;
            for (int i = 0; i < kNotes; i += 100)
                notes[std::size_t(i)]->Set("Sort", std::string("Name"));
        }
        // The batch leaves the words waiting: every profile counted once before the rows.
        for (CNode* n : notes)
            n->GetLynx();
    }
};

Document& Shared() {
    static Document document;
    return document;
}

void BM_BuildDocumentProfile(benchmark::State& state) {
    Document& d = Shared();
    for (auto _ : state) {
        // A minute on, so that the request rebuilds.
        toolbox::Clock::Advance(3600);
        benchmark::DoNotOptimize(d.larch.GetLynx());
    }
    state.counters["words"] = double(d.larch.GetLynx()->size());
    state.counters["text_and_profile_bytes_per_note"] = d.profileBytesPerNote;
}
BENCHMARK(BM_BuildDocumentProfile)->Unit(benchmark::kMillisecond);

void BM_RankSimilarNotes(benchmark::State& state) {
    Document& d = Shared();
    const CNode* target = d.notes[kNotes / 2];
    d.larch.GetLynx();
    for (auto _ : state)
        benchmark::DoNotOptimize(target->GetLynx()->MostSimilarTo(target, 20, false));
}
BENCHMARK(BM_RankSimilarNotes)->Unit(benchmark::kMillisecond);

void BM_RankAgainstText(benchmark::State& state) {
    Document& d = Shared();
    const std::string text = Text(7) + " " + Text(11);
    d.larch.GetLynx();
    for (auto _ : state)
        benchmark::DoNotOptimize(Lynx::MostSimilarTo(text, &d.larch, 20));
}
BENCHMARK(BM_RankAgainstText)->Unit(benchmark::kMillisecond);

// Re-indexes the note, then the delivery sorts every container.
void BM_DeliverOneTextEdit(benchmark::State& state) {
    Document& d = Shared();
    CNode* note = d.notes[kNotes / 3];
    int edit = 0;
    for (auto _ : state)
        note->SetText(Text(edit++));
}
BENCHMARK(BM_DeliverOneTextEdit)->Unit(benchmark::kMillisecond);

// The profile stale, as a minute after its last build: rebuilt, then the ten most similar.
void BM_SimilarNotesStraight(benchmark::State& state) {
    Document& d = Shared();
    const CNode* target = d.notes[kNotes / 2];
    for (auto _ : state) {
        toolbox::Clock::Advance(3600);
        d.larch.PrepareLynx();
        benchmark::DoNotOptimize(target->GetLynx()->MostSimilarTo(target, 10, false));
    }
}
BENCHMARK(BM_SimilarNotesStraight)->Unit(benchmark::kMillisecond);

// The same work as the palette's thread does it, resumed at once after each yield; slices end
// by the stopwatch, as they do on the screen.
void BM_SimilarNotesSliced(benchmark::State& state) {
    Document& d = Shared();
    const CNode* target = d.notes[kNotes / 2];
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    double stretches = 0;
    for (auto _ : state) {
        toolbox::Clock::Advance(3600);
        auto* thread = new LynxThread(nullptr, target);
        thread->Resume();
        while (LThread::Count() > 0) {
            const auto start = Clock::now();
            LThread::Yield();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            longest = std::max(longest, ms);
            ++stretches;
        }
    }
    state.counters["longest_stretch_ms"] = longest;
    state.counters["stretches"] = stretches / double(state.iterations());
}
BENCHMARK(BM_SimilarNotesSliced)->Unit(benchmark::kMillisecond);

} // namespace
