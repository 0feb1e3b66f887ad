// The guard between the statics and everything that reads it: a moment, a shear or an extreme
// that is not a finite number must never reach a drawing, a check or a report.
#pragma once

#include "model/Beam.h"

namespace balka {

// True when every end moment, support term, sampled shear and moment, span extreme, hole-zone
// force and beam maximum the statics wrote is a finite number.
bool StaticsAreFinite(const TBeam& beam);

} // namespace balka
