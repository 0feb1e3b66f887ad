// The copies keep what the general solution reads (supports, hinges, yields, the stiffness, the
// nodes' coefficients, the spans' geometry and shear flexibility) and only the case's loads, so a
// load left out adds nothing, as in the parts of LoadParts. Without the flexibility a case of the
// exact deflection would lose its shear part and solve its moments for the classical beam.
#include "statics/JointedCases.h"

#include "statics/BeamJoints.h"
#include "statics/SpanTerms.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace balka {
namespace {

template <class LoadsOf>
TBeam SolvedCopy(const TBeam& beam, bool settle, LoadsOf loadsOf) {
    TBeam copy;
    copy.SlopeAngle = beam.SlopeAngle;
    copy.LeftSupport = beam.LeftSupport;
    copy.RightSupport = beam.RightSupport;
    copy.SpanCount = beam.SpanCount;
    copy.Hinges = beam.Hinges;
    copy.Yields = beam.Yields;
    if (!settle) {
        ClearSettlements(copy);
    }
    copy.BendingStiffness = beam.BendingStiffness;
    copy.Nodes = beam.Nodes;
    copy.InnerSupportCount = beam.InnerSupportCount;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        TSpan bare;
        bare.Type = span.Type;
        bare.Length = span.Length;
        bare.SlopeLength = span.SlopeLength;
        bare.SampleX = span.SampleX;
        bare.ShearFlexibility = span.ShearFlexibility;
        bare.Loads = loadsOf(i);
        copy.Spans.push_back(std::move(bare));
    }
    for (int i = 0; i < static_cast<int>(copy.Spans.size()); ++i) {
        ComputeSpanTerms(copy, i);
    }
    SolveSupportMoments(copy);
    ComputeSimpleReactions(copy);
    return copy;
}

} // namespace

TBeam JointedCaseBeam(const TBeam& beam, const TLoadParts& parts, int span) {
    if (span < 0) {
        return SolvedCopy(beam, true,
                          [&parts](std::size_t i) { return parts.Permanent.Spans[i].Loads; });
    }
    return SolvedCopy(beam, false, [&parts, span](std::size_t i) {
        return static_cast<int>(i) == span ? parts.Temporary.Spans[i].Loads : std::vector<TLoad>{};
    });
}

TBeam JointedArrangedBeam(const TBeam& beam, const TArrangement& arrangement) {
    return SolvedCopy(beam, true, [&](std::size_t i) {
        const bool loaded = i < arrangement.Loaded.size() && arrangement.Loaded[i];
        std::vector<TLoad> loads;
        for (const TLoad& load : beam.Spans[i].Loads) {
            if (load.Permanent || loaded) {
                loads.push_back(load);
            }
        }
        return loads;
    });
}

TEndMoments CaseEndMoments(const TBeam& solved) {
    TEndMoments moments;
    for (const TSpan& span : solved.Spans) {
        moments.MA.push_back(span.MA);
        moments.MB.push_back(span.MB);
    }
    return moments;
}

} // namespace balka
