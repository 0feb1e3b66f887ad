// The statics run in its fixed order; each step reads only what the steps before it wrote.
#include "statics/Statics.h"

#include "statics/BeamJoints.h"
#include "statics/HoleZoneForces.h"
#include "statics/LoadArrangements.h"
#include "statics/Mechanism.h"
#include "statics/SampleGrid.h"
#include "statics/SpanExtremes.h"
#include "statics/SpanForces.h"
#include "statics/SpanTerms.h"
#include "statics/SupportMoments.h"

#include <algorithm>
#include <cstddef>

namespace balka {

void RunStatics(TBeam& beam) {
    // Results are cleared before any check, so a beam stopped early keeps no values from an
    // earlier run.
    beam.MaxAbsM = 0;
    beam.MaxAbsQ = 0;
    beam.TemporaryResponses.clear();
    beam.SupportMomentMax.clear();
    beam.SupportMomentMin.clear();
    beam.DesignStatics.reset();
    // BuildNodes sizes the nodes from SpanCount, so it must match the span list.
    if (beam.SpanCount <= 0 || static_cast<std::size_t>(beam.SpanCount) != beam.Spans.size()) {
        return;
    }
    BuildNodes(beam);
    ClassifySpans(beam);
    // A span whose two ends give no type keeps its earlier Type; unless that is 1 to 6, the run
    // stops.
    if (!std::all_of(beam.Spans.begin(), beam.Spans.end(), HasSpanType)) {
        return;
    }
    if (!beam.Hinges.empty() && IsMechanism(beam, JointLayout(beam))) {
        return;
    }
    // Span i writes node i's left load moment and node i + 1's right one, both read by
    // SolveSupportMoments.
    for (int i = 0; i < beam.SpanCount; ++i) {
        ComputeSpanTerms(beam, i);
    }
    SolveSupportMoments(beam);
    BuildSampleGrid(beam);
    ComputeSpanForces(beam);
    FindSpanMomentExtreme(beam);
    ComputeBeamExtremes(beam);
    ComputeHoleZoneForces(beam);
    ComputeLoadArrangements(beam);
}

} // namespace balka
