// Writes and reads the RTF of a 100,000-unit note: paragraphs of mixed text with a style
// change every few words, accents, tabs and a picture now and then.

#include "toolbox/text/Engine.h"
#include "toolbox/text/TextUnits.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace toolbox::text;

namespace {

constexpr SInt32 kUnits = 100000;

// Built at the first call and then shared by both benchmarks, so neither may change it; it is
// never deleted.
Engine& StyledNote() {
    static Engine* note = [] {
        auto* e = new Engine;
        const char* words[] = {"caf\xC3\xA9 ", "note ",  "\xE2\x80\x9Cquoted\xE2\x80\x9D ",
                               "tab\t",        "plain ", "words ",
                               "here.\r"};
        std::string text;
        std::size_t units = 0;
        // Counts UTF-16 units, not bytes: an é is two bytes but one unit. A pass of the seven
        // words is 41 units, so 2,439 passes give 99,999 and one more word ends at 100,004.
        for (std::size_t i = 0; units < std::size_t(kUnits); ++i) {
            text += words[i % 7];
            units += TextUnits::FromUTF8(words[i % 7]).size();
        }
        e->Put(0, 0, text, kEncodingUTF8, 0, {});
        // Replaces what lies past kUnits with nothing, here the last 4 units.
        e->Put(kUnits, e->Length(), "", kEncodingUTF8, 0, {});
        // Nine units in every 37 turn bold; as 37 and 41 share no factor, the runs start at
        // shifting places in the words.
        for (SInt32 at = 0; at + 20 < kUnits; at += 37)
            e->SetAttributes(at, at + 9, {{FourCC("bold"), std::string(1, '\1')}});
        std::string pict(10, '\0');
        for (SInt32 at = 500; at < kUnits; at += 10000) {
            // The picture goes in at the selection, so an empty one is set first.
            e->SetSelection(at, at);
            e->InsertObject(FourCC("PICT"), pict, Point{10, 10});
        }
        e->ClearUndo();
        return e;
    }();
    return *note;
}

void WriteRTF(benchmark::State& state) {
    Engine& note = StyledNote();
    std::string rtf;
    for (auto _ : state) {
        note.StreamRange(0, note.Length(), FourCC("RTF "), 0, rtf);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.SetItemsProcessed(state.iterations() * note.Length());
}
BENCHMARK(WriteRTF)->Unit(benchmark::kMillisecond);

void ReadRTF(benchmark::State& state) {
    Engine& note = StyledNote();
    std::string rtf;
    note.StreamRange(0, note.Length(), FourCC("RTF "), 0, rtf);
    for (auto _ : state) {
        // A new engine for each read, so its making and destruction are timed too.
        Engine e;
        e.Put(0, 0, rtf, kEncodingUTF8, wePutDetectRTF, {});
        benchmark::DoNotOptimize(e.Length());
    }
    // Counts the note's units, not the bytes of RTF, so the rate compares with WriteRTF.
    state.SetItemsProcessed(state.iterations() * note.Length());
}
BENCHMARK(ReadRTF)->Unit(benchmark::kMillisecond);

} // namespace
