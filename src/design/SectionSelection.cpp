// The selection's loop over the catalogue and the per-candidate order of the design steps.
#include "design/SectionSelection.h"

#include "design/BearingCheck.h"
#include "design/DeflectionCheck.h"
#include "design/DesignChecks.h"
#include "design/DesignCoefficients.h"
#include "design/HoleChecks.h"
#include "design/SectionStiffness.h"
#include "model/Numbers.h"
#include "statics/Deflections.h"
#include "statics/Recalculate.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

namespace balka {
namespace {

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

// A beam on yielding supports has the forces of each section's own stiffness: every candidate
// solves the statics anew on a copy of the beam with its EI and takes every step of the design.
int32_t EvaluateOnOwnStatics(const TSelectionRun& run, int32_t width, int32_t height) {
    TBeamCalc& calc = run.Calc;
    const TDesignInput& input = run.Input;
    TBeam beam = run.Beam;
    beam.DesignStatics.reset();

    SetSection(calc, width, height, input.Count);
    ComputeDurationFactors(calc, beam);
    ComputeServiceFactor(calc, input);
    ComputeTemperatureFactor(calc, input);
    ComputeImpregnationFactor(calc, input);
    ComputeResponsibilityFactor(calc, input);
    ComputeHeightFactor(calc, calc.HeightMm);
    ComputeDesignStrengths(calc, input);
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
    ComputeDeflections(beam, calc, DeflectionLoadsOf(input), ChordShares(calc, beam));
    ApplyShearCorrection(calc, beam);
    CheckHoles(beam, calc);
    calc.FirstPass = false;

    if (FailsStrength(calc, beam)) {
        return SelectionFailsStrength;
    }
    if (FailsStabilityOrDeflection(calc)) {
        return SelectionFailsStabilityOrDeflection;
    }
    return SelectionPasses;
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
        ComputeDurationFactors(calc, beam);
        ComputeServiceFactor(calc, input);
        ComputeTemperatureFactor(calc, input);
        ComputeImpregnationFactor(calc, input);
        ComputeResponsibilityFactor(calc, input);
    }
    ComputeHeightFactor(calc, calc.HeightMm);
    ComputeDesignStrengths(calc, input);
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
        ComputeDeflectionNumerators(beam, calc, DeflectionLoadsOf(input), run.Messages);
    }
    ScaleDeflections(calc, beam);
    ApplyShearCorrection(calc, beam);
    CheckHoles(beam, calc);
    calc.FirstPass = false;

    if (FailsStrength(calc, beam)) {
        return SelectionFailsStrength;
    }
    if (FailsStabilityOrDeflection(calc)) {
        return SelectionFailsStabilityOrDeflection;
    }
    return SelectionPasses;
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
    for (size_t row = 0; row < catalogue.Widths.size(); ++row) {
        for (size_t column = 0; column < catalogue.Heights.size(); ++column) {
            const bool available = row < catalogue.Marks.size() &&
                                   column < catalogue.Marks[row].size() &&
                                   catalogue.Marks[row][column] == SizeMark::Available;
            if (available) {
                chart.Codes[row][column] =
                    EvaluateCandidate(run, catalogue.Widths[row], catalogue.Heights[column]);
            }
        }
    }
    return chart;
}

} // namespace balka
