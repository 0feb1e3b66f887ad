// The parts are computed through a beam of their own: ComputeSpanTerms writes a span's load
// moments into the nodes on either side of it, and no two spans write the same field.
#include "statics/LoadParts.h"

#include "statics/SpanTerms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace balka {
namespace {

// Builds a scratch beam with one node more than spans, so nodes i and i + 1 bound span i; each
// span keeps its geometry and only the loads whose permanence matches.
TLoadPart PartOf(const TBeam& beam, bool permanent) {
    TBeam part;
    part.Nodes.resize(beam.Spans.size() + 1);
    for (const TSpan& span : beam.Spans) {
        TSpan only;
        only.Type = span.Type;
        only.Length = span.Length;
        only.SlopeLength = span.SlopeLength;
        only.SampleX = span.SampleX;
        only.ShearFlexibility = span.ShearFlexibility;
        for (const TLoad& load : span.Loads) {
            if (load.Permanent == permanent) {
                only.Loads.push_back(load);
            }
        }
        part.Spans.push_back(std::move(only));
    }
    TLoadPart result;
    for (std::size_t i = 0; i < part.Spans.size(); ++i) {
        // Span i writes only MLeft0 of node i and MRight0 of node i + 1, so both can be read right
        // after its own call.
        ComputeSpanTerms(part, static_cast<int>(i));
        ComputeSpanSimpleReactions(part.Spans[i]);
        result.Left.push_back(part.Nodes[i].MLeft0);
        result.Right.push_back(part.Nodes[i + 1].MRight0);
    }
    result.Spans = std::move(part.Spans);
    return result;
}

} // namespace

bool SpanHasTemporaryLoads(const TSpan& span) {
    return std::any_of(span.Loads.begin(), span.Loads.end(),
                       [](const TLoad& load) { return !load.Permanent; });
}

TLoadParts SplitLoads(const TBeam& beam) {
    return {PartOf(beam, true), PartOf(beam, false)};
}

// With empty input, largest stays (0, 0), every dot product is 0, and two zero pairs come back.
std::vector<TEndMomentPair> SumBySign(const std::vector<TEndMomentPair>& pairs) {
    const auto size = [](const TEndMomentPair& p) { return std::fabs(p.MA) + std::fabs(p.MB); };
    TEndMomentPair largest;
    for (const TEndMomentPair& p : pairs) {
        // Size is |MA| + |MB|; the strict comparison keeps the first pair among equals.
        if (size(p) > size(largest)) {
            largest = p;
        }
    }
    std::vector<TEndMomentPair> sums(2);
    for (const TEndMomentPair& p : pairs) {
        // A pair goes by the sign of its dot product with the largest pair. With largest (2, -1),
        // the pair (-1, 0.5) gives -2 - 0.5 = -2.5, so it goes into sums[1]. A zero pair gives 0
        // and goes into sums[0].
        TEndMomentPair& sum = p.MA * largest.MA + p.MB * largest.MB >= 0 ? sums[0] : sums[1];
        sum.MA += p.MA;
        sum.MB += p.MB;
    }
    return sums;
}

} // namespace balka
