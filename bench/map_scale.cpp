// Selecting, painting and repainting grids of N notes joined by N links, in a 1,600 by 1,200
// view of 256 of them: Select All as N doubles, a cold paint with every note selected against
// none, a warm paint (layers cached) of the same view as the map grows tenfold, and the
// repaint after one note changes against a cold paint. Each ratio or growth is measured
// within one run.

#include "map_canvas.h"

#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapArtist.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 100;
constexpr int kCellWidth = 100, kCellHeight = 75;
constexpr int kViewWidth = 1600, kViewHeight = 1200;

// N notes in rows of a hundred, each linked to its right or lower neighbour, laid out.
struct Grid {
    Larch larch{nullptr};
    LayoutMap map;
    LinkInfoList links;
    std::vector<Node*> notes;
    PlainLinkPolicy router;

    explicit Grid(int n, int linkCount = -1) {
        StChanges batch(&larch);
        Node* root = larch.Root();
        for (int i = 0; i < n; ++i) {
            const int x = (i % kColumns) * kCellWidth + 10, y = (i / kColumns) * kCellHeight + 10;
            const std::string name = "Note " + std::to_string(i);
            CNode* note = CNode::Create(name.c_str(), root, root->YoungestSon(), 0, 0, true);
            note->SetText("A line of text for note " + std::to_string(i) + ".");
            note->SetColor(PColor::HSV(i * 37 % 360, 35, 95));
            note->Set("Pattern", std::string("solid"));
            note->SetOutlineOrder(unsigned(i + 1));
            bench::PlaceOnMap(map, note, SRect(x, y, x + 80, y + 50));
            notes.push_back(note);
        }
        linkCount = linkCount < 0 ? n : linkCount;
        for (int k = 0; k < linkCount; ++k) {
            // Spread over the notes, each link to a neighbour.
            const int i = int((long long)(k)*n / linkCount);
            const int to = k % 2 == 0 ? i + 1 : i + kColumns;
            if (to >= n)
                continue;
            links.push_back(bench::JoinOnMap(larch, map, router, notes[std::size_t(i)],
                                             notes[std::size_t(to)]));
        }
    }

    std::vector<LinkInfo*> Laid() const {
        std::vector<LinkInfo*> laid;
        for (const auto& info : links)
            laid.push_back(info.get());
        return laid;
    }

    // As the map's Select All does: every note, one batch.
    void SelectAll() {
        StChanges batch(&larch);
        bool first = true;
        for (Node* note : notes) {
            note->Select(!first);
            first = false;
        }
    }
};

double TimeSelectAll(Grid& grid) {
    grid.larch.Selection()->ClearSelection();
    return bench::Seconds([&] { grid.SelectAll(); });
}

void SelectAll(benchmark::State& state) {
    Grid grid(int(state.range(0)), 0);
    for (auto _ : state) {
        state.PauseTiming();
        grid.larch.Selection()->ClearSelection();
        state.ResumeTiming();
        grid.SelectAll();
    }
}
BENCHMARK(SelectAll)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// "per_doubling": the time at 20,000 notes over the time at 10,000; 2 is linear.
void SelectAllGrowth(benchmark::State& state) {
    Grid small(10000, 0), large(20000, 0);
    double a = 0, b = 0;
    for (auto _ : state) {
        a += TimeSelectAll(small);
        b += TimeSelectAll(large);
    }
    state.counters["per_doubling"] = a > 0 ? b / a : 0;
    state.counters["ms_at_20000"] = b * 1000 / double(state.iterations());
}
BENCHMARK(SelectAllGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

struct View {
    bench::MapSurface surface;
    MapArtist artist;
    const SRect bounds{0, 0, kViewWidth, kViewHeight};

    explicit View(Grid& grid)
        : surface(kViewWidth, kViewHeight, &grid.larch, &grid.map),
          artist(&surface, &grid.map, grid.Laid(), nullptr) {
        artist.Draw(bounds, bounds);
    }
    void Cold() {
        artist.ChangedLayout();
        artist.Draw(bounds, bounds);
    }
    void Warm() { artist.Draw(bounds, bounds); }
};

void ColdPaint(benchmark::State& state, bool selected) {
    Grid grid(20000);
    if (selected)
        grid.SelectAll();
    View view(grid);
    for (auto _ : state)
        view.Cold();
}
void ColdPaintNoneSelected(benchmark::State& state) { ColdPaint(state, false); }
void ColdPaintAllSelected(benchmark::State& state) { ColdPaint(state, true); }
BENCHMARK(ColdPaintNoneSelected)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdPaintAllSelected)->Unit(benchmark::kMillisecond);

// "ratio": a cold paint of the view with all 20,000 notes selected over one with none.
void ColdPaintAllSelectedAgainstNone(benchmark::State& state) {
    Grid grid(20000);
    View view(grid);
    double none = 0, all = 0;
    for (auto _ : state) {
        grid.larch.Selection()->ClearSelection();
        none += bench::Seconds([&] { view.Cold(); });
        grid.SelectAll();
        all += bench::Seconds([&] { view.Cold(); });
    }
    state.counters["ratio"] = none > 0 ? all / none : 0;
}
BENCHMARK(ColdPaintAllSelectedAgainstNone)->Unit(benchmark::kMillisecond)->Iterations(5);

void WarmPaint(benchmark::State& state) {
    Grid grid(int(state.range(0)));
    View view(grid);
    for (auto _ : state)
        view.Warm();
}
BENCHMARK(WarmPaint)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// "growth": a warm paint of the same 256 notes and their links in a map of 20,000 notes and
// links over one in a map of 2,000.
void WarmPaintAsLinksGrow(benchmark::State& state) {
    Grid small(2000), large(20000);
    View a(small), b(large);
    double fewer = 0, more = 0;
    for (auto _ : state) {
        fewer += bench::Seconds([&] { a.Warm(); });
        more += bench::Seconds([&] { b.Warm(); });
    }
    state.counters["growth"] = fewer > 0 ? more / fewer : 0;
}
BENCHMARK(WarmPaintAsLinksGrow)->Unit(benchmark::kMillisecond)->Iterations(20);

// "ratio": the repaint after one note in view changes colour over a cold paint of the view.
void RepaintAfterOneChangeAgainstCold(benchmark::State& state) {
    Grid grid(20000);
    View view(grid);
    Node* changed = grid.notes[std::size_t(5 * kColumns + 7)];
    double repaint = 0, cold = 0;
    int turn = 0;
    for (auto _ : state) {
        cold += bench::Seconds([&] { view.Cold(); });
        changed->SetColor(PColor::HSV(++turn * 53 % 360, 60, 90));
        repaint += bench::Seconds([&] {
            view.artist.ChangedNote(changed);
            view.Warm();
        });
    }
    state.counters["ratio"] = cold > 0 ? repaint / cold : 0;
}
BENCHMARK(RepaintAfterOneChangeAgainstCold)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
