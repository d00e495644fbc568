// The text engine's layout as texts grow, each case measuring two sizes in the same run and
// printing their ratio:
// - one key typed into one wrapped line of 200,000 and of 1,000,000 characters, and the
//   first keys right after the layout of the longer, wrapped and not;
// - laying out 8,000 and 64,000 paragraphs, each with a picture (the cost per paragraph);
// - the first paint of a 100,000-paragraph note, against laying the whole note out, and a
//   key typed into it and painted.

#include "note_text.h"

#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/Layout.h"
#include "toolbox/text/ScrapCodec.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>

using namespace toolbox;
using namespace toolbox::text;

namespace {

constexpr SInt32 kWidth = 400;
constexpr SInt32 kViewHeight = 600;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string FontBytes() {
    std::string font(2, '\0');
    const SInt16 n = FontCatalog::Get().FamilyNumber("DejaVu Sans").value_or(1024);
    font[0] = char(n >> 8);
    font[1] = char(n & 0xFF);
    return font;
}

// A pane of the text, wrapped at the width given (none for 0).
WEReference NewPane(const std::string& utf8,
                    const std::vector<std::pair<OSType, std::string>>& flavors = {},
                    SInt32 wrap = kWidth) {
    const LongRect dest{0, 0, 0, wrap}, view{0, 0, kViewHeight, kWidth};
    WEReference we = nullptr;
    WENew(&dest, &view, 1u << weFAutoScroll, &we);
    we->SetAttributes(0, 0, {{FourCC("font"), FontBytes()}});
    we->Put(0, 0, utf8, kEncodingUTF8, 0, flavors);
    return we;
}

// Prose of at least `units` units with no paragraph end.
std::string Line(std::size_t units) {
    std::mt19937 random(3);
    std::string text;
    while (text.size() < units)
        text += bench::NoteText(random) + " ";
    return text.substr(0, units);
}

void BM_KeyIntoLongLine(benchmark::State& state) {
    WEReference shorter = NewPane(Line(200000)), longer = NewPane(Line(1000000));
    for (WEReference we : {shorter, longer}) {
        WECalText(we);
        WESetSelection(we->Length() / 2, we->Length() / 2, we);
    }
    Clock::duration shortTime{}, longTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        WEKey('x', 0, shorter);
        auto t1 = Clock::now();
        WEKey('x', 0, longer);
        auto t2 = Clock::now();
        shortTime += t1 - t0;
        longTime += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["key_ms_200k"] = Milliseconds(shortTime) / n;
    state.counters["key_ms_1M"] = Milliseconds(longTime) / n;
    state.counters["growth"] = Milliseconds(longTime) / std::max(1e-9, Milliseconds(shortTime));
    WEDispose(shorter);
    WEDispose(longer);
}
BENCHMARK(BM_KeyIntoLongLine)->Unit(benchmark::kMillisecond)->Iterations(200);

// The first five keys typed into the middle of one line of 1,000,000 characters right after
// its layout, wrapped at the pane's width and with no wrap width: the slowest key of each,
// the first one included. The pane is made and laid out again, untimed, for every pass.
void BM_FirstKeysIntoLongLine(benchmark::State& state) {
    const std::string text = Line(1000000);
    double worstWrapped = 0, worstUnwrapped = 0, firstWrapped = 0, firstUnwrapped = 0;
    for (auto _ : state) {
        for (const bool wrapped : {true, false}) {
            state.PauseTiming();
            WEReference we = NewPane(text, {}, wrapped ? kWidth : 0);
            WECalText(we);
            WESetSelection(we->Length() / 2, we->Length() / 2, we);
            state.ResumeTiming();
            for (int key = 0; key < 5; ++key) {
                const auto start = Clock::now();
                WEKey('x', 0, we);
                const double ms = Milliseconds(Clock::now() - start);
                double& worst = wrapped ? worstWrapped : worstUnwrapped;
                worst = std::max(worst, ms);
                if (key == 0)
                    (wrapped ? firstWrapped : firstUnwrapped) += ms;
            }
            state.PauseTiming();
            WEDispose(we);
            state.ResumeTiming();
        }
    }
    const double n = double(state.iterations());
    state.counters["first_key_ms_wrapped"] = firstWrapped / n;
    state.counters["first_key_ms_unwrapped"] = firstUnwrapped / n;
    state.counters["worst_key_ms_wrapped"] = worstWrapped;
    state.counters["worst_key_ms_unwrapped"] = worstUnwrapped;
}
BENCHMARK(BM_FirstKeysIntoLongLine)->Unit(benchmark::kMillisecond)->Iterations(5);

// N paragraphs, each a line of words around a picture.
TextFragment Pictured(int paragraphs) {
    TextFragment f;
    for (int i = 0; i < paragraphs; ++i) {
        f.text += u"A picture ";
        f.objects.push_back({f.Length(), {FourCC("PICT"), std::string(10, '\0'), Point{24, 32}}});
        f.text += kObjectUnit;
        f.text += u" in paragraph " + TextUnits::FromUTF8(std::to_string(i)) + u" of the note.\r";
    }
    return f;
}

void BM_LayOutPicturedParagraphs(benchmark::State& state) {
    // The models are made once; the layouts are what is timed.
    auto model = [](int paragraphs) {
        auto engine = std::make_unique<Engine>();
        const TextFragment f = Pictured(paragraphs);
        engine->SetAttributes(0, 0, {{FourCC("font"), FontBytes()}});
        engine->Put(0, 0, TextUnits::ToUTF8(f.text), kEncodingUTF8, 0,
                    {{FourCC("SOUP"), ScrapCodec::WriteSoup(f)}});
        return engine;
    };
    const auto small = model(8000), large = model(64000);
    Clock::duration smallTime{}, largeTime{};
    for (auto _ : state) {
        for (const auto* engine : {small.get(), large.get()}) {
            Layout layout;
            layout.SetWidth(kWidth);
            const auto t0 = Clock::now();
            layout.Update(engine->Model());
            (engine == small.get() ? smallTime : largeTime) += Clock::now() - t0;
        }
    }
    const double n = double(state.iterations());
    const double perSmall = Milliseconds(smallTime) * 1000 / n / 8000;
    const double perLarge = Milliseconds(largeTime) * 1000 / n / 64000;
    state.counters["us_per_paragraph_8k"] = perSmall;
    state.counters["us_per_paragraph_64k"] = perLarge;
    state.counters["growth"] = perLarge / perSmall;
}
BENCHMARK(BM_LayOutPicturedParagraphs)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirstPaintOfALongNote(benchmark::State& state) {
    std::mt19937 random(7);
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += bench::NoteText(random).substr(0, 60 + random() % 200) + "\r";
    auto canvas = std::make_shared<Canvas>(kWidth, kViewHeight);
    GrafPort port(canvas);
    Clock::duration paint{}, whole{}, key{};
    constexpr int kKeys = 20;
    for (auto _ : state) {
        // Opening the note: its text put in a pane and the pane painted.
        const auto t0 = Clock::now();
        WEReference we = NewPane(text);
        GrafPort* p = &port;
        WESetViewInfo(FourCC("port"), &p, WEGetCurrentView(we));
        WEUpdate(nullptr, we);
        const auto t1 = Clock::now();
        // Keys typed into the paragraph in view, each painted.
        WESetSelection(30, 30, we);
        for (int i = 0; i < kKeys; ++i) {
            WEKey('x', 0, we);
            WEUpdate(nullptr, we);
        }
        const auto t2 = Clock::now();
        // Then every line asked for: the whole note laid out, as it was before each paint.
        benchmark::DoNotOptimize(WECountLines(we));
        paint += t1 - t0;
        key += t2 - t1;
        whole += Clock::now() - t2;
        WEDispose(we);
    }
    const double n = double(state.iterations());
    state.counters["first_paint_ms"] = Milliseconds(paint) / n;
    state.counters["key_and_paint_ms"] = Milliseconds(key) / n / kKeys;
    state.counters["whole_layout_ms"] = Milliseconds(whole) / n;
    state.counters["ratio"] = Milliseconds(paint) / Milliseconds(whole);
}
BENCHMARK(BM_FirstPaintOfALongNote)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
