// The arrangements of the temporary loads and their envelopes. Permanent loads act everywhere;
// the temporary loads of each span (a whole-beam load as its share on every span, an overhang as
// a span of its own) are all present or all absent there. The statics are linear, so the
// extreme over every arrangement at a point is the all-loaded value less the contributions of
// the spans whose temporary loads help there: max = full - sum of min(0, t_j), min = full - sum
// of max(0, t_j). Each t_j comes from one statics run with span j's temporary loads alone
// (design loads F x Yf); a span other than j carries only the straight line of its end moments.
// Moments kg*m sagging positive, shear kg, as everywhere in the statics.
#pragma once

#include "model/Beam.h"

#include <string>

namespace balka {

enum class TEnvelopeQuantity { Moment, Shear };
enum class TEnvelopeSide { Max, Min };

// True when some load of the beam is temporary.
bool HasTemporaryLoads(const TBeam& beam);

// True when the last statics run took the arrangements: the choice is on and some load is
// temporary. Every consumer reads the envelopes only then, today's values otherwise.
bool UsesArrangements(const TBeam& beam);

// The last step of the statics run: fills TemporaryResponses, every span's Envelope and the
// support-moment extremes when beam.Patterning is on and some load is temporary; clears them
// otherwise. Needs the samples, forces and span extremes of the all-loaded run.
void ComputeLoadArrangements(TBeam& beam);

// The contribution of response r to the moment (or to the shear on the left / right side) at
// sample k of span i.
float ResponseMoment(const TBeam& beam, const TTemporaryResponse& r, int span, int sample);
float ResponseShearLeft(const TBeam& beam, const TTemporaryResponse& r, int span, int sample);
float ResponseShearRight(const TBeam& beam, const TTemporaryResponse& r, int span, int sample);

// The arrangement that gives the envelope value at sample k of span i: the spans whose
// temporary loads push that way. For the shear, the side of the sample that gives the value.
TArrangement GoverningArrangement(const TBeam& beam, int span, int sample,
                                  TEnvelopeQuantity quantity, TEnvelopeSide side);

// Every span's temporary loads present.
TArrangement FullArrangement(const TBeam& beam);

// "временная нагрузка на пролетах 1, 3", "временная нагрузка на пролете 2" or
// "без временной нагрузки" (span numbers from 1, as the spans table numbers them).
std::string ArrangementText(const TArrangement& arrangement);

// After the loads' NormalValue are set (design or deflection loads): the temporary loads of
// every span the arrangement leaves unloaded get NormalValue 0.
void ApplyArrangement(TBeam& beam, const TArrangement& arrangement);

} // namespace balka
