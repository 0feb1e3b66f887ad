// The envelope is summed in E I times the deflection and scaled by the run at the end.
#include "statics/DeflectionEnvelope.h"

#include "statics/DeflectionArrangements.h"
#include "statics/Deflections.h"
#include "statics/DesignStatics.h"

namespace balka {
namespace {

std::vector<std::vector<float>> Scaled(std::vector<std::vector<float>> lines,
                                       const TDeflectionRun& run) {
    for (std::vector<float>& line : lines) {
        for (float& value : line) {
            value = ScaledDeflection(value, run);
        }
    }
    return lines;
}

} // namespace

TDeflectionEnvelope BendingDeflectionEnvelope(const TBeam& beam, TDeflectionLoads loads,
                                              const TDeflectionRun& run) {
    const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads, run.ChordShares);
    if (kept != nullptr && kept->Arranged) {
        return {Scaled(kept->Arrangements.Lowest, run), Scaled(kept->Arrangements.Highest, run)};
    }
    TBeam copy = beam;
    PrepareDeflectionLoads(copy, loads);
    RerunStaticsForDeflection(copy);
    TDeflectionArrangements arrangements = ComputeDeflectionArrangements(copy, run.ChordShares);
    arrangements.Lowest.resize(beam.Spans.size());
    arrangements.Highest.resize(beam.Spans.size());
    return {Scaled(std::move(arrangements.Lowest), run),
            Scaled(std::move(arrangements.Highest), run)};
}

} // namespace balka
