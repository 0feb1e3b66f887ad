// The calculation's fixed order of steps and its refusals.
#include "design/DesignCalculation.h"

#include "design/BearingCheck.h"
#include "design/DeflectionCheck.h"
#include "design/DesignBasis.h"
#include "design/DesignChecks.h"
#include "design/FireCheck.h"
#include "design/HoleChecks.h"
#include "design/ResultSummary.h"
#include "statics/DesignStatics.h"

#include <string>
#include <utility>

namespace balka {
namespace {

TDesignOutcome Refuse(std::string message) {
    TDesignOutcome outcome;
    outcome.Status = TDesignStatus::Refused;
    outcome.Message = std::move(message);
    return outcome;
}

// The dialog validates the section before it calls; a section read from elsewhere is checked
// again so a zero size can never reach the divisions below.
std::string SectionRefusal(const TDesignInput& input) {
    if (input.Width <= 0) {
        return "Значение ширины должно быть больше нуля.";
    }
    if (input.Height <= 0) {
        return "Значение высоты должно быть больше нуля.";
    }
    if (input.Count <= 0) {
        return "Значение количества досок в сечении должно быть больше нуля.";
    }
    return {};
}

} // namespace

TDesignOutcome RunDesignCalculation(TBeam& beam, TBeamCalc& calc, const TDesignInput& input) {
    if (!beam.SchemeReady || beam.SpanCount <= 0 ||
        beam.Spans.size() != static_cast<size_t>(beam.SpanCount)) {
        return Refuse("Сформируйте расчетную схему с нагрузками.");
    }
    if (beam.LoadCount == 0) {
        return Refuse("Задайте расчетную схему балки.");
    }
    if (CannotCarryLoad(beam)) {
        return Refuse("Балка с такими концевыми опорами не может нести нагрузку. "
                      "Измените опоры балки.");
    }
    if (std::string refusal = SectionRefusal(input); !refusal.empty()) {
        return Refuse(std::move(refusal));
    }
    SetSection(calc, input.Width, input.Height, input.Count);
    ComputeBasisFactors(calc, beam, input);
    ComputeSectionStrengths(calc, input);
    ResetSpanResults(calc, beam);
    ComputeForceMaxima(calc, beam);
    ComputeCapacities(calc);
    StoreStabilityInputs(calc, input);
    CheckStability(calc, beam);
    // The reactions come from the loads as entered, and are kept for the next design.
    PrepareBearings(calc, DesignReactions(beam), input.BearingLengths);
    CheckBearings(calc);
    RunDeflectionCheck(calc, beam, input);
    if (beam.HoleCount > 0) {
        CheckHoles(beam, calc);
    }
    calc.Fire.reset();
    if (FireCheckAsked(input)) {
        CheckFire(calc, input, ComputeFireForces(beam, input.Fire));
    }
    TDesignOutcome outcome;
    outcome.Lines = WriteResultSummary(calc, beam);
    return outcome;
}

} // namespace balka
