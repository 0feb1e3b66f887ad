// Cantilever deflections in closed form; load sums run in the order of the span's load list,
// the point loads and the distributed loads summed apart.
#include "statics/CantileverDeflections.h"

#include "statics/LinearLoad.h"
#include "statics/ShearDeflection.h"
#include "statics/SpanTerms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace balka {
namespace {

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

struct LoadSums {
    float Point = 0;
    float Spread = 0;
};

// Which moment-area integral of the loads over a length l: the slope terms P (l - p)^2 / 2 and
// w ((l - s)^3 - (l - e)^3) / 6, or the deflection terms P (l - p)^3 / 6 and
// w ((l - s)^4 - (l - e)^4) / 24.
enum class FreeEndTerm { Slope, Deflection };

LoadSums FreeEndSums(const TSpan& span, float l, FreeEndTerm term) {
    LoadSums sums;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            // A couple bends the beam beyond it by C (l - p) in slope and C (l - p)^2 / 2.
            const float C = load.NormalValue;
            const float p = Metres(load.SlopeStart);
            if (term == FreeEndTerm::Slope) {
                sums.Point -= C * (l - p);
            } else {
                sums.Point -= C * (l - p) * (l - p) / 2;
            }
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            if (term == FreeEndTerm::Slope) {
                sums.Spread += IntegrateLoad(shape, shape.S, shape.E,
                                             [l](float xi) { return (l - xi) * (l - xi) / 2; });
            } else {
                sums.Spread += IntegrateLoad(shape, shape.S, shape.E, [l](float xi) {
                    return (l - xi) * (l - xi) * (l - xi) / 6;
                });
            }
        } else if (IsDistributedLoad(load)) {
            const float s = Metres(load.SlopeStart);
            const float e = s + Metres(load.SlopeLength);
            const float w = load.NormalValue;
            if (term == FreeEndTerm::Slope) {
                sums.Spread += w * ((l - s) * (l - s) * (l - s) - (l - e) * (l - e) * (l - e)) / 6;
            } else {
                sums.Spread += w *
                               ((l - s) * (l - s) * (l - s) * (l - s) -
                                (l - e) * (l - e) * (l - e) * (l - e)) /
                               24;
            }
        } else {
            const float P = load.NormalValue;
            const float p = Metres(load.SlopeStart);
            if (term == FreeEndTerm::Slope) {
                sums.Point += P * (l - p) * (l - p) / 2;
            } else {
                sums.Point += P * (l - p) * (l - p) * (l - p) / 6;
            }
        }
    }
    return sums;
}

// A place of an overhang: x metres along it and V there (upward positive, as the overhangs'
// closed forms give it).
struct OverhangPoint {
    float X = 0;
    float V = 0;
};

// The tip; where the support the overhang hangs from has moved, its held end, which may then lie
// lower, too.
void StoreFreeEnd(TSpanCalc& spanCalc, const TSpan& overhang, OverhangPoint tip,
                  OverhangPoint held, const TDeflectionRun& run) {
    const OverhangPoint largest =
        held.V != 0 && std::fabs(held.V) > std::fabs(tip.V) ? held : tip;
    DeflectionMaximum(spanCalc, run) = ScaledDeflection(std::fabs(largest.V), run);
    spanCalc.MaxDeflectionX = largest.X;
    spanCalc.BendsUpward = largest.V > 0;
    spanCalc.ShearMoment = FreeEndMomentDrop(overhang, largest.X);
}

// The moment at x of the loads between x and the free end (hogging, so 0 or below).
float FreeEndMomentAt(const TSpan& span, float x) {
    const bool freeRight = span.Type == SpanOverhangRight;
    float pointSum = 0;
    float spreadSum = 0;
    float coupleSum = 0;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            // The moment jumps by +C passing a couple from left to right, and is 0 at the tip.
            const float p = Metres(load.SlopeStart);
            if (freeRight && p > x) {
                coupleSum -= load.NormalValue;
            } else if (!freeRight && p < x) {
                coupleSum += load.NormalValue;
            }
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            const float from = freeRight ? std::max(shape.S, x) : shape.S;
            const float to = freeRight ? shape.E : std::min(shape.E, x);
            if (to > from) {
                spreadSum += IntegrateLoad(shape, from, to, [x, freeRight](float xi) {
                    return freeRight ? xi - x : x - xi;
                });
            }
        } else if (IsDistributedLoad(load)) {
            const float s = Metres(load.SlopeStart);
            const float e = s + Metres(load.SlopeLength);
            const float w = load.NormalValue;
            if (freeRight) {
                const float from = std::max(s, x);
                if (e > from) {
                    spreadSum += w * ((e - x) * (e - x) - (from - x) * (from - x)) / 2;
                }
            } else {
                const float to = std::min(e, x);
                if (to > s) {
                    spreadSum += w * ((x - s) * (x - s) - (x - to) * (x - to)) / 2;
                }
            }
        } else {
            const float p = Metres(load.SlopeStart);
            const float lever = freeRight ? p - x : x - p;
            if (lever > 0) {
                pointSum += load.NormalValue * lever;
            }
        }
    }
    return -pointSum - spreadSum + coupleSum;
}

} // namespace

float FreeEndMomentDrop(const TSpan& span, float x) {
    const float support = span.Type == SpanOverhangRight ? 0.0f : Metres(span.SlopeLength);
    return FreeEndMomentAt(span, x) - FreeEndMomentAt(span, support);
}

float FreeEndShearDeflection(float momentDrop, float shearStiffness) {
    return 100.0f * momentDrop / shearStiffness;
}

float LeftOverhangTip(const TBeam& beam, float theta1) {
    const TSpan& overhang = beam.Spans.at(0);
    const float Lc = Metres(overhang.SlopeLength);
    const LoadSums slope = FreeEndSums(overhang, Lc, FreeEndTerm::Slope);
    const LoadSums deflection = FreeEndSums(overhang, Lc, FreeEndTerm::Deflection);
    const float F1 = -slope.Point - slope.Spread;
    const float F2 = -deflection.Point - deflection.Spread;
    float V = -F2 - Lc * (theta1 - F1);
    if (overhang.ShearFlexibility > 0) {
        // The overhang turns with the cross-section at the support, not with the bending line.
        const float rotation = theta1 + SectionRotationShift(beam.Spans.at(1));
        V = -F2 - Lc * (rotation - F1) + ShearDeflectionAt(overhang, 0);
    }
    // The held end lies where its support has moved it.
    return overhang.ShiftB != 0 ? V + overhang.ShiftB : V;
}

void LeftCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run) {
    const float V = LeftOverhangTip(beam, calc.SpanCalcs.at(1).StartSlope);
    const TSpan& overhang = beam.Spans.at(0);
    StoreFreeEnd(calc.SpanCalcs.at(0), overhang, {0, V},
                 {Metres(overhang.SlopeLength), overhang.ShiftB}, run);
}

float RightOverhangTip(const TBeam& beam, float thetaA) {
    const std::size_t n = beam.Spans.size();
    const TSpan& held = beam.Spans.at(n - 2);
    const float La = Metres(held.SlopeLength);
    const LoadSums heldSlope = FreeEndSums(held, La, FreeEndTerm::Slope);
    float thetaB = thetaA + held.MA * La + (held.MB - held.MA) * La / 2 +
                   held.RA0 * La * La / 2 - heldSlope.Point - heldSlope.Spread;
    for (const TKink& kink : held.Kinks) {
        thetaB += kink.Angle;
    }

    const TSpan& overhang = beam.Spans.at(n - 1);
    const float Lc = Metres(overhang.SlopeLength);
    const float Mc = overhang.MA;
    float pointTotal = 0;
    float spreadTotal = 0;
    for (const TLoad& load : overhang.Loads) {
        if (IsCoupleLoad(load)) {
            continue; // no force
        }
        if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            spreadTotal += LoadUpTo(shape, shape.E);
        } else if (IsDistributedLoad(load)) {
            const float s = Metres(load.SlopeStart);
            const float e = s + Metres(load.SlopeLength);
            spreadTotal += load.NormalValue * (e - s);
        } else {
            pointTotal += load.NormalValue;
        }
    }
    const float T = pointTotal + spreadTotal;
    const LoadSums deflection = FreeEndSums(overhang, Lc, FreeEndTerm::Deflection);
    float V = Mc * Lc * Lc / 2 + T * Lc * Lc * Lc / 6 - deflection.Point - deflection.Spread +
              thetaB * Lc;
    if (overhang.ShearFlexibility > 0) {
        // The overhang turns with the cross-section at the support, not with the bending line.
        const float rotation = thetaB + SectionRotationShift(held);
        V = Mc * Lc * Lc / 2 + T * Lc * Lc * Lc / 6 - deflection.Point - deflection.Spread +
            rotation * Lc + ShearDeflectionAt(overhang, Lc);
    }
    return overhang.ShiftA != 0 ? V + overhang.ShiftA : V;
}

void RightCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run) {
    const std::size_t n = beam.Spans.size();
    const float V = RightOverhangTip(beam, calc.SpanCalcs.at(n - 2).StartSlope);
    const TSpan& overhang = beam.Spans.at(n - 1);
    StoreFreeEnd(calc.SpanCalcs.at(n - 1), overhang, {Metres(overhang.SlopeLength), V},
                 {0, overhang.ShiftA}, run);
}

void SingleCantileverDeflection(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run) {
    const TSpan& span = beam.Spans.at(0);
    const bool leftFree = beam.LeftSupport == SupportFree;
    const float L = Metres(span.SlopeLength);
    float pointSum = 0;
    float spreadSum = 0;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            // The free end, h from the held end to the couple, goes down C h (2L - h) / 2 for a
            // clockwise couple when it is the right end, up when it is the left one.
            const float p = Metres(load.SlopeStart);
            const float h = leftFree ? L - p : p;
            const float V = load.NormalValue * h * (2 * L - h) / 2;
            pointSum += leftFree ? -V : V;
        } else if (IsTrapezoidLoad(load)) {
            // The point-load deflection at the free end, h from the held end, over the load.
            const TLinearLoad shape = SlopeLinearLoad(load);
            spreadSum += IntegrateLoad(shape, shape.S, shape.E, [L, leftFree](float xi) {
                const float h = leftFree ? L - xi : xi;
                return h * h * (3 * L - h) / 6;
            });
        } else if (IsDistributedLoad(load)) {
            const float s = Metres(load.SlopeStart);
            const float e = s + Metres(load.SlopeLength);
            const float g1 = leftFree ? L - e : s;
            const float g2 = leftFree ? L - s : e;
            spreadSum +=
                load.NormalValue *
                (4 * L * (g2 * g2 * g2 - g1 * g1 * g1) - (g2 * g2 * g2 * g2 - g1 * g1 * g1 * g1)) /
                24;
        } else {
            const float p = Metres(load.SlopeStart);
            const float h = leftFree ? L - p : p;
            pointSum += load.NormalValue * h * h * (3 * L - h) / 6;
        }
    }
    TSpanCalc& spanCalc = calc.SpanCalcs.at(0);
    spanCalc.MaxDeflectionX = leftFree ? 0 : L;
    spanCalc.BendsUpward = false;
    spanCalc.ShearMoment = FreeEndMomentDrop(span, spanCalc.MaxDeflectionX);
    if (!(span.ShearFlexibility > 0)) {
        DeflectionMaximum(spanCalc, run) = ScaledDeflection(pointSum + spreadSum, run);
        return;
    }
    // Downward positive here: the shear part of the free end, turned the same way.
    const float shear = -ShearDeflectionAt(span, spanCalc.MaxDeflectionX);
    const float V = pointSum + spreadSum + shear;
    DeflectionMaximum(spanCalc, run) = ScaledDeflection(V, run);
    spanCalc.ShearShare = V != 0 ? shear / V : 0.0f;
}

} // namespace balka
