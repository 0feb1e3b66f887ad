// The shear part of a Timoshenko beam's deflection, in the units of the deflection lines: E I
// times the deflection (kg*m3, upward positive) at x metres along the slope from the span's left
// end. With the span's shear flexibility s2 = E I / (k G A) (m2) the shear strain is
// -Q / (k G A), so the shear deflection is -s2 (M(x) - MA (1 - x / L) - MB x / L) between
// supports, that is -s2 M0(x) with M0 the moment of the span simply supported, and
// -s2 (M(x) - M(held end)) on a span with a free end. The cross-section then turns by s2 (MB - MA)
// / L more than the bending line at the supports of a span between them, which is the rotation an
// overhang hanging from it turns with. A span without shear flexibility gives 0 for all of these.
#pragma once

#include "model/Beam.h"

namespace balka {

// M0(x), kg*m: the moment of the span's loads at x with the span simply supported (its RA0).
float SimpleSpanMoment(const TSpan& span, float x);

// E I times the shear deflection at x, for a span between supports or with a free end.
float ShearDeflectionAt(const TSpan& span, float x);

// E I times the rotation of the cross-section less the slope of the bending line (kg*m2), the same
// at both ends of a span between supports.
float SectionRotationShift(const TSpan& span);

} // namespace balka
