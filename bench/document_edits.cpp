// Edits of the generated document whose cost must follow the work, not the document: one
// value changed through the action the attribute table, the value editor and the map's
// check boxes post, and its undo; a tenth of the notes deleted, the deletion undone and done
// again. Each runs at 10,000 and 100,000 notes (QF_BENCH_NOTES sets the larger size) and
// reports the growth of each step between the two; QF_BENCH_PASSES sets the deletion's
// passes at the larger size, more of them for a profile.

#include "generated_document.h"

#include "actions/BundleDeleteAction.h"
#include "actions/ChangeAttributeAction.h"
#include "model/NodeVector.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

const long kLarge =
    std::getenv("QF_BENCH_NOTES") ? std::atol(std::getenv("QF_BENCH_NOTES")) : 100000;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The document at one size, built once and kept: every pass leaves it as it found it.
struct Edited {
    std::unique_ptr<Larch> model;
    std::vector<Node*> notes;
};

Edited& DocumentOf(long count) {
    static std::map<long, Edited> documents;
    Edited& d = documents[count];
    if (!d.model) {
        d.model = bench::MakeModel();
        StIgnoreChanges quiet(d.model.get());
        d.notes = bench::Build(d.model.get(), bench::Plan(count));
        bench::Link(d.model.get(), d.notes);
    }
    return d;
}

// The mean and the worst of one step, and at the larger size the growth of its mean from the
// smaller, each step under names of its own. Where a step's work is not in proportion to the
// notes (`work` counts what it handles at this size), the growth is also given for ten times
// the work, as `_growth_tenfold`.
void Counters(benchmark::State& state, const std::string& what, double seconds, double worst,
              double work = 0) {
    static std::map<std::string, std::map<long, std::pair<double, double>>> means;
    const double runs = double(state.iterations());
    state.counters[what + "_ms"] = 1000 * seconds / runs;
    state.counters[what + "_worst_ms"] = 1000 * worst;
    auto& bySize = means[what];
    bySize[state.range(0)] = {seconds / runs, work};
    if (bySize.size() > 1 && state.range(0) == bySize.rbegin()->first) {
        const auto& [smallMean, smallWork] = bySize.begin()->second;
        const double growth = seconds / runs / smallMean;
        state.counters[what + "_growth"] = growth;
        if (work > 0 && smallWork > 0)
            state.counters[what + "_growth_tenfold"] = growth * 10 * smallWork / work;
    }
}

// The notes a deletion of the selection removes: those selected and all that lie inside them.
std::size_t RemovedBy(const NodeVector& selection, const std::vector<Node*>& notes) {
    std::unordered_set<const Node*> selected(selection.begin(), selection.end());
    std::size_t removed = 0;
    for (const Node* n : notes) {
        for (const Node* up = n; up; up = up->Father()) {
            if (selected.contains(up)) {
                ++removed;
                break;
            }
        }
    }
    return removed;
}

// One user value changed on a note picked in turn across the document, then the change
// undone, each delivered to the document as the action reports it.
void BM_ChangeValueAndUndo(benchmark::State& state) {
    Edited& d = DocumentOf(state.range(0));
    std::size_t next = 0;
    double change = 0, undo = 0, worstChange = 0, worstUndo = 0;
    for (auto _ : state) {
        Node* note = d.notes[next];
        next = (next + 7919) % d.notes.size();
        ChangeAttributeAction action(note, "Status", "pending");
        auto start = Clock::now();
        action.Redo();
        const double done = Since(start);
        start = Clock::now();
        action.Undo();
        const double undone = Since(start);
        change += done;
        undo += undone;
        worstChange = std::max(worstChange, done);
        worstUndo = std::max(worstUndo, undone);
    }
    Counters(state, "change", change, worstChange);
    Counters(state, "change_undo", undo, worstUndo);
}
BENCHMARK(BM_ChangeValueAndUndo)
    ->Arg(10000)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// Every tenth note deleted as one selection (with what lies inside them), the deletion
// undone, done again, and undone once more, untimed, for the next pass. Deeper at the larger
// size, the tree puts more notes inside the selected ones: 3,439 of 10,000 and 40,951 of
// 100,000 are removed, 11.9 times as many, so each step's growth is also given for ten times
// the notes removed.
void BM_DeleteATenthUndoRedo(benchmark::State& state) {
    Edited& d = DocumentOf(state.range(0));
    NodeVector selection;
    for (std::size_t i = 3; i < d.notes.size(); i += 10)
        selection.Add(d.notes[i]);
    const double removed = double(RemovedBy(selection, d.notes));
    state.counters["removed"] = removed;
    double del = 0, undo = 0, redo = 0, worstDel = 0, worstUndo = 0, worstRedo = 0;
    for (auto _ : state) {
        BundleDeleteAction action(selection);
        auto start = Clock::now();
        action.Redo();
        const double deleted = Since(start);
        start = Clock::now();
        action.Undo();
        const double undone = Since(start);
        start = Clock::now();
        action.Redo();
        const double redone = Since(start);
        state.PauseTiming();
        action.Undo();
        state.ResumeTiming();
        del += deleted;
        undo += undone;
        redo += redone;
        worstDel = std::max(worstDel, deleted);
        worstUndo = std::max(worstUndo, undone);
        worstRedo = std::max(worstRedo, redone);
    }
    Counters(state, "delete", del, worstDel, removed);
    Counters(state, "delete_undo", undo, worstUndo, removed);
    Counters(state, "delete_redo", redo, worstRedo, removed);
}
// The passes at the larger size; the smaller makes ten times as many, the same work in all,
// so that its short passes are not the noisier figure of the growth.
const long kDeletionPasses =
    std::getenv("QF_BENCH_PASSES") ? std::atol(std::getenv("QF_BENCH_PASSES")) : 5;
BENCHMARK(BM_DeleteATenthUndoRedo)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10 * kDeletionPasses);
BENCHMARK(BM_DeleteATenthUndoRedo)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kDeletionPasses);

} // namespace
