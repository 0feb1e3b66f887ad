// Recalculation timings: a long 30-span beam with many loads and holes, and the typical
// two-span floor beam; the long beam also with every load temporary, its arrangements taken and
// not, which should cost at most twice as much when taken.
#include "BenchBeams.h"
#include "model/Numbers.h"
#include "workspace/Workspace.h"

#include <benchmark/benchmark.h>

namespace balka {
namespace {

using namespace bench;

template <void (*Build)(Workspace&)>
void RecalculateRepeatedly(benchmark::State& state, bool patterning = false) {
    SetDecimalSeparator(',');
    SilentMainView view;
    NullSink sink;
    Workspace ws(view, sink);
    Build(ws);
    ws.Design.Settings.Patterning = patterning;
    for (auto _ : state) {
        ws.Recalculate();
        benchmark::DoNotOptimize(ws.Beam.MaxAbsM);
    }
}

void BM_RecalculateLongBeam(benchmark::State& state) {
    RecalculateRepeatedly<BuildLongBeam>(state);
}
BENCHMARK(BM_RecalculateLongBeam)->Unit(benchmark::kMicrosecond);

void BM_RecalculateTypicalBeam(benchmark::State& state) {
    RecalculateRepeatedly<BuildTypicalBeam>(state);
}
BENCHMARK(BM_RecalculateTypicalBeam)->Unit(benchmark::kMicrosecond);

void BM_RecalculateLongBeamTemporaryAllLoaded(benchmark::State& state) {
    RecalculateRepeatedly<BuildLongBeamTemporary>(state, false);
}
BENCHMARK(BM_RecalculateLongBeamTemporaryAllLoaded)->Unit(benchmark::kMicrosecond);

void BM_RecalculateLongBeamTemporaryArranged(benchmark::State& state) {
    RecalculateRepeatedly<BuildLongBeamTemporary>(state, true);
}
BENCHMARK(BM_RecalculateLongBeamTemporaryArranged)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace balka
