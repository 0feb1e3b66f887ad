// Forces along the spans. A distributed load whose end falls exactly on a sample counts as
// covering it (C >= h), which keeps shear and moment continuous where a part load ends; a
// trapezoidal load follows the same rule, its shear quadratic and its moment cubic under it. The
// series are rebuilt from empty, so a second run over the same spans gives the same lists.
// A couple stands on two samples at the same position: the first is the side left of it (the
// couple not yet passed), the second the side right of it, where everything standing at that
// position has been passed, on both sides of the shear too.
#include "statics/SpanForces.h"

#include "statics/LinearLoad.h"
#include "statics/SlopeConversion.h"
#include "statics/SpanTerms.h"

#include <cstddef>
#include <cstdint>

namespace balka {

void FillSpanForces(TSpan& span, float cosine) {
    span.QLeft.clear();
    span.QRight.clear();
    span.QSeries.clear();
    span.M.clear();
    const float L = static_cast<float>(span.SlopeLength) * 0.001f;
    const std::size_t last = span.SampleX.size() - 1;
    for (std::size_t j = 0; j < span.SampleX.size(); ++j) {
        const int32_t h = span.SampleX[j];
        const bool rightSide = j > 0 && span.SampleX[j - 1] == h;
        const float x = HorizontalToSlopeMetres(h, cosine);
        const float Q0 = (span.MB - span.MA) / L + span.RA0;
        float qLeft = Q0;
        float qRight = Q0;
        float qSeries = Q0;
        float Mx = span.RA0 * x + (span.MB - span.MA) * x / L + span.MA;
        for (const TLoad& load : span.Loads) {
            const float w = load.NormalValue;
            const int32_t B = load.Start;
            if (IsTrapezoidLoad(load)) {
                // As a part-span load: the part of it left of the sample, the whole of it once
                // its end lies left.
                if (B < h) {
                    const int32_t C = B + load.Length;
                    const TLinearLoad shape =
                        LinearLoadBetween(load, HorizontalToSlopeMetres(B, cosine),
                                          HorizontalToSlopeMetres(C, cosine));
                    const float to = C < h ? shape.E : x;
                    const float shear = LoadUpTo(shape, to);
                    qLeft -= shear;
                    qRight -= shear;
                    qSeries -= shear;
                    Mx -= MomentUpTo(shape, to, x);
                }
            } else if (IsDistributedLoad(load)) {
                const int32_t C = B + load.Length;
                const float D = HorizontalToSlopeMetres(B, cosine);
                const float E = HorizontalToSlopeMetres(C, cosine);
                if (B < h && C < h) {
                    const float shear = (E - D) * w;
                    qLeft -= shear;
                    qRight -= shear;
                    qSeries -= shear;
                    Mx -= (E - D) * w * ((x - E) + (E - D) / 2);
                } else if (B < h && C >= h) {
                    const float shear = (x - D) * w;
                    qLeft -= shear;
                    qRight -= shear;
                    qSeries -= shear;
                    Mx -= (x - D) * w * (x - D) / 2;
                }
            } else if (IsCoupleLoad(load)) {
                if (B < h || (B == h && rightSide)) {
                    Mx += w;
                }
            } else {
                const float p = HorizontalToSlopeMetres(B, cosine);
                if (B < h || (B == h && rightSide)) {
                    qLeft -= w;
                    qSeries -= w;
                    Mx -= (x - p) * w;
                }
                if (B <= h) {
                    qRight -= w;
                }
            }
        }
        if (j == 0) {
            Mx = span.MA;
        } else if (j == last) {
            Mx = span.MB;
        }
        span.QLeft.push_back(qLeft);
        span.QRight.push_back(qRight);
        span.QSeries.push_back(qSeries);
        span.M.push_back(Mx);
    }
}

void ComputeSpanForces(TBeam& beam) {
    ComputeSimpleReactions(beam);
    ComputeForcesAtSamples(beam);
}

void ComputeForcesAtSamples(TBeam& beam) {
    const float cosine = SlopeCosine(beam.SlopeAngle);
    for (TSpan& span : beam.Spans) {
        FillSpanForces(span, cosine);
    }
}

} // namespace balka
