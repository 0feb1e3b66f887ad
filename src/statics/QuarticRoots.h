// Real roots inside an interval of the slope c0 + c1 x + c2 x^2 + c3 x^3 + c4 x^4, the form the
// slope takes under a trapezoidal load of changing intensity. The closed-form cubic gives the
// turning points (zeros of the derivative); between consecutive turning points the quartic is
// monotone, and a sign change there is narrowed by bisection to the last representable float.
// Evenly spaced cut points besides the turning points keep a root from being lost when the
// cubic formula misses a turning point to rounding.
#pragma once

#include "statics/CubicRoots.h"

#include <vector>

namespace balka {

struct TSlopeQuartic {
    float c0 = 0;
    float c1 = 0;
    float c2 = 0;
    float c3 = 0;
    float c4 = 0;
};

float QuarticAt(const TSlopeQuartic& quartic, float x);

// The roots strictly between a and b where the quartic changes sign, ascending.
std::vector<float> QuarticRootsBetween(const TSlopeQuartic& quartic, float a, float b);

} // namespace balka
