// The forces in the holes' zones of influence over every arrangement of the temporary loads:
// the same zones and rules as the all-loaded hole-zone forces, read from the envelopes (the
// larger magnitude of the largest and smallest value at each sample, both sides of a sample for
// the shear), and the arrangement that gives each zone's moment and shear.
#pragma once

#include "model/Beam.h"

namespace balka {

// Rewrites ZoneMaxM, ZoneMaxQ and their arrangements of every hole; needs the envelopes.
void ComputeHoleZoneEnvelope(TBeam& beam);

} // namespace balka
