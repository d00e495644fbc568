// A 1 MB note with N style runs (N = 10,000 and 100,000) and 10,000 text links converted to
// HTML, beside a plain copy of its UTF-8 text. The time per run (items_per_second) should
// stay near flat as N grows.

#include "../tests/export/RecordingExporter.h"
#include "export/ExportTemplate.h"
#include "export/Exporter.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/LinkRecord.h"
#include "model/StyleElement.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Builds one note with style runs and links spread evenly over its text, then times its whole
// conversion for each run count. Convert makes its Document once, ahead of the timed loop, and a
// new HTMLMarkup on every pass. PlainCopy times copying the same string, as a floor to compare
// against.
constexpr long kTextSize = 1 << 20;
constexpr long kLinks = 10000;

std::string MakeText() {
    static const char kLine[] = "Words of a note, some caf\xC3\xA9 & <more> words.\r";
    std::string text;
    while (long(text.size()) < kTextSize)
        text += kLine;
    // The loop stops at 23,832 lines of 44 bytes, so this only shortens. The cut falls 11 bytes
    // into a line, clear of the two-byte é; another line or size could split it.
    text.resize(kTextSize - 1);
    return text;
}

struct Document {
    // Declared first, since the initialisers below use it.
    Larch larch{nullptr};
    Node* note = CNode::Create("Note", larch.Root(), nullptr, 0, 0, true);
    Node* other = CNode::Create("Other", larch.Root(), nullptr, 0, 0, true);
    RecordingExporter exporter{&larch};
    ExportTemplate tmpl{std::string(), &exporter, nullptr};
    explicit Document(long runs) {
        note->SetText(MakeText());
        // Positions count UTF-16 units, not bytes: é is two bytes but one unit, so 1,048,575 bytes
        // give 1,024,744 units.
        const long units = long(UTF8Text::ToUTF16(note->GetText()).size());
        std::vector<StyleElement> styles;
        for (long i = 0; i < runs; ++i) {
            StyleElement run;
            // Whole-number step: 102 units for 10,000 runs, 10 for 100,000. More runs than units
            // would put every start at 0.
            run.SetStart(i * (units / runs));
            // Bold flips at each run, so neighbouring runs always differ in style.
            run.SetBold(i % 2);
            run.SetItalic(i % 3 == 0);
            styles.push_back(run);
        }
        note->GetContent()->SetStyle(styles);
        for (long i = 0; i < kLinks; ++i) {
            LinkRecord r;
            r.mSource = note;
            r.mDest = other;
            // Starts lie 102 units apart, so links of five units never overlap.
            r.mSourceStart = i * (units / kLinks);
            r.mSourceLength = 5;
            larch.CreateLink(r);
        }
    }
};

void Convert(benchmark::State& state) {
    Document document(state.range(0));
    for (auto _ : state) {
        HTMLMarkup markup(document.note, document.note, &document.tmpl, 0);
        benchmark::DoNotOptimize(markup.ToString().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlainCopy(benchmark::State& state) {
    const std::string text = MakeText();
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * long(text.size()));
}

} // namespace

BENCHMARK(Convert)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
