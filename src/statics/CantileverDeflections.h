// Deflections of the free ends: an overhang at the beam's left or right end, turned with the
// rotation of the support it hangs from, and the single cantilever held at one end. Positions
// are metres along the slope; the result is |V| (E I times the deflection, kg*m3), scaled to mm
// in the design mode, and goes to the overhang span's record. With shear flexibility the free end
// adds its shear deflection and an overhang turns with the cross-section over its support.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

namespace balka {

// V at the free end (E I times the deflection, kg*m3, upward positive) of the left overhang,
// from the rotation theta1 (E I times it) at the start of span 1, and of the right overhang,
// from thetaA at the start of span n - 2.
float LeftOverhangTip(const TBeam& beam, float theta1);
float RightOverhangTip(const TBeam& beam, float thetaA);

// Span 0 overhangs to the left of span 1, whose StartSlope must be computed already.
void LeftCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);

// Span n - 1 overhangs to the right of span n - 2, whose StartSlope must be computed already.
void RightCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);

// One span with a free end; MaxDeflectionX is set to the free end (0 or L).
void SingleCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);

} // namespace balka
