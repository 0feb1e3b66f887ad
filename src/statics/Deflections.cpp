// Deflection computation in its fixed order. Break points are whole millimetres along the
// slope; the cosine of the loads is the same 32-bit float as everywhere in the statics. The
// support moments of the re-run are those of SolveSupportMoments, so hinges and yielding
// supports enter the lines through the spans' shifts and kinks.
#include "statics/Deflections.h"

#include "statics/CantileverDeflections.h"
#include "statics/DeflectionArrangements.h"
#include "statics/DesignStatics.h"
#include "statics/ShearDeflection.h"
#include "statics/SlopeConversion.h"
#include "statics/SpanDeflection.h"
#include "statics/SpanTerms.h"
#include "statics/SupportMoments.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace balka {
namespace {

// The statics of this beam has run: every span typed, nodes built, one design record per span.
bool ReadyForDeflections(const TBeam& beam, const TBeamCalc& calc) {
    // Three spans, for example, need four nodes and three SpanCalcs; a beam with no spans fails at
    // once.
    const std::size_t n = beam.Spans.size();
    return n > 0 && beam.Nodes.size() == n + 1 && calc.SpanCalcs.size() == n &&
           std::all_of(beam.Spans.begin(), beam.Spans.end(), HasSpanType);
}

// The deflection statics are kept on the beam, so a run for another section computes only what
// depends on it.
void RunMode(TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads, const TDeflectionRun& run) {
    // The deflection statics below rewrites the beam's loads and span terms, so a beam that is not
    // ready is left untouched.
    if (!ReadyForDeflections(beam, calc)) {
        return;
    }
    // This is either read back from the beam or computed now; computing it also leaves the beam's
    // loads and span terms set to the deflection loads that the span steps read.
    const TDeflectionStatics& statics = DeflectionStatics(beam, loads, run.ChordShares);
    // With arrangements of temporary loads, the kept arrangements drive the spans' maxima;
    // otherwise the beam's current loads are used directly.
    if (statics.Arranged) {
        ArrangedSpanDeflections(beam, statics.Arrangements, calc, run);
    } else {
        ComputeSpanDeflections(beam, calc, run);
    }
}

} // namespace

float SpanShearShare(const TSpan& span, float startSlope, float x) {
    const float total = DeflectionAt(span, startSlope, x);
    // The share is the shear part over the total at x, and a total of exactly 0 gives 0 instead of
    // a division by zero; for example, shear 0.5 of a total of 5 gives 0.1.
    return total != 0 ? ShearDeflectionAt(span, x) / total : 0.0f;
}

void RecordShearShares(const TBeam& beam, TBeamCalc& calc) {
    const std::size_t n = beam.Spans.size();
    for (std::size_t i = 0; i < n && i < calc.SpanCalcs.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        // The negated test also skips a NaN flexibility, not only 0 and negative values.
        if (!(span.ShearFlexibility > 0)) {
            continue;
        }
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        // A span between supports takes its share at its own maximum; an overhang is measured
        // against its tip.
        if (IsBetweenSupports(span)) {
            spanCalc.ShearShare =
                SpanShearShare(span, spanCalc.StartSlope, spanCalc.MaxDeflectionX);
            continue;
        }
        RecordOverhangShearShare(beam, calc, i);
    }
}

void RecordOverhangShearShare(const TBeam& beam, TBeamCalc& calc, std::size_t i) {
    const std::size_t n = beam.Spans.size();
    const TSpan& span = beam.Spans.at(i);
    if (!(span.ShearFlexibility > 0)) {
        return;
    }
    float total = 0;
    // A left overhang needs span 1 between supports, whose start slope turns the tip; the right
    // overhang needs span n-2 in the same way.
    if (i == 0 && n > 1 && IsBetweenSupports(beam.Spans[1])) {
        total = LeftOverhangTip(beam, calc.SpanCalcs.at(1).StartSlope);
    } else if (i + 1 == n && n > 1 && IsBetweenSupports(beam.Spans[n - 2])) {
        total = RightOverhangTip(beam, calc.SpanCalcs.at(n - 2).StartSlope);
    } else {
        return; // the single cantilever keeps its own
    }
    TSpanCalc& spanCalc = calc.SpanCalcs.at(i);
    // This uses the same zero guard as SpanShearShare: the shear deflection at the recorded
    // maximum over the tip's total.
    spanCalc.ShearShare =
        total != 0 ? ShearDeflectionAt(span, spanCalc.MaxDeflectionX) / total : 0.0f;
}

void PrepareDeflectionLoads(TBeam& beam, TDeflectionLoads loads) {
    // The cosine is computed once and applied to every load through AcrossAxis.
    const float c = SlopeCosine(beam.SlopeAngle);
    for (TSpan& span : beam.Spans) {
        for (TLoad& load : span.Loads) {
            float v = load.F;
            float v2 = load.F2;
            // Only LongTermOfTemporary takes a permanent load whole. For example, F = 100 and Kd =
            // 0.3 give 30 under LongTerm or for a temporary load, 100 for a permanent one under
            // LongTermOfTemporary, and 100 under ShortTerm.
            const bool whole = loads == TDeflectionLoads::LongTermOfTemporary && load.Permanent;
            if (loads != TDeflectionLoads::ShortTerm && !whole) {
                v = v * load.Kd;
                v2 = v2 * load.Kd;
            }
            load.NormalValue = AcrossAxis(load, v, c);
            // F2 is used only by trapezoid loads; every other load gets an end value of 0.
            load.NormalEndValue = IsTrapezoidLoad(load) ? AcrossAxis(load, v2, c) : 0;
        }
    }
}

void RerunStaticsForDeflection(TBeam& beam) {
    // Every span's terms are rebuilt from the new load values before the support moments and
    // simple reactions are solved.
    for (int i = 0; i < static_cast<int>(beam.Spans.size()); ++i) {
        ComputeSpanTerms(beam, i);
    }
    SolveSupportMoments(beam);
    ComputeSimpleReactions(beam);
}

void BuildBreakPoints(const TBeam& beam, TBeamCalc& calc) {
    for (std::size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        std::vector<int32_t> points;
        for (const TLoad& load : span.Loads) {
            // A part-span or trapezoid load breaks the line at both of its ends, and a point load
            // or couple at its position, in whole millimetres along the slope.
            if (load.Type == LoadPartSpan || load.Type == LoadTrapezoid) {
                points.push_back(load.SlopeStart);
                points.push_back(load.SlopeStart + load.SlopeLength);
            } else if (load.Type == LoadPoint || load.Type == LoadCouple) {
                points.push_back(load.SlopeStart);
            }
        }
        // The line bends anew at a couple and kinks at a hinge.
        for (const TKink& kink : span.Kinks) {
            points.push_back(kink.SlopeX);
        }
        // The span ends are added so the intervals reach 0 and SlopeLength, and sort plus unique
        // drop repeats: loads at 0, 1500 and 1500 on a 3000 mm span give 0, 1500, 3000.
        points.push_back(0);
        points.push_back(span.SlopeLength);
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        calc.SpanCalcs[i].BreakPoints = points;
    }
}

void SpanDeflection(const TSpan& span, int spanIndex, TSpanCalc& spanCalc,
                    const TDeflectionRun& run) {
    // The span's maximum starts from nothing in either mode.
    DeflectionMaximum(spanCalc, run) = 0;
    spanCalc.MaxDeflectionX = 0;
    // The start slope is set before the interval searches, which read the span's record after it.
    ComputeStartSlope(span, spanCalc);
    // N break points give N-1 intervals: 0, 1500, 3000 gives two searches, then one refinement
    // over the whole span.
    const int intervals = static_cast<int>(spanCalc.BreakPoints.size()) - 1;
    for (int j = 0; j < intervals; ++j) {
        FindSpanDeflection(span, spanIndex, j, spanCalc, run);
    }
    RefineSpanDeflection(span, spanIndex, spanCalc, run);
}

void ComputeSpanDeflections(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run) {
    const int n = static_cast<int>(beam.Spans.size());
    // One span with a free end is a single cantilever with its own closed form, so no break points
    // are built for it.
    if (n == 1 && (beam.LeftSupport == SupportFree || beam.RightSupport == SupportFree)) {
        SingleCantileverDeflection(beam, calc, run);
        return;
    }
    BuildBreakPoints(beam, calc);
    for (int i = 0; i < n; ++i) {
        const TSpan& span = beam.Spans[static_cast<std::size_t>(i)];
        // Overhangs are skipped in this loop; each one is computed right after the neighbouring
        // span between supports is done.
        if (!IsBetweenSupports(span)) {
            continue;
        }
        SpanDeflection(span, i, calc.SpanCalcs[static_cast<std::size_t>(i)], run);
        // Span 1 borders the left overhang and span n-2 the right one; with four spans, for
        // example, span 2 triggers the right overhang.
        if (i == 1 && beam.LeftSupport == SupportFree) {
            LeftCantileverDeflection(beam, calc, run);
        }
        if (i + 2 == n && beam.RightSupport == SupportFree) {
            RightCantileverDeflection(beam, calc, run);
        }
    }
    // The shares come last, when every span's maximum position and start slope are recorded.
    RecordShearShares(beam, calc);
}

void ComputeDeflections(TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads,
                        std::vector<float> chordShares) {
    TDeflectionRun run;
    run.Mode = TDeflectionMode::Design;
    run.Modulus = calc.Modulus;
    run.Inertia = calc.Inertia;
    run.ChordShares = std::move(chordShares);
    RunMode(beam, calc, loads, run);
    // The design draws the deflected shape next.
    if (ReadyForDeflections(beam, calc)) {
        KeepDeflectionLines(beam, loads, run.ChordShares);
    }
}

void ComputeDeflectionNumerators(TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads,
                                 MessageSink& messages) {
    TDeflectionRun run;
    run.Mode = TDeflectionMode::Selection;
    // The selection needs no E or I, so Modulus and Inertia stay 0 here.
    run.Messages = &messages;
    RunMode(beam, calc, loads, run);
}

void ScaleDeflections(TBeamCalc& calc, const TBeam& beam) {
    const std::size_t n = beam.Spans.size();
    // The run keeps the default Design mode, so ScaledDeflection divides by E I: a numerator of
    // 2000 kg*m3 with E = 200000 MPa and I = 10000 cm4 gives 10^6 x 2000 / 2x10^9 = 1 mm.
    TDeflectionRun run;
    run.Modulus = calc.Modulus;
    run.Inertia = calc.Inertia;
    for (std::size_t i = 0; i < n && i < calc.SpanCalcs.size(); ++i) {
        // Only span 0 and the last span can be overhangs; a middle span not between supports keeps
        // its values.
        const bool leftOverhang = i == 0 && beam.LeftSupport == SupportFree;
        const bool rightOverhang = i + 1 == n && beam.RightSupport == SupportFree;
        if (IsBetweenSupports(beam.Spans[i]) || leftOverhang || rightOverhang) {
            TSpanCalc& spanCalc = calc.SpanCalcs[i];
            spanCalc.BendingDeflection = ScaledDeflection(spanCalc.DeflectionNumerator, run);
            // A free end's opposite case, when present, is scaled the same way.
            if (spanCalc.OppositeDeflection) {
                TFreeEndCase& other = *spanCalc.OppositeDeflection;
                other.BendingDeflection = ScaledDeflection(other.DeflectionNumerator, run);
            }
        }
    }
}

} // namespace balka
