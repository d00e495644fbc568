// Parsing and evaluating long chains of one operator ("+", "|", "&") and of mixed operators;
// the time per term should stay flat from 1,000 to 100,000 terms.

#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Repeats one term into a long expression, then times either parsing that text or evaluating a
// tree parsed beforehand. The one-line functions near the end fix the operator and term, and each
// registration supplies the term count through the benchmark's range. The same count goes to
// SetItemsProcessed, which makes the reported rate one of terms, comparable across lengths.
std::string Chain(const std::string& op, const std::string& term, std::int64_t terms) {
    std::string text = term;
    // Counting starts at 1 because the text already holds the first term: three terms of "1" with
    // "+" give "1 + 1 + 1", and a count of zero would still give "1".
    for (std::int64_t i = 1; i < terms; ++i)
        text += " " + op + " " + term;
    return text;
}

void Parse(benchmark::State& state, const std::string& op, const std::string& term) {
    const std::string text = Chain(op, term, state.range(0));
    for (auto _ : state) {
        // The tree is destroyed at the end of each iteration, so the time covers freeing it as
        // well as building it.
        std::unique_ptr<AAValue> root(AgentActionExpressionParser::Parse(text, false));
        benchmark::DoNotOptimize(root.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Evaluate(benchmark::State& state, const std::string& op, const std::string& term) {
    // Parsed once, outside the loop, so only Get is timed.
    const std::unique_ptr<AAValue> root(
        AgentActionExpressionParser::Parse(Chain(op, term, state.range(0)), false));
    std::vector<std::string> groups;
    for (auto _ : state)
        benchmark::DoNotOptimize(root->Get(nullptr, std::string(), groups));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ParsePlus(benchmark::State& state) { Parse(state, "+", "1"); }
void EvaluatePlus(benchmark::State& state) { Evaluate(state, "+", "1"); }
// A false term leaves "|" undecided until the last one, so even an evaluation that stops early has
// to go through the whole chain; "true" does the same for "&" below.
void ParseOr(benchmark::State& state) { Parse(state, "|", "0"); }
void EvaluateOr(benchmark::State& state) { Evaluate(state, "|", "0"); }
void ParseAnd(benchmark::State& state) { Parse(state, "&", "true"); }
void EvaluateAnd(benchmark::State& state) { Evaluate(state, "&", "true"); }
// Each counted term is itself a product, so 1,000 terms hold 2,000 numbers, 1,000 multiplications
// and 999 additions.
void ParseMixed(benchmark::State& state) { Parse(state, "+", "2 * 3"); }
void EvaluateMixed(benchmark::State& state) { Evaluate(state, "+", "2 * 3"); }

} // namespace

BENCHMARK(ParsePlus)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluatePlus)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOr)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateOr)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAnd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateAnd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseMixed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateMixed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
