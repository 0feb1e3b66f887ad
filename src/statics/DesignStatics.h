// What the design takes from the statics beside the recalculation's series: the support
// reactions and the deflection statics (the beam's statics for the deflection loads, the
// deflected lines and, with the arrangements of temporary loads, every span's worst
// arrangement). None of it depends on the section, the material or the limits (but for the
// spans' shear flexibility of the exact deflection, which they are kept for; a beam on yielding
// supports, whose forces do, is solved anew for each section's stiffness, and its lines are kept
// with the section's shares of the supports' line), so the first
// design after a statics run computes it and every later one (another section, the selection)
// reads it again, until the next statics run clears it. The deflection statics are kept for one
// choice of deflection loads; while they are kept, the beam's loads and span terms hold those
// deflection loads, as the deflection computation has always left them.
#pragma once

#include "model/Beam.h"
#include "statics/DeflectionArrangements.h"
#include "statics/DeflectionRun.h"
#include "statics/SupportReactions.h"

#include <optional>
#include <vector>

namespace balka {

struct TDeflectionStatics {
    TDeflectionLoads Loads = TDeflectionLoads::ShortTerm;
    // The spans' shear flexibility they were computed with: the exact deflection's support
    // moments and lines depend on the section through it, so another value computes them anew.
    float ShearFlexibility = 0;
    // The share of the supports' line every span's line leaves out (TDeflectionRun::ChordShares),
    // which depends on the section; kept only for a beam whose supports yield, empty otherwise.
    std::vector<float> ChordShares;
    // The beam used the arrangements of temporary loads (UsesArrangements).
    bool Arranged = false;
    // Without the arrangements: every span's all-loaded line, E I times the deflection
    // (kg*m3, upward positive) at its samples, as BendingDeflectionLine gives it; kept once a
    // design has drawn them (a selection does not).
    std::optional<std::vector<std::vector<float>>> Lines;
    // With them: the envelope of the lines and every span's worst arrangement.
    TDeflectionArrangements Arrangements;
};

struct TDesignStatics {
    std::optional<TSupportReactions> Reactions;
    std::optional<TDeflectionStatics> Deflection;
};

// ComputeSupportReactions of the beam, computed once per statics run.
const TSupportReactions& DesignReactions(TBeam& beam);

// Unless they are kept for these loads: sets the loads' NormalValue to the deflection loads,
// re-runs the span terms, support moments and simple reactions with them and, with the
// arrangements, computes them. The beam's statics must have run (spans typed, nodes built).
// chordShares as TDeflectionRun::ChordShares: a beam whose supports yield keeps its deflection
// statics for one section's shares only.
const TDeflectionStatics& DeflectionStatics(TBeam& beam, TDeflectionLoads loads,
                                            const std::vector<float>& chordShares = {});

// The all-loaded lines of the deflection statics kept for these loads, computed when they are
// not kept yet; nothing with the arrangements, whose envelope is always kept.
void KeepDeflectionLines(TBeam& beam, TDeflectionLoads loads,
                         const std::vector<float>& chordShares = {});

// The deflection statics kept for these loads (and shares); null when there are none.
const TDeflectionStatics* KeptDeflectionStatics(const TBeam& beam, TDeflectionLoads loads,
                                                const std::vector<float>& chordShares = {});

} // namespace balka
