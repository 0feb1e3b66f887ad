// Deflection limits and the shear correction in 32-bit floats.
#include "design/DeflectionCheck.h"

#include "design/Utilisation.h"
#include "statics/DeflectionEnvelope.h"
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"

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

// The shear correction multiplies the beam's own bending, not the displacement of its supports:
// U = chord + f (V - chord) = f (V - (1 - 1 / f) chord), so the statics takes that share of the
// supports' line off before it seeks the largest value and draws the line.
std::vector<float> ChordShares(const TBeamCalc& calc, const TBeam& beam) {
    std::vector<float> shares;
    for (const TSpan& span : beam.Spans) {
        const float l = static_cast<float>(span.SlopeLength) * 0.1f;
        shares.push_back(1.0f - 1.0f / ShearCorrectionFactor(calc.HeightCm, l));
    }
    return shares;
}

} // namespace

void ComputeDeflectionLimits(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input) {
    const float n = static_cast<float>(input.DeflectionDivisor);
    for (size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        const float length = static_cast<float>(span.SlopeLength);
        // A cantilever is allowed twice the deflection of a span of the same length.
        spanCalc.DeflectionLimit = HasFreeEnd(span) ? 2.0f * length / n : length / n;
        spanCalc.DeflectionDivisor = n;
        spanCalc.BendingDeflection = 0;
    }
}

TDeflectionLoads DeflectionLoadsOf(const TDesignInput& input) {
    return input.LongTermDeflection ? TDeflectionLoads::LongTerm : TDeflectionLoads::ShortTerm;
}

void RunDeflectionCheck(TBeamCalc& calc, TBeam& beam, const TDesignInput& input) {
    ComputeDeflectionLimits(calc, beam, input);
    ComputeDeflections(beam, calc, DeflectionLoadsOf(input), ChordShares(calc, beam));
    ApplyShearCorrection(calc, beam);
    ComputeDeflectionLines(calc, beam, DeflectionLoadsOf(input));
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
        const float factor = ShearCorrectionFactor(calc.HeightCm, l);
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
