// The envelope is summed in E I times the deflection and scaled by the run at the end.
#include "statics/DeflectionEnvelope.h"

#include "statics/CantileverDeflections.h"
#include "statics/DeflectionArrangements.h"
#include "statics/Deflections.h"
#include "statics/DesignStatics.h"

#include <cstddef>

namespace balka {
namespace {

// The lines scaled by the run, less a free end's own shear deflection from its moment drops.
std::vector<std::vector<float>> Scaled(std::vector<std::vector<float>> lines,
                                       const std::vector<std::vector<float>>& drops,
                                       const TDeflectionRun& run) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<float>& line = lines[i];
        for (std::size_t k = 0; k < line.size(); ++k) {
            line[k] = ScaledDeflection(line[k], run);
            if (run.ShearStiffness > 0 && i < drops.size() && k < drops[i].size()) {
                line[k] -= FreeEndShearDeflection(drops[i][k], run.ShearStiffness);
            }
        }
    }
    return lines;
}

} // namespace

TDeflectionEnvelope BendingDeflectionEnvelope(const TBeam& beam, TDeflectionLoads loads,
                                              const TDeflectionRun& run) {
    const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads, run.ChordShares);
    if (kept != nullptr && kept->Arranged) {
        return {Scaled(kept->Arrangements.Lowest, kept->Arrangements.LowestDrop, run),
                Scaled(kept->Arrangements.Highest, kept->Arrangements.HighestDrop, run)};
    }
    TBeam copy = beam;
    PrepareDeflectionLoads(copy, loads);
    RerunStaticsForDeflection(copy);
    TDeflectionArrangements arrangements = ComputeDeflectionArrangements(copy, run.ChordShares);
    arrangements.Lowest.resize(beam.Spans.size());
    arrangements.Highest.resize(beam.Spans.size());
    return {Scaled(std::move(arrangements.Lowest), arrangements.LowestDrop, run),
            Scaled(std::move(arrangements.Highest), arrangements.HighestDrop, run)};
}

} // namespace balka
