// Reading XML through the stream path, beside the bare parser on the same bytes in one call
// with callbacks that do nothing: one attribute value of 20 MB, and a file of 100 MB read
// from disk. The reader builds the tree, so it costs more than the parser, but it must stay
// within a small factor of it; a chunked reader that rescans a long token costs its length
// squared instead. The runs are repeated and interleaved, so that a busy machine slows both
// sides alike.

#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "temp_file.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <fstream>
#include <istream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string& LongValue() {
    static const std::string document = [] {
        std::string value;
        while (value.size() < 20u * 1000 * 1000)
            value += "a long value, caf\xC3\xA9 &amp; more; ";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<quillfern>\n<item Text=\"" + value +
               "\" />\n</quillfern>\n";
    }();
    return document;
}

// About 100 MB of notes with attributes, text, entities and non-ASCII characters.
const std::string& LargeDocument() {
    static const std::string document = [] {
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<quillfern version=\"2\">\n";
        std::string body;
        while (body.size() < 2000)
            body += "The quick brown fox jumps over the lazy dog, caf\xC3\xA9 &lt;note&gt;. ";
        for (int i = 0; text.size() < 100u * 1000 * 1000; ++i) {
            text += "<item ID=\"" + std::to_string(i) + "\" Creator=\"bench\" Xpos=\"" +
                    std::to_string(i % 97) + ".5\">\n  <attribute name=\"Name\">Note " +
                    std::to_string(i) + "</attribute>\n  <text>" + body + "</text>\n</item>\n";
        }
        text += "</quillfern>\n";
        return text;
    }();
    return document;
}

using bench::StTempFile;

const std::string& LargeFile() {
    static const StTempFile file(LargeDocument());
    return file.Path();
}

// A stream over bytes where they lie.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoChars(void*, const XML_Char*, int) {}

bool BareParse(const std::string& bytes) {
    XML_Parser parser = XML_ParserCreateNS(nullptr, '*');
    XML_SetElementHandler(parser, NoStart, NoEnd);
    XML_SetCharacterDataHandler(parser, NoChars);
    const bool parsed = XML_Parse(parser, bytes.data(), int(bytes.size()), XML_TRUE) != 0;
    XML_ParserFree(parser);
    return parsed;
}

void BM_ReaderLongValueFromStream(benchmark::State& state) {
    const std::string& document = LongValue();
    for (auto _ : state) {
        MemoryBuffer buffer(document);
        std::istream in(&buffer);
        XMLReader reader;
        if (!reader.Parse(in, long(document.size())))
            state.SkipWithError("the document did not read");
        benchmark::DoNotOptimize(reader.GetRoot());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}

void BM_BareParserLongValue(benchmark::State& state) {
    const std::string& document = LongValue();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareParse(document));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}

void BM_ReaderLargeFile(benchmark::State& state) {
    const std::string& path = LargeFile();
    SFile file(FSSpec::FromPath(path));
    for (auto _ : state) {
        XMLReader reader;
        if (!reader.Parse(file))
            state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(reader.GetRoot());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(LargeDocument().size()));
}

void BM_BareParserLargeDocument(benchmark::State& state) {
    const std::string& document = LargeDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareParse(document));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}

BENCHMARK(BM_ReaderLongValueFromStream)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareParserLongValue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReaderLargeFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareParserLargeDocument)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// Repeated and interleaved unless the command line says otherwise.
int main(int argc, char** argv) {
    std::vector<char*> args = {argv[0], const_cast<char*>("--benchmark_repetitions=3"),
                               const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
