// The checksum core's two calls against the cost of handing them their
// input (copying the field texts), which every caller pays anyway.
#include <benchmark/benchmark.h>

#include "core/checksum.h"

namespace {

const korvane::MessageFields kMessage{"40", "00", "7F", "00", "12", "", "", "41"};
const korvane::ByteFields kBytes{"40", "00", "7F", "00", "12", "", ""};

void CopyByteFields(benchmark::State& state) {
    for (auto _ : state) {
        korvane::ByteFields copy = kBytes;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyByteFields);

void CopyMessageFields(benchmark::State& state) {
    for (auto _ : state) {
        korvane::MessageFields copy = kMessage;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(CopyMessageFields);

void CalcCheckSum(benchmark::State& state) {
    for (auto _ : state) {
        korvane::ByteFields copy = kBytes;
        benchmark::DoNotOptimize(korvane::CalcCheckSum(copy));
    }
}
BENCHMARK(CalcCheckSum);

void BuildExclusiveText(benchmark::State& state) {
    for (auto _ : state) {
        korvane::MessageFields copy = kMessage;
        benchmark::DoNotOptimize(korvane::BuildExclusiveText(copy));
    }
}
BENCHMARK(BuildExclusiveText);

}  // namespace

BENCHMARK_MAIN();
