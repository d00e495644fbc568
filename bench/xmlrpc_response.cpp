// Reading XML-RPC answers: an array of N values and a struct of N members, each handed to
// the call as a response body, at 10,000 and 100,000 entries. The time must grow with the
// size, not faster: from 10,000 to 100,000 at most eleven times. Beside each, the XML reader
// alone on the same body.

#include "exchange/XmlRpc.h"
#include "foundation/XMLReader.h"
#include "toolbox/net/LHTTPMessage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

std::string Answer(const std::string& value) {
    return "<?xml version=\"1.0\"?>\n<methodResponse>\n<params>\n<param>\n<value>" + value +
           "</value>\n</param>\n</params>\n</methodResponse>\n";
}

std::string ArrayAnswer(long count) {
    std::string values;
    for (long i = 0; i < count; ++i)
        values += "<value><string>entry " + std::to_string(i) +
                  " caf\xC3\xA9 &amp; more</string></value>\n";
    return Answer("<array><data>\n" + values + "</data></array>");
}

std::string StructAnswer(long count) {
    std::string members;
    char name[32];
    for (long i = 0; i < count; ++i) {
        // Names in the order a server would send them, which is not always sorted.
        std::snprintf(name, sizeof name, "m%08ld", (i * 7919) % count);
        members += "<member><name>" + std::string(name) + "</name><value><string>value " +
                   std::to_string(i) + "</string></value></member>\n";
    }
    return Answer("<struct>\n" + members + "</struct>");
}

void Read(benchmark::State& state, const std::string& body) {
    LHTTPMessage answer;
    answer.SetMessageBody(body);
    for (auto _ : state) {
        XmlRpc call("http://127.0.0.1/RPC2");
        call.Response(&answer);
        benchmark::DoNotOptimize(call.GetArray().size() + call.GetResults().GetMembers().size());
    }
    state.counters["bytes"] = double(body.size());
}

// The bare counterpart: the same body through the XML reader alone, which builds the tree
// the call then walks.
void Parse(benchmark::State& state, const std::string& body) {
    for (auto _ : state) {
        XMLReader reader;
        benchmark::DoNotOptimize(reader.Parse(body));
    }
}

void BM_ArrayAnswer(benchmark::State& state) { Read(state, ArrayAnswer(state.range(0))); }
void BM_ArrayParseOnly(benchmark::State& state) { Parse(state, ArrayAnswer(state.range(0))); }
void BM_StructParseOnly(benchmark::State& state) { Parse(state, StructAnswer(state.range(0))); }
void BM_StructAnswer(benchmark::State& state) { Read(state, StructAnswer(state.range(0))); }

} // namespace

BENCHMARK(BM_ArrayAnswer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructAnswer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayParseOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructParseOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
