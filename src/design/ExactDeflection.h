// The deflection U of every span by the method of the rules (TBeamCalc::DeflectionMethod). The
// former rules multiply the bending deflection U0 by their shear factor. The current ones take
// the deflection of a Timoshenko beam, exact: the statics ran with the section's shear
// flexibility E I / (k G A), so its largest deflection is U itself, and the shear part's share
// the statics kept at that point splits U into the bending part (BendingDeflection) and the shear
// part (ShearDeflection). Deflections are mm, downward positive.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"

namespace balka {

// Deflection, its parts and DeflectionUtilisation of every span, from what the statics left in
// BendingDeflection (the largest deflection) and ShearShare.
void ApplyDeflectionMethod(TBeamCalc& calc, const TBeam& beam);

// The factor the check's deflected shape is drawn with: the former rules' shear factor for a span
// of spanCm, 1 for the exact deflection, whose lines hold their shear part already.
float DeflectionLineFactor(const TBeamCalc& calc, float spanCm);

} // namespace balka
