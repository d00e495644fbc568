// Mac Roman to UTF-8 and back on 10 MB of mixed text, through the conversion layer and
// through a bare iconv call on the same text; the layer should cost at most 1.3 times the
// bare call.

#include "foundation/UnicodeString.h"
#include "foundation/Unicoder.h"

#include <benchmark/benchmark.h>

#include <iconv.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTextSize = 10 * 1024 * 1024;

// Words of English and European text with accents, typographic punctuation, line ends and
// the odd 0xF0, as Mac Roman.
const std::string& MacRomanText() {
    static const std::string text = [] {
        const char* words[] = {"the",
                               "note",
                               "caf\x8E",
                               "na\x95ve",
                               "\xD2quoted\xD3",
                               "na\x8Cve",
                               "Stra\xA7"
                               "e",
                               "r\x8Esum\x8E",
                               "\xC9",
                               "map",
                               "link",
                               "\xA5",
                               "\xDB"
                               "12",
                               "\xF0",
                               "attribute",
                               "M\x9Fller"};
        std::mt19937 random(42);
        std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
        std::string s;
        s.reserve(kTextSize + 32);
        while (s.size() < kTextSize) {
            s += words[pick(random)];
            s += (random() % 12 == 0) ? '\r' : ' ';
        }
        s.resize(kTextSize);
        return s;
    }();
    return text;
}

const std::string& UTF8Text() {
    static const std::string text = UnicodeString::translator.ToUnicode(MacRomanText());
    return text;
}

void BareIconv(benchmark::State& state, const char* to, const char* from, const std::string& in) {
    iconv_t handle = iconv_open(to, from);
    std::vector<char> out(4 * in.size());
    for (auto _ : state) {
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft);
        benchmark::DoNotOptimize(outPtr);
    }
    iconv_close(handle);
    state.SetBytesProcessed(std::int64_t(state.iterations() * in.size()));
}

void BM_LayerMacRomanToUTF8(benchmark::State& state) {
    const std::string& in = MacRomanText();
    for (auto _ : state)
        benchmark::DoNotOptimize(UnicodeString::translator.ToUnicode(in));
    state.SetBytesProcessed(std::int64_t(state.iterations() * in.size()));
}

void BM_BareMacRomanToUTF8(benchmark::State& state) {
    BareIconv(state, "UTF-8", "MACINTOSH", MacRomanText());
}

void BM_LayerUTF8ToMacRoman(benchmark::State& state) {
    const std::string& in = UTF8Text();
    for (auto _ : state)
        benchmark::DoNotOptimize(UnicodeString::translator.FromUnicode(in));
    state.SetBytesProcessed(std::int64_t(state.iterations() * in.size()));
}

void BM_BareUTF8ToMacRoman(benchmark::State& state) {
    BareIconv(state, "MACINTOSH//TRANSLIT", "UTF-8", UTF8Text());
}

} // namespace

BENCHMARK(BM_LayerMacRomanToUTF8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMacRomanToUTF8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerUTF8ToMacRoman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareUTF8ToMacRoman)->Unit(benchmark::kMillisecond);
