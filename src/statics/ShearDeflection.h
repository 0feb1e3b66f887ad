// The shear part of a Timoshenko beam's deflection, in the units of the deflection lines: E I
// times the deflection (kg*m3, upward positive) at x metres along the slope from the span's left
// end. With the span's shear flexibility s2 = E I / (k G A) (m2) the shear strain is
// -Q / (k G A), and the shear deflection is its integral along the span: continuous, also at a
// couple, which steps the moment but not the shear. Between supports it is -s2 (Mq(x) - x Mq(L) /
// L), Mq being the simple span's moment without the couples' steps (Mq(L) = -sum of the couples),
// so that it is 0 at both supports; with a free end it is -s2 (Mq(x) - Mq(held end)). The
// cross-section then turns by s2 (MB - MA - sum of the couples) / L (s2 times the mean shear) more
// than the bending line at the supports of a span between them, which is the rotation an overhang
// hanging from it turns with. A span without shear flexibility gives 0 for all of these.
#pragma once

#include "model/Beam.h"

namespace balka {

// The sum of the span's couples (kg*m, clockwise positive): by this the moment steps over the
// span beyond what its shear adds up to.
float SpanCoupleSum(const TSpan& span);

// E I times the shear deflection at x, for a span between supports or with a free end.
float ShearDeflectionAt(const TSpan& span, float x);

// E I times the rotation of the cross-section less the slope of the bending line (kg*m2), the same
// at both ends of a span between supports.
float SectionRotationShift(const TSpan& span);

} // namespace balka
