// Deflections of the free ends: an overhang at the beam's left or right end, turned with the
// rotation of the support it hangs from, and the single cantilever held at one end. Positions
// are metres along the slope; the result is |V| (E I times the deflection, kg*m3), scaled to mm
// in the design mode, and goes to the overhang span's record with its direction and the moment
// drop M(x) - M(support) at the free end, from which the former rules add the span's own shear
// deflection (M(x) - M(support)) / (k G A). A free end is statically determinate: its moments
// come from its own loads alone. With shear flexibility (the exact deflection) the free end adds
// its shear deflection itself and an overhang turns with the cross-section over its support.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

namespace balka {

// M(x) - M(support) at x m along the slope from the left end of a span with a free end (type 4
// or 5), kg*m: the moment of its own loads between x and the free end, less that at the support.
// Sagging positive, so downward loads give a drop of 0 at the support and above 0 elsewhere.
float FreeEndMomentDrop(const TSpan& span, float x);

// The shear deflection in mm, downward positive, of a moment drop (kg*m) over the section's
// k G A (MPa x cm2): 1 kg*m / (1 MPa x 1 cm2) = 1 kg*m / 10 kg = 0,1 m = 100 mm.
float FreeEndShearDeflection(float momentDrop, float shearStiffness);

// V at the free end (E I times the deflection, kg*m3, upward positive) of the left overhang,
// from the rotation theta1 (E I times it) at the start of span 1, and of the right overhang,
// from thetaA at the start of span n - 2.
float LeftOverhangTip(const TBeam& beam, float theta1);
float RightOverhangTip(const TBeam& beam, float thetaA);

// Span 0 overhangs to the left of span 1, whose StartSlope must be computed already.
void LeftCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);

// Span n - 1 overhangs to the right of span n - 2, whose StartSlope must be computed already.
void RightCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);

// One span with a free end; MaxDeflectionX is set to the free end (0 or L). Held level at its
// other end, it always bends downward.
void SingleCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);

} // namespace balka
