// The finder's filter per keystroke (Ctrl+F): the words parsed, every row
// of the map compared, the rows found ordered and worded for the list,
// against one look at each byte of the names it compares.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/gs_find.h"
#include "ui/finder_text.h"

namespace {

// What the list gets after one keystroke of the text.
std::size_t FilterOnce(const std::string& text) {
    const korvane::GsFindQuery query = korvane::ParseGsFind(text);
    std::size_t bytes = 0;
    for (const korvane::GsFound& f : korvane::FindGsParams(query)) bytes += korvane::FinderRowText(f, query).size();
    return bytes;
}

// Each keystroke of "reverb send 3", the box's first list (nothing typed:
// every row) included.
void FinderKeystrokes(benchmark::State& state) {
    const std::string typed = "reverb send 3";
    for (auto _ : state) {
        for (std::size_t n = 0; n <= typed.size(); ++n) benchmark::DoNotOptimize(FilterOnce(typed.substr(0, n)));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (typed.size() + 1)));
}
BENCHMARK(FinderKeystrokes);

// The whole list: nothing typed, every row listed.
void FinderWholeList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FilterOnce(""));
}
BENCHMARK(FinderWholeList);

// One look at each byte of both names of every row, as many times as the
// keystrokes above compare them.
void ScanGsNames(benchmark::State& state) {
    std::string names;
    for (const korvane::GsParam* row : korvane::GsFindRows()) names += std::string(row->NameJa) + row->NameEn;
    constexpr int kKeystrokes = 14;
    for (auto _ : state) {
        unsigned spaces = 0;
        for (int k = 0; k < kKeystrokes; ++k) {
            for (const char c : names) spaces += c == ' ';
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(spaces);
    }
}
BENCHMARK(ScanGsNames);

}  // namespace
