// The deflection check of every span: the limit L/n (2L/n for a span with a free end) or that of
// СП 20 table Д.1, and the deflection with shear deformation. Under the former rules it comes
// from the bending deflection U0 of the statics: a span between supports takes the factor
// [1 + 19.2 (h / l)^2], the shear part of a simple span under a uniform load; a span with a free
// end (an overhang or the single cantilever) adds instead its own exact shear deflection
// (M(x) - M(support)) / (k G A), k = 5/6, G = E / 20, A = b h, with its sign: an overhang lifted
// by the span behind it comes down by it. Where supports settle or spring, the factor applies to
// the beam's bending alone: U = chord + f (V - chord), chord the line through the displaced
// supports, which the statics gives as f U0 with U0 the largest |V - (1 - 1 / f) chord|. The
// exact deflection comes from the statics whole. Lengths are along the slope; limits and
// deflections are millimetres.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"
#include "statics/DeflectionRun.h"

#include <vector>

namespace balka {

// A span with a free end: an overhang or the single cantilever (span types 4 and 5).
bool HasFreeEnd(const TSpan& span);
// The limits, the deflections of the statics for the deflection loads (with the section's shear
// flexibility under the exact method), the deflection U by the rules' method, then the deflected
// shape of every span. Leaves the deflection loads' values in the beam's loads and span terms.
void RunDeflectionCheck(TBeamCalc& calc, TBeam& beam, const TDesignInput& input);
// Sets DeflectionLimit, DeflectionDivisor and LimitLength of every span and resets
// BendingDeflection: l / n, or the limit of СП 20 table Д.1 when the input asks for it, with l
// twice the span for a span with a free end.
void ComputeDeflectionLimits(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input);
// U = [1 + 19.2 (h / l)^2] U0 for every span between supports, h the section height and l the
// span, both cm; U = |U0 + Uсдв| for a span with a free end, U0 taken downward positive, and
// its ShearDeflection Uсдв; the share of its limit that U uses.
void ApplyShearCorrection(TBeamCalc& calc, const TBeam& beam);
// The shear modulus G = E / 20 (MPa), the area A = b h (cm2) and k G A of the section in calc.
float ShearModulus(const TBeamCalc& calc);
float SectionArea(const TBeamCalc& calc);
float ShearStiffness(const TBeamCalc& calc);
// k of the shear deflection of a free end: 5/6 for a rectangular section.
constexpr float FreeEndShearFactor = 5.0f / 6.0f;
// [1 + 19.2 (h / l)^2] / k, the factor of the shear correction (h and l in cm).
float ShearCorrectionFactor(float heightCm, float spanCm);

// The shear correction multiplies the beam's own bending, not the displacement of its supports:
// U = chord + f (V - chord) = f (V - (1 - 1 / f) chord), so the statics takes that share of the
// supports' line off before it seeks the largest value and draws the line. A span with a free
// end takes no factor but its own shear deflection, so nothing of its line is left out. One
// share per span, for the section of calc.
std::vector<float> ChordShares(const TBeamCalc& calc, const TBeam& beam);
// DeflectionLine of every span: the bending line of the statics in mm, turned downward positive,
// multiplied by its span's shear correction factor or, with a free end, with its own shear
// deflection added, as the check treats the span's U0; with the arrangements of temporary loads
// the two edges of their envelope (DeflectionLineMin).
void ComputeDeflectionLines(TBeamCalc& calc, const TBeam& beam, TDeflectionLoads loads);

} // namespace balka
