// Moments of the span's loads about a point, summed in the order of the span's load list; a load
// contributes only its part on the asked side of the point. The couples are left out of these
// sums: they step the moment, and the shear deflection follows the shear, not the steps.
#include "statics/ShearDeflection.h"

#include "statics/LinearLoad.h"
#include "statics/SpanTerms.h"

#include <algorithm>

namespace balka {
namespace {

float Metres(int32_t mm) {
    return static_cast<float>(mm) * 0.001f;
}

// The moment about x of the loads (parts of loads) left of x, kg*m, sagging-negative sense taken
// positive: a downward load gives a positive value.
float MomentLeftOf(const TSpan& span, float x) {
    float sum = 0;
    for (const TLoad& load : span.Loads) {
        const float s = Metres(load.SlopeStart);
        if (!(s < x) || IsCoupleLoad(load)) {
            continue;
        }
        if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            sum += IntegrateLoad(shape, shape.S, std::min(shape.E, x),
                                 [x](float xi) { return x - xi; });
        } else if (IsDistributedLoad(load)) {
            const float a = x - s;
            const float b = x - std::min(s + Metres(load.SlopeLength), x);
            sum += load.NormalValue * (a * a - b * b) / 2;
        } else {
            sum += load.NormalValue * (x - s);
        }
    }
    return sum;
}

// The same for the loads right of x.
float MomentRightOf(const TSpan& span, float x) {
    float sum = 0;
    for (const TLoad& load : span.Loads) {
        const float s = Metres(load.SlopeStart);
        if (IsCoupleLoad(load)) {
            continue;
        }
        if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            if (shape.E > x) {
                sum += IntegrateLoad(shape, std::max(shape.S, x), shape.E,
                                     [x](float xi) { return xi - x; });
            }
        } else if (IsDistributedLoad(load)) {
            const float e = s + Metres(load.SlopeLength);
            if (e > x) {
                const float a = e - x;
                const float b = std::max(s, x) - x;
                sum += load.NormalValue * (a * a - b * b) / 2;
            }
        } else if (s > x) {
            sum += load.NormalValue * (s - x);
        }
    }
    return sum;
}

} // namespace

float SpanCoupleSum(const TSpan& span) {
    float sum = 0;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            sum += load.NormalValue;
        }
    }
    return sum;
}

float ShearDeflectionAt(const TSpan& span, float x) {
    const float s2 = span.ShearFlexibility;
    if (!(s2 > 0)) {
        return 0;
    }
    switch (span.Type) {
    case SpanOverhangLeft: {
        // Free at 0, held at L: M(x) - M(L).
        const float L = Metres(span.SlopeLength);
        return -s2 * (MomentLeftOf(span, L) - MomentLeftOf(span, x));
    }
    case SpanOverhangRight:
        // Held at 0, free at L: M(x) - M(0).
        return -s2 * (MomentRightOf(span, 0) - MomentRightOf(span, x));
    default: {
        float moment = span.RA0 * x - MomentLeftOf(span, x);
        const float couples = SpanCoupleSum(span);
        if (couples != 0) {
            // The couples' part of RA0 is a shear the supports' line takes away.
            moment = moment + x * couples / Metres(span.SlopeLength);
        }
        return -s2 * moment;
    }
    }
}

float SectionRotationShift(const TSpan& span) {
    const float s2 = span.ShearFlexibility;
    if (!(s2 > 0)) {
        return 0;
    }
    const float couples = SpanCoupleSum(span);
    if (couples != 0) {
        return s2 * (span.MB - span.MA - couples) / Metres(span.SlopeLength);
    }
    return s2 * (span.MB - span.MA) / Metres(span.SlopeLength);
}

} // namespace balka
