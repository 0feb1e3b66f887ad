// Cubic roots. The hyperbolic functions use the base 2.7183 rather than e, and the cube root of
// the double-root case is a power with the float exponent 0.3333333432674408 applied to the
// magnitude, the sign put back afterwards (a power of a negative base has no real value).
// Each function of the C library is taken in double and rounded once to a float: the C libraries'
// float functions round a few percent of their arguments differently (glibc against the
// WebAssembly build's), while their double results lie so close to the exact value that both
// round to the same float, and to the float the exact value rounds to.
#include "statics/CubicRoots.h"

#include <algorithm>
#include <cmath>

namespace balka {
namespace {

constexpr float TwoPiOverThree = 2.0943952f;
constexpr float HyperbolicBase = 2.7183f;
constexpr float OneThird = 0.3333333432674408f;

float Sign(float z) {
    return z < 0 ? -1.0f : 1.0f;
}

float Acos(float x) {
    return static_cast<float>(std::acos(static_cast<double>(x)));
}

float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

float Log(float x) {
    return static_cast<float>(std::log(static_cast<double>(x)));
}

float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

} // namespace

std::vector<float> SolveCubic(const TSlopeCubic& cubic) {
    const float A = cubic.c2 / cubic.c3;
    const float B = cubic.c1 / cubic.c3;
    const float C = cubic.c0 / cubic.c3;
    const float Q = (A * A - 3 * B) / 9;
    const float Z = (2 * A * A * A - 9 * A * B + 27 * C) / 54;
    const float D = Q * Q * Q - Z * Z;
    if (D > 0) {
        // Rounding can put the ratio a hair past 1 although D > 0; the root is then double.
        const float ratio = std::clamp(Z / std::sqrt(Q * Q * Q), -1.0f, 1.0f);
        const float t = Acos(ratio) / 3;
        const float root = std::sqrt(Q);
        return {-2 * root * Cos(t) - A / 3, -2 * root * Cos(t + TwoPiOverThree) - A / 3,
                -2 * root * Cos(t - TwoPiOverThree) - A / 3};
    }
    if (D < 0 && Q > 0) {
        const float k = std::fabs(Z) / std::sqrt(Q * Q * Q);
        const float t = Log(k + std::sqrt(k * k - 1)) / 3;
        const float cosh = (Pow(HyperbolicBase, t) + Pow(HyperbolicBase, -t)) / 2;
        return {-2 * Sign(Z) * std::sqrt(Q) * cosh - A / 3};
    }
    if (D < 0 && Q < 0) {
        const float absQ = std::fabs(Q);
        const float k = std::fabs(Z) / std::sqrt(absQ * absQ * absQ);
        const float t = Log(k + std::sqrt(k * k + 1)) / 3;
        const float sinh = (Pow(HyperbolicBase, t) - Pow(HyperbolicBase, -t)) / 2;
        return {-2 * Sign(Z) * std::sqrt(absQ) * sinh - A / 3};
    }
    if (D == 0) {
        const float m = Sign(Z) * Pow(std::fabs(Z), OneThird);
        return {-2 * m - A / 3, m - A / 3};
    }
    return {}; // D < 0 and Q = 0
}

} // namespace balka
