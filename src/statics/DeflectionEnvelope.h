// The deflected shape over every arrangement of temporary loads: at each sample the permanent
// loads' line plus, from each span whose temporary loads are taken, the part of its own line
// that lowers the beam (Lowest) or raises it (Highest). The lines superpose, so these are the
// extremes over all arrangements (statics/DeflectionArrangements.h sums them).
#pragma once

#include "model/Beam.h"
#include "statics/DeflectionRun.h"

#include <vector>

namespace balka {

struct TDeflectionEnvelope {
    // E I times the deflection scaled by the run, upward positive, per span and sample; the
    // shapes of BendingDeflectionLines.
    std::vector<std::vector<float>> Lowest;
    std::vector<std::vector<float>> Highest;
};

// From the deflection statics the design keeps on the beam for these loads, or, when it keeps
// none with the arrangements, computed on a copy of the beam.
TDeflectionEnvelope BendingDeflectionEnvelope(const TBeam& beam, TDeflectionLoads loads,
                                              const TDeflectionRun& run);

} // namespace balka
