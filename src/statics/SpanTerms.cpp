// Span types, span load terms and simple reactions. Every named quantity (L, a, b, c, alpha,
// beta, the running sums) is a 32-bit float and each formula keeps its written order, so the
// results repeat exactly from run to run. A distributed load acts at its exact centre: the
// millimetre length is halved in float, so a load of an odd length keeps its half millimetre.
#include "statics/SpanTerms.h"

#include "statics/LinearLoad.h"
#include "statics/ShearDeflection.h"

#include <cstddef>

namespace balka {
namespace {

bool IsRestrained(int32_t nodeType) {
    return nodeType == SupportFixed || nodeType == SupportInner;
}

int32_t SpanTypeFor(int32_t left, int32_t right, int32_t unchanged) {
    if (IsRestrained(left)) {
        if (IsRestrained(right)) {
            return SpanRestrainedBoth;
        }
        if (right == SupportHinge) {
            return SpanRestrainedHinge;
        }
        if (right == SupportFree) {
            return SpanOverhangRight;
        }
        return unchanged;
    }
    if (left == SupportHinge) {
        if (IsRestrained(right)) {
            return SpanHingeRestrained;
        }
        if (right == SupportHinge) {
            return SpanHingeHinge;
        }
        return unchanged;
    }
    if (left == SupportFree && IsRestrained(right)) {
        return SpanOverhangLeft;
    }
    return unchanged;
}

// The centre of a load over [s, s + t] (whole mm), in metres. Up to 2^24 mm the sum is exact, so
// an even length gives the same float as a whole-millimetre centre.
float LoadCentre(int32_t s, int32_t t) {
    return (static_cast<float>(s) + static_cast<float>(t) / 2) * 0.001f;
}

struct EndMoments {
    float ML = 0;
    float MR = 0;
};

// Load moments of one distributed load over [s, s + t] (whole mm along the slope).
void AddDistributedMoments(int32_t spanType, float L, const TLoad& load, EndMoments& sums) {
    const float w = load.NormalValue;
    const int32_t s = load.SlopeStart;
    const int32_t t = load.SlopeLength;
    const float c = static_cast<float>(t) * 0.001f;
    const float a = LoadCentre(s, t);
    const float b = L - a;
    switch (spanType) {
    case SpanRestrainedBoth:
        sums.ML -= w * c * (a * b * b - c * c * (2 * b - a) / 12) / (L * L);
        sums.MR -= w * c * (a * a * b - c * c * (2 * a - b) / 12) / (L * L);
        break;
    case SpanRestrainedHinge:
        // A load centred on the fixed end itself (a = 0) gives no moment there; the formula
        // would divide 0 by 0.
        if (a != 0) {
            sums.ML -= w * a * b * c * (L + b - c * c / (4 * a)) / (2 * L * L);
        }
        break;
    case SpanHingeRestrained:
        if (b != 0) {
            sums.MR -= w * a * b * c * (L + a - c * c / (4 * b)) / (2 * L * L);
        }
        break;
    case SpanOverhangRight:
        sums.ML -= w * c * (static_cast<float>(s) * 0.001f + c / 2);
        break;
    case SpanOverhangLeft:
        sums.MR -= w * c * (L - static_cast<float>(s) * 0.001f - c + c / 2);
        break;
    default:
        break;
    }
}

void AddPointMoments(int32_t spanType, float L, const TLoad& load, EndMoments& sums) {
    const float P = load.NormalValue;
    const float p = static_cast<float>(load.SlopeStart) * 0.001f;
    const float alpha = p / L;
    const float beta = 1 - alpha;
    switch (spanType) {
    case SpanRestrainedBoth:
        sums.ML -= P * L * alpha * beta * beta;
        sums.MR -= P * L * alpha * alpha * beta;
        break;
    case SpanRestrainedHinge:
        sums.ML -= P * L * beta * (1 - beta * beta) / 2;
        break;
    case SpanHingeRestrained:
        sums.MR -= P * L * alpha * (1 - alpha * alpha) / 2;
        break;
    case SpanOverhangRight:
        sums.ML -= P * p;
        break;
    case SpanOverhangLeft:
        sums.MR -= P * (L - p);
        break;
    default:
        break;
    }
}

// Load moments of a couple C at p (clockwise positive, the moment jumping by +C passing it):
// the fixed-end moments of the span held as its type says. At p = 0 or p = L the couple goes
// straight into a restrained end, which is why the moments reach -C and +C there.
void AddCoupleMoments(int32_t spanType, float L, const TLoad& load, EndMoments& sums) {
    const float C = load.NormalValue;
    const float p = static_cast<float>(load.SlopeStart) * 0.001f;
    const float alpha = p / L;
    const float beta = 1 - alpha;
    switch (spanType) {
    case SpanRestrainedBoth:
        sums.ML -= C * beta * (1 - 3 * alpha);
        sums.MR -= C * alpha * (2 - 3 * alpha);
        break;
    case SpanRestrainedHinge:
        sums.ML -= C * (2 - 6 * alpha + 3 * alpha * alpha) / 2;
        break;
    case SpanHingeRestrained:
        sums.MR -= C * (1 - 3 * alpha * alpha) / 2;
        break;
    case SpanOverhangRight:
        sums.ML -= C;
        break;
    case SpanOverhangLeft:
        sums.MR += C;
        break;
    default:
        break;
    }
}

// Load moments of a linearly varying load: the point-load terms of the same span type taken over
// its length, the kernel being the point load's moment per unit force at xi.
void AddTrapezoidMoments(int32_t spanType, float L, const TLoad& load, EndMoments& sums) {
    const TLinearLoad shape = SlopeLinearLoad(load);
    const auto over = [&shape](auto kernel) {
        return IntegrateLoad(shape, shape.S, shape.E, kernel);
    };
    switch (spanType) {
    case SpanRestrainedBoth:
        sums.ML -= over([L](float xi) { return xi * (L - xi) * (L - xi) / (L * L); });
        sums.MR -= over([L](float xi) { return xi * xi * (L - xi) / (L * L); });
        break;
    case SpanRestrainedHinge:
        sums.ML -= over([L](float xi) {
            const float beta = 1 - xi / L;
            return L * beta * (1 - beta * beta) / 2;
        });
        break;
    case SpanHingeRestrained:
        sums.MR -= over([L](float xi) {
            const float alpha = xi / L;
            return L * alpha * (1 - alpha * alpha) / 2;
        });
        break;
    case SpanOverhangRight:
        sums.ML -= over([](float xi) { return xi; });
        break;
    case SpanOverhangLeft:
        sums.MR -= over([L](float xi) { return L - xi; });
        break;
    default:
        break;
    }
}

// The Timoshenko span's coefficients and load moments from the classical ones (see the header).
// couples: the sum of the span's couples, whose mean shear -couples / L turns both ends of the
// simple span by s2 couples / L the same way.
void ApplyShearFlexibility(int32_t spanType, float L, float flexibility, float couples,
                           TNode& node, EndMoments& sums) {
    const float phi = 12 * flexibility / (L * L);
    switch (spanType) {
    case SpanRestrainedBoth: {
        const float near = (4 + phi) / ((1 + phi) * L);
        const float far = (2 - phi) / ((1 + phi) * L);
        node.KLL = near;
        node.KLR = far;
        node.KRL = -far;
        node.KRR = -near;
        const float same = (sums.ML + sums.MR) / 2;
        float differ = (sums.ML - sums.MR) / 2;
        if (couples != 0) {
            differ = differ - phi * couples / 2;
        }
        differ = differ / (1 + phi);
        sums.ML = same + differ;
        sums.MR = same - differ;
        break;
    }
    case SpanRestrainedHinge:
        node.KLL = 3 / ((1 + phi / 4) * L);
        if (couples != 0) {
            sums.ML = sums.ML - phi * couples / 4;
        }
        sums.ML = sums.ML / (1 + phi / 4);
        break;
    case SpanHingeRestrained:
        node.KRR = -3 / ((1 + phi / 4) * L);
        if (couples != 0) {
            sums.MR = sums.MR + phi * couples / 4;
        }
        sums.MR = sums.MR / (1 + phi / 4);
        break;
    default:
        break;
    }
}

} // namespace

void SetShearFlexibility(TBeam& beam, float flexibility) {
    for (TSpan& span : beam.Spans) {
        span.ShearFlexibility = flexibility;
    }
}

float AcrossAxis(const TLoad& load, float value, float cosine) {
    if (IsCoupleLoad(load)) {
        return value;
    }
    if (IsDistributedLoad(load) || IsTrapezoidLoad(load)) {
        return cosine * cosine * value;
    }
    return cosine * value;
}

bool HasSpanType(const TSpan& span) {
    return span.Type >= SpanRestrainedBoth && span.Type <= SpanHingeHinge;
}

bool IsBetweenSupports(const TSpan& span) {
    return span.Type == SpanRestrainedBoth || span.Type == SpanRestrainedHinge ||
           span.Type == SpanHingeRestrained || span.Type == SpanHingeHinge;
}

void BuildNodes(TBeam& beam) {
    beam.Nodes.clear();
    TNode left;
    left.Type = beam.LeftSupport;
    beam.Nodes.push_back(left);
    for (int32_t i = 0; i < beam.SpanCount - 1; ++i) {
        TNode inner;
        inner.Type = SupportInner;
        beam.Nodes.push_back(inner);
    }
    TNode right;
    right.Type = beam.RightSupport;
    beam.Nodes.push_back(right);
    beam.InnerSupportCount = static_cast<int32_t>(beam.Nodes.size()) - 2;
}

void ClassifySpans(TBeam& beam) {
    for (std::size_t i = 0; i < beam.Spans.size() && i + 1 < beam.Nodes.size(); ++i) {
        TSpan& span = beam.Spans[i];
        span.Type = SpanTypeFor(beam.Nodes[i].Type, beam.Nodes[i + 1].Type, span.Type);
    }
}

void ComputeSpanTerms(TBeam& beam, int spanIndex) {
    TSpan& span = beam.Spans.at(static_cast<std::size_t>(spanIndex));
    if (!HasSpanType(span)) {
        return;
    }
    const float L = static_cast<float>(span.SlopeLength) * 0.001f;
    EndMoments sums;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            AddCoupleMoments(span.Type, L, load, sums);
        } else if (IsTrapezoidLoad(load)) {
            AddTrapezoidMoments(span.Type, L, load, sums);
        } else if (IsDistributedLoad(load)) {
            AddDistributedMoments(span.Type, L, load, sums);
        } else {
            AddPointMoments(span.Type, L, load, sums);
        }
    }

    TNode& node = beam.Nodes.at(static_cast<std::size_t>(spanIndex));
    node.KLL = 0;
    node.KLR = 0;
    node.KRL = 0;
    node.KRR = 0;
    switch (span.Type) {
    case SpanRestrainedBoth:
        node.KLL = 4 / L;
        node.KLR = 2 / L;
        node.KRL = -2 / L;
        node.KRR = -4 / L;
        break;
    case SpanRestrainedHinge:
        node.KLL = 3 / L;
        break;
    case SpanHingeRestrained:
        node.KRR = -3 / L;
        break;
    default:
        break;
    }
    if (span.ShearFlexibility > 0) {
        ApplyShearFlexibility(span.Type, L, span.ShearFlexibility, SpanCoupleSum(span), node,
                              sums);
    }
    node.MLeft0 = sums.ML;
    beam.Nodes.at(static_cast<std::size_t>(spanIndex) + 1).MRight0 = sums.MR;
}

void ComputeSimpleReactions(TBeam& beam) {
    for (TSpan& span : beam.Spans) {
        ComputeSpanSimpleReactions(span);
    }
}

void ComputeSpanSimpleReactions(TSpan& span) {
    const TSimpleReactions reactions = SimpleReactionsOf(span);
    span.RA0 = reactions.RA0;
    span.RB0 = reactions.RB0;
}

TSimpleReactions SimpleReactionsOf(const TSpan& span) {
    const float L = static_cast<float>(span.SlopeLength) * 0.001f;
    float RA = 0;
    float RB = 0;
    for (const TLoad& load : span.Loads) {
        if (IsCoupleLoad(load)) {
            // The simple span's moment -C x / L before the couple and C (1 - x / L) after it.
            RB += load.NormalValue / L;
            RA -= load.NormalValue / L;
        } else if (IsTrapezoidLoad(load)) {
            const TLinearLoad shape = SlopeLinearLoad(load);
            RB += IntegrateLoad(shape, shape.S, shape.E, [L](float xi) { return xi / L; });
            RA += IntegrateLoad(shape, shape.S, shape.E, [L](float xi) { return (L - xi) / L; });
        } else if (IsDistributedLoad(load)) {
            const float w = load.NormalValue;
            const float c = static_cast<float>(load.SlopeLength) * 0.001f;
            const float a = LoadCentre(load.SlopeStart, load.SlopeLength);
            const float F = w * c;
            RB += F * a / L;
            RA += F * (L - a) / L;
        } else {
            const float P = load.NormalValue;
            const float p = static_cast<float>(load.SlopeStart) * 0.001f;
            RB += p * P / L;
            RA += P * (L - p) / L;
        }
    }
    return {RA, RB};
}

} // namespace balka
