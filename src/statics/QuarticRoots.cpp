// Roots of the quartic slope by turning points and bisection, all in 32-bit floats.
#include "statics/QuarticRoots.h"

#include <algorithm>
#include <cstddef>

namespace balka {
namespace {

// Cut points besides the turning points: one per 1/16 of the interval.
constexpr int kEvenCuts = 16;
// Far more halvings than a float has bits: the loop ends when the bracket stops shrinking.
constexpr int kMaxHalvings = 200;

float Bisect(const TSlopeQuartic& quartic, float lo, float hi, float valueLo) {
    for (int step = 0; step < kMaxHalvings; ++step) {
        const float middle = lo + (hi - lo) / 2;
        if (middle <= lo || middle >= hi) {
            break;
        }
        const float value = QuarticAt(quartic, middle);
        if (value == 0) {
            return middle;
        }
        if ((value < 0) == (valueLo < 0)) {
            lo = middle;
            valueLo = value;
        } else {
            hi = middle;
        }
    }
    return lo + (hi - lo) / 2;
}

} // namespace

float QuarticAt(const TSlopeQuartic& quartic, float x) {
    return (((quartic.c4 * x + quartic.c3) * x + quartic.c2) * x + quartic.c1) * x + quartic.c0;
}

std::vector<float> QuarticRootsBetween(const TSlopeQuartic& quartic, float a, float b) {
    std::vector<float> cuts{a, b};
    for (int i = 1; i < kEvenCuts; ++i) {
        cuts.push_back(a + (b - a) * static_cast<float>(i) / kEvenCuts);
    }
    const TSlopeCubic derivative{quartic.c1, 2 * quartic.c2, 3 * quartic.c3, 4 * quartic.c4};
    for (const float turn : SolveCubic(derivative)) {
        if (turn > a && turn < b) {
            cuts.push_back(turn);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<float> roots;
    float valueLo = QuarticAt(quartic, cuts.front());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float lo = cuts[i];
        const float hi = cuts[i + 1];
        const float valueHi = QuarticAt(quartic, hi);
        if (valueHi == 0 && hi < b) {
            roots.push_back(hi);
        } else if ((valueLo < 0 && valueHi > 0) || (valueLo > 0 && valueHi < 0)) {
            roots.push_back(Bisect(quartic, lo, hi, valueLo));
        }
        valueLo = valueHi;
    }
    return roots;
}

} // namespace balka
