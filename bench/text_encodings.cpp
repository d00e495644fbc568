// Mac Roman to UTF-8 and back on 10 MB of mixed text, through the conversion layer and
// through a bare iconv call on the same text, in the same repetitions; the layer should cost
// at most 1.3 times the bare call.

#include "foundation/UnicodeString.h"
#include "foundation/Unicoder.h"

#include <benchmark/benchmark.h>

#include <iconv.h>

#include <chrono>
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

// The bare call: one conversion of the whole text.
void BareIconv(iconv_t handle, const std::string& in, std::vector<char>& out) {
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft);
    benchmark::DoNotOptimize(outPtr);
}

using Clock = std::chrono::steady_clock;

// Each repetition converts through the layer and then by the bare call, so that a busy
// machine slows both alike; reports both times and their ratio.
template <typename Layer>
void LayerBesideBare(benchmark::State& state, Layer layer, const char* to, const char* from,
                     const std::string& in) {
    iconv_t handle = iconv_open(to, from);
    std::vector<char> out(4 * in.size());
    Clock::duration layerTime{}, bareTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(layer(in));
        const auto middle = Clock::now();
        BareIconv(handle, in, out);
        const auto end = Clock::now();
        layerTime += middle - start;
        bareTime += end - middle;
    }
    iconv_close(handle);
    const double runs = double(state.iterations());
    state.counters["layer_ms"] =
        std::chrono::duration<double, std::milli>(layerTime).count() / runs;
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bareTime).count() / runs;
    state.counters["layer_to_bare"] = double(layerTime.count()) / double(bareTime.count());
    state.SetBytesProcessed(std::int64_t(state.iterations() * in.size()));
}

void BM_MacRomanToUTF8(benchmark::State& state) {
    LayerBesideBare(
        state, [](const std::string& in) { return UnicodeString::translator.ToUnicode(in); },
        "UTF-8", "MACINTOSH", MacRomanText());
}

void BM_UTF8ToMacRoman(benchmark::State& state) {
    LayerBesideBare(
        state, [](const std::string& in) { return UnicodeString::translator.FromUnicode(in); },
        "MACINTOSH//TRANSLIT", "UTF-8", UTF8Text());
}

} // namespace

BENCHMARK(BM_MacRomanToUTF8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UTF8ToMacRoman)->Unit(benchmark::kMillisecond);
