// The styled text pane's cost per key: 10,000 keys typed through the pane (its key classes,
// change broadcast, refresh of what the engine invalidated, image and scroll checks) into a
// 100,000-character text, against the same keys given straight to the engine.

#include "note_text.h"

#include "text/WTextView.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/WEReference.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

using namespace toolbox;
using namespace toolbox::text;

namespace {

constexpr SInt16 kWidth = 400;
constexpr SInt16 kViewHeight = 600;
constexpr int kKeys = 10000;
// One pass is 52 keys, so 10,000 keys make 192 passes and 16 keys of the next.
const std::string kTyped = "Some words typed\rinto the note, with a slip\b\b\bslip. ";

// About `bytes` of note text in paragraphs of about 80 words.
std::string Paragraphs(std::size_t bytes) {
    // The fixed seed gives both benchmarks the same text on every run.
    std::mt19937 random(7);
    std::string text;
    // Whole paragraphs are added until the size is reached, so the result may run over `bytes` by
    // part of a paragraph.
    while (text.size() < bytes)
        text.append(bench::NoteText(random)).push_back('\r');
    return text;
}

std::string FontValue() {
    std::string font(2, '\0');
    const SInt16 n = FontCatalog::Get().FamilyNumber("DejaVu Sans").value_or(1024);
    // The family number goes in high byte first: the fallback 1024 (0x0400) becomes the bytes 4
    // and 0.
    font[0] = char(n >> 8);
    font[1] = char(n & 0xFF);
    return font;
}

void Fill(WEReference we, const std::string& text) {
    we->Put(0, 0, text, kEncodingUTF8, 0, {});
    we->SetAttributes(0, we->Length(), {{FourCC("font"), FontValue()}});
    // The caret goes in the middle, so about half the text lies after each key typed.
    WESetSelection(we->Length() / 2, we->Length() / 2, we);
    // The lines are calculated here, while the timer is paused, so that the first key does not pay
    // for it.
    WECalText(we);
}

void BM_KeysThroughTheEngine(benchmark::State& state) {
    const std::string text = Paragraphs(100000);
    for (auto _ : state) {
        // The keys change the text, so each iteration starts from a new engine, made and filled
        // off the clock.
        state.PauseTiming();
        const LongRect dest{0, 0, 0, kWidth}, view{0, 0, kViewHeight, kWidth};
        WEReference we = nullptr;
        WENew(&dest, &view, (1u << weFAutoScroll) | (1u << 3), &we);
        Fill(we, text);
        state.ResumeTiming();
        // The index wraps round kTyped, and the cast through UInt8 keeps a char from being
        // sign-extended.
        for (int i = 0; i < kKeys; ++i)
            WEKey(char16_t(UInt8(kTyped[std::size_t(i) % kTyped.size()])), 0, we);
        benchmark::DoNotOptimize(WEGetTextLength(we));
        state.PauseTiming();
        WEDispose(we);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_KeysThroughTheEngine)->Unit(benchmark::kMillisecond);

void BM_KeysThroughThePane(benchmark::State& state) {
    const std::string text = Paragraphs(100000);
    for (auto _ : state) {
        state.PauseTiming();
        auto window =
            std::make_unique<LWindow>(1, "bench", Rect{0, 0, kViewHeight, kWidth}, nullptr);
        LHandleStream data;
        // The casts fix the width of each field, 16 bytes in all, which the pane's constructor
        // takes from this stream.
        data << UInt16(textAttr_Editable | textAttr_Selectable | textAttr_WordWrap) << SInt16(0)
             << SInt16(0) << UInt32(0) << UInt16(0xFFFF) << UInt16(0xFFFF) << UInt16(0xFFFF);
        // Writing leaves the marker at the end; it goes back to the start for the pane to read.
        data.SetMarker(0);
        // The window takes over the pane, so this plain pointer is good only until the window is
        // reset.
        auto* pane = static_cast<WTextView*>(window->AddSubPane(
            std::make_unique<WTextView>(1, Rect{0, 0, kViewHeight, kWidth}, window.get(), data)));
        pane->FinishCreate();
        Fill(pane->GetWEHandle(), text);
        LCommander::SwitchTarget(pane);
        state.ResumeTiming();
        EventRecord key;
        key.what = keyDown;
        for (int i = 0; i < kKeys; ++i) {
            key.message = UInt8(kTyped[std::size_t(i) % kTyped.size()]);
            pane->HandleKeyPress(key);
        }
        benchmark::DoNotOptimize(pane->GetTextLength());
        state.PauseTiming();
        // The pane stops being the target before the window that owns it is destroyed.
        LCommander::SwitchTarget(nullptr);
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_KeysThroughThePane)->Unit(benchmark::kMillisecond);

} // namespace
