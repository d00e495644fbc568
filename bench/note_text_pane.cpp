// One character typed into a note shown in the note text pane, the note holding 1,000 text
// links, at 10 KB, 100 KB and 1 MB of text: each key's record, list scan of its paragraph,
// anchor moves, word-count mark and broadcast. The cost should not follow the text's length.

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

constexpr int kLinks = 1000;

struct Window : HypertextView {
    Node* shown = nullptr;
    Window() : HypertextView(1, "note", Rect{0, 0, 600, 400}) {
        SetTextPolicy(new TextPolicy(this));
    }
    Node* Viewing() const override { return shown; }
};

void BM_KeyInANoteWithLinks(benchmark::State& state) {
    bench::LoadInterface();
    const std::size_t bytes = std::size_t(state.range(0));
    Larch document(nullptr);
    Node* root = document.Root();
    Node* note = Node::Create("note", root, nullptr, 0, 0);
    Node* other = Node::Create("other", root, note, 0, 0);
    std::mt19937 random(7);
    std::string text;
    while (text.size() < bytes)
        text.append(bench::NoteText(random)).push_back('\r');
    note->GetContent()->SetText(text);
    note->SetBoolean("AutomaticIndent", true);
    note->SetBoolean("HTMLMarkupText", true);
    for (int i = 0; i < kLinks; ++i) {
        LinkRecord r;
        r.mSource = note;
        r.mDest = other;
        r.mSourceStart = long(text.size() / kLinks) * i;
        r.mSourceLength = 4;
        document.CreateLink(r);
    }

    Window window;
    window.ForHypertext(&document);
    LHandleStream data;
    data << UInt16(0x7000) << SInt16(0) << SInt16(0) << UInt32(0) << UInt16(0xFFFF)
         << UInt16(0xFFFF) << UInt16(0xFFFF);
    data.SetMarker(0);
    auto* pane = static_cast<FgvWTextView*>(
        window.AddSubPane(std::make_unique<FgvWTextView>(60, Rect{0, 0, 600, 400}, &window, data)));
    pane->FinishCreate();
    pane->SetViewer(&window);
    window.shown = note;
    pane->Layout(note);
    const SInt32 middle = pane->GetTextLength() / 2;
    pane->SetTextSelection(middle, middle);
    LCommander::SwitchTarget(pane);
    EventRecord key;
    key.what = keyDown;
    bool typing = true;
    for (auto _ : state) {
        // A letter, then a backspace, so the text keeps its length.
        key.message = typing ? 'x' : 8;
        pane->HandleKeyPress(key);
        typing = !typing;
    }
    LCommander::SwitchTarget(nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyInANoteWithLinks)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
