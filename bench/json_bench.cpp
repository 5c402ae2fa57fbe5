#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/json/Bytes.h"
#include "platform/json/Json.h"

namespace {

struct Wide {
    std::map<std::string, int> values;
    JSON_RECORD(Wide, JSON_FIELD(values))
};

Wide MakeWide(int keys) {
    Wide wide;
    for (int k = 0; k < keys; ++k) wide.values["key" + std::to_string(k)] = k;
    return wide;
}

// One object of many keys: the read grows with the key count, not with its square.
void BM_DeserializeWideObject(benchmark::State& state) {
    const std::string text = json::Serialize(MakeWide(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(json::Deserialize<Wide>(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeserializeWideObject)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

void BM_FromBytesWideObject(benchmark::State& state) {
    const json::Bytes bytes = json::ToBytes(MakeWide(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(json::FromBytes<Wide>(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FromBytesWideObject)->Arg(1000)->Arg(10000)->Arg(60000)->Complexity();

void BM_SerializeWideObject(benchmark::State& state) {
    const Wide wide = MakeWide(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(json::Serialize(wide));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SerializeWideObject)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

}  // namespace
