// Load cases of a beam with hinges or yielding supports, each solved on its own by the general
// solution: the arrangements of temporary loads of such a beam are sums of them, the statics
// being linear. A case is the permanent loads of every span with the settlements, or the
// temporary loads of one span alone without them (a settlement is permanent), or a whole
// arrangement. Loads carry whatever NormalValue the beam holds (design or deflection loads).
#pragma once

#include "model/Arrangement.h"
#include "model/Beam.h"
#include "statics/LoadParts.h"
#include "statics/SupportMoments.h"

namespace balka {

// The beam with the case's loads only, its span terms, support moments (MA, MB, shifts and
// kinks) and simple reactions solved; span Span's temporary part, or the permanent part with
// the settlements when Span is negative. Needs the beam's statics run (spans typed, nodes
// built); the copy holds no result series.
TBeam JointedCaseBeam(const TBeam& beam, const TLoadParts& parts, int span);

// The same for the whole arrangement: every permanent load, the temporary loads of the spans it
// loads and the settlements.
TBeam JointedArrangedBeam(const TBeam& beam, const TArrangement& arrangement);

// MA and MB of every span of a solved case.
TEndMoments CaseEndMoments(const TBeam& solved);

} // namespace balka
