// Envelopes over the arrangements of temporary loads. The support equations are factored once
// and each span's temporary loads solved alone by one sweep over the supports: the same end
// moments, to the last bit, as a statics run of the beam with every other load at 0. Within a
// span the lines of the other spans' loads are summed by side and sign (SumBySign), so a span
// costs its own loads and four lines. A beam with hinges or yielding supports solves each span's
// case by the general solution instead. The all-loaded series stay as they are: with the choice
// off nothing here runs and every number is today's.
#include "statics/LoadArrangements.h"

#include "statics/BeamJoints.h"
#include "statics/HoleZoneEnvelope.h"
#include "statics/JointedCases.h"
#include "statics/LoadParts.h"
#include "statics/SlopeConversion.h"
#include "statics/SpanForces.h"
#include "statics/SpanTerms.h"
#include "statics/SupportMoments.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace balka {
namespace {

// The loaded span with only some of its loads, no result series, and the given end moments and
// simple reactions; its forces at the samples are the straight line of those less the loads.
TSpan PartOfSpan(const TSpan& span, const std::vector<TLoad>& loads, float ma, float mb,
                 float ra0) {
    TSpan part;
    part.Type = span.Type;
    part.Length = span.Length;
    part.SlopeLength = span.SlopeLength;
    part.SampleX = span.SampleX;
    part.Loads = loads;
    part.MA = ma;
    part.MB = mb;
    part.RA0 = ra0;
    return part;
}

// Only the loaded span has load moments and simple reactions; every other span's are 0. Within
// the loaded span the forces need the loads sampled once more: its temporary loads, or, when
// they are the more, its permanent ones, whose part taken from the all-loaded series leaves the
// temporary part; either way no sample visits more than half of the span's loads.
TTemporaryResponse SolveTemporaryResponse(const TBeam& beam, const TLoadParts& parts,
                                          TEndMoments moments, std::size_t loaded, float cosine) {
    const std::size_t n = beam.Spans.size();
    const TSpan& full = beam.Spans[loaded];
    const TSpan& temporary = parts.Temporary.Spans[loaded];
    const TSpan& permanent = parts.Permanent.Spans[loaded];

    TTemporaryResponse response;
    response.Span = static_cast<int32_t>(loaded);
    response.RA0.assign(n, 0.0f);
    response.RB0.assign(n, 0.0f);
    response.RA0[loaded] = temporary.RA0;
    response.RB0[loaded] = temporary.RB0;
    const float ma = moments.MA[loaded];
    const float mb = moments.MB[loaded];
    const float ra0 = temporary.RA0;
    response.MA = std::move(moments.MA);
    response.MB = std::move(moments.MB);
    if (temporary.Loads.size() <= permanent.Loads.size()) {
        TSpan part = PartOfSpan(full, temporary.Loads, ma, mb, ra0);
        FillSpanForces(part, cosine);
        response.M = std::move(part.M);
        response.QLeft = std::move(part.QLeft);
        response.QRight = std::move(part.QRight);
        return response;
    }
    TSpan part = PartOfSpan(full, permanent.Loads, 0, 0, 0);
    FillSpanForces(part, cosine);
    const float L = static_cast<float>(full.SlopeLength) * 0.001f;
    const float shear = (mb - ma) / L + ra0;
    const float fullShear = (full.MB - full.MA) / L + full.RA0;
    const std::size_t last = full.SampleX.size() - 1;
    for (std::size_t k = 0; k <= last; ++k) {
        const float x = HorizontalToSlopeMetres(full.SampleX[k], cosine);
        const float line = ra0 * x + (mb - ma) * x / L + ma;
        const float fullLine = full.RA0 * x + (full.MB - full.MA) * x / L + full.MA;
        float m = line - fullLine + full.M[k] - part.M[k];
        if (k == 0) {
            m = ma;
        } else if (k == last) {
            m = mb;
        }
        response.M.push_back(m);
        response.QLeft.push_back(shear - fullShear + full.QLeft[k] - part.QLeft[k]);
        response.QRight.push_back(shear - fullShear + full.QRight[k] - part.QRight[k]);
    }
    return response;
}

// A span that does not carry the response's loads: the straight line of its end moments, as
// the forces along the spans compute it with no loads (x metres along the slope).
float LineMoment(const TTemporaryResponse& r, std::size_t i, float L, float x) {
    return r.RA0[i] * x + (r.MB[i] - r.MA[i]) * x / L + r.MA[i];
}

float LineShear(const TTemporaryResponse& r, std::size_t i, float L) {
    return (r.MB[i] - r.MA[i]) / L + r.RA0[i];
}

struct Contribution {
    float M = 0;
    float QLeft = 0;
    float QRight = 0;
};

Contribution ContributionAt(const TBeam& beam, const TTemporaryResponse& r, int span, int sample,
                            float cosine) {
    const auto i = static_cast<std::size_t>(span);
    const auto k = static_cast<std::size_t>(sample);
    if (r.Span == span) {
        return {r.M[k], r.QLeft[k], r.QRight[k]};
    }
    const TSpan& s = beam.Spans[i];
    const float L = static_cast<float>(s.SlopeLength) * 0.001f;
    Contribution c;
    c.QLeft = LineShear(r, i, L);
    c.QRight = c.QLeft;
    if (k == 0) {
        c.M = r.MA[i];
    } else if (k + 1 == s.SampleX.size()) {
        c.M = r.MB[i];
    } else {
        c.M = LineMoment(r, i, L, HorizontalToSlopeMetres(s.SampleX[k], cosine));
    }
    return c;
}

// Summed without branches: a sum that does not take a value adds 0, which leaves it as it is.
struct Sums {
    std::vector<float> Up;   // sum of the positive contributions
    std::vector<float> Down; // sum of the negative contributions
    explicit Sums(std::size_t n) : Up(n, 0.0f), Down(n, 0.0f) {}
    void Add(const std::vector<float>& values) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            const float t = values[k];
            Up[k] += t > 0 ? t : 0.0f;
            Down[k] += t > 0 ? 0.0f : t;
        }
    }
};

// The end moments span loaded's temporary loads alone give every span: one sweep of the factored
// equations, or, with hinges or yielding supports, the general solution of that case.
TEndMoments TemporaryEndMoments(const TBeam& beam, const TLoadParts& parts,
                                const std::optional<TSupportSystem>& system, std::size_t loaded) {
    if (!system) {
        return CaseEndMoments(JointedCaseBeam(beam, parts, static_cast<int>(loaded)));
    }
    const std::size_t n = beam.Spans.size();
    std::vector<float> left(n, 0.0f);
    std::vector<float> right(n, 0.0f);
    left[loaded] = parts.Temporary.Left[loaded];
    right[loaded] = parts.Temporary.Right[loaded];
    return SolveEndMoments(*system, left, right);
}

// With yielding supports the cases on one side of a span need not bend it alike (a spring passes
// on a displacement beside the moment), so each case's line is summed on its own there.
TSpanEnvelope SpanEnvelope(const TBeam& beam, int spanIndex, float cosine, bool bySign) {
    const auto i = static_cast<std::size_t>(spanIndex);
    const TSpan& span = beam.Spans[i];
    const std::size_t count = span.SampleX.size();
    const float L = static_cast<float>(span.SlopeLength) * 0.001f;
    std::vector<float> xs;
    for (const int32_t h : span.SampleX) {
        xs.push_back(HorizontalToSlopeMetres(h, cosine));
    }
    Sums m(count);
    Sums qLeft(count);
    Sums qRight(count);
    // Another span's loads give this span a constant shear: summed once, added at every sample;
    // and the straight line of their end moments, summed by side and sign (SumBySign).
    float lineShearUp = 0;
    float lineShearDown = 0;
    std::vector<TEndMomentPair> left;
    std::vector<TEndMomentPair> right;
    for (const TTemporaryResponse& r : beam.TemporaryResponses) {
        if (r.Span == spanIndex) {
            m.Add(r.M);
            qLeft.Add(r.QLeft);
            qRight.Add(r.QRight);
            continue;
        }
        const float q = LineShear(r, i, L);
        (q > 0 ? lineShearUp : lineShearDown) += q;
        (r.Span < spanIndex ? left : right).push_back({r.MA[i], r.MB[i]});
    }
    std::vector<float> line(count);
    for (const std::vector<TEndMomentPair>& side : {left, right}) {
        for (const TEndMomentPair& sum : bySign ? SumBySign(side) : side) {
            // LineMoment at every sample, its ends exactly the end moments.
            for (std::size_t k = 0; k < count; ++k) {
                line[k] = (sum.MB - sum.MA) * xs[k] / L + sum.MA;
            }
            line[count - 1] = sum.MB;
            line[0] = sum.MA;
            m.Add(line);
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        qLeft.Up[k] += lineShearUp;
        qLeft.Down[k] += lineShearDown;
        qRight.Up[k] += lineShearUp;
        qRight.Down[k] += lineShearDown;
    }
    TSpanEnvelope envelope;
    for (std::size_t k = 0; k < count; ++k) {
        envelope.MMax.push_back(span.M[k] - m.Down[k]);
        envelope.MMin.push_back(span.M[k] - m.Up[k]);
        envelope.QMax.push_back(
            std::max(span.QLeft[k] - qLeft.Down[k], span.QRight[k] - qRight.Down[k]));
        envelope.QMin.push_back(
            std::min(span.QLeft[k] - qLeft.Up[k], span.QRight[k] - qRight.Up[k]));
    }
    envelope.ExtremeMax = *std::max_element(envelope.MMax.begin(), envelope.MMax.end());
    envelope.ExtremeMin = *std::min_element(envelope.MMin.begin(), envelope.MMin.end());
    // The all-loaded arrangement's zero-shear extreme lies between samples; it is one of the
    // arrangements, so it belongs in the envelope. A span without one has XMax 0 and MMax 0.
    const bool extremeFound = span.XMax != 0 || span.MMax != 0 || span.M.front() == 0;
    if (extremeFound) {
        envelope.ExtremeMax = std::max(envelope.ExtremeMax, span.MMax);
        envelope.ExtremeMin = std::min(envelope.ExtremeMin, span.MMax);
    }
    return envelope;
}

void ClearArrangements(TBeam& beam) {
    beam.TemporaryResponses.clear();
    beam.SupportMomentMax.clear();
    beam.SupportMomentMin.clear();
    for (TSpan& span : beam.Spans) {
        span.Envelope = TSpanEnvelope{};
    }
}

} // namespace

bool HasTemporaryLoads(const TBeam& beam) {
    return std::any_of(beam.Spans.begin(), beam.Spans.end(), SpanHasTemporaryLoads);
}

bool UsesArrangements(const TBeam& beam) {
    return beam.Patterning && !beam.TemporaryResponses.empty();
}

void ComputeLoadArrangements(TBeam& beam) {
    ClearArrangements(beam);
    const std::size_t n = beam.Spans.size();
    if (!beam.Patterning || n == 0 || beam.Nodes.size() != n + 1 || !HasTemporaryLoads(beam) ||
        !std::all_of(beam.Spans.begin(), beam.Spans.end(), HasSpanType)) {
        return;
    }
    const float cosine = SlopeCosine(beam.SlopeAngle);
    const TLoadParts parts = SplitLoads(beam);
    const bool jointed = HasJointsOrYields(beam);
    std::optional<TSupportSystem> system;
    if (!jointed) {
        system = FactorSupportSystem(beam);
    }
    for (std::size_t j = 0; j < n; ++j) {
        if (!parts.Temporary.Spans[j].Loads.empty()) {
            beam.TemporaryResponses.push_back(SolveTemporaryResponse(
                beam, parts, TemporaryEndMoments(beam, parts, system, j), j, cosine));
        }
    }
    const bool bySign = !jointed || !HasYields(JointLayout(beam));
    for (std::size_t i = 0; i < n; ++i) {
        TSpanEnvelope envelope = SpanEnvelope(beam, static_cast<int>(i), cosine, bySign);
        beam.Spans[i].Envelope = std::move(envelope);
    }
    for (std::size_t node = 0; node <= n; ++node) {
        const TSpanEnvelope& envelope =
            node < n ? beam.Spans[node].Envelope : beam.Spans[n - 1].Envelope;
        const std::size_t k = node < n ? 0 : envelope.MMax.size() - 1;
        beam.SupportMomentMax.push_back(envelope.MMax[k]);
        beam.SupportMomentMin.push_back(envelope.MMin[k]);
    }
    ComputeHoleZoneEnvelope(beam);
}

float ResponseMoment(const TBeam& beam, const TTemporaryResponse& r, int span, int sample) {
    return ContributionAt(beam, r, span, sample, SlopeCosine(beam.SlopeAngle)).M;
}

float ResponseShearLeft(const TBeam& beam, const TTemporaryResponse& r, int span, int sample) {
    return ContributionAt(beam, r, span, sample, SlopeCosine(beam.SlopeAngle)).QLeft;
}

float ResponseShearRight(const TBeam& beam, const TTemporaryResponse& r, int span, int sample) {
    return ContributionAt(beam, r, span, sample, SlopeCosine(beam.SlopeAngle)).QRight;
}

TArrangement GoverningArrangement(const TBeam& beam, int span, int sample,
                                  TEnvelopeQuantity quantity, TEnvelopeSide side) {
    TArrangement arrangement;
    arrangement.Loaded.assign(beam.Spans.size(), false);
    const float cosine = SlopeCosine(beam.SlopeAngle);
    const bool max = side == TEnvelopeSide::Max;
    const auto hurts = [max](float t) { return max ? t > 0 : t < 0; };
    bool rightSide = false;
    if (quantity == TEnvelopeQuantity::Shear) {
        const TSpan& s = beam.Spans[static_cast<std::size_t>(span)];
        const auto k = static_cast<std::size_t>(sample);
        float left = s.QLeft[k];
        float right = s.QRight[k];
        for (const TTemporaryResponse& r : beam.TemporaryResponses) {
            const Contribution c = ContributionAt(beam, r, span, sample, cosine);
            left += hurts(c.QLeft) ? 0 : -c.QLeft;
            right += hurts(c.QRight) ? 0 : -c.QRight;
        }
        rightSide = max ? right > left : right < left;
    }
    for (const TTemporaryResponse& r : beam.TemporaryResponses) {
        const Contribution c = ContributionAt(beam, r, span, sample, cosine);
        float t = c.M;
        if (quantity == TEnvelopeQuantity::Shear) {
            t = rightSide ? c.QRight : c.QLeft;
        }
        arrangement.Loaded[static_cast<std::size_t>(r.Span)] = hurts(t);
    }
    return arrangement;
}

TArrangement FullArrangement(const TBeam& beam) {
    TArrangement arrangement;
    for (const TSpan& span : beam.Spans) {
        arrangement.Loaded.push_back(SpanHasTemporaryLoads(span));
    }
    return arrangement;
}

std::string ArrangementText(const TArrangement& arrangement) {
    std::string numbers;
    int count = 0;
    for (std::size_t i = 0; i < arrangement.Loaded.size(); ++i) {
        if (arrangement.Loaded[i]) {
            numbers += (count > 0 ? ", " : "") + std::to_string(i + 1);
            ++count;
        }
    }
    if (count == 0) {
        return "без временной нагрузки";
    }
    return (count == 1 ? "временная нагрузка на пролете " : "временная нагрузка на пролетах ") +
           numbers;
}

void ApplyArrangement(TBeam& beam, const TArrangement& arrangement) {
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        const bool loaded = i < arrangement.Loaded.size() && arrangement.Loaded[i];
        for (TLoad& load : beam.Spans[i].Loads) {
            if (!load.Permanent && !loaded) {
                load.NormalValue = 0;
                load.NormalEndValue = 0;
            }
        }
    }
}

} // namespace balka
