// The arrangements of temporary loads against the all-loaded calculation, on the whole work of
// a command-line calculation with its design inside the process (reading the reference files
// and the project, the statics, the design and the summary): the long 30-span beam with 199 of
// its 200 loads temporary, and the 100-span beam with 1000 temporary loads. Taking the
// arrangements may cost at most half again. The projects are written once into
// dravolit-balka-bench/ in the system's temporary folder, where the README's perf figures of the
// program itself read them. Beside them, the design of another section of the 100-span beam,
// which reads the statics the first design kept, and a first design, which computes them.
#include "BenchBeams.h"
#include "design/DesignCalculation.h"
#include "model/Numbers.h"
#include "project/CommandLine.h"
#include "project/ProjectFile.h"
#include "workspace/ProjectSnapshot.h"
#include "workspace/Workspace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace balka {
namespace {

using namespace bench;

std::filesystem::path BenchProject(void (*build)(Workspace&), bool patterning,
                                   const std::string& name) {
    SetDecimalSeparator(',');
    SilentMainView view;
    NullSink sink;
    Workspace ws(view, sink);
    build(ws);
    ws.Design.Settings.Patterning = patterning;
    ws.Design.Settings.Width = "75";
    ws.Design.Settings.WidthCount = "2";
    ws.Design.Settings.Height = "400";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "dravolit-balka-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + (patterning ? "-on.lvl" : "-off.lvl"));
    WriteProjectFile(file, CollectProject(ws));
    return file;
}

void CalculateFromTheCommandLine(benchmark::State& state, const std::filesystem::path& file,
                                 bool json = false) {
    CommandLineSetup setup;
    setup.Folders = BuildTreeFolders(BALKA_SOURCE_DIR);
    std::vector<std::string> args = {"--calc", file.string()};
    if (json) {
        args.emplace_back("--json");
    }
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(RunCommandLine(args, out, err, setup));
    }
}

template <void (*Build)(Workspace&), bool Patterning, bool Json = false>
void CommandLine(benchmark::State& state, const char* name) {
    CalculateFromTheCommandLine(state, BenchProject(Build, Patterning, name), Json);
}

void BM_CommandLineLongBeamAllLoaded(benchmark::State& state) {
    CommandLine<BuildLongBeamOnePermanent, false>(state, "long30");
}
BENCHMARK(BM_CommandLineLongBeamAllLoaded)->Unit(benchmark::kMillisecond);

void BM_CommandLineLongBeamArranged(benchmark::State& state) {
    CommandLine<BuildLongBeamOnePermanent, true>(state, "long30");
}
BENCHMARK(BM_CommandLineLongBeamArranged)->Unit(benchmark::kMillisecond);

// The same with the JSON of every sample written, as a batch reading JSON Lines asks.
void BM_CommandLineLongBeamAllLoadedJson(benchmark::State& state) {
    CommandLine<BuildLongBeamOnePermanent, false, true>(state, "long30");
}
BENCHMARK(BM_CommandLineLongBeamAllLoadedJson)->Unit(benchmark::kMillisecond);

void BM_CommandLineLongBeamArrangedJson(benchmark::State& state) {
    CommandLine<BuildLongBeamOnePermanent, true, true>(state, "long30");
}
BENCHMARK(BM_CommandLineLongBeamArrangedJson)->Unit(benchmark::kMillisecond);

void BM_CommandLineHundredSpansArrangedJson(benchmark::State& state) {
    CommandLine<BuildHundredSpanBeam, true, true>(state, "hundred");
}
BENCHMARK(BM_CommandLineHundredSpansArrangedJson)->Unit(benchmark::kMillisecond);

void BM_CommandLineHundredSpansAllLoaded(benchmark::State& state) {
    CommandLine<BuildHundredSpanBeam, false>(state, "hundred");
}
BENCHMARK(BM_CommandLineHundredSpansAllLoaded)->Unit(benchmark::kMillisecond);

void BM_CommandLineHundredSpansArranged(benchmark::State& state) {
    CommandLine<BuildHundredSpanBeam, true>(state, "hundred");
}
BENCHMARK(BM_CommandLineHundredSpansArranged)->Unit(benchmark::kMillisecond);

TDesignInput HundredSpanInput(int32_t height) {
    TDesignInput input;
    input.Material = {32, 3, 14000};
    input.Width = 75;
    input.Height = height;
    input.Count = 2;
    return input;
}

// The first design after a recalculation computes the statics it keeps; each iteration clears
// them again. The loads then hold the deflection loads, which the design prepares anew.
void BM_DesignHundredSpansArrangedFirst(benchmark::State& state) {
    SetDecimalSeparator(',');
    SilentMainView view;
    NullSink sink;
    Workspace ws(view, sink);
    BuildHundredSpanBeam(ws);
    ws.Design.Settings.Patterning = true;
    ws.Recalculate();
    for (auto _ : state) {
        ws.Beam.DesignStatics.reset();
        const TDesignOutcome outcome =
            RunDesignCalculation(ws.Beam, ws.BeamCalc, HundredSpanInput(400));
        benchmark::DoNotOptimize(outcome.Lines.data());
    }
}
BENCHMARK(BM_DesignHundredSpansArrangedFirst)->Unit(benchmark::kMillisecond);

// "Расчет" again after an edit of the section: the statics are those the first design kept.
void BM_DesignHundredSpansArrangedAnotherSection(benchmark::State& state) {
    SetDecimalSeparator(',');
    SilentMainView view;
    NullSink sink;
    Workspace ws(view, sink);
    BuildHundredSpanBeam(ws);
    ws.Design.Settings.Patterning = true;
    ws.Recalculate();
    RunDesignCalculation(ws.Beam, ws.BeamCalc, HundredSpanInput(400));
    int32_t height = 400;
    for (auto _ : state) {
        height = height == 400 ? 450 : 400;
        const TDesignOutcome outcome =
            RunDesignCalculation(ws.Beam, ws.BeamCalc, HundredSpanInput(height));
        benchmark::DoNotOptimize(outcome.Lines.data());
    }
}
BENCHMARK(BM_DesignHundredSpansArrangedAnotherSection)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace balka
