// Mail filed into one container of a 100,000-note document: 100 and 1,000 messages, each
// iteration into a container of its own, which its messages' directive names. The time per
// message must stay flat: "growth_from_100" about 10 for 1,000 messages.

#include "exchange/Mailer.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kNotes = 100000;

// 100 top-level notes of 999 children each.
void FillDocument(Larch& larch) {
    Node* top = nullptr;
    for (int i = 0; i < kNotes / 1000; ++i) {
        top = CNode::Create(("Top " + std::to_string(i)).c_str(), larch.Root(), top, 0, 0, true);
        Node* child = nullptr;
        for (int j = 0; j < 999; ++j)
            child = CNode::Create(("Note " + std::to_string(j)).c_str(), top, child, 0, 0, true);
    }
}

void FileMessages(benchmark::State& state) {
    const long messages = state.range(0);
    Larch larch(nullptr);
    FillDocument(larch);
    Mailer mailer(&larch);
    const std::string text = "Some words of a message, a line or two of them.\r\nRegards\r";
    int box = 0;
    double seconds = 0;
    for (auto _ : state) {
        const std::string directive = "Quillfern: /Box" + std::to_string(box++) + "\r\n";
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < messages; ++i)
            mailer.Fetched("Message " + std::to_string(i), "ann@example.org", directive + text,
                           larch.Root());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds += took.count();
    }
    state.SetItemsProcessed(state.iterations() * messages);
    bench::ReportGrowth(state, "file", messages, seconds / double(state.iterations()));
}
BENCHMARK(FileMessages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
