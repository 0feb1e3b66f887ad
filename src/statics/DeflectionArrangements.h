// The arrangement of the temporary loads that bends each span most, for the deflection loads
// (F, or F x Kd for the long-term deflections). Deflections are linear in the loads, so at every
// point the worst value is the all-loaded one less the contributions that ease it; the point and
// direction of the largest such value name the span's arrangement, whose exact deflection the
// usual computation then gives. Points: the samples of a span between supports, the free end of
// an overhang. A beam of one span has only the all-loaded arrangement to take. The search reads
// the bending deflection alone, the same for every section; an overhang's own shear deflection
// depends on the section and is added to the arrangement found.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

#include <vector>

namespace balka {

// One arrangement per span; needs the statics of the beam (nodes, types, samples).
std::vector<TArrangement> WorstDeflectionArrangements(const TBeam& beam, TDeflectionLoads loads);

// After the all-loaded deflections are in calc: every span whose worst arrangement is another
// one gets that arrangement's deflection, computed on a copy of the beam; every span's
// DeflectionArrangement is set. Does nothing unless the beam uses the arrangements.
void ApplyDeflectionArrangements(const TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads,
                                 const TDeflectionRun& run);

} // namespace balka
