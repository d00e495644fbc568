// The text engine's view half: typing 10,000 keys into a 1,000-unit note (each edit laid out
// again, the caret kept in view), and laying out and drawing 100,000 characters.

#include "note_text.h"

#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

using namespace toolbox;
using namespace toolbox::text;

namespace {

// Makes a pane over generated prose and drives it through the WE calls, once by keys and once by
// drawing. Both benchmarks go through NewPane, which puts the text in, sets the font and leaves
// the caret in the middle, and both lay the text out with WECalText before going on. The typing
// benchmark keeps making and disposing of panes out of its timing, while the drawing one includes
// them.
constexpr SInt32 kWidth = 400;
constexpr SInt32 kViewHeight = 600;

// Note text of at least `units` units, in paragraphs of about 80 words.
std::string Prose(std::size_t units) {
    std::mt19937 random(7);
    std::string text;
    while (TextUnits::FromUTF8(text).size() < units)
        text += bench::NoteText(random) + "\r";
    // The loop ends with at least `units` units, so the cut leaves exactly that many, counted in
    // UTF-16 and not in bytes.
    return TextUnits::ToUTF8(TextUnits::FromUTF8(text).substr(0, units));
}

WEReference NewPane(const std::string& text) {
    const LongRect dest{0, 0, 0, kWidth}, view{0, 0, kViewHeight, kWidth};
    WEReference we = nullptr;
    WENew(&dest, &view, 1u << weFAutoScroll, &we);
    we->Put(0, 0, text, kEncodingUTF8, 0, {});
    std::string font(2, '\0');
    const SInt16 n = FontCatalog::Get().FamilyNumber("DejaVu Sans").value_or(1024);
    // The number goes in high byte first: 1024 is 0x0400 and becomes the bytes 4 and 0.
    font[0] = char(n >> 8);
    font[1] = char(n & 0xFF);
    we->SetAttributes(0, we->Length(), {{FourCC("font"), font}});
    WESetSelection(we->Length() / 2, we->Length() / 2, we);
    return we;
}

void BM_TypeIntoNote(benchmark::State& state) {
    const std::string text = Prose(1000);
    const std::u16string keys = u"Some words typed\rinto the note, with a slip\b\b\bslip. ";
    for (auto _ : state) {
        state.PauseTiming();
        WEReference we = NewPane(text);
        WECalText(we);
        state.ResumeTiming();
        // One round is 52 keys, three of them backspaces, so it adds 46 units net and the note
        // grows during the pass.
        for (int i = 0; i < 10000; ++i)
            WEKey(keys[std::size_t(i) % keys.size()], 0, we);
        benchmark::DoNotOptimize(WEGetTextLength(we));
        state.PauseTiming();
        WEDispose(we);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TypeIntoNote)->Unit(benchmark::kMillisecond);

void BM_LayOutAndDraw(benchmark::State& state) {
    const std::string text = Prose(100000);
    auto canvas = std::make_shared<Canvas>(kWidth, kViewHeight);
    GrafPort port(canvas);
    for (auto _ : state) {
        WEReference we = NewPane(text);
        GrafPort* p = &port;
        WESetViewInfo(FourCC("port"), &p, WEGetCurrentView(we));
        WECalText(we);
        LongRect dest;
        // Read after the layout, as NewPane passes a bottom of 0, and kept as a copy, so scrolling
        // can't change the loop's bound. A height of 1,500 gives tops of 0, 600 and 1,200, three
        // draws.
        WEGetDestRect(&dest, we);
        // Every line drawn once, a view's height at a time.
        for (SInt32 top = 0; top < dest.bottom - dest.top; top += kViewHeight) {
            WEUpdate(nullptr, we);
            WEScroll(0, -kViewHeight, we);
        }
        WEDispose(we);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_LayOutAndDraw)->Unit(benchmark::kMillisecond);

} // namespace
