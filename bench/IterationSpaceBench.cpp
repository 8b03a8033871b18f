// Walks over iteration spaces of the largest generated ranges: sparse data with the presence test,
// fully populated data with the presence test, and a dense space without it.

#include <benchmark/benchmark.h>

#include "rules/runtime/IndexPrefixSet.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/RtInternalIdentifier.h"

using namespace quarinrules_54_0;

namespace {

int64_t walk(const IterationSpace& space) {
    int64_t count = 0;
    IterationCursor cursor = space.begin();
    IterationState state;
    while (cursor.hasNext()) {
        cursor.next(state);
        ++count;
    }
    return count;
}

// Three parcel rows of 99,999, each with one use entry of 99.
void BM_SparsePresence(benchmark::State& st) {
    IndexPrefixSet index;
    for (int row : {17, 4711, 99999}) {
        index.addIdentifier(RtInternalIdentifier("E", {1, 1, row, 1}, -2));
    }
    for (auto _ : st) {
        IterationSpace space({-2, 1, 1, 1, 1}, {-2, 1, 1, 99999, 99}, &index, -1);
        benchmark::DoNotOptimize(walk(space));
    }
}
BENCHMARK(BM_SparsePresence);

// Every one of 99,999 rows present, one use entry each.
void BM_FullPresence(benchmark::State& st) {
    IndexPrefixSet index;
    for (int row = 1; row <= 99999; ++row) {
        index.addIdentifier(RtInternalIdentifier("E", {1, 1, row, 1}, -2));
    }
    for (auto _ : st) {
        IterationSpace space({-2, 1, 1, 1, 1}, {-2, 1, 1, 99999, 99}, &index, -1);
        st.counters["states"] = double(walk(space));
    }
}
BENCHMARK(BM_FullPresence)->Unit(benchmark::kMillisecond);

// 99,999 rows of 99 entries walked without a presence test.
void BM_DenseNoIndex(benchmark::State& st) {
    for (auto _ : st) {
        IterationSpace space({-2, 1, 1, 1, 1}, {-2, 1, 1, 99999, 99});
        st.counters["states"] = double(walk(space));
    }
}
BENCHMARK(BM_DenseNoIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
