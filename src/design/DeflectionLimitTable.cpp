/*
 * Gives a span's deflection limit in mm by linear interpolation of f = l / n between knots. Below
 * the first knot and beyond the last, the plain l / n of that end knot applies. A tall room uses a
 * second set of knots that stretches the last two lengths.
 */
#include "design/DeflectionLimitTable.h"

#include <array>
#include <cstddef>

namespace balka {
namespace {

struct LimitKnot {
    float Length;  // mm
    float Divisor; // n of l / n at this span
};

using LimitKnots = std::array<LimitKnot, 5>;

constexpr LimitKnots kKnots{{{1000, 120}, {3000, 150}, {6000, 200}, {12000, 250}, {24000, 300}}};
constexpr LimitKnots kTallRoomKnots{
    {{1000, 120}, {3000, 150}, {6000, 200}, {24000, 250}, {36000, 300}}};

} // namespace

float TableDeflectionLimit(float lengthMm, bool tallRoom) {
    const LimitKnots& knots = tallRoom ? kTallRoomKnots : kKnots;
    if (lengthMm <= knots.front().Length) {
        return lengthMm / knots.front().Divisor;
    }
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const LimitKnot& lower = knots[i - 1];
        const LimitKnot& upper = knots[i];
        if (lengthMm <= upper.Length) {
            const float f1 = lower.Length / lower.Divisor;
            const float f2 = upper.Length / upper.Divisor;
            // For example, an ordinary room with l = 4500 gives f1 = 20 and f2 = 30, so the limit
            // is 20 + 1500 * 10 / 3000 = 25 mm, which is about l / 180.
            return f1 + (lengthMm - lower.Length) * (f2 - f1) / (upper.Length - lower.Length);
        }
    }
    return lengthMm / knots.back().Divisor;
}

} // namespace balka
