// Reading a large XML document into the element tree, beside the parser alone on the same
// bytes with callbacks that do nothing. The reader should cost at most twice the parser.

#include "foundation/XMLReader.h"
#include "foundation/XMLItem.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <istream>
#include <streambuf>
#include <string>

namespace {

// About 50 MB of notes with attributes, nested text runs, entities and non-ASCII text.
const std::string& Document() {
    static const std::string document = [] {
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<quillfern version=\"2\">\n";
        for (int i = 0; text.size() < 50u * 1000 * 1000; ++i) {
            text += "<item ID=\"" + std::to_string(i) + "\" Creator=\"bench\" Xpos=\"" +
                    std::to_string(i % 97) + ".5\">\n";
            text += "  <attribute name=\"Name\">Note number " + std::to_string(i) +
                    " &amp; caf\xC3\xA9</attribute>\n";
            text += "  <text>The quick brown fox jumps over the lazy dog, again and again, "
                    "&lt;note&gt; " +
                    std::to_string(i) + ".</text>\n";
            text += "</item>\n";
        }
        text += "</quillfern>\n";
        return text;
    }();
    return document;
}

// A stream over the document's bytes where they lie, as the parser alone reads them.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

void BM_ReaderBuildsTree(benchmark::State& state) {
    const std::string& document = Document();
    for (auto _ : state) {
        MemoryBuffer buffer(document);
        std::istream in(&buffer);
        XMLReader reader;
        benchmark::DoNotOptimize(reader.Parse(in, long(document.size())));
        benchmark::DoNotOptimize(reader.GetRoot());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}
BENCHMARK(BM_ReaderBuildsTree)->Unit(benchmark::kMillisecond);

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoChars(void*, const XML_Char*, int) {}

void BM_BareParser(benchmark::State& state) {
    const std::string& document = Document();
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreateNS(nullptr, '*');
        XML_SetElementHandler(parser, NoStart, NoEnd);
        XML_SetCharacterDataHandler(parser, NoChars);
        constexpr std::size_t kChunk = 32768;
        for (std::size_t at = 0; at < document.size(); at += kChunk) {
            const std::size_t n = std::min(kChunk, document.size() - at);
            XML_Parse(parser, document.data() + at, int(n), at + n == document.size());
        }
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}
BENCHMARK(BM_BareParser)->Unit(benchmark::kMillisecond);

} // namespace
