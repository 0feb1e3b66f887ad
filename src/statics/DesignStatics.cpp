// The kept values are never changed once made: adding to them makes a new record, so the copies
// of a beam that share one see the same numbers.
#include "statics/DesignStatics.h"

#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace balka {
namespace {

std::shared_ptr<TDesignStatics> Extended(const TBeam& beam) {
    return beam.DesignStatics ? std::make_shared<TDesignStatics>(*beam.DesignStatics)
                              : std::make_shared<TDesignStatics>();
}

// Every span carries the same flexibility (SetShearFlexibility).
float ShearFlexibilityOf(const TBeam& beam) {
    return beam.Spans.empty() ? 0.0f : beam.Spans.front().ShearFlexibility;
}

} // namespace

const TSupportReactions& DesignReactions(TBeam& beam) {
    if (!beam.DesignStatics || !beam.DesignStatics->Reactions) {
        std::shared_ptr<TDesignStatics> next = Extended(beam);
        next->Reactions = ComputeSupportReactions(beam);
        beam.DesignStatics = std::move(next);
    }
    return *beam.DesignStatics->Reactions;
}

const TDeflectionStatics* KeptDeflectionStatics(const TBeam& beam, TDeflectionLoads loads) {
    if (!beam.DesignStatics || !beam.DesignStatics->Deflection ||
        beam.DesignStatics->Deflection->Loads != loads ||
        beam.DesignStatics->Deflection->ShearFlexibility != ShearFlexibilityOf(beam)) {
        return nullptr;
    }
    return &*beam.DesignStatics->Deflection;
}

const TDeflectionStatics& DeflectionStatics(TBeam& beam, TDeflectionLoads loads) {
    if (const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads)) {
        return *kept;
    }
    PrepareDeflectionLoads(beam, loads);
    RerunStaticsForDeflection(beam);
    TDeflectionStatics statics;
    statics.Loads = loads;
    statics.ShearFlexibility = ShearFlexibilityOf(beam);
    statics.Arranged = UsesArrangements(beam);
    if (statics.Arranged) {
        statics.Arrangements = ComputeDeflectionArrangements(beam);
    }
    std::shared_ptr<TDesignStatics> next = Extended(beam);
    next->Deflection = std::move(statics);
    beam.DesignStatics = std::move(next);
    return *beam.DesignStatics->Deflection;
}

void KeepDeflectionLines(TBeam& beam, TDeflectionLoads loads) {
    const TDeflectionStatics* kept = KeptDeflectionStatics(beam, loads);
    if (kept == nullptr || kept->Arranged || kept->Lines) {
        return;
    }
    TDeflectionRun numerators;
    numerators.Mode = TDeflectionMode::Selection;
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
