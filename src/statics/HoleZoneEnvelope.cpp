// Hole zones over the envelopes: a copy of the spans whose series hold the envelope magnitudes
// goes through the all-loaded hole-zone computation, so the zones are cut exactly as there; the
// span's own zero-shear extreme stays, being one of the arrangements.
#include "statics/HoleZoneEnvelope.h"

#include "statics/HoleZoneForces.h"
#include "statics/LoadArrangements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace balka {
namespace {

// Compares by magnitude and drops the sign: Larger(-3, 2) gives 3.
float Larger(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Builds a load-free beam whose M holds the larger magnitude of MMax and MMin at each sample, so
// the hole-zone computation takes zone maxima over magnitudes. It also keeps the geometry, Weaks,
// XMax and MMax that computation reads. The envelope series must have one entry per SampleX.
TBeam MagnitudeCopy(const TBeam& beam) {
    TBeam copy;
    copy.HoleCount = beam.HoleCount;
    for (const TSpan& span : beam.Spans) {
        TSpan magnitudes;
        magnitudes.Length = span.Length;
        magnitudes.SampleX = span.SampleX;
        magnitudes.XMax = span.XMax;
        magnitudes.MMax = span.MMax;
        magnitudes.Weaks = span.Weaks;
        const TSpanEnvelope& e = span.Envelope;
        for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
            magnitudes.M.push_back(Larger(e.MMax[k], e.MMin[k]));
            const float q = Larger(e.QMax[k], e.QMin[k]);
            // Both sides get the same value because QMax and QMin already take the larger of the
            // two sides of a sample.
            magnitudes.QLeft.push_back(q);
            magnitudes.QRight.push_back(q);
        }
        copy.Spans.push_back(std::move(magnitudes));
    }
    return copy;
}

// Span -1 means no sample was found. Value -1 lies below any magnitude, so the first sample taken
// always replaces it.
struct ZoneSample {
    int Span = -1;
    int Sample = 0;
    float Value = -1;
};

// The sample of the zone with the largest magnitude of the quantity, in the order the zone's
// spans are visited.
ZoneSample LargestInZone(const TBeam& beam, std::size_t i, const TWeak& weak,
                         TEnvelopeQuantity quantity) {
    ZoneSample best;
    // The strict comparison keeps the earliest visited sample when magnitudes tie.
    const auto take = [&](std::size_t span, std::size_t k) {
        const TSpanEnvelope& e = beam.Spans[span].Envelope;
        const float value = quantity == TEnvelopeQuantity::Moment ? Larger(e.MMax[k], e.MMin[k])
                                                                  : Larger(e.QMax[k], e.QMin[k]);
        if (value > best.Value) {
            best = {static_cast<int>(span), static_cast<int>(k), value};
        }
    };
    const TSpan& span = beam.Spans[i];
    int32_t zs = weak.ZoneStart;
    int32_t ze = weak.ZoneEnd;
    // A negative ZoneStart reaches back into the previous span. With Length 6000 and ZoneStart
    // -500, that span's samples from 5500 on are taken. On the first span that part is dropped.
    if (zs < 0) {
        if (i > 0) {
            const TSpan& previous = beam.Spans[i - 1];
            for (std::size_t k = 0; k < previous.SampleX.size(); ++k) {
                if (previous.SampleX[k] >= previous.Length + zs) {
                    take(i - 1, k);
                }
            }
        }
        zs = 0;
    }
    // A ZoneEnd past the span reaches into the next one. With Length 6000 and ZoneEnd 6400, the
    // next span's samples up to 400 are taken.
    if (ze > span.Length) {
        if (i + 1 < beam.Spans.size()) {
            const TSpan& next = beam.Spans[i + 1];
            for (std::size_t k = 0; k < next.SampleX.size(); ++k) {
                if (next.SampleX[k] <= ze - span.Length) {
                    take(i + 1, k);
                }
            }
        }
        ze = span.Length;
    }
    for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
        if (zs <= span.SampleX[k] && span.SampleX[k] <= ze) {
            take(i, k);
        }
    }
    return best;
}

TArrangement ZoneArrangement(const TBeam& beam, std::size_t i, const TWeak& weak,
                             TEnvelopeQuantity quantity) {
    const ZoneSample at = LargestInZone(beam, i, weak, quantity);
    // A zone with no samples falls back to every span with temporary loads loaded.
    if (at.Span < 0) {
        return FullArrangement(beam);
    }
    const TSpanEnvelope& e = beam.Spans[static_cast<std::size_t>(at.Span)].Envelope;
    const auto k = static_cast<std::size_t>(at.Sample);
    // The side with the larger magnitude governs, and a tie goes to Max.
    const bool max = quantity == TEnvelopeQuantity::Moment
                         ? std::fabs(e.MMax[k]) >= std::fabs(e.MMin[k])
                         : std::fabs(e.QMax[k]) >= std::fabs(e.QMin[k]);
    return GoverningArrangement(beam, at.Span, at.Sample, quantity,
                                max ? TEnvelopeSide::Max : TEnvelopeSide::Min);
}

} // namespace

void ComputeHoleZoneEnvelope(TBeam& beam) {
    // Without holes or temporary responses the weaks keep their all-loaded zone values.
    if (beam.HoleCount == 0 || !UsesArrangements(beam)) {
        return;
    }
    TBeam copy = MagnitudeCopy(beam);
    ComputeHoleZoneForces(copy);
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        std::vector<TWeak>& weaks = beam.Spans[i].Weaks;
        for (std::size_t w = 0; w < weaks.size(); ++w) {
            TWeak& weak = weaks[w];
            // The copy's weaks are read by index, which holds because MagnitudeCopy kept them in
            // the same order.
            weak.ZoneMaxM = copy.Spans[i].Weaks[w].ZoneMaxM;
            weak.ZoneMaxQ = copy.Spans[i].Weaks[w].ZoneMaxQ;
            // The arrangement is searched on the real beam, whose envelopes and temporary
            // responses the copy lacks.
            weak.ZoneMArrangement = ZoneArrangement(beam, i, weak, TEnvelopeQuantity::Moment);
            weak.ZoneQArrangement = ZoneArrangement(beam, i, weak, TEnvelopeQuantity::Shear);
        }
    }
}

} // namespace balka
