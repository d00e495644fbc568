// Opening and saving a generated document of 100,000 notes (a name, about 80 words of text,
// three values of user attributes and two links each): the reader beside a bare parse of the
// same bytes with callbacks that do nothing, and the writer beside a plain write of the same
// bytes to a stream. Both must stay within a small factor of their bare counterparts and grow
// linearly with the document.

#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// QF_BENCH_NOTES sets another size, to see how the cost grows.
const int kNotes =
    std::getenv("QF_BENCH_NOTES") ? std::atoi(std::getenv("QF_BENCH_NOTES")) : 100000;

std::unique_ptr<Larch> MakeModel() {
    auto model = std::make_unique<Larch>(nullptr);
    for (const char* name : {"Owner", "Status", "Weight"})
        model->Attributes()->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
    return model;
}

const std::string& Document() {
    static const std::string text = [] {
        auto model = MakeModel();
        std::string words;
        for (int w = 0; w < 80; ++w)
            words += w % 9 == 0 ? "caf\xC3\xA9 " : "word ";
        std::vector<Node*> notes;
        {
            StIgnoreChanges ignore(model.get());
            StChanges batch(model.get());
            Node* root = model->Root();
            for (int i = 0; i < kNotes; ++i) {
                Node* parent =
                    i % 10 == 0 || notes.empty() ? root : notes[std::size_t(i / 10 * 10)];
                Node* n = CNode::Create(("Note " + std::to_string(i)).c_str(), parent,
                                        parent->YoungestSon(), 0, 0, false);
                n->SetText(words);
                n->Set("Owner", "owner " + std::to_string(i % 13));
                n->Set("Status", i % 2 ? "open" : "closed");
                n->Set("Weight", std::to_string(i % 100));
                notes.push_back(n);
            }
            for (int i = 0; i < kNotes; ++i)
                for (int k : {1, 7}) {
                    LinkRecord r;
                    r.mSource = notes[std::size_t(i)];
                    r.mDest = notes[std::size_t((i + k) % kNotes)];
                    r.mName = "untitled";
                    model->CreateLink(r);
                }
        }
        std::ostringstream out;
        LarchWriter(model.get()).Write(out);
        return out.str();
    }();
    return text;
}

void Open(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto model = MakeModel();
        LarchReader reader(model->Root(), nullptr, true);
        benchmark::DoNotOptimize(reader.Parse(text));
    }
    state.SetBytesProcessed(state.iterations() * long(text.size()));
}

void BareParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetElementHandler(
            parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
        benchmark::DoNotOptimize(XML_Parse(parser, text.data(), int(text.size()), 1));
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(state.iterations() * long(text.size()));
}

void Save(benchmark::State& state) {
    auto model = MakeModel();
    LarchReader reader(model->Root(), nullptr, true);
    reader.Parse(Document());
    for (auto _ : state) {
        std::ostringstream out;
        LarchWriter(model.get()).Write(out);
        benchmark::DoNotOptimize(out.str().size());
    }
}

void PlainWrite(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        std::ostringstream out;
        out.write(text.data(), long(text.size()));
        benchmark::DoNotOptimize(out.str().size());
    }
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Open)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
