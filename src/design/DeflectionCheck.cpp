// Deflection limits and the shear correction in 32-bit floats.
#include "design/DeflectionCheck.h"

#include "design/DeflectionLimitTable.h"
#include "design/DesignBasis.h"
#include "design/ExactDeflection.h"
#include "design/Utilisation.h"
#include "statics/DeflectionEnvelope.h"
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/SpanTerms.h"

#include <utility>
#include <vector>

namespace balka {
namespace {

// Shear deformation coefficient of a rectangular section; the same for every load pattern.
constexpr float ShearDeflectionCoefficient = 19.2f;
// Deflection divisor k of the correction; 1 for laminated veneer lumber.
constexpr float ShearDeflectionDivisor = 1.0f;

bool HasFreeEnd(const TSpan& span) {
    return span.Type == 4 || span.Type == 5;
}

} // namespace

void ComputeDeflectionLimits(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input) {
    const float n = static_cast<float>(input.DeflectionDivisor);
    for (size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        const float length = static_cast<float>(span.SlopeLength);
        // A cantilever is allowed the deflection of a span twice its length.
        const float l = HasFreeEnd(span) ? 2.0f * length : length;
        spanCalc.LimitLength = l;
        if (input.DeflectionByTable) {
            spanCalc.DeflectionLimit = TableDeflectionLimit(l, input.TallRoom);
            spanCalc.DeflectionDivisor = l / spanCalc.DeflectionLimit;
        } else {
            spanCalc.DeflectionLimit = l / n;
            spanCalc.DeflectionDivisor = n;
        }
        spanCalc.BendingDeflection = 0;
    }
}

void RunDeflectionCheck(TBeamCalc& calc, TBeam& beam, const TDesignInput& input) {
    const TDeflectionLoads loads = BasisDeflectionLoads(input);
    ComputeDeflectionLimits(calc, beam, input);
    // The spans are Timoshenko spans while their deflections are computed, and only then.
    SetShearFlexibility(beam, calc.ShearFlexibility);
    ComputeDeflections(beam, calc, loads);
    ApplyDeflectionMethod(calc, beam);
    ComputeDeflectionLines(calc, beam, loads);
    SetShearFlexibility(beam, 0);
}

float ShearCorrectionFactor(float heightCm, float spanCm) {
    const float ratio = heightCm / spanCm;
    return (1.0f + ShearDeflectionCoefficient * ratio * ratio) / ShearDeflectionDivisor;
}

void ApplyShearCorrection(TBeamCalc& calc, const TBeam& beam) {
    const float h = calc.HeightCm;
    for (size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        const float l = static_cast<float>(beam.Spans[i].SlopeLength) * 0.1f;
        const float ratio = h / l;
        spanCalc.Deflection = (1.0f + ShearDeflectionCoefficient * ratio * ratio) *
                              spanCalc.BendingDeflection / ShearDeflectionDivisor;
        spanCalc.DeflectionUtilisation =
            UtilisationPercent(spanCalc.Deflection, spanCalc.DeflectionLimit);
    }
}

void ComputeDeflectionLines(TBeamCalc& calc, const TBeam& beam, TDeflectionLoads loads) {
    TDeflectionRun run;
    run.Mode = TDeflectionMode::Design;
    run.Modulus = calc.Modulus;
    run.Inertia = calc.Inertia;
    // With the arrangements of temporary loads the beam shows the envelope of all of them: the
    // lowest line is drawn and read as the deflection, the highest beside it.
    const bool arranged = UsesArrangements(beam);
    TDeflectionEnvelope envelope;
    if (arranged) {
        envelope = BendingDeflectionEnvelope(beam, loads, run);
    } else {
        envelope.Lowest = BendingDeflectionLines(beam, loads, run);
    }
    for (size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        const float l = static_cast<float>(beam.Spans[i].SlopeLength) * 0.1f;
        const float factor = DeflectionLineFactor(calc, l);
        // Upward V becomes a downward deflection, as the checks and the drawing read it.
        const auto downward = [factor](std::vector<float> line) {
            for (float& value : line) {
                value = -(factor * value);
            }
            return line;
        };
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        spanCalc.DeflectionLine = i < envelope.Lowest.size()
                                      ? downward(std::move(envelope.Lowest[i]))
                                      : std::vector<float>{};
        spanCalc.DeflectionLineMin = arranged && i < envelope.Highest.size()
                                         ? downward(std::move(envelope.Highest[i]))
                                         : std::vector<float>{};
    }
}

} // namespace balka
