// The kept values are never changed once made: adding to them makes a new record, so the copies
// of a beam that share one see the same numbers.
#include "statics/DesignStatics.h"

#include "statics/BeamJoints.h"
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace balka {
namespace {

// This copies the current record, or starts an empty one, so the caller sets one field and swaps
// the pointer; other beams that hold the old shared record keep its values.
std::shared_ptr<TDesignStatics> Extended(const TBeam& beam) {
    return beam.DesignStatics ? std::make_shared<TDesignStatics>(*beam.DesignStatics)
                              : std::make_shared<TDesignStatics>();
}

// Every span carries the same flexibility (SetShearFlexibility).
float ShearFlexibilityOf(const TBeam& beam) {
    // Only the first span is read; a beam with no spans gives 0.
    return beam.Spans.empty() ? 0.0f : beam.Spans.front().ShearFlexibility;
}

// The shares the deflection statics depend on: none where no support can move.
std::vector<float> SharesKey(const TBeam& beam, const std::vector<float>& chordShares) {
    // Without yields, or with a layout in which none act, the key is empty, so any section's
    // shares match a kept record and it is reused.
    const bool yields = !beam.Yields.empty() && HasYields(JointLayout(beam));
    return yields ? chordShares : std::vector<float>{};
}

} // namespace

const TSupportReactions& DesignReactions(TBeam& beam) {
    // This is computed on the first call after the record was cleared; later calls return the kept
    // reactions.
    if (!beam.DesignStatics || !beam.DesignStatics->Reactions) {
        std::shared_ptr<TDesignStatics> next = Extended(beam);
        next->Reactions = ComputeSupportReactions(beam);
        beam.DesignStatics = std::move(next);
    }
    return *beam.DesignStatics->Reactions;
}

const TDeflectionStatics* KeptDeflectionStatics(const TBeam& beam, TDeflectionLoads loads,
                                                const std::vector<float>& chordShares) {
    // A kept record counts only when the loads, the first span's flexibility and the shares key
    // all match; any difference returns null so the caller recomputes.
    if (!beam.DesignStatics || !beam.DesignStatics->Deflection ||
        beam.DesignStatics->Deflection->Loads != loads ||
        beam.DesignStatics->Deflection->ShearFlexibility != ShearFlexibilityOf(beam) ||
        beam.DesignStatics->Deflection->ChordShares != SharesKey(beam, chordShares)) {
        return nullptr;
    }
    return &*beam.DesignStatics->Deflection;
}

const TDeflectionStatics& DeflectionStatics(TBeam& beam, TDeflectionLoads loads,
                                            const std::vector<float>& chordShares) {
    if (const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads, chordShares)) {
        return *kept;
    }
    // These steps overwrite the beam's load values and span terms, and the new record names which
    // loads they now hold.
    PrepareDeflectionLoads(beam, loads);
    RerunStaticsForDeflection(beam);
    TDeflectionStatics statics;
    statics.Loads = loads;
    statics.ShearFlexibility = ShearFlexibilityOf(beam);
    statics.ChordShares = SharesKey(beam, chordShares);
    statics.Arranged = UsesArrangements(beam);
    if (statics.Arranged) {
        statics.Arrangements = ComputeDeflectionArrangements(beam, statics.ChordShares);
    }
    std::shared_ptr<TDesignStatics> next = Extended(beam);
    next->Deflection = std::move(statics);
    beam.DesignStatics = std::move(next);
    return *beam.DesignStatics->Deflection;
}

void KeepDeflectionLines(TBeam& beam, TDeflectionLoads loads,
                         const std::vector<float>& chordShares) {
    const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads, chordShares);
    // There is nothing to do without a matching record, with arrangements, or when lines are kept
    // already.
    if (kept == nullptr || kept->Arranged || kept->Lines) {
        return;
    }
    TDeflectionRun numerators;
    numerators.Mode = TDeflectionMode::Selection;
    numerators.ChordShares = kept->ChordShares;
    const std::vector<float> slopes = SpanStartSlopes(beam);
    std::vector<std::vector<float>> lines;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        lines.push_back(BendingDeflectionLine(beam, slopes, i, numerators));
    }
    std::shared_ptr<TDesignStatics> next = Extended(beam);
    next->Deflection->Lines = std::move(lines);
    beam.DesignStatics = std::move(next);
}

} // namespace balka
