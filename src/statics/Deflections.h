// The largest deflection without shear, U0, of every span and where it lies, from the
// normative loads (optionally their long-term part): the span terms and support moments are
// re-run with these loads, each span between supports is integrated twice with zero deflection
// at both supports, and the overhangs and the single cantilever use their closed forms.
// Written: every load's NormalValue and every span's RA0, RB0, MA, MB (now for the deflection
// loads; the sample series keep the design loads' values), and per span into calc.SpanCalcs
// (one record per span, prepared by the design): BreakPoints, StartSlope, MaxDeflectionX and
// BendingDeflection (mm) or DeflectionNumerator (E I times U0, kg*m3). Spans with shear
// flexibility (Timoshenko spans) give the total deflection there, its shear part's share in
// ShearShare.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

#include <cstddef>
#include <vector>

namespace balka {

// The design mode, for the section under design (E = calc.Modulus MPa, I = calc.Inertia cm4);
// the deflection statics it computes, and the all-loaded lines the design then draws, are kept
// on the beam (statics/DesignStatics.h). Does nothing for a beam whose statics has not run (a
// span without a type or no nodes) or whose SpanCalcs do not match its spans. chordShares: per
// span, the share of the supports' displacement line kept out of the maxima
// (TDeflectionRun::ChordShares).
void ComputeDeflections(TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads,
                        std::vector<float> chordShares = {});

// The selection mode: the same computation keeping E I times U0 in DeflectionNumerator; a span
// slope without real zeros is reported to messages.
void ComputeDeflectionNumerators(TBeam& beam, TBeamCalc& calc, TDeflectionLoads loads,
                                 MessageSink& messages);

// BendingDeflection = DeflectionNumerator x 10^6 / (E I) for every span the numerators cover,
// with E and I of the candidate section in calc.
void ScaleDeflections(TBeamCalc& calc, const TBeam& beam);

// The steps, in calling order.
void PrepareDeflectionLoads(TBeam& beam, TDeflectionLoads loads);
void RerunStaticsForDeflection(TBeam& beam);
void BuildBreakPoints(const TBeam& beam, TBeamCalc& calc);
// The whole computation of one mode after the loads are prepared.
void ComputeSpanDeflections(const TBeam& beam, TBeamCalc& calc, const TDeflectionRun& run);
// Its step for one span between supports, its BreakPoints built: the start slope, every
// interval's candidates and the refinement; spanIndex names the span in the selection's message.
void SpanDeflection(const TSpan& span, int spanIndex, TSpanCalc& spanCalc,
                    const TDeflectionRun& run);
// The shear part's share of the total deflection of a span between supports at x (0 when the
// span deflects nowhere there).
float SpanShearShare(const TSpan& span, float startSlope, float x);
// ShearShare of every span with shear flexibility at its MaxDeflectionX, the overhangs from
// their tips; the single cantilever keeps the share its closed form gave.
void RecordShearShares(const TBeam& beam, TBeamCalc& calc);
// The same for overhang i alone, when it has shear flexibility and hangs from the span between
// supports beside it, whose StartSlope calc holds.
void RecordOverhangShearShare(const TBeam& beam, TBeamCalc& calc, std::size_t i);

} // namespace balka
