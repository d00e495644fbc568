// Opening and saving sibling-format documents of 3,000 and 30,000 notes, both forks through
// their files, with a sound on one note in 100 (see fablegrove_document.h). Each stands
// beside a plain read or write of the same bytes, and its time against that one is the
// counter "per_plain". The cost must grow linearly: the larger document at most eleven
// times the smaller.

#include "../tests/support/TempFolder.h"
#include "exchange/FgvFile.h"
#include "fablegrove_document.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/SafeSave.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

testsupport::TempFolder& TheFolder() {
    static testsupport::TempFolder folder;
    return folder;
}

// The document saved once into its own file; answers the file's path.
std::string Saved(int notes) {
    static std::map<int, std::string> paths;
    std::string& path = paths[notes];
    if (path.empty()) {
        path = TheFolder().Path() + "/doc" + std::to_string(notes) + ".fgv";
        std::ofstream(path) << "";
        auto h = bench::MakeFablegroveDocument(notes, true);
        h->SetSpecifier(FSSpec::FromPath(path));
        FgvFile::SafeSave(h.get());
    }
    return path;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

double Seconds(const std::chrono::steady_clock::time_point& since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_Open(benchmark::State& state) {
    const std::string path = Saved(int(state.range(0)));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto larch = std::make_unique<Larch>(nullptr);
        larch->SetSpecifier(FSSpec::FromPath(path));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        FgvFile::DoRead(larch.get());
        seconds += Seconds(start);
        state.PauseTiming();
        larch.reset();
        state.ResumeTiming();
    }
    // The plain read of the same bytes, timed in this run.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        benchmark::DoNotOptimize(Slurp(path).size());
        benchmark::DoNotOptimize(toolbox::AppleDouble::ReadFor(path)->ResourceFork().size());
    }
    const double plain = Seconds(start) / 5;
    const double perPass = seconds / double(state.iterations());
    state.counters["per_plain"] = plain > 0 ? perPass / plain : 0;
    bench::ReportGrowth(state, "open", long(state.range(0)), perPass);
}

void BM_Save(benchmark::State& state) {
    const int notes = int(state.range(0));
    auto h = bench::MakeFablegroveDocument(notes, true);
    const std::string path = Saved(notes);
    h->SetSpecifier(FSSpec::FromPath(path));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FgvFile::SafeSave(h.get());
        seconds += Seconds(start);
    }
    // The plain write of the same bytes, timed in this run.
    const std::string data = Slurp(path);
    const auto header = toolbox::AppleDouble::ReadFor(path);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        toolbox::SafeSave::Save(path, data, &*header);
    const double plain = Seconds(start) / 5;
    const double perPass = seconds / double(state.iterations());
    state.counters["per_plain"] = plain > 0 ? perPass / plain : 0;
    bench::ReportGrowth(state, "save", long(notes), perPass);
}

} // namespace

BENCHMARK(BM_Open)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
