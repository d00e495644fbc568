// Importing outline files and Brindlew files of 10,000 and 100,000 items: an outline as one
// flat list and as a tree ten levels deep (groups of ten outlines, each inside the one
// before), beside a bare parse of the same bytes by the parser alone, and a Brindlew file of
// acorns. Each import makes its notes in a fresh document; the cost must grow with the
// size, no faster (the counter growth_from_10000 stays near 10).

#include "exchange/BrindlewImporter.h"
#include "exchange/OPMLReader.h"
#include "foundation/SFile.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "temp_file.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::StTempFile;

std::string Outline(long i) {
    return "<outline text=\"Item " + std::to_string(i) + "\" description=\"About item " +
           std::to_string(i) + "\" type=\"link\" url=\"http://example.com/" + std::to_string(i) +
           "\"";
}

// The outline file of `count` outlines, nested `depth` deep in groups.
std::string OutlineFile(long count, long depth) {
    std::string text = "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head><title>Bench</title>"
                       "</head><body>\n";
    for (long i = 0; i < count; i += depth) {
        for (long level = 0; level < depth; ++level)
            text += Outline(i + level) + ">\n";
        for (long level = 0; level < depth; ++level)
            text += "</outline>";
        text += "\n";
    }
    return text + "</body></opml>\n";
}

std::string BrindlewFile(long count) {
    std::string text = "WebFarm( 1 ) Window( 0 0 800 600 )\r";
    for (long i = 0; i < count; ++i)
        text += "Acorn[ id( 1 " + std::to_string(i) + " 0 ) label( Captured page " +
                std::to_string(i) + " ) url( http://example.com/" + std::to_string(i) +
                " ) comment( a page worth keeping ) at( " + std::to_string(i % 640) + " " +
                std::to_string(i / 640 * 32) + " ) ]\r";
    return text;
}

// The files by kind and size, made once.
const StTempFile& FileFor(const std::string& kind, long count) {
    static std::map<std::pair<std::string, long>, std::unique_ptr<StTempFile>> files;
    auto& file = files[{kind, count}];
    if (!file) {
        const std::string bytes = kind == "flat"   ? OutlineFile(count, 1)
                                  : kind == "tree" ? OutlineFile(count, 10)
                                                   : BrindlewFile(count);
        file = std::make_unique<StTempFile>(bytes);
    }
    return *file;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs one import per pass into a fresh document; the document is made and destroyed
// outside the time taken.
template <typename Import>
void Run(benchmark::State& state, const std::string& what, const std::string& kind, Import import) {
    const long count = long(state.range(0));
    SFile file(FSSpec::FromPath(FileFor(kind, count).Path()));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto larch = std::make_unique<Larch>(nullptr);
        Node* target = larch->MakeNode("target", larch->Root(), nullptr, 0, 0);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!import(file, target))
            state.SkipWithError("the file did not import");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        larch.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = double(count);
    bench::ReportGrowth(state, what, count, seconds / double(state.iterations()));
}

bool ImportOutline(SFile& file, Node* target) { return OPMLReader(target).Parse(file); }

void BM_OPMLFlatList(benchmark::State& state) { Run(state, "flat", "flat", ImportOutline); }
void BM_OPMLTenLevels(benchmark::State& state) { Run(state, "tree", "tree", ImportOutline); }
void BM_BrindlewAcorns(benchmark::State& state) {
    Run(state, "brindlew", "brindlew",
        [](SFile& file, Node* target) { return BrindlewImporter(file, target).Import(); });
}

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoChars(void*, const XML_Char*, int) {}

// The parser alone on the flat and the deep file's bytes, read into memory beforehand.
void BareParse(benchmark::State& state, const std::string& kind) {
    const std::string bytes = ReadAll(FileFor(kind, long(state.range(0))).Path());
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreateNS(nullptr, '*');
        XML_SetElementHandler(parser, NoStart, NoEnd);
        XML_SetCharacterDataHandler(parser, NoChars);
        benchmark::DoNotOptimize(XML_Parse(parser, bytes.data(), int(bytes.size()), XML_TRUE));
        XML_ParserFree(parser);
    }
}
void BM_BareExpatFlatList(benchmark::State& state) { BareParse(state, "flat"); }
void BM_BareExpatTenLevels(benchmark::State& state) { BareParse(state, "tree"); }

BENCHMARK(BM_OPMLFlatList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareExpatFlatList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OPMLTenLevels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareExpatTenLevels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrindlewAcorns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
