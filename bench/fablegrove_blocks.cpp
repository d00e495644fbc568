// Writing and reading the sibling format's data fork in memory for documents of 3,000 and
// 30,000 notes (a name, about 80 words of text, a link and three keywords each; half the
// notes in one flat container). The cost must grow linearly: the larger document at most
// eleven times the smaller.

#include "exchange/FgvFile.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

std::unique_ptr<Hypertext> MakeDocument(int notes) {
    auto h = std::make_unique<Hypertext>(nullptr);
    StChanges batch(h.get());
    std::vector<std::string> keywords;
    for (int k = 0; k < 20; ++k) {
        keywords.push_back("kw" + std::to_string(k));
        h->Attributes()->CreateBasicAttribute(keywords.back(), "Fablegrove", false, 0);
    }
    std::string text;
    for (int w = 0; w < 80; ++w)
        text += "word" + std::to_string(w % 13) + " ";
    Node* root = h->Root();
    Node* container = Node::Create(h.get());
    root->AddSon(container);
    Node* previous = container;
    for (int i = 1; i < notes; ++i) {
        Node* n = Node::Create(h.get());
        (i % 2 ? container : root)->AddSon(n);
        n->SetName("note " + std::to_string(i));
        n->SetPosition(i % 100, i / 100);
        n->GetContent()->SetText(text);
        for (int k = 0; k < 3; ++k)
            n->SetLong(keywords[std::size_t((i + k * 7) % 20)], 1);
        LinkRecord record;
        record.mSource = n;
        record.mDest = previous;
        record.mSourceStart = 5;
        record.mSourceLength = 4;
        new FgvLink(record);
        previous = n;
    }
    return h;
}

Hypertext& Document(int notes) {
    static std::map<int, std::unique_ptr<Hypertext>> documents;
    auto& d = documents[notes];
    if (!d)
        d = MakeDocument(notes);
    return *d;
}

void BM_WriteBlocks(benchmark::State& state) {
    Hypertext& h = Document(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FgvFile::WriteDataFork(h).fork.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadBlocks(benchmark::State& state) {
    const std::string fork = FgvFile::WriteDataFork(Document(int(state.range(0)))).fork;
    for (auto _ : state) {
        // Making and tearing down the document are not the read.
        state.PauseTiming();
        auto larch = std::make_unique<Larch>(nullptr);
        state.ResumeTiming();
        FgvFile::ReadDataFork(larch.get(), fork);
        benchmark::DoNotOptimize(larch->Root());
        state.PauseTiming();
        larch.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_WriteBlocks)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBlocks)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
