// Typing into a note shown in the note text pane whose text starts 200 links and ends 200
// more, its link colours shown always, at 10 KB and 1 MB of text: each key moves the anchors
// and shows the colours again. The time a key takes should not follow the text's length
// (target: the 1 MB row within twice the 10 KB row).
//
// Drawing the pane with a search set, beside marking the search's occurrences once: a draw
// marks nothing again until the text or the search changes, so it stays near a plain draw.

#include "interface_resources.h"
#include "note_text.h"

#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "text/FgvWTextView.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LStream.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kLinksEachWay = 200;

struct ColouringPolicy : TextPolicy {
    using TextPolicy::TextPolicy;
    bool AlwaysShowColoredTextLinks() const override { return true; }
};

struct Window : HypertextView {
    Node* shown = nullptr;
    Window() : HypertextView(1, "note", Rect{0, 0, 600, 400}) {
        SetTextPolicy(new ColouringPolicy(this));
    }
    Node* Viewing() const override { return shown; }
};

// A document whose note holds about `bytes` of text with links out of it and into it, shown
// in a pane.
struct LinkedNote {
    Larch document{nullptr};
    Window window;
    FgvWTextView* pane = nullptr;
    Node* note = nullptr;

    explicit LinkedNote(std::size_t bytes) {
        bench::LoadInterface();
        Node* root = document.Root();
        note = Node::Create("note", root, nullptr, 0, 0);
        Node* other = Node::Create("other", root, note, 0, 0);
        std::mt19937 random(11);
        std::string text;
        while (text.size() < bytes)
            text.append(bench::NoteText(random, "river")).push_back('\r');
        note->GetContent()->SetText(text);
        other->GetContent()->SetText(text.substr(0, 4000));
        const long step = long(text.size()) / kLinksEachWay;
        for (int i = 0; i < kLinksEachWay; ++i) {
            LinkRecord out;
            out.mSource = note;
            out.mDest = other;
            out.mSourceStart = step * i;
            out.mSourceLength = 5;
            document.CreateLink(out);
            LinkRecord in;
            in.mSource = other;
            in.mDest = note;
            in.mSourceStart = 10 * i;
            in.mSourceLength = 3;
            in.mDestStart = step * i + 7;
            in.mDestLength = 4;
            document.CreateLink(in);
        }
        window.ForHypertext(&document);
        LHandleStream data;
        data << UInt16(0x7000) << SInt16(0) << SInt16(0) << UInt32(0) << UInt16(0xFFFF)
             << UInt16(0xFFFF) << UInt16(0xFFFF);
        data.SetMarker(0);
        pane = static_cast<FgvWTextView*>(window.AddSubPane(
            std::make_unique<FgvWTextView>(60, Rect{0, 0, 600, 400}, &window, data)));
        pane->FinishCreate();
        pane->SetViewer(&window);
        window.shown = note;
        pane->Layout(note);
        LCommander::SwitchTarget(pane);
    }
    ~LinkedNote() { LCommander::SwitchTarget(nullptr); }
};

void BM_TypingAmongTextLinks(benchmark::State& state) {
    LinkedNote shown(std::size_t(state.range(0)));
    FgvWTextView* pane = shown.pane;
    const SInt32 middle = pane->GetTextLength() / 2;
    pane->SetTextSelection(middle, middle);
    EventRecord key;
    key.what = keyDown;
    int typed = 0;
    for (auto _ : state) {
        // 1,000 letters, then as many backspaces, so the text keeps its length.
        key.message = (typed / 1000) % 2 == 0 ? 'x' : 8;
        pane->HandleKeyPress(key);
        ++typed;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypingAmongTextLinks)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_DrawWithASearch(benchmark::State& state) {
    LinkedNote shown(1000000);
    shown.window.Show();
    shown.pane->SearchFor(state.range(0) != 0 ? "river" : "", false);
    for (auto _ : state) {
        shown.pane->Refresh();
        shown.window.UpdatePort();
    }
}
BENCHMARK(BM_DrawWithASearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MarkingASearch(benchmark::State& state) {
    LinkedNote shown(1000000);
    shown.pane->SearchFor("river", false);
    for (auto _ : state)
        shown.pane->HighlightStrings("river", false);
    state.counters["occurrences"] = double(shown.pane->SearchMatches().size());
}
BENCHMARK(BM_MarkingASearch)->Unit(benchmark::kMicrosecond);

} // namespace
