// The deflected shape of the whole beam, overhangs included, for the deflection loads left on
// the beam by ComputeDeflections (design mode): E I times the deflection (kg*m3, upward
// positive), scaled to mm by the run, at the samples of a span. Between supports it is the
// span's own line (DeflectionAt); an overhang turns with the rotation of the support it hangs
// from and bends under its own loads; the single cantilever is held level at its fixed end.
// Positions along the slope stand at the same share of the span as the horizontal samples.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

#include <cstddef>
#include <vector>

namespace balka {

// One value per entry of the span's SampleX, in the run's unit; empty when the deflections of
// this span were not computed (a beam whose statics has not run).
std::vector<float> BendingDeflectionLine(const TBeam& beam, const TBeamCalc& calc,
                                         std::size_t spanIndex, const TDeflectionRun& run);

} // namespace balka
