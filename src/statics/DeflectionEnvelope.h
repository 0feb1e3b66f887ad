// The deflected shape over every arrangement of temporary loads: at each sample the permanent
// loads' line plus, from each span whose temporary loads are taken, the part of its own line
// that lowers the beam (Lowest) or raises it (Highest). The lines superpose, so these are the
// extremes over all arrangements, with one line of the whole beam per span that carries
// temporary loads, computed from those loads alone.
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

TDeflectionEnvelope BendingDeflectionEnvelope(const TBeam& beam, TDeflectionLoads loads,
                                              const TDeflectionRun& run);

} // namespace balka
