// Exploding a note's text into pieces of about 500 characters, at 100,000 and 1,000,000
// characters of text: every piece is selected in a hidden window on the copy and written into
// a note of its own. Ten times the text should cost at most twelve times the time: no piece
// copies or scans the rest of the text.

#include "interface_resources.h"
#include "note_text.h"

#include "document/HypertextDoc.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/Node.h"
#include "text/Exploder.h"
#include "text/TextSpace.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

void BM_ExplodeIntoPieces(benchmark::State& state) {
    bench::LoadInterface();
    toolbox::HeadlessDisplay::Get();
    TextSpace::Register();
    const std::size_t length = std::size_t(state.range(0));
    std::mt19937 random(11);
    std::string text;
    while (text.size() < length)
        text.append(bench::NoteText(random)).push_back(' ');
    text.resize(length);
    long pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HypertextDoc file(nullptr);
        Larch document(nullptr);
        document.SetDocument(&file);
        Node* note = Node::Create("long", document.Root(), nullptr, 0, 0);
        note->GetContent()->SetText(text);
        // The window the command comes from; the hidden windows are never the document's last.
        TextSpace* shown = TextSpace::CreateTextSpace(&document, note, nullptr, true, 0);
        state.ResumeTiming();
        Exploder(shown).Do(note, 500, "", false, 0, false);
        state.PauseTiming();
        delete shown;
        pieces = 0;
        for (Node* piece = note->Son()->Son(); piece; piece = piece->Brother())
            ++pieces;
        document.SetDocument(nullptr);
        state.ResumeTiming();
    }
    state.counters["pieces"] = double(pieces);
    state.counters["chars"] = double(length);
}
BENCHMARK(BM_ExplodeIntoPieces)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace
