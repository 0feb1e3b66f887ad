// Deflection limits and the shear correction in 32-bit floats, each formula in its written
// order.
#include "design/DeflectionCheck.h"

#include "design/DeflectionLimitTable.h"
#include "design/DesignBasis.h"
#include "design/ExactDeflection.h"
#include "design/Utilisation.h"
#include "statics/CantileverDeflections.h"
#include "statics/DeflectionEnvelope.h"
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/SpanTerms.h"

#include <cmath>
#include <utility>
#include <vector>

namespace balka {
namespace {

// Shear deformation coefficient of a rectangular section; the same for every load pattern.
constexpr float ShearDeflectionCoefficient = 19.2f;
// Deflection divisor k of the correction; 1 for laminated veneer lumber.
constexpr float ShearDeflectionDivisor = 1.0f;

} // namespace

std::vector<float> ChordShares(const TBeamCalc& calc, const TBeam& beam) {
    std::vector<float> shares;
    // The exact deflection has no factor to keep the supports' line out of.
    const bool exact = calc.DeflectionMethod == TDeflectionMethod::Timoshenko;
    for (const TSpan& span : beam.Spans) {
        const float l = static_cast<float>(span.SlopeLength) * 0.1f;
        shares.push_back(HasFreeEnd(span) || exact ? 0.0f
                                          : 1.0f - 1.0f / ShearCorrectionFactor(calc.HeightCm, l));
    }
    return shares;
}

bool HasFreeEnd(const TSpan& span) {
    return span.Type == SpanOverhangRight || span.Type == SpanOverhangLeft;
}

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
        spanCalc.BendsUpward = false;
        spanCalc.ShearMoment = 0;
        spanCalc.ShearDeflection = 0;
        spanCalc.OppositeDeflection.reset();
    }
}

void RunDeflectionCheck(TBeamCalc& calc, TBeam& beam, const TDesignInput& input) {
    const TDeflectionLoads loads = BasisDeflectionLoads(input);
    ComputeDeflectionLimits(calc, beam, input);
    // The spans are Timoshenko spans while their deflections are computed, and only then.
    SetShearFlexibility(beam, calc.ShearFlexibility);
    ComputeDeflections(beam, calc, loads, ChordShares(calc, beam));
    ApplyDeflectionMethod(calc, beam);
    ComputeDeflectionLines(calc, beam, loads);
    SetShearFlexibility(beam, 0);
}

float ShearCorrectionFactor(float heightCm, float spanCm) {
    const float ratio = heightCm / spanCm;
    return (1.0f + ShearDeflectionCoefficient * ratio * ratio) / ShearDeflectionDivisor;
}

float ShearModulus(const TBeamCalc& calc) {
    return calc.Modulus / 20;
}

float SectionArea(const TBeamCalc& calc) {
    return calc.WidthCm * calc.HeightCm;
}

float ShearStiffness(const TBeamCalc& calc) {
    return FreeEndShearFactor * ShearModulus(calc) * SectionArea(calc);
}

namespace {

float FreeEndDeflection(float bending, bool upward, float shearMoment, float kGA) {
    const float U0 = upward ? -bending : bending;
    return std::fabs(U0 + FreeEndShearDeflection(shearMoment, kGA));
}

// The free end takes whichever of its two worst arrangements deflects more with this section's
// own shear deflection; the other stays beside it for the next section.
void TakeLargerFreeEndCase(TSpanCalc& spanCalc, float kGA) {
    if (!spanCalc.OppositeDeflection) {
        return;
    }
    TFreeEndCase& other = *spanCalc.OppositeDeflection;
    if (FreeEndDeflection(other.BendingDeflection, other.BendsUpward, other.ShearMoment, kGA) <=
        FreeEndDeflection(spanCalc.BendingDeflection, spanCalc.BendsUpward, spanCalc.ShearMoment,
                          kGA)) {
        return;
    }
    std::swap(other.Arrangement, spanCalc.DeflectionArrangement);
    std::swap(other.BendingDeflection, spanCalc.BendingDeflection);
    std::swap(other.DeflectionNumerator, spanCalc.DeflectionNumerator);
    std::swap(other.MaxDeflectionX, spanCalc.MaxDeflectionX);
    std::swap(other.BendsUpward, spanCalc.BendsUpward);
    std::swap(other.ShearMoment, spanCalc.ShearMoment);
}

} // namespace

void ApplyShearCorrection(TBeamCalc& calc, const TBeam& beam) {
    const float h = calc.HeightCm;
    const float kGA = ShearStiffness(calc);
    for (size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        if (HasFreeEnd(beam.Spans[i])) {
            TakeLargerFreeEndCase(spanCalc, kGA);
            spanCalc.ShearDeflection = FreeEndShearDeflection(spanCalc.ShearMoment, kGA);
            const float U0 =
                spanCalc.BendsUpward ? -spanCalc.BendingDeflection : spanCalc.BendingDeflection;
            spanCalc.Deflection = std::fabs(U0 + spanCalc.ShearDeflection);
        } else {
            const float l = static_cast<float>(beam.Spans[i].SlopeLength) * 0.1f;
            const float ratio = h / l;
            spanCalc.ShearDeflection = 0;
            spanCalc.Deflection = (1.0f + ShearDeflectionCoefficient * ratio * ratio) *
                                  spanCalc.BendingDeflection / ShearDeflectionDivisor;
        }
        spanCalc.DeflectionUtilisation =
            UtilisationPercent(spanCalc.Deflection, spanCalc.DeflectionLimit);
    }
}

void ComputeDeflectionLines(TBeamCalc& calc, const TBeam& beam, TDeflectionLoads loads) {
    TDeflectionRun run;
    run.Mode = TDeflectionMode::Design;
    run.Modulus = calc.Modulus;
    run.Inertia = calc.Inertia;
    // The exact lines hold their shear part from the statics; the former rules add a free end's.
    run.ShearStiffness =
        calc.DeflectionMethod == TDeflectionMethod::Timoshenko ? 0.0f : ShearStiffness(calc);
    run.ChordShares = ChordShares(calc, beam);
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
        // A free end's line carries its own shear deflection already, as the exact lines all do.
        const float factor = HasFreeEnd(beam.Spans[i]) ? 1.0f : DeflectionLineFactor(calc, l);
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
