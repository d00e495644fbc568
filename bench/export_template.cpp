// A template of N codes and literals (titles, attribute values, conditions and comments in
// turn), parsed and rendered for one note, at N = 1,000, 10,000 and 100,000. The time per
// code (items_per_second) should stay flat as N grows.

#include "export/ExportTemplate.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

std::string MakeTemplate(int codes) {
    static const char* kPieces[] = {"<p>^title^</p>\n", "^get(Name)^ and ",
                                    "^if(IsTemplate)^yes^else^no^endif^", "^comment(a, b)^ "};
    std::string text;
    for (int i = 0; i < codes; ++i)
        text += kPieces[i % 4];
    return text;
}

void ParseAndRender(benchmark::State& state) {
    Larch larch(nullptr);
    Node* note = CNode::Create("A note & its <name>", larch.Root(), nullptr, 0, 0, true);
    const std::string text = MakeTemplate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ExportTemplate tmpl(text, nullptr, nullptr);
        std::ostringstream out;
        tmpl.Export(out, note, note, nullptr);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ParseAndRender)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
