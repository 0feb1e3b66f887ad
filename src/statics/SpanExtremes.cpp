// Span and beam extremes. A shear counts as zero within 0.001 kg (CompareWithTolerance); a
// zero between two samples is found in closed form from the loads that reach the later sample,
// along the slope in metres (the root of a quadratic where a trapezoidal load covers the
// interval), and its position is brought back to horizontal millimetres rounded to the nearest
// whole millimetre. Where a couple makes the moment jump, the two sides of the jump are kept
// beside the extreme, never in its place: Mmax is the moment where the shear changes sign.
#include "statics/SpanExtremes.h"

#include "model/Numbers.h"
#include "statics/LinearLoad.h"
#include "statics/SlopeConversion.h"
#include "statics/SpanTerms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace balka {
namespace {

bool ChangesSign(float before, float after) {
    return (before > 0 && after < 0) || (before < 0 && after > 0);
}

struct TSpanLine {
    float MA = 0;
    float MB = 0;
    float RA0 = 0;
};

// The shear of a trapezoidal load covering the interval, -(W1 (x - D) + k (x - D)^2 / 2), as
// c0 + c1 x + c2 x^2; a load wholly left adds its resultant to c0.
struct ShearPolynomial {
    float c0 = 0;
    float c1 = 0;
    float c2 = 0;
};

// The root of c2 x^2 + c1 x + c0 in [xl, xr] where the shear changes sign; the root nearer the
// interval when rounding puts both outside it.
float QuadraticRootIn(float c2, float c1, float c0, float xl, float xr) {
    const float d = c1 * c1 - 4 * c2 * c0;
    const float root = std::sqrt(d > 0 ? d : 0.0f);
    // The form without cancellation: q has the sign of c1 and the larger magnitude.
    const float q = -(c1 + (c1 < 0 ? -root : root)) / 2;
    const float first = q / c2;
    const float second = q != 0 ? c0 / q : first;
    const auto distance = [xl, xr](float r) { return r < xl ? xl - r : (r > xr ? r - xr : 0.0f); };
    const float best = distance(second) < distance(first) ? second : first;
    return std::clamp(best, xl, xr);
}

// Position (metres along the slope) where the shear between two samples, at h0 and h1, is 0.
float ZeroShearBetween(const TSpan& span, int32_t h0, int32_t h1, float cosine) {
    const float L = static_cast<float>(span.SlopeLength) * 0.001f;
    float S = 0;
    float W = 0;
    ShearPolynomial trapezoids;
    for (const TLoad& load : span.Loads) {
        const float w = load.NormalValue;
        const int32_t B = load.Start;
        if (IsCoupleLoad(load)) {
            continue; // a couple does not change the shear
        }
        if (IsTrapezoidLoad(load)) {
            const int32_t C = B + load.Length;
            const float D = HorizontalToSlopeMetres(B, cosine);
            const float E = HorizontalToSlopeMetres(C, cosine);
            if (B < h1 && C < h1) {
                trapezoids.c0 -= LoadUpTo(LinearLoadBetween(load, D, E), E);
            } else if (B < h1 && C >= h1 && E > D) {
                const float k = (load.NormalEndValue - w) / (E - D);
                trapezoids.c2 -= k / 2;
                trapezoids.c1 -= w - k * D;
                trapezoids.c0 += w * D - k * D * D / 2;
            }
        } else if (IsDistributedLoad(load)) {
            const int32_t C = B + load.Length;
            const float D = HorizontalToSlopeMetres(B, cosine);
            const float E = HorizontalToSlopeMetres(C, cosine);
            if (B < h1 && C < h1) {
                S -= (E - D) * w;
            } else if (B < h1 && C >= h1) {
                S += w * D;
                W += w;
            }
        } else if (B < h1) {
            S -= w;
        }
    }
    S += trapezoids.c0;
    W -= trapezoids.c1;
    if (trapezoids.c2 != 0) {
        // A trapezoid of changing intensity covers the interval: the shear is quadratic there.
        return QuadraticRootIn(trapezoids.c2, -W, (span.MB - span.MA) / L + span.RA0 + S,
                               HorizontalToSlopeMetres(h0, cosine),
                               HorizontalToSlopeMetres(h1, cosine));
    }
    if (CompareWithTolerance(0, W) == 0) {
        W = 1;
    }
    return ((span.MB - span.MA) / L + span.RA0 + S) / W;
}

// The moment at x0 metres along the slope, xMax horizontal mm, for the end moments ma, mb and
// the simple reaction ra0: the loads left of xMax taken off their straight line.
float MomentOfLine(const TSpan& span, TSpanLine line, int32_t xMax, float x0, float cosine) {
    const float L = static_cast<float>(span.SlopeLength) * 0.001f;
    float moment = (line.MB - line.MA) * x0 / L + line.RA0 * x0 + line.MA;
    for (const TLoad& load : span.Loads) {
        const float w = load.NormalValue;
        const int32_t B = load.Start;
        if (IsCoupleLoad(load)) {
            if (B < xMax) {
                moment += w;
            }
        } else if (IsTrapezoidLoad(load)) {
            const int32_t C = B + load.Length;
            const float D = HorizontalToSlopeMetres(B, cosine);
            const float E = HorizontalToSlopeMetres(C, cosine);
            if (B < xMax) {
                moment -= MomentUpTo(LinearLoadBetween(load, D, E), C < xMax ? E : x0, x0);
            }
        } else if (IsDistributedLoad(load)) {
            const int32_t C = B + load.Length;
            const float D = HorizontalToSlopeMetres(B, cosine);
            const float E = HorizontalToSlopeMetres(C, cosine);
            if (B < xMax && C < xMax) {
                moment -= ((E - D) / 2 + (x0 - E)) * (E - D) * w;
            } else if (B < xMax && xMax <= C) {
                moment -= (x0 - D) * (x0 - D) * w / 2;
            }
        } else if (B < xMax) {
            const float p = HorizontalToSlopeMetres(B, cosine);
            moment -= (x0 - p) * w;
        }
    }
    return moment;
}

// The first point of zero shear; none when the shear keeps its sign over the whole span.
void FindZeroShearExtreme(TSpan& span, float cosine) {
    const std::size_t k = span.SampleX.size();
    for (std::size_t l = 0; l + 1 < k; ++l) {
        const float q1 = span.QLeft[l];
        const float q2 = span.QRight[l];
        const float q3 = span.QLeft[l + 1];
        if (CompareWithTolerance(0, q1) == 0 || ChangesSign(q1, q2)) {
            span.XMax = span.SampleX[l];
            span.MMax = span.M[l];
            return;
        }
        if (ChangesSign(q2, q3)) {
            const float x0 = ZeroShearBetween(span, span.SampleX[l], span.SampleX[l + 1], cosine);
            span.XMax = static_cast<int32_t>((cosine * x0 + 0.0005f) * 1000.0f);
            span.MMax =
                MomentOfLine(span, {span.MA, span.MB, span.RA0}, span.XMax, x0, cosine);
            return;
        }
    }
}

// The two samples of every couple, the side left of it and the side right of it.
void TakeCoupleSides(TSpan& span) {
    span.CoupleSides.clear();
    for (std::size_t k = 1; k < span.SampleX.size() && k < span.M.size(); ++k) {
        if (span.SampleX[k] == span.SampleX[k - 1]) {
            span.CoupleSides.push_back({span.SampleX[k], span.M[k - 1], span.M[k]});
        }
    }
}

void FindExtremeOfSpan(TSpan& span, float cosine) {
    span.XMax = 0;
    span.MMax = 0;
    FindZeroShearExtreme(span, cosine);
    TakeCoupleSides(span);
}

} // namespace

float SimpleSpanMoment(const TSpan& span, float ra0, int32_t h, float cosine) {
    return MomentOfLine(span, {0, 0, ra0}, h, HorizontalToSlopeMetres(h, cosine), cosine);
}

void FindSpanMomentExtreme(TBeam& beam) {
    const float cosine = SlopeCosine(beam.SlopeAngle);
    for (TSpan& span : beam.Spans) {
        FindExtremeOfSpan(span, cosine);
    }
}

void ComputeBeamExtremes(TBeam& beam) {
    beam.MaxAbsM = 0;
    beam.MaxAbsQ = 0;
    for (const TSpan& span : beam.Spans) {
        if (std::fabs(span.MMax) > beam.MaxAbsM) {
            beam.MaxAbsM = std::fabs(span.MMax);
        }
        for (std::size_t j = 0; j < span.M.size() && j < span.QSeries.size(); ++j) {
            if (std::fabs(span.M[j]) > beam.MaxAbsM) {
                beam.MaxAbsM = std::fabs(span.M[j]);
            }
            if (std::fabs(span.QSeries[j]) > beam.MaxAbsQ) {
                beam.MaxAbsQ = std::fabs(span.QSeries[j]);
            }
        }
    }
}

} // namespace balka
