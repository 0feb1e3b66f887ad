// Design timings on the long 30-span beam: one calculation of a section under the former rules
// and under СП 64 with its exact deflection (each also with the arrangements of temporary
// loads), and one selection over a catalogue of 40 widths by 40 heights, every size available
// (1600 candidates), under each rules. Each is the first after a recalculation: the statics the
// design keeps on the beam are cleared before every iteration.
#include "BenchBeams.h"
#include "design/DesignCalculation.h"
#include "design/SectionSelection.h"
#include "model/Numbers.h"
#include "refdata/LvlClasses.h"
#include "workspace/Workspace.h"

#include <benchmark/benchmark.h>

namespace balka {
namespace {

using bench::LongBeamBench;

TDesignInput LongBeamInput() {
    TDesignInput input;
    input.Material = {32, 3, 14000};
    input.Width = 75;
    input.Height = 400;
    input.Count = 2;
    return input;
}

// The same section of LVL 1/К45 under the current rules.
TDesignInput CurrentRulesInput() {
    TDesignInput input = LongBeamInput();
    input.Norms = TDesignNorms::Sp64;
    input.Material = LvlClassAt(0).Values;
    return input;
}

SectionCatalogue SquareCatalogue(int32_t sizes) {
    SectionCatalogue catalogue;
    for (int32_t i = 0; i < sizes; ++i) {
        catalogue.Widths.push_back(30 + 5 * i);
        catalogue.Heights.push_back(100 + 20 * i);
    }
    catalogue.Marks.assign(static_cast<size_t>(sizes),
                           std::vector<SizeMark>(static_cast<size_t>(sizes), SizeMark::Available));
    return catalogue;
}

void BM_DesignCalculationLongBeam(benchmark::State& state) {
    LongBeamBench fixture;
    Workspace& ws = fixture.Ws;
    const TDesignInput input = LongBeamInput();
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const TDesignOutcome outcome = RunDesignCalculation(ws.Beam, ws.BeamCalc, input);
        benchmark::DoNotOptimize(outcome.Lines.data());
    }
}
BENCHMARK(BM_DesignCalculationLongBeam)->Unit(benchmark::kMicrosecond);

void BM_DesignCalculationLongBeamCurrentRules(benchmark::State& state) {
    LongBeamBench fixture;
    Workspace& ws = fixture.Ws;
    const TDesignInput input = CurrentRulesInput();
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const TDesignOutcome outcome = RunDesignCalculation(ws.Beam, ws.BeamCalc, input);
        benchmark::DoNotOptimize(outcome.Lines.data());
    }
}
BENCHMARK(BM_DesignCalculationLongBeamCurrentRules)->Unit(benchmark::kMicrosecond);

// The same with the arrangements taken: the deflected shape becomes their envelope, one more
// deflection line per span.
void BM_DesignCalculationLongBeamArranged(benchmark::State& state) {
    bench::ArrangedLongBeamBench fixture;
    Workspace& ws = fixture.Ws;
    const TDesignInput input = LongBeamInput();
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const TDesignOutcome outcome = RunDesignCalculation(ws.Beam, ws.BeamCalc, input);
        benchmark::DoNotOptimize(outcome.Lines.data());
    }
}
BENCHMARK(BM_DesignCalculationLongBeamArranged)->Unit(benchmark::kMicrosecond);

void BM_DesignCalculationLongBeamArrangedCurrentRules(benchmark::State& state) {
    bench::ArrangedLongBeamBench fixture;
    Workspace& ws = fixture.Ws;
    const TDesignInput input = CurrentRulesInput();
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const TDesignOutcome outcome = RunDesignCalculation(ws.Beam, ws.BeamCalc, input);
        benchmark::DoNotOptimize(outcome.Lines.data());
    }
}
BENCHMARK(BM_DesignCalculationLongBeamArrangedCurrentRules)->Unit(benchmark::kMicrosecond);

void BM_Selection40x40LongBeam(benchmark::State& state) {
    LongBeamBench fixture;
    Workspace& ws = fixture.Ws;
    const TDesignInput input = LongBeamInput();
    const SectionCatalogue catalogue = SquareCatalogue(40);
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const SelectionChartData chart =
            RunSelection({ws.Beam, ws.BeamCalc, input, fixture.Sink}, catalogue);
        benchmark::DoNotOptimize(chart.Codes.data());
    }
}
BENCHMARK(BM_Selection40x40LongBeam)->Unit(benchmark::kMillisecond);

// The exact deflection depends on the section's height: 40 deflection shapes instead of one.
void BM_Selection40x40LongBeamCurrentRules(benchmark::State& state) {
    LongBeamBench fixture;
    Workspace& ws = fixture.Ws;
    const TDesignInput input = CurrentRulesInput();
    const SectionCatalogue catalogue = SquareCatalogue(40);
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const SelectionChartData chart =
            RunSelection({ws.Beam, ws.BeamCalc, input, fixture.Sink}, catalogue);
        benchmark::DoNotOptimize(chart.Codes.data());
    }
}
BENCHMARK(BM_Selection40x40LongBeamCurrentRules)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace balka
