// The selection's loop over the catalogue and the per-candidate order of the design steps.
#include "design/SectionSelection.h"

#include "design/BearingCheck.h"
#include "design/DeflectionCheck.h"
#include "design/DesignBasis.h"
#include "design/DesignChecks.h"
#include "design/ExactDeflection.h"
#include "design/FireCheck.h"
#include "design/HoleChecks.h"
#include "design/SectionStiffness.h"
#include "model/Numbers.h"
#include "statics/Deflections.h"
#include "statics/Recalculate.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include <optional>

namespace balka {
namespace {

// The spans whose deflection cannot be found are named while the first candidate is evaluated
// only; the shapes of later heights are computed without a word.
class SilentSink : public MessageSink {
  public:
    void ShowMessage(const std::string&) override {}
};

std::vector<TDeflectionShape> ShapeOf(const TBeamCalc& calc) {
    std::vector<TDeflectionShape> shape;
    for (const TSpanCalc& spanCalc : calc.SpanCalcs) {
        shape.push_back({spanCalc.BreakPoints, spanCalc.StartSlope, spanCalc.MaxDeflectionX,
                         spanCalc.DeflectionNumerator, spanCalc.ShearShare,
                         spanCalc.DeflectionArrangement});
    }
    return shape;
}

void PutShape(TBeamCalc& calc, const std::vector<TDeflectionShape>& shape) {
    for (std::size_t i = 0; i < shape.size() && i < calc.SpanCalcs.size(); ++i) {
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        spanCalc.BreakPoints = shape[i].BreakPoints;
        spanCalc.StartSlope = shape[i].StartSlope;
        spanCalc.MaxDeflectionX = shape[i].MaxDeflectionX;
        spanCalc.DeflectionNumerator = shape[i].DeflectionNumerator;
        spanCalc.ShearShare = shape[i].ShearShare;
        spanCalc.DeflectionArrangement = shape[i].DeflectionArrangement;
    }
}

// The deflection shape for the candidate's shear flexibility: computed on the first pass, kept
// for every later candidate of the former rules (no flexibility), and taken from the shapes
// computed before or computed anew under the exact deflection.
void TakeDeflectionShape(const TSelectionRun& run, bool first) {
    TBeamCalc& calc = run.Calc;
    const float flexibility = calc.ShearFlexibility;
    if (!first && !(flexibility > 0)) {
        return;
    }
    if (run.Shapes != nullptr) {
        const auto known = run.Shapes->find(flexibility);
        if (known != run.Shapes->end()) {
            PutShape(calc, known->second);
            return;
        }
    }
    SilentSink silent;
    SetShearFlexibility(run.Beam, flexibility);
    ComputeDeflectionNumerators(run.Beam, calc, BasisDeflectionLoads(run.Input),
                                first ? run.Messages : silent);
    SetShearFlexibility(run.Beam, 0);
    if (run.Shapes != nullptr) {
        run.Shapes->emplace(flexibility, ShapeOf(calc));
    }
}

bool CanSelect(const TSelectionRun& run) {
    const TBeam& beam = run.Beam;
    return beam.SchemeReady && beam.SpanCount > 0 &&
           beam.Spans.size() == static_cast<size_t>(beam.SpanCount) && !CannotCarryLoad(beam) &&
           run.Input.Count > 0;
}

// Bearing counts with the strength checks: a deeper section does not help a short seat.
bool FailsStrength(const TBeamCalc& calc, const TBeam& beam) {
    if (ExceedsLimit(calc.MaxMoment, calc.MomentCapacity) ||
        ExceedsLimit(calc.MaxShear, calc.ShearCapacity) || BearingFails(calc)) {
        return true;
    }
    for (const TSpan& span : beam.Spans) {
        for (const TWeak& hole : span.Weaks) {
            if (HoleVerdict(hole) == THoleVerdict::Failed) {
                return true;
            }
        }
    }
    return false;
}

bool FailsStabilityOrDeflection(const TBeamCalc& calc) {
    for (const TSpanCalc& spanCalc : calc.SpanCalcs) {
        if (ExceedsLimit(spanCalc.Stress, spanCalc.StressLimit) ||
            ExceedsLimit(spanCalc.Deflection, spanCalc.DeflectionLimit)) {
            return true;
        }
    }
    return false;
}

// A size that passes every other check is checked in fire when the input asks for it.
int32_t VerdictWithFire(const TSelectionRun& run, const TBeam& beam) {
    if (FailsStrength(run.Calc, beam)) {
        return SelectionFailsStrength;
    }
    if (FailsStabilityOrDeflection(run.Calc)) {
        return SelectionFailsStabilityOrDeflection;
    }
    if (FireCheckAsked(run.Input)) {
        const TFireForces forces = run.FireForces != nullptr
                                       ? *run.FireForces
                                       : ComputeFireForces(beam, run.Input.Fire);
        CheckFire(run.Calc, run.Input, forces);
        if (!run.Calc.Fire->Passed) {
            return SelectionFailsFireOnly;
        }
    }
    return SelectionPasses;
}

// A beam on yielding supports has the forces of each section's own stiffness: every candidate
// solves the statics anew on a copy of the beam with its EI and takes every step of the design.
int32_t EvaluateOnOwnStatics(const TSelectionRun& run, int32_t width, int32_t height) {
    TBeamCalc& calc = run.Calc;
    const TDesignInput& input = run.Input;
    TBeam beam = run.Beam;
    beam.DesignStatics.reset();

    SetSection(calc, width, height, input.Count);
    ComputeBasisFactors(calc, beam, input);
    ComputeSectionStrengths(calc, input);
    beam.BendingStiffness = BendingStiffness(calc.Modulus, calc.Inertia);
    RunStatics(beam);
    ResetSpanResults(calc, beam);
    ComputeForceMaxima(calc, beam);
    ComputeCapacities(calc);
    StoreStabilityInputs(calc, input);
    PrepareBearings(calc, ComputeSupportReactions(beam), input.BearingLengths);
    CheckStability(calc, beam);
    CheckBearings(calc);
    ComputeDeflectionLimits(calc, beam, input);
    SetShearFlexibility(beam, calc.ShearFlexibility);
    ComputeDeflections(beam, calc, BasisDeflectionLoads(input), ChordShares(calc, beam));
    SetShearFlexibility(beam, 0);
    ApplyDeflectionMethod(calc, beam);
    CheckHoles(beam, calc);
    calc.FirstPass = false;
    // The forces in fire take this section's stiffness too.
    TSelectionRun own = run;
    own.FireForces = nullptr;
    return VerdictWithFire(own, beam);
}

} // namespace

int32_t EvaluateCandidate(const TSelectionRun& run, int32_t width, int32_t height) {
    if (NeedsBendingStiffness(run.Beam)) {
        return EvaluateOnOwnStatics(run, width, height);
    }
    TBeam& beam = run.Beam;
    TBeamCalc& calc = run.Calc;
    const TDesignInput& input = run.Input;
    const bool first = calc.FirstPass;

    SetSection(calc, width, height, input.Count);
    if (first) {
        ComputeBasisFactors(calc, beam, input);
    }
    ComputeSectionStrengths(calc, input);
    if (first) {
        ResetSpanResults(calc, beam);
        ComputeForceMaxima(calc, beam);
    }
    ComputeCapacities(calc);
    if (first) {
        StoreStabilityInputs(calc, input);
        PrepareBearings(calc, ComputeSupportReactions(beam), input.BearingLengths);
    }
    CheckStability(calc, beam);
    CheckBearings(calc);
    if (first) {
        ComputeDeflectionLimits(calc, beam, input);
    }
    TakeDeflectionShape(run, first);
    ScaleDeflections(calc, beam);
    ApplyDeflectionMethod(calc, beam);
    CheckHoles(beam, calc);
    calc.FirstPass = false;
    return VerdictWithFire(run, beam);
}

SelectionChartData RunSelection(const TSelectionRun& run, const SectionCatalogue& catalogue) {
    SelectionChartData chart;
    chart.Widths = catalogue.Widths;
    chart.Heights = catalogue.Heights;
    chart.Codes.assign(catalogue.Widths.size(),
                       std::vector<int32_t>(catalogue.Heights.size(), SelectionNotAvailable));
    if (!CanSelect(run)) {
        return chart;
    }
    run.Calc.FirstPass = true;
    run.Calc.Fire.reset();
    TDeflectionShapes shapes;
    TSelectionRun kept = run;
    kept.Shapes = &shapes;
    std::optional<TFireForces> fireForces;
    if (FireCheckAsked(run.Input)) {
        chart.FireChecked = true;
        if (!NeedsBendingStiffness(run.Beam)) {
            fireForces = ComputeFireForces(run.Beam, run.Input.Fire);
            kept.FireForces = &*fireForces;
        }
    }
    for (size_t row = 0; row < catalogue.Widths.size(); ++row) {
        for (size_t column = 0; column < catalogue.Heights.size(); ++column) {
            const bool available = row < catalogue.Marks.size() &&
                                   column < catalogue.Marks[row].size() &&
                                   catalogue.Marks[row][column] == SizeMark::Available;
            if (available) {
                chart.Codes[row][column] =
                    EvaluateCandidate(kept, catalogue.Widths[row], catalogue.Heights[column]);
            }
        }
    }
    return chart;
}

} // namespace balka
