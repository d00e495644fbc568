// The section word cloud of the root of a document of 100,000 notes, each about 80 words of
// text: one profile summed from every note's and its 100 most common words, less the stop
// words. Beside it, in the same repetitions, the document's own profile prepared from the same
// notes. Both merge every note's profile once; reports both times and their ratio (the cloud
// should take at most 1.5 times the preparation).

#include "note_text.h"

#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "interface_resources.h"
#include "language/ProfileBuild.h"
#include "model/CNode.h"
#include "toolbox/sys/Clock.h"
#include "views/HypertextView.h"
#include "windows/secondary/CloudPaneSection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

namespace {

constexpr int kNotes = 100000;

struct Document {
    HypertextDoc doc{nullptr};
    std::unique_ptr<Larch> larch = std::make_unique<Larch>(nullptr);
    HypertextView viewer; // the cloud's viewer, on the root
    CloudPaneSection cloud{1, Rect{0, 0, 300, 400}};

    Document() {
        bench::LoadInterface();
        toolbox::Clock::Freeze(1000, 0);
        larch->SetDocument(&doc);
        std::mt19937 random(5);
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
                last = CNode::Create(("note " + std::to_string(i)).c_str(), group, last, 0, 0,
                                     true);
                last->SetText(bench::NoteText(random));
            }
        }
        // Every note's profile made once, as the document keeps them.
        for (Node* n = larch->Root(); n != nullptr; n = n->Next())
            n->GetLynx();
        viewer.ForHypertext(larch.get());
        viewer.SetParent(larch->Root());
        cloud.Install(nullptr, larch.get(), &viewer);
    }
    ~Document() {
        larch->SetDocument(nullptr);
        toolbox::Clock::Thaw();
    }
};

using Clock = std::chrono::steady_clock;

void BM_SectionCloudBesideDocumentProfile(benchmark::State& state) {
    Document document;
    Larch* larch = document.larch.get();
    Clock::duration cloudTime{}, profileTime{};
    std::size_t words = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        document.cloud.ForgetWords();
        words = document.cloud.Computed().size();
        const auto middle = Clock::now();
        // Over a minute on: the document's profile is due to be built again.
        toolbox::Clock::Advance(3601 * toolbox::Clock::kTicksPerSecond);
        {
            ProfileBuild build(larch);
            for (Node* n = larch->Root()->Next(); n != nullptr; n = n->Next())
                build.Add(n);
            build.Finish();
        }
        const auto end = Clock::now();
        cloudTime += middle - start;
        profileTime += end - middle;
        benchmark::DoNotOptimize(words);
    }
    const double runs = double(state.iterations());
    state.counters["words"] = double(words);
    state.counters["cloud_ms"] = std::chrono::duration<double, std::milli>(cloudTime).count() / runs;
    state.counters["profile_ms"] =
        std::chrono::duration<double, std::milli>(profileTime).count() / runs;
    state.counters["cloud_to_profile"] = double(cloudTime.count()) / double(profileTime.count());
}

} // namespace

BENCHMARK(BM_SectionCloudBesideDocumentProfile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
