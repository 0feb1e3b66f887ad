// Deflection line of a span. Every named quantity is a 32-bit float, powers are written as
// products, and the load sums run in the order of the span's load list. Whether a distributed
// load covers an interval or has ended before it is decided in whole millimetres: the metres of
// its end, s + length, can round below the break point built from the same millimetres, and
// the ended form would then give the interval the slope of a load that has stopped.
#include "statics/SpanDeflection.h"

#include "statics/LinearLoad.h"
#include "statics/QuarticRoots.h"
#include "statics/ShearDeflection.h"
#include "statics/SpanTerms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace balka {
namespace {

struct LoadSpread {
    float s = 0; // start, m along the slope
    float e = 0; // end, m along the slope
};

LoadSpread SpreadOf(const TLoad& load) {
    const float s = static_cast<float>(load.SlopeStart) * 0.001f;
    return {s, s + static_cast<float>(load.SlopeLength) * 0.001f};
}

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

float Cube(float v) {
    return v * v * v;
}
float Fourth(float v) {
    return v * v * v * v;
}

// A peak must exceed the root search's maximum by this share to replace it: far above the
// rounding of V in floats, far below any deflection that matters.
constexpr float kPeakMargin = 1e-4f;
// Golden-section steps: 0.618^48 shrinks any bracket by 10^-10, below a float's resolution of x.
constexpr int kGoldenSteps = 48;

struct Peak {
    float X = 0;
    float Value = 0; // |V| in the run's unit
};

bool SupportsMove(const TSpan& span) {
    return span.ShiftA != 0 || span.ShiftB != 0;
}

float AbsoluteDeflection(const TSpan& span, const TSpanCalc& spanCalc, const TDeflectionRun& run,
                         float share, float x) {
    return std::fabs(ScaledDeflection(CheckedDeflectionAt(span, spanCalc.StartSlope, share, x), run));
}

// The largest |V| on [lo, hi] by golden-section search; |V| has one peak in a bracket this small.
Peak RefinePeak(const TSpan& span, const TSpanCalc& spanCalc, const TDeflectionRun& run,
                float share, float lo, float hi) {
    const float ratio = 0.618034f;
    float x1 = hi - ratio * (hi - lo);
    float x2 = lo + ratio * (hi - lo);
    float v1 = AbsoluteDeflection(span, spanCalc, run, share, x1);
    float v2 = AbsoluteDeflection(span, spanCalc, run, share, x2);
    for (int step = 0; step < kGoldenSteps; ++step) {
        if (v1 < v2) {
            lo = x1;
            x1 = x2;
            v1 = v2;
            x2 = lo + ratio * (hi - lo);
            v2 = AbsoluteDeflection(span, spanCalc, run, share, x2);
        } else {
            hi = x2;
            x2 = x1;
            v2 = v1;
            x1 = hi - ratio * (hi - lo);
            v1 = AbsoluteDeflection(span, spanCalc, run, share, x1);
        }
    }
    return v1 < v2 ? Peak{x2, v2} : Peak{x1, v1};
}

// E I times the slope of a trapezoidal load, from the interval that ends at bMm on. Covering
// the interval it is -(W1 (x - s)^3 / 6 + k (x - s)^4 / 24), k its rise per metre, written out
// in powers of x; ended before it, -(R x^2 / 2 - M1 x + M2 / 2) with R, M1 and M2 its integrals
// of 1, xi and xi^2.
void AddTrapezoidSlope(const TLoad& load, int32_t bMm, TSlopeQuartic& k) {
    const TLinearLoad shape = SlopeLinearLoad(load);
    const int32_t endMm = load.SlopeStart + load.SlopeLength;
    if (load.SlopeStart < bMm && endMm >= bMm) {
        const float s = shape.S;
        const float w = shape.W1;
        const float rise = shape.E > s ? (shape.W2 - shape.W1) / (shape.E - s) : 0.0f;
        k.c4 -= rise / 24;
        k.c3 -= w / 6 - rise * s / 6;
        k.c2 -= rise * s * s / 4 - w * s / 2;
        k.c1 -= w * s * s / 2 - rise * s * s * s / 6;
        k.c0 -= rise * Fourth(s) / 24 - w * Cube(s) / 6;
    } else if (endMm < bMm) {
        const auto over = [&shape](auto kernel) {
            return IntegrateLoad(shape, shape.S, shape.E, kernel);
        };
        k.c2 -= over([](float) { return 1.0f; }) / 2;
        k.c1 += over([](float xi) { return xi; });
        k.c0 -= over([](float xi) { return xi * xi; }) / 2;
    }
}

// E I times the slope of the shear deflection on the interval that ends at bMm: -s2 (M0'(x) +
// sum of couples / L), M0' being RA0 less the loads left of x, each load taken as covering the
// interval or ended before it as the bending terms take it.
void AddShearSlope(const TSpan& span, int32_t bMm, TSlopeQuartic& k) {
    const float s2 = span.ShearFlexibility;
    const float b = Metres(bMm);
    for (const TLoad& load : span.Loads) {
        const int32_t endMm = load.SlopeStart + load.SlopeLength;
        // A couple steps the moment, not the shear: the slope of the moment keeps it out.
        if (IsCoupleLoad(load)) {
            continue;
        }
        if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            if (load.SlopeStart < bMm && endMm >= bMm) {
                // Left of x it carries W1 (x - s) + rise (x - s)^2 / 2.
                const float s = shape.S;
                const float rise = shape.E > s ? (shape.W2 - shape.W1) / (shape.E - s) : 0.0f;
                k.c2 += s2 * rise / 2;
                k.c1 += s2 * (shape.W1 - rise * s);
                k.c0 += s2 * (rise * s * s / 2 - shape.W1 * s);
            } else if (endMm < bMm) {
                k.c0 += s2 * LoadUpTo(shape, shape.E);
            }
            continue;
        }
        const float w = load.NormalValue;
        if (!IsDistributedLoad(load)) {
            if (Metres(load.SlopeStart) < b) {
                k.c0 += s2 * w;
            }
            continue;
        }
        const LoadSpread spread = SpreadOf(load);
        if (load.SlopeStart < bMm && endMm >= bMm) {
            k.c1 += s2 * w;
            k.c0 -= s2 * w * spread.s;
        } else if (endMm < bMm) {
            k.c0 += s2 * w * (spread.e - spread.s);
        }
    }
    k.c0 -= s2 * span.RA0;
    const float couples = SpanCoupleSum(span);
    if (couples != 0) {
        k.c0 -= s2 * couples / Metres(span.SlopeLength);
    }
}

} // namespace

float LevelStartSlope(const TSpan& span, float MA, float MB, float RA0) {
    const float L = Metres(span.SlopeLength);
    float pointSum = 0;
    float spreadSum = 0;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            const float p = Metres(load.SlopeStart);
            pointSum -= load.NormalValue * (L - p) * (L - p) / 2;
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            spreadSum +=
                IntegrateLoad(shape, shape.S, shape.E, [L](float xi) { return Cube(L - xi) / 6; });
        } else if (IsDistributedLoad(load)) {
            const LoadSpread spread = SpreadOf(load);
            const float w = load.NormalValue;
            spreadSum += w * (Fourth(L - spread.s) - Fourth(L - spread.e)) / 24;
        } else {
            const float P = load.NormalValue;
            const float p = Metres(load.SlopeStart);
            pointSum += P * Cube(L - p) / 6;
        }
    }
    const float G = -pointSum - spreadSum;
    return -(G + L * L * (MB - MA) / 6 + L * L * L * RA0 / 6 + L * L * MA / 2) / L;
}

void ComputeStartSlope(const TSpan& span, TSpanCalc& spanCalc) {
    spanCalc.StartSlope = LevelStartSlope(span, span.MA, span.MB, span.RA0);
    if (SupportsMove(span) || !span.Kinks.empty()) {
        // The supports' displacements tilt the line; a kink turns all of it right of the hinge.
        const float L = Metres(span.SlopeLength);
        float kinks = 0;
        for (const TKink& kink : span.Kinks) {
            kinks += kink.Angle * (L - Metres(kink.SlopeX));
        }
        spanCalc.StartSlope += (span.ShiftB - span.ShiftA - kinks) / L;
    }
}

float DeflectionAt(const TSpan& span, float startSlope, float x) {
    const float L = Metres(span.SlopeLength);
    const float s2 = span.ShearFlexibility;
    // The shear part of a span between supports needs the moment of the same loads left of x,
    // the couples' steps left out: summed in the same pass, in the order ShearDeflectionAt sums it.
    const bool shearHere = s2 > 0 && IsBetweenSupports(span);
    float pointSum = 0;
    float spreadSum = 0;
    float momentLeft = 0;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            const float p = Metres(load.SlopeStart);
            if (p < x) {
                pointSum -= load.NormalValue * (x - p) * (x - p) / 2;
            }
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            if (shape.S < x) {
                spreadSum += IntegrateLoad(shape, shape.S, std::min(shape.E, x),
                                           [x](float xi) { return Cube(x - xi) / 6; });
                if (shearHere) {
                    momentLeft += IntegrateLoad(shape, shape.S, std::min(shape.E, x),
                                                [x](float xi) { return x - xi; });
                }
            }
        } else if (IsDistributedLoad(load)) {
            const LoadSpread spread = SpreadOf(load);
            if (spread.s < x) {
                const float w = load.NormalValue;
                spreadSum += w * (Fourth(x - spread.s) - Fourth(x - std::min(spread.e, x))) / 24;
                if (shearHere) {
                    const float a = x - spread.s;
                    const float b = x - std::min(spread.e, x);
                    momentLeft += w * (a * a - b * b) / 2;
                }
            }
        } else {
            const float p = Metres(load.SlopeStart);
            if (p < x) {
                pointSum += load.NormalValue * Cube(x - p) / 6;
                momentLeft += load.NormalValue * (x - p);
            }
        }
    }
    float V = startSlope * x + span.MA * x * x / 2 + span.RA0 * x * x * x / 6 +
              (span.MB - span.MA) * x * x * x / (6 * L) - pointSum - spreadSum;
    if (shearHere) {
        float moment = span.RA0 * x - momentLeft;
        const float couples = SpanCoupleSum(span);
        if (couples != 0) {
            moment = moment + x * couples / L;
        }
        V += -s2 * moment;
    } else if (s2 > 0) {
        V += ShearDeflectionAt(span, x);
    }
    if (SupportsMove(span) || !span.Kinks.empty()) {
        V += span.ShiftA;
        for (const TKink& kink : span.Kinks) {
            const float a = Metres(kink.SlopeX);
            if (a < x) {
                V += kink.Angle * (x - a);
            }
        }
    }
    return V;
}

float SupportChordAt(const TSpan& span, float x) {
    return span.ShiftA + (span.ShiftB - span.ShiftA) * x / Metres(span.SlopeLength);
}

float CheckedDeflectionAt(const TSpan& span, float startSlope, float share, float x) {
    const float V = DeflectionAt(span, startSlope, x);
    if (share == 0 || !SupportsMove(span)) {
        return V;
    }
    return V - share * SupportChordAt(span, x);
}

TSlopeQuartic SlopeCoefficients(const TSpan& span, const TSpanCalc& spanCalc, int interval) {
    const int32_t bMm = spanCalc.BreakPoints.at(static_cast<std::size_t>(interval) + 1);
    const float b = Metres(bMm);
    const float L = Metres(span.SlopeLength);
    TSlopeQuartic k;
    for (const TLoad& load : span.Loads) {
        const float w = load.NormalValue;
        if (IsCoupleLoad(load)) {
            // C (x - p) from the couple on.
            const float p = Metres(load.SlopeStart);
            if (p < b) {
                k.c1 += w;
                k.c0 -= w * p;
            }
            continue;
        }
        if (IsTrapezoidLoad(load)) {
            AddTrapezoidSlope(load, bMm, k);
            continue;
        }
        if (!IsDistributedLoad(load)) {
            const float p = Metres(load.SlopeStart);
            if (p < b) {
                k.c2 -= w / 2;
                k.c1 += w * p;
                k.c0 -= w * p * p / 2;
            }
            continue;
        }
        const LoadSpread spread = SpreadOf(load);
        const float s = spread.s;
        const float e = spread.e;
        const int32_t endMm = load.SlopeStart + load.SlopeLength;
        if (load.SlopeStart < bMm && endMm >= bMm) {
            k.c3 -= w / 6;
            k.c2 += w * s / 2;
            k.c1 -= w * s * s / 2;
            k.c0 += w * s * s * s / 6;
        } else if (endMm < bMm) {
            k.c2 += w * (s - e) / 2;
            k.c1 -= w * (s * s - e * e) / 2;
            k.c0 += w * (s * s * s - e * e * e) / 6;
        }
    }
    k.c2 += (span.MB - span.MA) / (2 * L) + span.RA0 / 2;
    k.c1 += span.MA;
    k.c0 += spanCalc.StartSlope;
    if (span.ShearFlexibility > 0) {
        AddShearSlope(span, bMm, k);
    }
    for (const TKink& kink : span.Kinks) {
        if (kink.SlopeX < bMm) {
            k.c0 += kink.Angle;
        }
    }
    return k;
}

void FindSpanDeflection(const TSpan& span, int spanIndex, int interval, TSpanCalc& spanCalc,
                        const TDeflectionRun& run) {
    const float a = Metres(spanCalc.BreakPoints.at(static_cast<std::size_t>(interval)));
    const float b = Metres(spanCalc.BreakPoints.at(static_cast<std::size_t>(interval) + 1));
    TSlopeQuartic k = SlopeCoefficients(span, spanCalc, interval);
    const float share = ChordShare(run, static_cast<std::size_t>(spanIndex));
    if (share != 0 && SupportsMove(span)) {
        k.c0 -= share * (span.ShiftB - span.ShiftA) / Metres(span.SlopeLength);
    }

    std::vector<float> roots;
    if (k.c4 != 0) {
        roots = QuarticRootsBetween(k, a, b);
    } else if (k.c3 == 0 && k.c2 == 0 && k.c1 != 0) {
        roots.push_back(-k.c0 / k.c1);
    }
    if (k.c4 == 0 && k.c3 == 0 && k.c2 != 0) {
        const float d = k.c1 * k.c1 - 4 * k.c2 * k.c0;
        if (d >= 0) {
            roots.push_back((std::sqrt(d) - k.c1) / (2 * k.c2));
            roots.push_back((-k.c1 - std::sqrt(d)) / (2 * k.c2));
        } else if (run.Mode == TDeflectionMode::Selection && run.Messages != nullptr) {
            run.Messages->ShowMessage(
                "На пролете № " + std::to_string(spanIndex + 1) +
                " прогиб определить не удалось, вероятно из-за его малого значения.");
        }
    }
    if (k.c4 == 0 && k.c3 != 0) {
        roots = SolveCubic(TSlopeCubic{k.c0, k.c1, k.c2, k.c3});
    }

    std::vector<float> candidates{a};
    for (float r : roots) {
        if (r > 0 && r > a && r < b) {
            candidates.push_back(r);
        }
    }
    // The span's end is 0 unless its support has moved.
    const bool last = static_cast<std::size_t>(interval) + 2 == spanCalc.BreakPoints.size();
    if (last && SupportsMove(span)) {
        candidates.push_back(b);
    }
    float& maximum = DeflectionMaximum(spanCalc, run);
    for (float x : candidates) {
        const float value = AbsoluteDeflection(span, spanCalc, run, share, x);
        // A NaN, once met, stays the maximum, so that no verdict can pass on it.
        if (!std::isnan(maximum) && (std::isnan(value) || value > maximum)) {
            maximum = value;
            spanCalc.MaxDeflectionX = x;
        }
    }
}

void RefineSpanDeflection(const TSpan& span, int spanIndex, TSpanCalc& spanCalc,
                          const TDeflectionRun& run) {
    const float share = ChordShare(run, static_cast<std::size_t>(spanIndex));
    float& maximum = DeflectionMaximum(spanCalc, run);
    if (std::isnan(maximum) || span.Length <= 0 || span.SampleX.size() < 3) {
        return;
    }
    // The statics' samples lie every 50 mm of the horizontal length; along the slope they stand
    // at the same share of the span.
    const float L = Metres(span.SlopeLength);
    std::vector<float> positions;
    for (const int32_t h : span.SampleX) {
        positions.push_back(
            std::min(L, L * static_cast<float>(h) / static_cast<float>(span.Length)));
    }
    std::vector<float> values;
    for (const float x : positions) {
        values.push_back(AbsoluteDeflection(span, spanCalc, run, share, x));
    }
    Peak best{spanCalc.MaxDeflectionX, maximum};
    for (std::size_t k = 1; k + 1 < positions.size(); ++k) {
        if (!(values[k] > 0) || values[k] < values[k - 1] || values[k] < values[k + 1]) {
            continue;
        }
        const Peak peak =
            RefinePeak(span, spanCalc, run, share, positions[k - 1], positions[k + 1]);
        if (peak.Value > best.Value) {
            best = peak;
        }
    }
    if (best.Value > maximum * (1.0f + kPeakMargin)) {
        maximum = best.Value;
        spanCalc.MaxDeflectionX = best.X;
    }
}

} // namespace balka
