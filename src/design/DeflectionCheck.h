// The deflection check of every span: the limit L/n (2L/n for a span with a free end) or that of
// СП 20 table Д.1, and the deflection with shear deformation from the statics.
// Lengths are along the slope; limits and deflections are millimetres.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"
#include "statics/DeflectionRun.h"

namespace balka {

// The limits, the deflections of the statics for the deflection loads (with the section's shear
// flexibility under the exact method), the deflection U by the rules' method, then the deflected
// shape of every span. Leaves the deflection loads' values in the beam's loads and span terms.
void RunDeflectionCheck(TBeamCalc& calc, TBeam& beam, const TDesignInput& input);
// Sets DeflectionLimit, DeflectionDivisor and LimitLength of every span and resets
// BendingDeflection: l / n, or the limit of СП 20 table Д.1 when the input asks for it, with l
// twice the span for a span with a free end.
void ComputeDeflectionLimits(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input);
// U = [1 + 19.2 (h / l)^2] U0 for every span, h the section height and l the span, both cm,
// and the share of its limit that U uses.
void ApplyShearCorrection(TBeamCalc& calc, const TBeam& beam);
// [1 + 19.2 (h / l)^2] / k, the factor of the shear correction (h and l in cm).
float ShearCorrectionFactor(float heightCm, float spanCm);
// DeflectionLine of every span: the bending line of the statics in mm, turned downward positive
// and multiplied by its span's shear correction factor, as the check treats the span's U0; with
// the arrangements of temporary loads the two edges of their envelope (DeflectionLineMin).
void ComputeDeflectionLines(TBeamCalc& calc, const TBeam& beam, TDeflectionLoads loads);

} // namespace balka
