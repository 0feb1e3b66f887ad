// A load whose intensity varies linearly along its length (the trapezoidal kind, a triangle when
// one end value is 0), in the statics' units: positions in metres along the slope from the
// span's left end, intensities in kg per metre across the axis. Every integral the statics takes
// over such a load has a kernel that is a polynomial of degree 3 at most in the load's position
// (end moments, reactions, moments, slopes and deflections), so the integrand has degree 4 and
// the three-point Gauss-Legendre rule, exact up to degree 5, gives it without approximation.
#pragma once

#include "model/Beam.h"

namespace balka {

struct TLinearLoad {
    float S = 0;  // start, m
    float E = 0;  // end, m
    float W1 = 0; // intensity at S, kg/m
    float W2 = 0; // intensity at E, kg/m
};

// The load over [SlopeStart, SlopeStart + SlopeLength], as the span terms and deflections see it.
TLinearLoad SlopeLinearLoad(const TLoad& load);

// The load over [D, E], its horizontal start and end converted by the caller, as the forces along
// the span see every part-span load.
TLinearLoad LinearLoadBetween(const TLoad& load, float D, float E);

float IntensityAt(const TLinearLoad& load, float xi);

// The integral of w(xi) * kernel(xi) over [from, to], a part of [S, E]; exact for a kernel that is
// a polynomial of degree 4 at most.
template <class Kernel>
float IntegrateLoad(const TLinearLoad& load, float from, float to, Kernel kernel) {
    const float half = (to - from) / 2;
    const float middle = from + half;
    const float offset = 0.7745966692f * half; // sqrt(3/5) of the half-length
    const float outer = IntensityAt(load, middle - offset) * kernel(middle - offset) +
                        IntensityAt(load, middle + offset) * kernel(middle + offset);
    const float inner = IntensityAt(load, middle) * kernel(middle);
    return half * (5 * outer + 8 * inner) / 9;
}

// The resultant of the part of the load over [S, to], kg.
float LoadUpTo(const TLinearLoad& load, float to);

// The moment about x of the part of the load over [S, to], kg*m (to <= x).
float MomentUpTo(const TLinearLoad& load, float to, float x);

} // namespace balka
